#include "solver/Generator.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "board/Cell.h"
#include "platform/Errors.h"
#include "solver/Engine.h"

namespace tmb::solver {

namespace {

using Clock = std::chrono::steady_clock;
constexpr Domain kAnyState = kWhiteBits | kBlackBit;

// Weights of the states when the cells left between the turned rectangles are
// filled: mostly nothing, some black, triangles only where nothing else fits.
constexpr std::uint32_t kFillWeights[6] = {85, 0, 0, 0, 0, 15};

// The longest edge of the turned rectangles dropped onto a board.
int MaxSide(int rows, int cols) {
  const int shorter = std::min(rows, cols);
  if (shorter >= 30) return 7;
  if (shorter >= 15) return 5;
  return std::max(1, std::min(4, shorter / 2));
}

// The cells of the turned rectangle whose top corner is the top-left corner of cell
// (y0, x0), with a triangles on its top-left and bottom-right edges and b on the
// others: its triangles, then the cells inside, which hold nothing.
void RectangleCells(const Engine& e, int y0, int x0, int a, int b,
                    std::vector<std::pair<int, Domain>>& out) {
  out.clear();
  auto put = [&](int r, int c, int mark) { out.emplace_back(e.Index(r, c), Domain(1 << mark)); };
  for (int k = 0; k < a; ++k) put(y0 + k, x0 - 1 - k, FuchiLT);
  for (int k = 0; k < b; ++k) put(y0 + a + k, x0 - a + k, FuchiLB);
  for (int k = 0; k < a; ++k) put(y0 + a + b - 1 - k, x0 - a + b + k, FuchiRB);
  for (int k = 0; k < b; ++k) put(y0 + b - 1 - k, x0 + b - 1 - k, FuchiRT);
  // Row y0 + i (0 < i < a + b - 1) runs from just right of its left-hand triangle to
  // just left of its right-hand one.
  for (int i = 1; i < a + b - 1; ++i) {
    const int left = i < a ? x0 - 1 - i : x0 - a + (i - a);
    const int right = i < b ? x0 + i : x0 + b - 1 - (i - b);
    for (int c = left + 1; c < right; ++c) put(y0 + i, c, Empty);
  }
}

// Drops turned rectangles of random sizes at random places; each stays only where
// its cells can still take its states and the constraints still hold.
void DropRectangles(Engine& e, Random& random, int tries) {
  const int rows = e.rows(), cols = e.cols();
  const int maxSide = MaxSide(rows, cols);
  std::vector<std::pair<int, Domain>> cells;
  for (int t = 0; t < tries; ++t) {
    const int a = 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(maxSide)));
    const int b = 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(maxSide)));
    if (a + b > rows || a + b > cols) continue;
    const int y0 = 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(rows - a - b + 1)));
    const int x0 =
        a + 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(cols - a - b + 1)));
    RectangleCells(e, y0, x0, a, b, cells);
    bool fits = true;
    for (const auto& [i, d] : cells) fits = fits && (e.domain(i) & d);
    if (!fits) continue;
    const std::size_t mark = e.Mark();
    bool ok = true;
    for (const auto& [i, d] : cells) ok = ok && e.Narrow(i, d);
    if (!ok || !e.Propagate()) e.Undo(mark);
  }
}

// Fills every open cell by a random search; the states found, or nothing.
std::vector<Domain> Fill(Engine& e, Random& random, std::uint64_t nodes) {
  e.UseRandomOrder(&random, kFillWeights);
  std::vector<Domain> found;
  SearchLimits limits;
  limits.solutions = 1;
  limits.nodes = nodes;
  e.Search(limits, [&](const std::vector<Domain>& dom) { found = dom; });
  return found;
}

std::vector<Domain> NewLayout(int rows, int cols, Random& random) {
  Engine e(rows, cols, kAnyState);
  e.QueueAll();
  if (!e.Propagate()) return {};
  DropRectangles(e, random, rows * cols * 3);
  // No more turned rectangles in what is left.
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const int i = e.Index(r, c);
      const Domain rest = e.domain(i) & (kEmptyBit | kBlackBit);
      if (rest && !e.Narrow(i, rest)) return {};
    }
  }
  if (!e.Propagate()) return {};
  return Fill(e, random, static_cast<std::uint64_t>(rows * cols) * 4);
}

