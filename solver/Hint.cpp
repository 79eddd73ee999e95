#include "solver/Hint.h"

#include <algorithm>
#include <vector>

#include "board/Cell.h"
#include "solver/Engine.h"
#include "solver/Solver.h"

namespace tmb::solver {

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
  auto stop = [&](HintKind kind, int r, int c, std::uint8_t mark) {
    hint.kind = kind;
    hint.row = r;
    hint.col = c;
    hint.mark = mark;
    return hint;
  };

  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const Cell& cell = board.At(r, c);
      if (cell.kind != kWhite || cell.mark == Empty || cell.mark > Dot) continue;
      // A dot says the cell holds no triangle.
      const std::uint8_t want = cell.mark == Dot ? std::uint8_t{Empty} : cell.mark;
      const std::size_t k = slot(r, c);
      if (anyHas(k, want)) continue;
      if (unique) return stop(HintKind::Wrong, r, c, 0);
      const int found = findWith(k, static_cast<Domain>(1 << want));
      if (found < 0) return stop(HintKind::Unknown, 0, 0, 0);
      if (found == 0) return stop(HintKind::Wrong, r, c, 0);
    }
  }

  // What propagation alone makes of the board's clues and marks.
  Engine engine(rows, cols);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const std::uint8_t p = puzzle.At(r, c);
      const std::uint8_t mark = board.At(r, c).mark;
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
  const bool consistent = engine.Propagate();

  std::vector<std::size_t> seen, unseen;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const std::size_t k = slot(r, c);
      const std::uint8_t t = known[0][k];
      if (!IsTriangle(t) || board.At(r, c).mark == t || !allHave(k, t)) continue;
      const bool follows = consistent && engine.domain(engine.Index(r, c)) == Domain(1 << t);
      (follows ? seen : unseen).push_back(k);
    }
  }
  seen.insert(seen.end(), unseen.begin(), unseen.end());
  for (std::size_t k : seen) {
    const std::uint8_t t = known[0][k];
    if (!allHave(k, t)) continue;
    const int r = static_cast<int>(k) / cols + 1, c = static_cast<int>(k) % cols + 1;
    if (!unique) {
      const int found = findWith(k, static_cast<Domain>(kWhiteBits & ~(1 << t)));
      if (found < 0) return stop(HintKind::Unknown, 0, 0, 0);
      if (found > 0) continue;
    }
    return stop(HintKind::Move, r, c, t);
  }
  return stop(HintKind::None, 0, 0, 0);
}

}  // namespace tmb::solver
