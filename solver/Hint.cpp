#include "solver/Hint.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "board/Cell.h"
#include "solver/Engine.h"
#include "solver/Reasoner.h"
#include "solver/Solver.h"

namespace tmb::solver {

namespace {

const char* const kStateNames[5] = {"nothing", "a left-top triangle", "a right-bottom triangle",
                                    "a left-bottom triangle", "a right-top triangle"};

std::string At(int r, int c) { return std::to_string(r) + " " + std::to_string(c); }

// Words for what a deduction looked at, on an engine over the whole board.
class Describer {
 public:
  explicit Describer(const Engine& e) : e_(e) {}

  // The grid point whose upper-left cell is v, by a corner of a cell of the board.
  std::string Point(int v) const {
    const int r = e_.RowOf(v), c = e_.ColOf(v);
    const int rows = e_.rows(), cols = e_.cols();
    if (r + 1 <= rows && c + 1 <= cols) return "the top-left corner of " + At(r + 1, c + 1);
    if (r + 1 <= rows && c >= 1) return "the top-right corner of " + At(r + 1, c);
    if (r >= 1 && c + 1 <= cols) return "the bottom-left corner of " + At(r, c + 1);
    return "the bottom-right corner of " + At(r, c);
  }

  std::string Clue(int b) const {
    return "clue " + std::to_string(std::countr_zero(unsigned(e_.counts(b)))) + " at " +
           At(e_.RowOf(b), e_.ColOf(b));
  }

  std::string Place(int index, bool clue) const { return clue ? Clue(index) : Point(index); }

  // What the deduction found, after the technique's name.
  std::string Detail(const Deduction& d) const {
    switch (d.technique) {
      case Technique::ClueCount:
        return Clue(d.first) + " has only these cells left";
      case Technique::GridPoint:
        return Point(d.first) + " leaves only this";
      case Technique::Pair:
        return Place(d.first, d.firstIsClue) + " and " + Place(d.second, d.secondIsClue) +
               " together leave only this";
      case Technique::SmallArea:
        return std::string(kStateNames[d.state]) + " at " +
               At(e_.RowOf(d.first), e_.ColOf(d.first)) + " would leave the cells round it no way";
      case Technique::WhatIf:
        return std::string(kStateNames[d.state]) + " at " +
               At(e_.RowOf(d.first), e_.ColOf(d.first)) +
               " leads to a contradiction within three cells";
    }
    return {};
  }

  // Where, in short, for a deduction that had to come first.
  std::string Where(const Deduction& d) const {
    if (d.technique == Technique::SmallArea || d.technique == Technique::WhatIf) {
      return At(e_.RowOf(d.first), e_.ColOf(d.first));
    }
    return Place(d.first, d.firstIsClue);
  }

