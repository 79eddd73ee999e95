#include "board/Board.h"

#include <array>

#include "board/WhiteSectors.h"
#include "platform/Checked.h"

namespace tmb {

using enum Mark;

namespace {

BoardObserver& QuietObserver() {
  static BoardObserver quiet;
  return quiet;
}

// For each mark 1..5 and each of the eight neighbours (row-major over the offsets
// -1..+1, centre unused), bit v set means a neighbour holding mark v forbids the mark.
constexpr std::uint8_t kConflictTable[6][9] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x02, 0x12, 0x10, 0x0A, 0x00, 0x6A, 0x08, 0x72, 0x7A},  // FuchiLT
    {0x7C, 0x6C, 0x10, 0x74, 0x00, 0x14, 0x08, 0x0C, 0x04},  // FuchiRB
    {0x02, 0x6C, 0x6E, 0x0A, 0x00, 0x6A, 0x08, 0x0C, 0x04},  // FuchiLB
    {0x02, 0x12, 0x10, 0x74, 0x00, 0x14, 0x76, 0x72, 0x04},  // FuchiRT
    {0x02, 0x12, 0x10, 0x0A, 0x00, 0x14, 0x08, 0x0C, 0x04},  // Dot
};

// For each triangle: (row offset, column offset, mark the neighbour must hold) for the
// next link's first and second choice, then the previous link's first and second.
// The first choice runs straight on along an edge, the second turns a corner.
constexpr std::int8_t kLT = MarkCode(FuchiLT), kRB = MarkCode(FuchiRB), kLB = MarkCode(FuchiLB),
                      kRT = MarkCode(FuchiRT);
constexpr std::int8_t kChainStepTable[5][12] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, -1, kLT, 1, 0, kLB, -1, 1, kLT, 0, 1, kRT},    // FuchiLT
    {-1, 1, kRB, -1, 0, kRT, 1, -1, kRB, 0, -1, kLB},  // FuchiRB
    {1, 1, kLB, 0, 1, kRB, -1, -1, kLB, -1, 0, kLT},   // FuchiLB
    {-1, -1, kRT, 0, -1, kLT, 1, 1, kRT, 1, 0, kRB},   // FuchiRT
};

// The two leg-side neighbours of each triangle, in the order the clues are used.
constexpr std::int8_t kLegSides[5][4] = {
    {0, 0, 0, 0},  {-1, 0, 0, -1},  // FuchiLT: up, left
    {1, 0, 0, 1},                   // FuchiRB: down, right
    {1, 0, 0, -1},                  // FuchiLB: down, left
    {-1, 0, 0, 1},                  // FuchiRT: up, right
};

constexpr int kSide = kLastIndex - kFirstIndex + 1;
constexpr int kRing = kRingCells;

std::int16_t Offset(std::int16_t v, int d) { return RangeChecked<std::int16_t>(v + d); }

// A black cell is settled when its clue is met or it has no number to meet.
std::uint8_t ClueSettled(const Cell& cell) { return cell.clue > 4 || cell.remaining == 0 ? 1 : 0; }

}  // namespace

Board::Board(BoardObserver* observer)
    : observer_(observer ? observer : &QuietObserver()),
      cells_(static_cast<std::size_t>(kRing) * kRing),
      insideOf_(static_cast<std::size_t>(kRing) * kRing) {}

void Board::SetObserver(BoardObserver* observer) {
  observer_ = observer ? observer : &QuietObserver();
}

std::size_t Board::CellCount() const {
  return static_cast<std::size_t>(rows_ + 2) * static_cast<std::size_t>(cols_ + 2);
}

void Board::OutOfRange() { throw RangeError(); }

bool Board::IsWhiteInterior(std::int64_t row, std::int64_t col) const {
  return row >= 1 && row <= rows_ && col >= 1 && col <= cols_ && At(row, col).kind == kWhite;
}

