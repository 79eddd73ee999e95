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

// How far round a cell that propagation leaves open the search for a second
// solution of the layout's clues looks.
constexpr int kLocalRadius = 8;

// Looks for a solution of the puzzle in which the white cell (r0, c0) holds another
// state than in the layout, changing only cells within kLocalRadius of it: two rings
// of cells beyond that distance keep the layout's states, so every constraint that
// reaches into the searched square sees the real board, and whatever is found is a
// solution of the whole puzzle. Returns the cells where it differs from the layout,
// or nothing.
std::vector<int> SecondSolutionNear(const Puzzle& puzzle, const std::vector<Domain>& layout, int r0,
                                    int c0, std::uint64_t nodes) {
  const int reach = kLocalRadius + 2;
  const int top = std::max(1, r0 - reach), bottom = std::min(puzzle.rows, r0 + reach);
  const int left = std::max(1, c0 - reach), right = std::min(puzzle.cols, c0 + reach);
  const int stride = puzzle.cols + 2;
  Engine e(bottom - top + 1, right - left + 1);
  std::vector<std::pair<int, int>> open;  // (index in e, index in layout)
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      const int distance = std::max(std::abs(r - r0), std::abs(c - c0));
      const int sr = r - top + 1, sc = c - left + 1;
      const std::uint8_t cell = puzzle.At(r, c);
      if (cell != kWhiteCell) {
        // A clue in the outer ring would count cells beyond the square.
        e.SetBlack(sr, sc, distance <= kLocalRadius + 1 ? cell : kNoClue);
      } else if (distance <= kLocalRadius) {
        open.emplace_back(e.Index(sr, sc), r * stride + c);
        e.QueueAround(sr, sc);
      } else {
        e.Restrict(sr, sc, layout[static_cast<std::size_t>(r * stride + c)]);
      }
    }
  }
  e.Restrict(r0 - top + 1, c0 - left + 1,
             static_cast<Domain>(kWhiteBits & ~layout[static_cast<std::size_t>(r0 * stride + c0)]));
  std::vector<int> differ;
  SearchLimits limits;
  limits.solutions = 1;
  limits.nodes = nodes;
  e.Search(limits, [&](const std::vector<Domain>& dom) {
    for (const auto& [i, k] : open) {
      if (dom[static_cast<std::size_t>(i)] != layout[static_cast<std::size_t>(k)]) {
        differ.push_back(k);
      }
    }
  });
  return differ;
}

// Whether the puzzle needs its clue at k, which is n: whether it has a solution with
// another number of triangles there. The search starts round the clue, so where
// every other number fails nearby it ends there, without going over the rest of the
// board. A search that runs out of nodes counts as needing the clue.
bool ClueNeeded(const Puzzle& puzzle, std::size_t k, std::uint8_t n, std::uint64_t nodes) {
  Engine e(puzzle.rows, puzzle.cols);
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      if (puzzle.At(r, c) != kWhiteCell) e.SetBlack(r, c, puzzle.At(r, c));
    }
  }
  const int r = static_cast<int>(k) / puzzle.cols + 1, c = static_cast<int>(k) % puzzle.cols + 1;
  e.AllowCounts(r, c, static_cast<std::uint8_t>(0x1F & ~(1 << n)));
  e.StartNear(r, c);
  e.QueueAll();
  SearchLimits limits;
  limits.solutions = 1;
  limits.nodes = nodes;
  const SearchOutcome outcome = e.Search(limits, [](const std::vector<Domain>&) {});
  return outcome.found > 0 || !outcome.complete;
}

// One of the cells where a second solution differs from the layout becomes black and
// the layout round it is redone; cells that hold nothing first, as the change stays
// local there. Returns the new layout, or nothing.
std::vector<Domain> Separate(int rows, int cols, const std::vector<Domain>& layout,
                             std::vector<int> differ, Random& random) {
  std::vector<int> empty;
  for (int k : differ) {
    if (layout[static_cast<std::size_t>(k)] == kEmptyBit) empty.push_back(k);
  }
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::vector<int>& from = empty.empty() ? differ : empty;
    if (from.empty()) break;
    const std::size_t pick = random.Below(static_cast<std::uint32_t>(from.size()));
    const int cell = from[pick];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(pick));
    for (int radius = 1; radius <= 3; ++radius) {
      std::vector<Domain> next = Relayout(rows, cols, layout, cell, radius, random);
      if (!next.empty()) return next;
    }
  }
  return {};
}

