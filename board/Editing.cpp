// What the puzzle author changes: the puzzle put on the board, read back, and single
// clues set or taken away.
#include "board/Board.h"
#include "platform/Checked.h"
#include "platform/Errors.h"

namespace tmb {

using enum Mark;

void Board::LoadPuzzle(const Puzzle& puzzle) {
  CheckRange(puzzle.rows, 0, kMaxSize);
  CheckRange(puzzle.cols, 0, kMaxSize);
  if (puzzle.cells.size() !=
      static_cast<std::size_t>(puzzle.rows) * static_cast<std::size_t>(puzzle.cols)) {
    throw RangeError();
  }
  ResetBoard(puzzle.rows, puzzle.cols);
  blackCount_ = 0;
  freeBlackCount_ = 0;
  for (int r = 1; r <= rows_; ++r) {
    for (int c = 1; c <= cols_; ++c) {
      const std::uint8_t clue = puzzle.At(r, c);
      if (clue == kWhiteCell) continue;
      Cell& cell = At(r, c);
      cell.kind = kBlack;
      cell.mark = Wall;
      cell.clue = clue > kNoClue ? kNoClue : clue;
      AddChecked(blackCount_, 1);
      if (cell.clue == 0 || cell.clue == kNoClue) AddChecked(freeBlackCount_, 1);
    }
  }
  ResetPlay();
}

Puzzle Board::ToPuzzle() const {
  Puzzle puzzle(rows_, cols_);
  for (int r = 1; r <= rows_; ++r) {
    for (int c = 1; c <= cols_; ++c) {
      const Cell& cell = At(r, c);
      if (cell.kind == kBlack) puzzle.At(r, c) = cell.clue;
    }
  }
  return puzzle;
}

void Board::SetClue(std::int16_t row, std::int16_t col, std::uint8_t v) {
  if (v > 6) return;
  if (row < 1 || row > rows_ || col < 1 || col > cols_) throw RangeError();
  Cell& cell = At(row, col);
  if (cell.kind == kWhite && cell.mark != Empty) RemoveMark(row, col, cell.mark);

  auto countOut = [&](const Cell& c, int sign) {
    if (c.kind != kBlack) return;
    AddChecked(blackCount_, sign);
    if (c.clue == 0 || c.clue == kNoClue) AddChecked(freeBlackCount_, sign);
    if (c.clue >= 1 && c.clue <= 4 && c.remaining != 0) AddChecked(unmetClueCount_, sign);
  };
  countOut(cell, -1);
  if (v <= 5) {
    // Triangles already beside the cell whose legs face it count against the clue.
    auto faces = [&](int dr, int dc, Mark a, Mark b) {
      const Mark m = At(row + dr, col + dc).mark;
      return (m == a || m == b) ? 1 : 0;
    };
    const int facing = faces(-1, 0, FuchiRB, FuchiLB) + faces(1, 0, FuchiLT, FuchiRT) +
                       faces(0, -1, FuchiRB, FuchiRT) + faces(0, 1, FuchiLT, FuchiLB);
    cell.kind = kBlack;
    cell.clue = v;
    cell.remaining = static_cast<std::uint8_t>(v > facing ? v - facing : 0);
    cell.settled = v > 4 || cell.remaining == 0 ? 1 : 0;
    cell.mark = Wall;
  } else {
    // A white cell as the puzzle's load makes it: a black cell's settled flag (a met
    // clue) would draw it as inside a closed chain.
    cell.kind = kWhite;
    cell.clue = kNoClue;
    cell.mark = Empty;
    cell.settled = 0;
    cell.regionId = 0;
    cell.nextRow = cell.nextCol = cell.prevRow = cell.prevCol = 0;
  }
  countOut(cell, 1);
  DrawCell(row, col);
}

}  // namespace tmb