void Board::ResetBoard(int rows, int cols) {
  Cell border;
  border.kind = kBorder;
  border.mark = Wall;
  CheckRange(rows, 0, kMaxSize);
  CheckRange(cols, 0, kMaxSize);
  rows_ = static_cast<std::int16_t>(rows);
  cols_ = static_cast<std::int16_t>(cols);
  if (rows != storedRows_ || cols != storedCols_) {
    // The cells are stored for this board with two rings round it, nothing more.
    storedRows_ = rows;
    storedCols_ = cols;
    const std::size_t count =
        static_cast<std::size_t>(rows + kRing) * static_cast<std::size_t>(cols + kRing);
    cells_.assign(count, Cell{});
    insideOf_.assign(count, 0);
  }
  for (int r = 0; r <= rows + 1; ++r) {
    At(r, 0) = border;
    At(r, cols + 1) = border;
  }
  for (int c = 0; c <= cols + 1; ++c) {
    At(0, c) = border;
    At(rows + 1, c) = border;
  }
  Cell white;
  white.kind = kWhite;
  white.mark = Empty;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      At(r, c) = white;
      insideOf_[Slot(r, c)] = 0;
    }
  }
}

void Board::ResetPlay() {
  for (int r = 1; r <= rows_; ++r) {
    for (int c = 1; c <= cols_; ++c) {
      Cell& cell = At(r, c);
      if (cell.kind == kBlack) {
        cell.remaining = cell.clue;
        cell.settled = ClueSettled(cell);
      } else {
        cell.mark = Empty;
        cell.settled = 0;
        cell.regionId = 0;
        cell.nextRow = cell.nextCol = cell.prevRow = cell.prevCol = 0;
      }
      insideOf_[Slot(r, c)] = 0;
    }
  }
  ResetIds();
  if (blackCount_ < freeBlackCount_) throw RangeError();
  unmetClueCount_ = static_cast<std::uint16_t>(blackCount_ - freeBlackCount_);
  triangleCount_ = 0;
  closedTriangleCount_ = 0;
}

bool Board::TryPlaceMark(std::int16_t row, std::int16_t col, Mark newMark, Mark oldMark) {
  const std::uint8_t code = CheckRange(MarkCode(newMark), MarkCode(FuchiLT), MarkCode(Dot));
  const std::uint8_t* forbid = kConflictTable[code];
  int position = 0;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc, ++position) {
      if (dr == 0 && dc == 0) continue;
      const std::uint8_t m = MarkCode(At(row + dr, col + dc).mark);
      if (m <= 7 && (forbid[position] >> m) & 1) return false;
    }
  }
  const std::int8_t* legs = kLegSides[newMark < Dot ? code : 0];
  if (IsTriangle(newMark) && ClueFull(Offset(row, legs[0]), Offset(col, legs[1]),
                                      Offset(row, legs[2]), Offset(col, legs[3]))) {
    return false;
  }
  if (oldMark != Empty) RemoveMark(row, col, oldMark);
  Cell& cell = At(row, col);
  cell.mark = newMark;
  if (newMark == Dot) return true;
  UseClues(Offset(row, legs[0]), Offset(col, legs[1]), Offset(row, legs[2]), Offset(col, legs[3]));
  AddChecked(triangleCount_, 1);
  // A triangle is settled exactly when its own chain is closed, also where it stands
  // on a cell that an enclosing chain had marked as inside.
  cell.settled = 0;
  LinkChain(row, col, newMark);
  return true;
}

