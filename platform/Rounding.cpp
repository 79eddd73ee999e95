#include "platform/Rounding.h"

#include <cmath>

#include "platform/Errors.h"

namespace tmb {

namespace {

// The machine's default rounding mode is to nearest with ties to even, and the
// program never changes it.
double NearestEven(double value) { return std::nearbyint(value); }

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
