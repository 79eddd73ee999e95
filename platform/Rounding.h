#pragma once

#include <cstdint>

namespace tmb {

// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2,
// -2.5 -> -2). Raises the range-check error when the result does not fit 32 bits
// or the value is not a number.
std::int32_t RoundHalfEven(double value);

// The same for results that need 64 bits.
std::int64_t RoundHalfEven64(double value);

}  // namespace tmb