void Board::RemoveMark(std::int16_t row, std::int16_t col, Mark oldMark) {
  CheckRange(MarkCode(oldMark), MarkCode(FuchiLT), MarkCode(Dot));
  Cell& cell = At(row, col);
  cell.mark = Empty;
  if (oldMark == Dot) {
    cell.settled = 0;
    return;
  }
  AddChecked(triangleCount_, -1);
  // Each side gives back what the placement took: one for a side the triangle's legs
  // covered, nothing across a white side. Placement never lets a white side face a
  // black cell, but the editor can put one there afterwards.
  const std::int8_t* legs = kLegSides[MarkCode(oldMark)];
  auto leg = [legs](int dr, int dc) -> std::int8_t {
    return (legs[0] == dr && legs[1] == dc) || (legs[2] == dr && legs[3] == dc) ? 1 : 0;
  };
  AdjustClue(Offset(row, -1), col, leg(-1, 0));
  AdjustClue(Offset(row, 1), col, leg(1, 0));
  AdjustClue(row, Offset(col, -1), leg(0, -1));
  AdjustClue(row, Offset(col, 1), leg(0, 1));

  const bool hasNext = cell.nextRow > 0;
  const bool hasPrev = cell.prevRow > 0;
  if (hasNext) {
    Cell& next = At(cell.nextRow, cell.nextCol);
    next.prevRow = next.prevCol = 0;
  }
  if (!hasNext && !hasPrev) ReleaseId(cell.regionId);
  cell.regionId = 0;
  if (hasNext && hasPrev) {
    if (cell.settled == 1) {
      UnmarkRegion(row, col);
    } else {
      RelabelChain(cell.nextRow, cell.nextCol, TakeId());
    }
  }
  if (hasPrev) {
    Cell& prev = At(cell.prevRow, cell.prevCol);
    prev.nextRow = prev.nextCol = 0;
  }
  cell.nextRow = cell.nextCol = cell.prevRow = cell.prevCol = 0;
}

bool Board::ClueFull(std::int16_t r1, std::int16_t c1, std::int16_t r2, std::int16_t c2) const {
  const Cell& a = At(r1, c1);
  if (a.kind == kBlack && a.remaining == 0) return true;
  const Cell& b = At(r2, c2);
  return b.kind == kBlack && b.remaining == 0;
}

void Board::AdjustClue(std::int16_t row, std::int16_t col, std::int8_t delta) {
  Cell& cell = At(row, col);
  if (cell.kind == kBlack) {
    if (cell.remaining == 0) AddChecked(unmetClueCount_, 1);
    StepInRange(cell.remaining, delta);
    if (cell.remaining == 0) AddChecked(unmetClueCount_, -1);
    cell.settled = ClueSettled(cell);
  }
  DrawCell(row, col);
}

void Board::UseClues(std::int16_t r1, std::int16_t c1, std::int16_t r2, std::int16_t c2) {
  AdjustClue(r1, c1, -1);
  AdjustClue(r2, c2, -1);
}

void Board::ResetIds() {
  regionIds_.highestId = 0;
  regionIds_.releasedCount = 0;
}

std::uint16_t Board::TakeId() {
  if (regionIds_.releasedCount > 0) {
    const std::uint16_t id = regionIds_.releasedIds[regionIds_.releasedCount];
    --regionIds_.releasedCount;
    return id;
  }
  AddChecked(regionIds_.highestId, 1);
  return regionIds_.highestId;
}

void Board::ReleaseId(std::uint16_t id) {
  // Chain id 0 means "none": there is nothing to give back.
  if (id == 0) return;
  AddChecked(regionIds_.releasedCount, 1);
  regionIds_.releasedIds[regionIds_.releasedCount] = id;
}

void Board::LinkChain(std::int16_t row, std::int16_t col, Mark mark) {
  const std::int8_t* steps = kChainStepTable[MarkCode(mark)];
  const bool linkedNext = TryLinkNext(row, col, steps) || TryLinkNext(row, col, steps + 3);
  const bool linkedPrev = TryLinkPrev(row, col, steps + 6) || TryLinkPrev(row, col, steps + 9);
  Cell& cell = At(row, col);
  if (!linkedNext && !linkedPrev) {
    cell.regionId = TakeId();
  } else if (linkedNext && linkedPrev) {
    if (linkedNextId_ == linkedPrevId_) {
      MarkRegion(row, col, cell.regionId);
    } else {
      const std::uint16_t released = linkedNextId_;
      RelabelChain(cell.nextRow, cell.nextCol, linkedPrevId_);
      ReleaseId(released);
    }
  }
}

