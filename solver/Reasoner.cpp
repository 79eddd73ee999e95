/*
 * Solves a board by narrowing cell domains on a shared Engine, turning to harder rules only when
 * easier ones give nothing. Run propagates single constraints, then tries pairs of constraints
 * that share two cells, then trial marks within a small radius; after each success it starts again
 * from the easiest. The engine's trail links the steps: Absorb reads its new entries, and Dirty
 * requeues the pairs and blocks round each changed cell. Clues must be on the engine before a
 * Reasoner is built, since the constructor reads domains and counts.
 */
#include "solver/Reasoner.h"

#include <algorithm>
#include <bit>

#include "board/Board.h"
#include "board/Cell.h"
#include "platform/Errors.h"

namespace tmb::solver {

namespace {

// How far round the cell tried the small-area and the what-if techniques look.
constexpr int kProbeRadius[2] = {1, 3};
// Cells to try again are kept by blocks of this many rows and columns.
constexpr int kBlock = 4;
constexpr Technique kProbeTechnique[2] = {Technique::SmallArea, Technique::WhatIf};

bool Single(Domain d) { return d && !(d & (d - 1)); }

// The clue rule on its four neighbours: the number of triangles among those that are
// not black must be one of the allowed counts (bit n for n). Narrows each neighbour
// to what some allowed count leaves it; false when no count is reachable.
bool FitClue(Domain (&d)[4], std::uint8_t counts) {
  int must = 0, can = 0;
  for (const Domain x : d) {
    if (x & kBlackBit) continue;
    if (!(x & kEmptyBit)) ++must;
    if (x & kTriangleBits) ++can;
  }
  // Keeps the allowed counts from must to can. With clue 1 (counts 0b0010), must 1 and can 3, the
  // masks are 0b1111 and ~0b0001, so 0b0010 stays. One more triangle would need a count of 2 or 3,
  // neither is left, and the undecided neighbours become empty.
  const int reachable = counts & ((2 << can) - 1) & ~((1 << must) - 1);
  if (reachable == 0) return false;
  for (Domain& x : d) {
    // An undecided neighbour means can > must, and reachable holds a count in that range, so at
    // most one of the two cuts applies and x keeps a state.
    if ((x & kBlackBit) || !(x & kEmptyBit) || !(x & kTriangleBits)) continue;
    // Nothing here leaves must..can-1 triangles; a triangle must+1..can.
    if (!(reachable & ((1 << can) - 1))) x &= kTriangleBits;
    if (!(reachable & ~((2 << must) - 1))) x &= kEmptyBit;
  }
  return true;
}

}  // namespace

Reasoner::Reasoner(Engine& engine)
    : e_(engine),
      rows_(engine.rows()),
      cols_(engine.cols()),
      stride_(engine.cols() + 2),
      seen_(engine.Mark()) {
  const std::size_t size = static_cast<std::size_t>((rows_ + 2) * stride_);
  // The border ring keeps 1, so Dirty never takes it off open_; interior cells still undecided are
  // cleared below.
  settled_.assign(size, 1);
  pairQueued_.assign(2 * size, 0);
  blockCols_ = (cols_ + kBlock - 1) / kBlock;
  const int blocks = blockCols_ * ((rows_ + kBlock - 1) / kBlock);
  for (int k = 0; k < 2; ++k) {
    probeQueued_[k].assign(static_cast<std::size_t>(blocks), 1);
    // Pushed in reverse because the queue is popped from the back: block 0, the top-left one,
    // comes first.
    for (int b = blocks - 1; b >= 0; --b) probeQueue_[k].push_back(b);
  }
  for (int r = 1; r <= rows_; ++r) {
    for (int c = 1; c <= cols_; ++c) {
      const int i = e_.Index(r, c);
      if (Single(e_.domain(i))) continue;
      settled_[i] = 0;
      ++open_;
    }
  }
  // Everything is new at the start.
  for (int r = 0; r <= rows_; ++r) {
    for (int c = 0; c <= cols_; ++c) {
      const int i = e_.Index(r, c);
      pairQueue_.push_back(2 * i);
      pairQueued_[2 * i] = 1;
      if (e_.counts(i)) {
        pairQueue_.push_back(2 * i + 1);
        pairQueued_[2 * i + 1] = 1;
      }
    }
  }
}

// Once true it stays true, so Run can tell a step that broke off with 0 from one that found
// nothing.
bool Reasoner::Late() {
  if (!late_ && deadline_ != std::chrono::steady_clock::time_point::max() &&
      std::chrono::steady_clock::now() > deadline_) {
    late_ = true;
  }
  if (!late_ && cancel_ && cancel_->load(std::memory_order_relaxed)) late_ = true;
  return late_;
}

int Reasoner::level() const {
  int level = 0;
  for (const TechniqueInfo& t : kTechniques) {
    if (deductions_[static_cast<int>(t.technique)]) level = std::max(level, t.level);
  }
  return level;
}

// A grid point goes by its upper-left cell, so row 0 and column 0 count but the last border row
// and column do not. The column test also rejects a step left that wrapped: with 10 columns the
// stride is 12, and 12 - 1 = 11 lies in column 11.
bool Reasoner::IsVertex(int v) const {
  if (v < 0) return false;
  const int r = v / stride_, c = v % stride_;
  return r <= rows_ && c <= cols_;
}

Reasoner::Constraint Reasoner::VertexAt(int v) const {
  Constraint k;
  k.anchor = v;
  k.cells[0] = v;
  k.cells[1] = v + 1;
  k.cells[2] = v + stride_;
  k.cells[3] = v + stride_ + 1;
  return k;
}

Reasoner::Constraint Reasoner::ClueAt(int b) const {
  Constraint k;
  k.clue = true;
  k.anchor = b;
  k.cells[0] = b - stride_;
  k.cells[1] = b + stride_;
  k.cells[2] = b - 1;
  k.cells[3] = b + 1;
  return k;
}

bool Reasoner::Fit(const Constraint& c, Domain (&d)[4]) const {
  return c.clue ? FitClue(d, e_.counts(c.anchor)) : Engine::FitGridPoint(d);
}

void Reasoner::Record(Deduction d, const Observer& observer) {
  deductions_[static_cast<int>(d.technique)] += static_cast<std::uint32_t>(d.to - d.from);
  if (observer.onDeduction) observer.onDeduction(d);
}

bool Reasoner::Basic(const Observer& observer) {
  return e_.Propagate([&](const Engine::Revision& r) {
    Deduction d;
    d.technique = r.clue ? Technique::ClueCount : Technique::GridPoint;
    d.first = r.source;
    d.firstIsClue = r.clue;
    d.from = r.from;
    d.to = e_.Mark();
    Record(d, observer);
  });
}

void Reasoner::Dirty(int cell) {
  const int r = cell / stride_, c = cell % stride_;
  // The trail can name a cell several times; the flag lets open_ drop just once for it.
  if (!settled_[cell] && Single(e_.domain(cell))) {
    settled_[cell] = 1;
    --open_;
  }
  for (const int v : {cell, cell - 1, cell - stride_, cell - stride_ - 1}) {
    if (IsVertex(v) && !pairQueued_[2 * v]) {
      pairQueued_[2 * v] = 1;
      pairQueue_.push_back(2 * v);
    }
  }
  for (const int b : {cell - stride_, cell + stride_, cell - 1, cell + 1}) {
    if (b >= 0 && b < static_cast<int>(settled_.size()) && e_.counts(b) &&
        !pairQueued_[2 * b + 1]) {
      pairQueued_[2 * b + 1] = 1;
      pairQueue_.push_back(2 * b + 1);
    }
  }
  // Index k belongs to level k + 3, so blocks are not queued for levels this run does not use. The
  // area is one cell wider than the probe radius: for a change at row 6 and radius 1 it spans rows
  // 4 to 8, which are block rows (4 - 1) / 4 = 0 to (8 - 1) / 4 = 1.
  for (int k = 0; k < 2 && k + 3 <= maxLevel_; ++k) {
    const int reach = kProbeRadius[k] + 1;
    const int top = (std::max(1, r - reach) - 1) / kBlock;
    const int bottom = (std::min(rows_, r + reach) - 1) / kBlock;
    const int left = (std::max(1, c - reach) - 1) / kBlock;
    const int right = (std::min(cols_, c + reach) - 1) / kBlock;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const int block = y * blockCols_ + x;
        if (probeQueued_[k][static_cast<std::size_t>(block)]) continue;
        probeQueued_[k][static_cast<std::size_t>(block)] = 1;
        probeQueue_[k].push_back(block);
      }
    }
  }
}

