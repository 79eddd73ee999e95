#pragma once

#include <cstdint>

#include "board/Cell.h"

namespace tmb {

// One entry of the move history: the cell and its mark before and after the change.
struct MoveRecord {
  std::int16_t row = 0;
  std::int16_t col = 0;
  Mark oldMark = Mark::Empty;
  Mark newMark = Mark::Empty;
};

// The history holds at most this many entries.
constexpr int kMaxMoves = 65535;

}  // namespace tmb