 private:
  const Engine& e_;
};

}  // namespace

Hint FindHint(const Board& board, std::chrono::steady_clock::time_point deadline,
              const std::atomic<bool>* cancel) {
  const Puzzle puzzle = board.ToPuzzle();
  const int rows = puzzle.rows, cols = puzzle.cols;
  auto slot = [&](int r, int c) { return static_cast<std::size_t>((r - 1) * cols + (c - 1)); };
  Hint hint;

  SolveOptions options;
  options.limit = 2;
  options.deadline = deadline;
  options.cancel = cancel;
  SolveResult base = Solve(puzzle, options);
  if (base.count() == Count::Unknown) {
    hint.kind = HintKind::Unknown;
    return hint;
  }
  if (base.count() == Count::None) {
    hint.kind = HintKind::NoSolution;
    return hint;
  }
  // With one solution every question is answered by it; with several, the solutions
  // met so far answer what they can, and a search restricted at one cell the rest.
  const bool unique = base.count() == Count::Unique;
  std::vector<Solution> known = std::move(base.solutions);
  auto anyHas = [&](std::size_t k, std::uint8_t mark) {
    return std::any_of(known.begin(), known.end(), [&](const Solution& s) { return s[k] == mark; });
  };
  auto allHave = [&](std::size_t k, std::uint8_t mark) {
    return std::all_of(known.begin(), known.end(), [&](const Solution& s) { return s[k] == mark; });
  };
  // Looks for a solution whose cell k holds one of the allowed marks: 1 found (and
  // kept), 0 none, -1 out of time.
  auto findWith = [&](std::size_t k, Domain allowed) {
    SolveOptions ask;
    ask.limit = 1;
    ask.deadline = deadline;
    ask.cancel = cancel;
    ask.allowed.assign(puzzle.cells.size(), kWhiteBits);
    ask.allowed[k] = allowed;
    SolveResult found = Solve(puzzle, ask);
    if (found.count() == Count::Unknown) return -1;
    if (found.solutions.empty()) return 0;
    known.push_back(std::move(found.solutions[0]));
    return 1;
  };
  // Whether every solution has triangle t in cell k: 1 yes, 0 no, -1 out of time.
  auto everyHas = [&](std::size_t k, std::uint8_t t) {
    if (!allHave(k, t)) return 0;
    if (unique) return 1;
    const int found = findWith(k, static_cast<Domain>(kWhiteBits & ~(1 << t)));
    return found < 0 ? -1 : found == 0 ? 1 : 0;
  };
  auto stop = [&](HintKind kind, int r, int c, std::uint8_t mark, std::string reason = {}) {
    hint.kind = kind;
    hint.row = r;
    hint.col = c;
    hint.mark = mark;
    hint.reason = std::move(reason);
    return hint;
  };

  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const Cell& cell = board.At(r, c);
      if (cell.kind != kWhite || cell.mark == Mark::Empty || !IsPlayerMark(cell.mark)) continue;
      // A dot says the cell holds no triangle.
      const std::uint8_t want = cell.mark == Mark::Dot ? Empty : MarkCode(cell.mark);
      const std::size_t k = slot(r, c);
      const std::string why = cell.mark == Mark::Dot ? "every solution has a triangle here"
                                                     : "no solution has this triangle here";
      if (anyHas(k, want)) continue;
      if (unique) return stop(HintKind::Wrong, r, c, 0, why);
      const int found = findWith(k, static_cast<Domain>(1 << want));
      if (found < 0) return stop(HintKind::Unknown, 0, 0, 0);
      if (found == 0) return stop(HintKind::Wrong, r, c, 0, why);
    }
  }

  // The techniques, easiest first, from the board's clues and marks: after each of
  // their stages, the missing triangles it settled, row by row.
  Engine engine(rows, cols);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const std::uint8_t p = puzzle.At(r, c);
      const std::uint8_t mark = MarkCode(board.At(r, c).mark);
      if (p != kWhiteCell) {
        engine.SetBlack(r, c, p);
      } else if (IsTriangle(mark)) {
        engine.Restrict(r, c, static_cast<Domain>(1 << mark));
      } else if (mark == Dot) {
        engine.Restrict(r, c, kEmptyBit);
      }
    }
  }
  engine.QueueAll();
  const Describer describe(engine);
  std::vector<Deduction> deductions;
  std::vector<int> lastBy(static_cast<std::size_t>((rows + 2) * (cols + 2)), -1);
  int lead = -1;         // the deduction above level 1 that opened the stage
  int hardestLevel = 0;  // the hardest used so far
  std::optional<Technique> hardest;
  std::vector<std::uint8_t> offered(puzzle.cells.size(), 0);
  bool outOfTime = false;
  Reasoner::Observer observer;
  observer.onDeduction = [&](const Deduction& d) {
    const int index = static_cast<int>(deductions.size());
    deductions.push_back(d);
    for (std::size_t i = d.from; i < d.to; ++i) {
      lastBy[static_cast<std::size_t>(engine.trail()[i].first)] = index;
    }
    const int level = InfoOf(d.technique).level;
    if (level > 1 && lead < 0) lead = index;
    if (level > hardestLevel) {
      hardestLevel = level;
      hardest = d.technique;
    }
  };
  observer.onStage = [&] {
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        const Domain d = engine.domain(engine.Index(r, c));
        const std::size_t k = slot(r, c);
        if (!(d & kTriangleBits) || (d & (d - 1)) || offered[k]) continue;
        const std::uint8_t t = static_cast<std::uint8_t>(std::countr_zero(unsigned(d)));
        if (MarkCode(board.At(r, c).mark) == t) continue;
        offered[k] = 1;
        const int every = everyHas(k, t);
        if (every < 0) {
          outOfTime = true;
          return false;
        }
        if (every == 0) continue;
        const Deduction& why = deductions[static_cast<std::size_t>(
            lastBy[static_cast<std::size_t>(engine.Index(r, c))])];
        std::string reason = std::string(InfoOf(why.technique).name) + ": " + describe.Detail(why);
        if (lead >= 0 && &deductions[static_cast<std::size_t>(lead)] != &why) {
          const Deduction& first = deductions[static_cast<std::size_t>(lead)];
          reason += ", after " + std::string(InfoOf(first.technique).name) + " at " +
                    describe.Where(first);
        }
        stop(HintKind::Move, r, c, t, std::move(reason));
        hint.technique = why.technique;
        hint.hardest = hardest;
        return false;
      }
    }
    lead = -1;
    return true;
  };
  Reasoner reasoner(engine);
  reasoner.SetDeadline(deadline, cancel);
  const Progress progress = reasoner.Run(kTopLevel, observer);
  if (outOfTime || reasoner.late()) return stop(HintKind::Unknown, 0, 0, 0);
  if (progress == Progress::Stopped) return hint;

  // What the techniques do not reach: the first missing triangle, row by row, that
  // every solution has.
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const std::size_t k = slot(r, c);
      const std::uint8_t t = known[0][k];
      if (!IsTriangle(t) || MarkCode(board.At(r, c).mark) == t || offered[k]) continue;
      const int every = everyHas(k, t);
      if (every < 0) return stop(HintKind::Unknown, 0, 0, 0);
      if (every > 0) {
        return stop(HintKind::Move, r, c, t,
                    "needs search: every solution has it, but no technique reaches it yet");
      }
    }
  }
  return stop(HintKind::None, 0, 0, 0);
}

}  // namespace tmb::solver