// Called only with no trial open: Probe undoes its trial entries before it returns, so seen_ never
// points past the end of the trail.
void Reasoner::Absorb() {
  const auto& trail = e_.trail();
  for (std::size_t i = seen_; i < trail.size(); ++i) Dirty(trail[i].first);
  seen_ = trail.size();
}

// Tries each pair of marks for the two shared cells and keeps, for every cell of both constraints,
// the union of what the fitting pairs leave. This catches combinations that one constraint allows
// and the other refuses, which separate domains cannot express.
int Reasoner::RevisePair(const Constraint& a, const Constraint& b, const Observer& observer) {
  int ia[2], ib[2], shared = 0;
  for (int i = 0; i < 4 && shared < 2; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (a.cells[i] == b.cells[j]) {
        ia[shared] = i;
        ib[shared] = j;
        ++shared;
        break;
      }
    }
  }
  if (shared < 2) return 0;
  Domain da[4], db[4];
  for (int k = 0; k < 4; ++k) {
    da[k] = e_.domain(a.cells[k]);
    db[k] = e_.domain(b.cells[k]);
  }
  // With both shared cells settled, each side alone says all there is.
  if (Single(da[ia[0]]) && Single(da[ia[1]])) return 0;
  Domain sa[4] = {}, sb[4] = {};
  bool any = false;
  // The lowest set bit is taken, then removed: 0b0110 gives 0b0010, then 0b0100.
  for (Domain xs = da[ia[0]]; xs; xs &= xs - 1) {
    const Domain x = xs & -xs;
    for (Domain ys = da[ia[1]]; ys; ys &= ys - 1) {
      const Domain y = ys & -ys;
      Domain ta[4] = {da[0], da[1], da[2], da[3]};
      ta[ia[0]] = x;
      ta[ia[1]] = y;
      if (!Fit(a, ta)) continue;
      Domain tb[4] = {db[0], db[1], db[2], db[3]};
      tb[ib[0]] = x;
      tb[ib[1]] = y;
      if (!Fit(b, tb)) continue;
      any = true;
      for (int k = 0; k < 4; ++k) {
        sa[k] |= ta[k];
        sb[k] |= tb[k];
      }
    }
  }
  if (!any) return -1;
  const std::size_t from = e_.Mark();
  for (int k = 0; k < 4; ++k) {
    // The domain is read afresh each time, since the shared cells come up under both constraints
    // and may already have shrunk.
    e_.Narrow(a.cells[k], static_cast<Domain>(e_.domain(a.cells[k]) & sa[k]));
    e_.Narrow(b.cells[k], static_cast<Domain>(e_.domain(b.cells[k]) & sb[k]));
  }
  if (e_.Mark() == from) return 0;
  Deduction d;
  d.technique = Technique::Pair;
  d.first = a.anchor;
  d.firstIsClue = a.clue;
  d.second = b.anchor;
  d.secondIsClue = b.clue;
  d.from = from;
  d.to = e_.Mark();
  Record(d, observer);
  return Basic(observer) ? 1 : -1;
}

