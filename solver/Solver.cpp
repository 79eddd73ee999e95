/*
 * Solves puzzles by handing their cells to an Engine and turning each state its search reports
 * into a Solution, and checks finished fillings without searching. Puzzles and solutions are
 * stored row by row without a border, while the engine's states have a ring of extra cells around
 * them, so much of the work is index conversion. Rows and columns count from 1 in both.
 */
#include "solver/Solver.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "board/Cell.h"
#include "platform/Errors.h"
#include "solver/Engine.h"

namespace tmb::solver {

namespace {

void CheckShape(const Puzzle& puzzle) {
  if (puzzle.rows < 1 || puzzle.rows > kMaxSize || puzzle.cols < 1 || puzzle.cols > kMaxSize ||
      puzzle.cells.size() != static_cast<std::size_t>(puzzle.rows * puzzle.cols)) {
    throw RangeError();
  }
}

// The engine's fixed states for the puzzle and solution, border ring included; an
// empty vector when the solution does not fit the puzzle.
std::vector<Domain> FixedStates(const Puzzle& puzzle, const Solution& solution) {
  const int stride = puzzle.cols + 2;
  // Starting all black fills the border ring and the black cells at once, so the loop writes white
  // cells alone. With 3 columns the stride is 5: cell (2,1) is entry 11 here but entry 3 of the
  // solution.
  std::vector<Domain> fixed(static_cast<std::size_t>((puzzle.rows + 2) * stride), kBlackBit);
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      const std::uint8_t mark = solution[static_cast<std::size_t>((r - 1) * puzzle.cols + c - 1)];
      const bool black = puzzle.At(r, c) != kWhiteCell;
      // Besides a wall in the wrong place, this refuses marks past the triangles, such as Dot. An
      // empty result can't be mistaken for a real one, since even a 1 by 1 puzzle has 9 states.
      if (black != (mark == Wall) || (!black && mark > FuchiRT)) return {};
      if (!black) fixed[static_cast<std::size_t>(r * stride + c)] = static_cast<Domain>(1 << mark);
    }
  }
  return fixed;
}

}  // namespace

Count SolveResult::count() const {
  // Tested before completeness, because two solutions found prove Multiple even if the search then
  // gave up.
  if (solutions.size() >= 2) return Count::Multiple;
  if (!complete) return Count::Unknown;
  return solutions.empty() ? Count::None : Count::Unique;
}

SolveResult Solve(const Puzzle& puzzle, const SolveOptions& options) {
  CheckShape(puzzle);
  const bool restricted = !options.allowed.empty();
  if (restricted && options.allowed.size() != puzzle.cells.size()) throw RangeError();
  Engine engine(puzzle.rows, puzzle.cols);
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      const std::uint8_t cell = puzzle.At(r, c);
      if (cell != kWhiteCell) {
        // Codes above kNoClue are lowered to it, so they count as black cells without a number.
        engine.SetBlack(r, c, cell > kNoClue ? kNoClue : cell);
      } else if (restricted) {
        engine.Restrict(r, c,
                        options.allowed[static_cast<std::size_t>((r - 1) * puzzle.cols + c - 1)]);
      }
    }
  }
  SolveResult result;
  SearchLimits limits;
  limits.solutions = options.limit < 1 ? 1 : options.limit;
  limits.nodes = options.nodes;
  limits.deadline = options.deadline;
  limits.cancel = options.cancel;
  engine.QueueAll();
  const SearchOutcome outcome = engine.Search(limits, [&](const std::vector<Domain>& dom) {
    // Written in place: a whole board's solution is tens of thousands of cells, and the
    // generator asks for two at every repair of its layout.
    Solution solution(puzzle.cells.size());
    std::uint8_t* out = solution.data();
    for (int r = 1; r <= puzzle.rows; ++r) {
      // Index skips the border ring, so row[0] is column 1 and the inner loop counts from 0.
      const Domain* row = dom.data() + engine.Index(r, 1);
      for (int c = 0; c < puzzle.cols; ++c) {
        // A white cell's state has one bit set, whose position is the mark: state 8 gives mark 3.
        const Domain d = row[c];
        *out++ =
            d == kBlackBit ? std::uint8_t{Wall} : static_cast<std::uint8_t>(std::countr_zero(d));
      }
    }
    result.solutions.push_back(std::move(solution));
  });
  result.complete = outcome.complete;
  result.nodes = outcome.nodes;
  return result;
}

SolveResult Solve(const Puzzle& puzzle, int limit) {
  SolveOptions options;
  options.limit = limit;
  return Solve(puzzle, options);
}

// A malformed puzzle raises RangeError, but a solution of the wrong size is merely false.
bool IsSolution(const Puzzle& puzzle, const Solution& solution) {
  CheckShape(puzzle);
  if (solution.size() != puzzle.cells.size()) return false;
  const std::vector<Domain> fixed = FixedStates(puzzle, solution);
  if (fixed.empty()) return false;
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      const std::uint8_t clue = puzzle.At(r, c);
      // Skips white cells and black cells without a number; a 0 is still checked and allows no
      // triangle beside it.
      if (clue > 4) continue;
      int triangles = 0;
      const int sides[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
      for (const auto& s : sides) {
        // The solution has no border ring, so neighbours off the board must be dropped before
        // indexing: (1,1) keeps just (2,1) and (1,2).
        if (s[0] < 1 || s[0] > puzzle.rows || s[1] < 1 || s[1] > puzzle.cols) continue;
        if (IsTriangle(solution[static_cast<std::size_t>((s[0] - 1) * puzzle.cols + s[1] - 1)]))
          ++triangles;
      }
      if (triangles != clue) return false;
    }
  }
  return WhiteAreaIsRectangles(puzzle.rows, puzzle.cols, fixed);
}

// The solution must have an entry for each cell, as its size is not checked here.
std::vector<Placement> TrianglesOf(const Puzzle& puzzle, const Solution& solution) {
  std::vector<Placement> out;
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      const std::uint8_t mark = solution[static_cast<std::size_t>((r - 1) * puzzle.cols + c - 1)];
      if (IsTriangle(mark)) out.push_back({r, c, mark});
    }
  }
  return out;
}

}  // namespace tmb::solver
