// What the puzzle author changes: the puzzle put on the board, read back, and single
// clues set or taken away.
#include "board/Board.h"
#include "platform/Checked.h"
#include "platform/Errors.h"

namespace tmb {

void Board::LoadPuzzle(const Puzzle& puzzle) {
  CheckRange(puzzle.rows, 0, kMaxSize);
  CheckRange(puzzle.cols, 0, kMaxSize);
  if (puzzle.cells.size() !=
      static_cast<std::size_t>(puzzle.rows) * static_cast<std::size_t>(puzzle.cols)) {
    throw RangeError();
  }
  rows = static_cast<std::int16_t>(puzzle.rows);
  cols = static_cast<std::int16_t>(puzzle.cols);
  ResetBoard();
  blackCount = 0;
  freeBlackCount = 0;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const std::uint8_t clue = puzzle.At(r, c);
      if (clue == kWhiteCell) continue;
      Cell& cell = At(r, c);
      cell.kind = kBlack;
      cell.mark = Wall;
      cell.clue = clue > kNoClue ? kNoClue : clue;
      AddChecked(blackCount, 1);
      if (cell.clue == 0 || cell.clue == kNoClue) AddChecked(freeBlackCount, 1);
    }
  }
  ResetPlay();
}

Puzzle Board::ToPuzzle() const {
  Puzzle puzzle(rows, cols);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const Cell& cell = At(r, c);
      if (cell.kind == kBlack) puzzle.At(r, c) = cell.clue;
    }
  }
  return puzzle;
}

void Board::SetClue(std::int16_t row, std::int16_t col, std::uint8_t v) {
  if (v > 6) return;
  if (row < 1 || row > rows || col < 1 || col > cols) throw RangeError();
  Cell& cell = At(row, col);
  if (cell.kind == kWhite && cell.mark != Empty) RemoveMark(row, col, cell.mark);

  auto countOut = [&](const Cell& c, int sign) {
    if (c.kind != kBlack) return;
    AddChecked(blackCount, sign);
    if (c.clue == 0 || c.clue == kNoClue) AddChecked(freeBlackCount, sign);
    if (c.clue >= 1 && c.clue <= 4 && c.remaining != 0) AddChecked(unmetClueCount, sign);
  };
  countOut(cell, -1);
  if (v <= 5) {
    // Triangles already beside the cell whose legs face it count against the clue.
    auto faces = [&](int dr, int dc, std::uint8_t a, std::uint8_t b) {
      const std::uint8_t m = At(row + dr, col + dc).mark;
      return (m == a || m == b) ? 1 : 0;
    };
    const int facing = faces(-1, 0, FuchiRB, FuchiLB) + faces(1, 0, FuchiLT, FuchiRT) +
                       faces(0, -1, FuchiRB, FuchiRT) + faces(0, 1, FuchiLT, FuchiLB);
    cell.kind = kBlack;
    cell.clue = v;
    cell.remaining = static_cast<std::uint8_t>(v > facing ? v - facing : 0);
    cell.mark = Wall;
  } else {
    cell.kind = kWhite;
    cell.clue = kNoClue;
    cell.mark = Empty;
  }
  countOut(cell, 1);
  DrawCell(row, col);
}

}  // namespace tmb