bool Board::TryLinkNext(std::int16_t row, std::int16_t col, const std::int8_t* step) {
  return TryLink(row, col, step, true);
}

bool Board::TryLinkPrev(std::int16_t row, std::int16_t col, const std::int8_t* step) {
  return TryLink(row, col, step, false);
}

// Links the new triangle at (row, col) to the neighbour the step names, forwards (the
// neighbour becomes its next) or backwards (its previous), when the neighbour holds
// the mark the step expects. The new triangle takes the neighbour's id.
bool Board::TryLink(std::int16_t row, std::int16_t col, const std::int8_t* step, bool forward) {
  const std::int16_t nr = Offset(row, step[0]);
  const std::int16_t nc = Offset(col, step[1]);
  Cell& neighbour = At(nr, nc);
  if (neighbour.mark != ToMark(static_cast<std::uint8_t>(step[2]))) return false;
  Cell& cell = At(row, col);
  if (forward) {
    cell.nextRow = nr;
    cell.nextCol = nc;
    neighbour.prevRow = row;
    neighbour.prevCol = col;
    linkedNextId_ = neighbour.regionId;
  } else {
    cell.prevRow = nr;
    cell.prevCol = nc;
    neighbour.nextRow = row;
    neighbour.nextCol = col;
    linkedPrevId_ = neighbour.regionId;
  }
  cell.regionId = neighbour.regionId;
  return true;
}

void Board::RelabelChain(std::int16_t row, std::int16_t col, std::uint16_t id) {
  // A chain has at most one triangle per cell, so the walk ends within the board's
  // cell count even if the links were ever damaged.
  for (std::size_t guard = 0; row != 0 && guard < CellCount(); ++guard) {
    Cell& cell = At(row, col);
    cell.regionId = id;
    DrawCell(row, col);
    const std::int16_t nextRow = cell.nextRow;
    col = cell.nextCol;
    row = nextRow;
  }
}

void Board::MarkRegion(std::int16_t row, std::int16_t col, std::uint16_t owner) {
  // Walk the closed chain, settling its triangles, and find its top corner: the
  // top-most cell, left-most among those.
  std::int16_t tr = row, tc = col;
  std::int16_t r = row, c = col;
  for (std::size_t guard = 0; guard < CellCount(); ++guard) {
    Cell& cell = At(r, c);
    cell.settled = 1;
    AddChecked(closedTriangleCount_, 1);
    DrawCell(r, c);
    if (r < tr || (r == tr && c < tc)) {
      tr = r;
      tc = c;
    }
    const std::int16_t nr = cell.nextRow;
    c = cell.nextCol;
    r = nr;
    if (r == 0 || (r == row && c == col)) break;
  }
  // The inside: down the top-left edge, then down the bottom-left edge, one run to
  // the right from each cell reached.
  r = Offset(tr, 1);
  c = tc;
  while (At(r, c).mark == Empty) {
    FillRun(r, c, owner);
    r = Offset(r, 1);
    c = Offset(c, -1);
  }
  c = Offset(c, 1);
  while (At(r, c).mark == Empty) {
    FillRun(r, c, owner);
    r = Offset(r, 1);
    c = Offset(c, 1);
  }
}

void Board::FillRun(std::int16_t row, std::int16_t col, std::uint16_t owner) {
  while (At(row, col).mark == Empty) {
    At(row, col).settled = 1;
    insideOf_[Slot(row, col)] = owner;
    DrawCell(row, col);
    col = Offset(col, 1);
  }
}

