#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "board/Board.h"
#include "solver/Techniques.h"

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
  // For Move: the technique whose deduction settled the cell, and the hardest one
  // used to get there from the board (the same, or a harder one that came first);
  // none when only a search over the solutions finds it.
  std::optional<Technique> technique;
  std::optional<Technique> hardest;
  // Why, in a few English words, naming the technique and where it looked: "clue
  // count: clue 2 at 2 4 has only these cells left", and after it the hardest
  // technique used on the way and where (its latest use), when that was harder:
  // "grid point: ..., after what-if at 3 3". Set for Wrong and Move.
  std::string reason;
  // The puzzle has more than one solution (the count FindHint starts with), for a
  // caller that gives no hints then without solving the puzzle again.
  bool several = false;
};

// A hint for the game on the board. First the first mark, row by row, that no
// solution shares: a triangle that no solution has in its cell, or a dot where every
// solution has a triangle. Else a triangle that every solution has and the board
// lacks: the first, row by row, that the easiest deduction which settles a missing
// triangle brings (the human-style techniques, easiest first, from the board's clues
// and marks); when the techniques do not get there, the first row by row. Dots are
// notes and are never suggested.
// Setting cancel from another thread gives up as when the deadline passes.
Hint FindHint(
    const Board& board,
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max(),
    const std::atomic<bool>* cancel = nullptr);

}  // namespace tmb::solver