// Second solutions of the full set of clues that stay near a cell which
// propagation leaves open are found by searching round that cell alone, and
// separated; quicker than finding them one by one on the whole board.
void SeparateNearby(int rows, int cols, std::vector<Domain>& layout, Random& random,
                    std::uint64_t nodes) {
  Puzzle puzzle = CluesOf(rows, cols, layout);
  Engine e(rows, cols);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      if (puzzle.At(r, c) != kWhiteCell) e.SetBlack(r, c, puzzle.At(r, c));
    }
  }
  e.QueueAll();
  if (!e.Propagate()) return;
  std::vector<int> open;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const Domain d = e.domain(e.Index(r, c));
      if (d & (d - 1)) open.push_back(e.Index(r, c));
    }
  }
  for (int i : open) {
    // A cell made black by an earlier separation has nothing left to decide.
    if (layout[static_cast<std::size_t>(i)] == kBlackBit) continue;
    std::vector<int> differ = SecondSolutionNear(puzzle, layout, e.RowOf(i), e.ColOf(i), nodes);
    if (differ.empty()) continue;
    std::vector<Domain> next = Separate(rows, cols, layout, std::move(differ), random);
    if (next.empty()) continue;
    layout = std::move(next);
    puzzle = CluesOf(rows, cols, layout);
  }
}

}  // namespace

GenerateResult Generate(const GenerateOptions& options) {
  if (options.rows < 1 || options.rows > kMaxSize || options.cols < 1 || options.cols > kMaxSize) {
    throw RangeError();
  }
  const int rows = options.rows, cols = options.cols;
  Random random(options.seed);
  GenerateResult result;
  auto late = [&] {
    return Clock::now() > options.deadline ||
           (options.cancel && options.cancel->load(std::memory_order_relaxed));
  };
  SolveOptions check;
  check.limit = 2;
  check.nodes = options.proofNodes
                    ? options.proofNodes
                    : std::max<std::uint64_t>(100, static_cast<std::uint64_t>(rows * cols) / 4);
  check.deadline = options.deadline;
  check.cancel = options.cancel;

  // A layout whose full set of clues has one solution.
  std::vector<Domain> layout;
  Puzzle puzzle;
  Solution solution;
  const int repairs = 8 + rows * cols / 8;
  while (solution.empty()) {
    if (late()) return result;
    layout = NewLayout(rows, cols, random);
    if (!layout.empty()) SeparateNearby(rows, cols, layout, random, check.nodes);
    for (int repair = 0; !layout.empty() && repair <= repairs; ++repair) {
      if (late()) return result;
      puzzle = CluesOf(rows, cols, layout);
      const SolveResult solved = Solve(puzzle, check);
      if (solved.count() == Count::Unique) {
        solution = solved.solutions[0];
        break;
      }
      if (solved.count() != Count::Multiple) break;
      std::vector<int> differ;
      for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
          const std::size_t k = static_cast<std::size_t>((r - 1) * cols + c - 1);
          if (solved.solutions[0][k] != solved.solutions[1][k])
            differ.push_back(r * (cols + 2) + c);
        }
      }
      std::vector<Domain> next = Separate(rows, cols, layout, std::move(differ), random);
      layout = std::move(next);
    }
  }

  // Fewer clues, in random order. A clue can go when no solution has another number
  // of triangles beside it: the puzzle has one solution with the clue, and so still
  // only that one without it.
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
    const bool stays = ClueNeeded(puzzle, k, clue, check.nodes);
    if (late()) return result;
    if (stays) puzzle.cells[k] = clue;
  }
  result.finished = true;
  result.puzzle = std::move(puzzle);
  result.solution = std::move(solution);
  return result;
}

}  // namespace tmb::solver