int Reasoner::PairStep(const Observer& observer) {
  for (int n = 0; !pairQueue_.empty(); ++n) {
    // The time is checked once in 256 rounds. The 0 returned here looks like nothing found, so Run
    // asks Late() again.
    if ((n & 255) == 255 && Late()) return 0;
    const int anchor = pairQueue_.back();
    pairQueue_.pop_back();
    pairQueued_[anchor] = 0;
    // Undoes the queue's encoding: 46 is the grid point at 23, 47 the clue at 23.
    const int i = anchor >> 1;
    int result = 0;
    if (anchor & 1) {
      const Constraint clue = ClueAt(i);
      // Each grid point at a corner of the clue's cell holds two of the clue's neighbours: point i
      // has i + 1 and i + stride_.
      for (const int v : {i - stride_ - 1, i - stride_, i - 1, i}) {
        if (!result && IsVertex(v)) result = RevisePair(clue, VertexAt(v), observer);
      }
      // Diagonal clues share two neighbours; clues two apart in a line share one, too few for
      // RevisePair.
      for (const int b : {i - stride_ - 1, i - stride_ + 1, i + stride_ - 1, i + stride_ + 1}) {
        if (!result && e_.counts(b)) result = RevisePair(clue, ClueAt(b), observer);
      }
    } else {
      const Constraint point = VertexAt(i);
      for (const int w : {i + 1, i - 1, i + stride_, i - stride_}) {
        if (!result && IsVertex(w)) result = RevisePair(point, VertexAt(w), observer);
      }
      for (const int b : point.cells) {
        if (!result && e_.counts(b)) result = RevisePair(ClueAt(b), point, observer);
      }
    }
    if (result) {
      // Its other pairs are still to be looked at.
      if (!pairQueued_[anchor]) {
        pairQueued_[anchor] = 1;
        pairQueue_.push_back(anchor);
      }
      return result;
    }
  }
  return 0;
}