void Board::UnmarkRegion(std::int16_t row, std::int16_t col) {
  // The chain's id, taken from a neighbour since the removed cell gave its own up.
  const std::uint16_t owner = At(At(row, col).prevRow, At(row, col).prevCol).regionId;
  // A closed chain crosses each row it spans in exactly two cells; the inside of the
  // row lies between them.
  std::array<std::int16_t, kSide> left{};
  std::array<std::int16_t, kSide> right{};
  std::int16_t top = row, bottom = row;
  left[row - kFirstIndex] = right[row - kFirstIndex] = col;
  std::int16_t r = row, c = col;
  for (std::size_t guard = 0; guard < CellCount(); ++guard) {
    Cell& cell = At(r, c);
    cell.settled = 0;
    AddChecked(closedTriangleCount_, -1);
    DrawCell(r, c);
    const std::int16_t nr = cell.nextRow;
    c = cell.nextCol;
    r = nr;
    if (r == 0 || (r == row && c == col)) break;
    const std::size_t i = static_cast<std::size_t>(r - kFirstIndex);
    if (r < top || r > bottom) {
      left[i] = right[i] = c;
      if (r < top) top = r;
      if (r > bottom) bottom = r;
    } else {
      if (c < left[i]) left[i] = c;
      if (c > right[i]) right[i] = c;
    }
  }
  for (r = static_cast<std::int16_t>(top + 1); r < bottom; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - kFirstIndex);
    for (c = static_cast<std::int16_t>(left[i] + 1); c < right[i]; ++c) {
      std::uint16_t& mark = insideOf_[Slot(r, c)];
      if (mark != owner) continue;
      mark = 0;
      Cell& cell = At(r, c);
      if (IsWhiteMark(cell.mark)) {
        cell.settled = 0;
        DrawCell(r, c);
      }
    }
  }
}

bool Board::TestCorner(std::int16_t row, std::int16_t col) const {
  const bool up = IsWhiteMark(At(row - 1, col).mark);
  const bool left = IsWhiteMark(At(row, col - 1).mark);
  const bool upLeft = IsWhiteMark(At(row - 1, col - 1).mark);
  return (up && upLeft && !left) || (left && up && !upLeft) || (upLeft && left && !up);
}

CheckResult Board::Judge() const {
  CheckResult result;
  if (unmetClueCount_ > 0 || triangleCount_ > closedTriangleCount_) return result;
  for (std::int16_t r = 1; r <= rows_; ++r) {
    for (std::int16_t c = 1; c <= cols_; ++c) {
      if (At(r, c).settled == 1) continue;
      if (TestCorner(r, c)) {
        result.verdict = Verdict::Wrong;
        result.row = r;
        result.col = c;
        return result;
      }
    }
  }
  // The scan cannot see a concave corner whose one cell that is not white lies at the
  // lower right of its block, nor anything inside a closed chain. Every grid point,
  // row by row, is looked at as well; at the first that breaks the rule the cell
  // shown is the first white cell round it, else the first triangle.
  for (std::int16_t r = 0; r <= rows_; ++r) {
    for (std::int16_t c = 0; c <= cols_; ++c) {
      const std::int16_t cellRows[4] = {r, r, static_cast<std::int16_t>(r + 1),
                                        static_cast<std::int16_t>(r + 1)};
      const std::int16_t cellCols[4] = {c, static_cast<std::int16_t>(c + 1), c,
                                        static_cast<std::int16_t>(c + 1)};
      Mark marks[4];
      for (int k = 0; k < 4; ++k) marks[k] = At(cellRows[k], cellCols[k]).mark;
      if (WhiteSectorsFit(marks[0], marks[1], marks[2], marks[3])) continue;
      int shown = -1;
      for (int k = 0; k < 4 && shown < 0; ++k) {
        if (IsWhiteMark(marks[k])) shown = k;
      }
      for (int k = 0; k < 4 && shown < 0; ++k) {
        if (IsTriangle(marks[k])) shown = k;
      }
      result.verdict = Verdict::Wrong;
      result.row = cellRows[shown];
      result.col = cellCols[shown];
      return result;
    }
  }
  result.verdict = Verdict::Solved;
  return result;
}

void Board::DrawCell(std::int16_t row, std::int16_t col) { observer_->DrawCell(row, col); }

}  // namespace tmb
