#include "platform/Rounding.h"

#include <cmath>

#include "platform/Errors.h"

namespace tmb {

namespace {

double NearestEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1.0;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

std::int32_t RoundHalfEven(double value) {
  const double r = NearestEven(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RangeError();
  return static_cast<std::int32_t>(r);
}

std::int64_t RoundHalfEven64(double value) {
  const double r = NearestEven(value);
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) throw RangeError();
  return static_cast<std::int64_t>(r);
}

}  // namespace tmb
