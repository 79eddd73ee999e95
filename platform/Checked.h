#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/Errors.h"

namespace tmb {

// Converts v to T, raising the range-check error when it does not fit.
template <class T, class U>
constexpr T RangeChecked(U v) {
  static_assert(std::is_integral_v<T> && std::is_integral_v<U>);
  if (!std::in_range<T>(v)) throw RangeError();
  return static_cast<T>(v);
}

// Raises the range-check error unless lo <= v <= hi.
template <class U>
constexpr U CheckRange(U v, std::int64_t lo, std::int64_t hi) {
  if (static_cast<std::int64_t>(v) < lo || static_cast<std::int64_t>(v) > hi) throw RangeError();
  return v;
}

// counter += delta, raising the integer-overflow error when the result leaves T.
template <class T>
constexpr void AddChecked(T& counter, std::int64_t delta) {
  static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
  const std::int64_t result = static_cast<std::int64_t>(counter) + delta;
  if (!std::in_range<T>(result)) throw OverflowError();
  counter = static_cast<T>(result);
}

// a + b in T, raising the integer-overflow error when the sum leaves T.
template <class T>
constexpr T SumChecked(T a, T b) {
  AddChecked(a, static_cast<std::int64_t>(b));
  return a;
}

// value += delta where the result must stay within T; a result outside raises the
// range-check error (used for values that are assigned rather than counted).
template <class T>
constexpr void StepInRange(T& value, std::int64_t delta) {
  const std::int64_t result = static_cast<std::int64_t>(value) + delta;
  if (!std::in_range<T>(result)) throw RangeError();
  value = static_cast<T>(result);
}

}  // namespace tmb