int Reasoner::ProbeStep(int which, const Observer& observer) {
  auto& queue = probeQueue_[which];
  auto& queued = probeQueued_[which];
  while (!queue.empty() && !Late()) {
    const int block = queue.back();
    queue.pop_back();
    queued[static_cast<std::size_t>(block)] = 0;
    // With 3 blocks to a row, block 4 starts at row 4 / 3 * 4 + 1 = 5 and column 4 % 3 * 4 + 1 =
    // 5.
    const int top = block / blockCols_ * kBlock + 1, left = block % blockCols_ * kBlock + 1;
    for (int r = top; r < top + kBlock && r <= rows_; ++r) {
      for (int c = left; c < left + kBlock && c <= cols_; ++c) {
        const int x = r * stride_ + c;
        const int result = Probe(which, x, observer);
        if (result == 0) continue;
        // The block goes back because its later cells are untried and the earlier ones may now
        // yield more.
        queued[static_cast<std::size_t>(block)] = 1;
        queue.push_back(block);
        return result;
      }
    }
  }
  return 0;
}

// Assumes each remaining mark in turn and propagates it near x; a contradiction rules the mark
// out. A mark that survives is not proved possible, because the propagation is confined to the
// radius.
int Reasoner::Probe(int which, int x, const Observer& observer) {
  const Domain d = e_.domain(x);
  if (Single(d)) return 0;
  for (Domain rest = d; rest; rest &= rest - 1) {
    const Domain s = rest & -rest;
    const std::size_t mark = e_.Mark();
    e_.Confine(x, kProbeRadius[which]);
    const bool ok = e_.Narrow(x, s) && e_.Propagate();
    // Both come before the real narrowing: the trial's entries must leave the trail, and the
    // consequences of the deduction must be free to spread beyond the radius.
    e_.Unconfine();
    e_.Undo(mark);
    if (ok) continue;
    // At least two marks were left and one goes, so the domain cannot become empty here.
    e_.Narrow(x, static_cast<Domain>(d & ~s));
    Deduction deduction;
    deduction.technique = kProbeTechnique[which];
    deduction.first = x;
    deduction.state = std::countr_zero(unsigned(s));
    deduction.from = mark;
    deduction.to = e_.Mark();
    Record(deduction, observer);
    return Basic(observer) ? 1 : -1;
  }
  return 0;
}

Progress Reasoner::Run(int maxLevel, const Observer& observer) {
  // Set before Absorb, because Dirty reads it to choose which probe queues to fill.
  maxLevel_ = maxLevel;
  if (!Basic(observer)) return Progress::Contradiction;
  Absorb();
  if (observer.onStage && !observer.onStage()) return Progress::Stopped;
  // Each positive result has narrowed at least one cell, so the loop comes to an end.
  for (;;) {
    if (open_ == 0) return Progress::Solved;
    if (Late()) return Progress::Stopped;
    int result = 0;
    if (maxLevel >= 2) result = PairStep(observer);
    if (!result && maxLevel >= 3) result = ProbeStep(0, observer);
    if (!result && maxLevel >= 4) result = ProbeStep(1, observer);
    if (result == 0) return Late() ? Progress::Stopped : Progress::Stuck;
    if (result < 0) return Progress::Contradiction;
    Absorb();
    if (observer.onStage && !observer.onStage()) return Progress::Stopped;
  }
}

void PlaceClues(Engine& engine, const Puzzle& puzzle) {
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      const std::uint8_t cell = puzzle.At(r, c);
      if (cell != kWhiteCell) engine.SetBlack(r, c, cell > kNoClue ? kNoClue : cell);
    }
  }
}

GradeResult Grade(const Puzzle& puzzle, int maxLevel,
                  std::chrono::steady_clock::time_point deadline) {
  // The bounds are tested first, so the product is computed only for sizes up to kMaxSize.
  if (puzzle.rows < 1 || puzzle.rows > kMaxSize || puzzle.cols < 1 || puzzle.cols > kMaxSize ||
      puzzle.cells.size() != static_cast<std::size_t>(puzzle.rows * puzzle.cols)) {
    throw RangeError();
  }
  Engine engine(puzzle.rows, puzzle.cols);
  PlaceClues(engine, puzzle);
  engine.QueueAll();
  Reasoner reasoner(engine);
  reasoner.SetDeadline(deadline);
  const Progress progress = reasoner.Run(maxLevel);
  GradeResult result;
  // Without an observer only the deadline gives Stopped, so solved, contradiction and late are all
  // false just when the techniques got stuck.
  result.solved = progress == Progress::Solved;
  result.contradiction = progress == Progress::Contradiction;
  result.late = reasoner.late();
  result.level = reasoner.level();
  result.deductions = reasoner.deductions();
  return result;
}

}  // namespace tmb::solver
