#pragma once

#include <cstdint>

namespace tmb {

// The four sizes of New and of the generator's dialog, with the letter their puzzles'
// names take.
struct BoardSize {
  std::int16_t rows, cols;
  const char* suffix;
};
inline constexpr BoardSize kSizes[4] = {{10, 10, ""}, {17, 17, "G"}, {31, 45, "H"}, {50, 64, "S"}};

}  // namespace tmb
