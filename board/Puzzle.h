#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tmb {

// A puzzle as its author made it: the size and, per interior cell row by row, either
// kWhiteCell or a black cell's clue (0..4, or 5 for a black cell without a number).
// Puzzle text is read into and written from this value only (files/), and the board,
// the solver, the generator and the command-line tool all take it.
constexpr std::uint8_t kWhiteCell = 0xFF;

struct Puzzle {
  int rows = 0;
  int cols = 0;
  std::vector<std::uint8_t> cells;

  Puzzle() = default;
  // A board of white cells.
  Puzzle(int rowCount, int colCount)
      : rows(rowCount),
        cols(colCount),
        cells(static_cast<std::size_t>(rowCount > 0 && colCount > 0 ? rowCount * colCount : 0),
              kWhiteCell) {}

  std::uint8_t At(int row, int col) const { return cells[Index(row, col)]; }
  std::uint8_t& At(int row, int col) { return cells[Index(row, col)]; }
  bool IsWhite(int row, int col) const { return At(row, col) == kWhiteCell; }
  bool operator==(const Puzzle&) const = default;

 private:
  std::size_t Index(int row, int col) const {
    return static_cast<std::size_t>((row - 1) * cols + (col - 1));
  }
};

}  // namespace tmb