// Makes the cell black and lays out the cells around it anew, keeping the rest.
std::vector<Domain> Relayout(int rows, int cols, const std::vector<Domain>& layout, int cell,
                             int radius, Random& random) {
  Engine e(rows, cols, kAnyState);
  const int cr = e.RowOf(cell), cc = e.ColOf(cell);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      if (std::abs(r - cr) > radius || std::abs(c - cc) > radius) {
        e.Restrict(r, c, layout[static_cast<std::size_t>(e.Index(r, c))]);
      }
    }
  }
  e.Restrict(cr, cc, kBlackBit);
  e.QueueAll();
  if (!e.Propagate()) return {};
  return Fill(e, random, static_cast<std::uint64_t>((2 * radius + 1) * (2 * radius + 1)) * 32);
}

Puzzle CluesOf(int rows, int cols, const std::vector<Domain>& layout) {
  Puzzle puzzle;
  puzzle.rows = rows;
  puzzle.cols = cols;
  const int stride = cols + 2;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const int i = r * stride + c;
      if (layout[static_cast<std::size_t>(i)] != kBlackBit) {
        puzzle.cells.push_back(kWhiteCell);
        continue;
      }
      std::uint8_t count = 0;
      for (int j : {i - stride, i + stride, i - 1, i + 1}) {
        if (layout[static_cast<std::size_t>(j)] & kTriangleBits) ++count;
      }
      puzzle.cells.push_back(count);
    }
  }
  return puzzle;
}

}  // namespace

GenerateResult Generate(const GenerateOptions& options) {
  if (options.rows < 1 || options.rows > kMaxSize || options.cols < 1 || options.cols > kMaxSize) {
    throw RangeError();
  }
  const int rows = options.rows, cols = options.cols;
  Random random(options.seed);
  GenerateResult result;
  auto late = [&] { return Clock::now() > options.deadline; };
  SolveOptions check;
  check.limit = 2;
  check.nodes = options.proofNodes
                    ? options.proofNodes
                    : std::max<std::uint64_t>(100, static_cast<std::uint64_t>(rows * cols) / 4);
  check.deadline = options.deadline;

  // A layout whose full set of clues has one solution.
  std::vector<Domain> layout;
  Puzzle puzzle;
  Solution solution;
  const int repairs = 8 + rows * cols / 8;
  while (solution.empty()) {
    if (late()) return result;
    layout = NewLayout(rows, cols, random);
    for (int repair = 0; !layout.empty() && repair <= repairs; ++repair) {
      if (late()) return result;
      puzzle = CluesOf(rows, cols, layout);
      const SolveResult solved = Solve(puzzle, check);
      if (solved.count() == Count::Unique) {
        solution = solved.solutions[0];
        break;
      }
      if (solved.count() != Count::Multiple) break;
      // A white cell on which the two solutions differ becomes black; cells that hold
      // nothing in the layout first, as the change stays local there.
      std::vector<int> differ, differEmpty;
      for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
          const std::size_t k = static_cast<std::size_t>((r - 1) * cols + c - 1);
          if (solved.solutions[0][k] == solved.solutions[1][k]) continue;
          (solved.solutions[0][k] == Empty ? differEmpty : differ).push_back(r * (cols + 2) + c);
        }
      }
      std::vector<Domain> next;
      for (int attempt = 0; attempt < 4 && next.empty(); ++attempt) {
        std::vector<int>& from = differEmpty.empty() ? differ : differEmpty;
        if (from.empty()) break;
        const std::size_t pick = random.Below(static_cast<std::uint32_t>(from.size()));
        const int cell = from[pick];
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(pick));
        for (int radius = 1; radius <= 3 && next.empty(); ++radius) {
          next = Relayout(rows, cols, layout, cell, radius, random);
        }
      }
      layout = std::move(next);
    }
  }

  // Fewer clues, in random order, as long as the proof stays within budget.
  std::vector<std::size_t> clues;
  for (std::size_t k = 0; k < puzzle.cells.size(); ++k) {
    if (puzzle.cells[k] <= 4) clues.push_back(k);
  }
  for (std::size_t n = clues.size(); n > 1; --n) {
    std::swap(clues[n - 1], clues[random.Below(static_cast<std::uint32_t>(n))]);
  }
  for (std::size_t k : clues) {
    const std::uint8_t clue = puzzle.cells[k];
    puzzle.cells[k] = kNoClue;
    const Count count = Solve(puzzle, check).count();
    if (late()) return result;
    if (count != Count::Unique) puzzle.cells[k] = clue;
  }
  result.finished = true;
  result.puzzle = std::move(puzzle);
  result.solution = std::move(solution);
  return result;
}

}  // namespace tmb::solver
