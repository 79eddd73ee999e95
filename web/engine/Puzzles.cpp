/*
 * Carries puzzles between file text, the page's cell letters and JSON, with the cells as one list,
 * row by row.
 */
#include "web/engine/Puzzles.h"

#include "board/Board.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "web/engine/Json.h"

namespace tmb::web {

Puzzle PuzzleOfText(const std::string& text) { return ParsePuzzleText(text, false).puzzle; }

std::string PuzzleJson(const Puzzle& puzzle) {
  return Object({{"rows", Number(puzzle.rows)},
                 {"cols", Number(puzzle.cols)},
                 {"cells", Numbers(puzzle.cells)}});
}

Puzzle PuzzleOfCells(int rows, int cols, const std::string& cells) {
  // The sides are checked first, so the product is only taken for sides from 1 to kMaxSize.
  if (rows < 1 || rows > kMaxSize || cols < 1 || cols > kMaxSize ||
      cells.size() != static_cast<std::size_t>(rows * cols)) {
    throw RangeError();
  }
  Puzzle puzzle(rows, cols);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const char ch = cells[i];
    // The cell keeps the value it got from the constructor.
    if (ch == '.') continue;
    if (ch < '0' || ch > '5') throw RangeError();
    puzzle.cells[i] = static_cast<std::uint8_t>(ch - '0');
  }
  return puzzle;
}

}  // namespace tmb::web
