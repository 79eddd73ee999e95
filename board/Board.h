#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardObserver.h"
#include "board/Cell.h"
#include "board/Puzzle.h"

namespace tmb {

// Indices of the cell array run from kFirstIndex to the board's size plus 1 in both
// directions, and never beyond kLastIndex, so a board holds at most kMaxSize rows and
// columns inside its border ring.
constexpr int kFirstIndex = -2;
constexpr int kLastIndex = 253;
constexpr int kMaxSize = 252;
// A board of n rows keeps n + kRingCells rows of cells: two rings round it.
constexpr int kRingCells = 4;

// Chain ids 1..65535; released ids come back last-released-first.
struct RegionIdPool {
  std::uint16_t highestId = 0;
  std::uint16_t releasedCount = 0;
  std::vector<std::uint16_t> releasedIds = std::vector<std::uint16_t>(65536);
};

// Outcome of the whole-board check.
enum class Verdict { Incomplete, Wrong, Solved };

struct CheckResult {
  Verdict verdict = Verdict::Incomplete;
  std::int16_t row = 0;  // the offending cell when Wrong
  std::int16_t col = 0;
};

// The cell board with its border ring, the rule engine's counters and the chain-id
// pool, and the rule operations: placement tests, clue counters, the chains of
// triangles that bound diagonal regions, and the final check. Every cell whose
// state changes (its settled flag included) is reported to the observer's DrawCell
// at once.
class Board {
 public:
  explicit Board(BoardObserver* observer = nullptr);

  void SetObserver(BoardObserver* observer);

  // Range-checked access; rows and columns run from -2 to the size plus 1.
  Cell& At(int row, int col) { return cells_[Slot(row, col)]; }
  const Cell& At(int row, int col) const { return cells_[Slot(row, col)]; }

  std::int16_t rows() const { return rows_; }
  std::int16_t cols() const { return cols_; }
  // The rule engine's counters: black cells, black cells without a count to meet (no
  // number or 0), clues not yet met, triangles on the board and those of closed chains.
  std::uint16_t blackCount() const { return blackCount_; }
  std::uint16_t freeBlackCount() const { return freeBlackCount_; }
  std::uint16_t unmetClueCount() const { return unmetClueCount_; }
  std::uint16_t triangleCount() const { return triangleCount_; }
  std::uint16_t closedTriangleCount() const { return closedTriangleCount_; }
  const RegionIdPool& regionIds() const { return regionIds_; }

  bool IsWhiteInterior(std::int64_t row, std::int64_t col) const;

  // Border ring and white interior for a board of rows x cols (0..kMaxSize each),
  // without clues; the rule state is left as it was until ResetPlay.
  void ResetBoard(int rows, int cols);
  // Clears every player mark and all rule state (the data half of starting over).
  void ResetPlay();

  // Tries newMark (FuchiLT..Dot) on the white cell; oldMark is its current mark and
  // differs. Returns true when the rules accepted the mark and it stands on the cell;
  // false when they refused it, and then nothing has changed.
  bool TryPlaceMark(std::int16_t row, std::int16_t col, Mark newMark, Mark oldMark);
  // Takes oldMark (FuchiLT..Dot), the cell's mark, off the white cell.
  void RemoveMark(std::int16_t row, std::int16_t col, Mark oldMark);

  // The final check: the scan for concave corners, then the white area round every
  // grid point. Flags nothing and shows nothing.
  CheckResult Judge() const;

  // The puzzle on the board: its size, black cells and clues, all white cells empty.
  // The rule state is cleared; the observer is told nothing (a whole redraw follows).
  void LoadPuzzle(const Puzzle& puzzle);
  // The puzzle of the board (the player's marks take no part).
  Puzzle ToPuzzle() const;
  // Editor: makes (row, col) black with clue v (0..4), black without number (5) or
  // white (6); other values do nothing. A player's mark on the cell is taken off
  // through the rules first, so chains and clue counts stay whole.
  void SetClue(std::int16_t row, std::int16_t col, std::uint8_t v);

  // Asks the observer to draw the cell.
  void DrawCell(std::int16_t row, std::int16_t col);

 private:
  bool ClueFull(std::int16_t r1, std::int16_t c1, std::int16_t r2, std::int16_t c2) const;
  // Changes a black cell's count still to meet by delta, keeping its settled flag and
  // the unmet count in step; asks for the cell to be drawn whatever its kind.
  void AdjustClue(std::int16_t row, std::int16_t col, std::int8_t delta);
  void UseClues(std::int16_t r1, std::int16_t c1, std::int16_t r2, std::int16_t c2);
  // Whether the 2 x 2 block whose lower-right cell is (row, col) has a concave corner.
  bool TestCorner(std::int16_t row, std::int16_t col) const;

  void ResetIds();
  std::uint16_t TakeId();
  void ReleaseId(std::uint16_t id);

  void LinkChain(std::int16_t row, std::int16_t col, Mark mark);
  bool TryLinkNext(std::int16_t row, std::int16_t col, const std::int8_t* step);
  bool TryLinkPrev(std::int16_t row, std::int16_t col, const std::int8_t* step);
  bool TryLink(std::int16_t row, std::int16_t col, const std::int8_t* step, bool forward);
  void RelabelChain(std::int16_t row, std::int16_t col, std::uint16_t id);
  void MarkRegion(std::int16_t row, std::int16_t col, std::uint16_t owner);
  void FillRun(std::int16_t row, std::int16_t col, std::uint16_t owner);
  void UnmarkRegion(std::int16_t row, std::int16_t col);

  // The place of a cell in the storage; every cell access goes through here, so it is
  // inline.
  std::size_t Slot(int row, int col) const {
    if (row < kFirstIndex || row > storedRows_ + 1 || col < kFirstIndex || col > storedCols_ + 1) {
      OutOfRange();
    }
    return static_cast<std::size_t>(row - kFirstIndex) *
               static_cast<std::size_t>(storedCols_ + kRingCells) +
           static_cast<std::size_t>(col - kFirstIndex);
  }
  [[noreturn]] static void OutOfRange();
  // Cells of the board with its border ring: no chain is longer.
  std::size_t CellCount() const;

  BoardObserver* observer_;
  std::int16_t rows_ = 0;
  std::int16_t cols_ = 0;
  std::uint16_t blackCount_ = 0;
  std::uint16_t freeBlackCount_ = 0;
  std::uint16_t unmetClueCount_ = 0;
  std::uint16_t triangleCount_ = 0;
  std::uint16_t closedTriangleCount_ = 0;
  RegionIdPool regionIds_;
  // The size the cells are stored for; indices run from -2 to the size plus 1.
  int storedRows_ = 0;
  int storedCols_ = 0;
  std::vector<Cell> cells_;
  // For each cell marked inside by the closing of a chain, the id of that chain, so
  // that reopening the chain clears exactly what its closing marked.
  std::vector<std::uint16_t> insideOf_;
  std::uint16_t linkedNextId_ = 0;
  std::uint16_t linkedPrevId_ = 0;
};

}  // namespace tmb
