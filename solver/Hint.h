#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "board/Board.h"

namespace tmb::solver {

enum class HintKind {
  Wrong,       // (row, col) holds a mark that no solution has there
  Move,        // every solution holds mark at (row, col), and the board does not
  None,        // nothing to point at: no wrong mark and no missing triangle
  NoSolution,  // the puzzle has no solution at all
  Unknown,     // the deadline passed first
};

struct Hint {
  HintKind kind = HintKind::None;
  int row = 0;
  int col = 0;
  std::uint8_t mark = 0;  // for Move: the triangle to place
};

// A hint for the game on the board. First the first mark, row by row, that no
// solution shares: a triangle that no solution has in its cell, or a dot where every
// solution has a triangle. Else a triangle that every solution has and the board
// lacks, preferring one that follows from the board's clues and marks by the
// solver's propagation alone (the next step a player could see), then the first row
// by row. Dots are notes and are never suggested.
// Setting cancel from another thread gives up as when the deadline passes.
Hint FindHint(
    const Board& board,
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max(),
    const std::atomic<bool>* cancel = nullptr);

}  // namespace tmb::solver
