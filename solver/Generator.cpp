#include "solver/Generator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "board/Cell.h"
#include "platform/Errors.h"
#include "solver/Engine.h"
#include "solver/Reasoner.h"

namespace tmb::solver {

namespace {

using Clock = std::chrono::steady_clock;
constexpr Domain kAnyState = kWhiteBits | kBlackBit;

// Weights of the states when the cells left between the turned rectangles are
// filled: mostly nothing, some black, triangles only where nothing else fits.
constexpr std::uint32_t kFillWeights[6] = {85, 0, 0, 0, 0, 15};

// The cells a symmetry maps (r, c) to on a board of rows x cols, (r, c) itself first,
// each with the map of states that goes with it (how the turn or the mirror changes a
// triangle); returns how many (some may repeat).
struct Image {
  int row = 0, col = 0;
  const std::array<std::uint8_t, 6>* states = nullptr;
};

// Per state (nothing, the four triangles, black) the state it becomes: a quarter turn
// clockwise, a half turn, three quarters, left and right swapped.
constexpr std::array<std::uint8_t, 6> kSame = {Empty, FuchiLT, FuchiRB, FuchiLB, FuchiRT, 5};
constexpr std::array<std::uint8_t, 6> kQuarter = {Empty, FuchiRT, FuchiLB, FuchiLT, FuchiRB, 5};
constexpr std::array<std::uint8_t, 6> kHalf = {Empty, FuchiRB, FuchiLT, FuchiRT, FuchiLB, 5};
constexpr std::array<std::uint8_t, 6> kThreeQuarters = {Empty,   FuchiLB, FuchiRT,
                                                        FuchiRB, FuchiLT, 5};
constexpr std::array<std::uint8_t, 6> kMirror = {Empty, FuchiRT, FuchiLB, FuchiRB, FuchiLT, 5};

int OrbitOf(Symmetry symmetry, int rows, int cols, int r, int c, std::array<Image, 4>& out) {
  out[0] = {r, c, &kSame};
  switch (symmetry) {
    case Symmetry::None:
      return 1;
    case Symmetry::Rot2:
      out[1] = {rows + 1 - r, cols + 1 - c, &kHalf};
      return 2;
    case Symmetry::Rot4:
      out[1] = {c, rows + 1 - r, &kQuarter};
      out[2] = {rows + 1 - r, cols + 1 - c, &kHalf};
      out[3] = {cols + 1 - c, r, &kThreeQuarters};
      return 4;
    case Symmetry::Mirror:
      out[1] = {r, cols + 1 - c, &kMirror};
      return 2;
  }
  return 1;
}

Domain Mapped(Domain d, const std::array<std::uint8_t, 6>& states) {
  Domain out = 0;
  for (int s = 0; s <= kBlackState; ++s) {
    if ((d >> s) & 1) out = static_cast<Domain>(out | (1 << states[static_cast<std::size_t>(s)]));
  }
  return out;
}

// Propagates on an engine over the whole board, keeping the layout symmetric: every
// cell narrowed since the trail mark `from` narrows its images to what the symmetry
// makes of its states (so the black cells stay symmetric). False on a contradiction.
bool PropagateSymmetric(Engine& e, Symmetry symmetry, std::size_t from) {
  std::array<Image, 4> orbit;
  for (;;) {
    if (!e.Propagate()) return false;
    const std::size_t end = e.Mark();
    if (from == end || symmetry == Symmetry::None) return true;
    for (; from < end; ++from) {
      const int i = e.trail()[from].first;
      const int n = OrbitOf(symmetry, e.rows(), e.cols(), e.RowOf(i), e.ColOf(i), orbit);
      for (int k = 1; k < n; ++k) {
        const Image& image = orbit[static_cast<std::size_t>(k)];
        const int j = e.Index(image.row, image.col);
        if (!e.Narrow(j, e.domain(j) & Mapped(e.domain(i), *image.states))) return false;
      }
    }
  }
}

// Fills every open cell of an engine over the whole board by a random search that
// keeps the black cells symmetric: cells row by row, each state drawn with the fill
// weights, then the others. The states found, or nothing when the nodes run out first.
std::vector<Domain> FillSymmetric(Engine& e, Random& random, Symmetry symmetry,
                                  std::uint64_t nodes) {
  struct Frame {
    std::size_t mark;
    int cell;
    Domain state;  // the first branch's state; 0 once the other states are tried
  };
  std::vector<Frame> stack;
  const int last = e.Index(e.rows(), e.cols());
  int scan = e.Index(1, 1);
  for (bool ok = true;;) {
    while (ok && scan <= last && !(e.domain(scan) & (e.domain(scan) - 1))) ++scan;
    if (ok && scan > last) break;
    if (ok) {
      if (nodes-- == 0) return {};
      const Domain d = e.domain(scan);
      std::uint32_t total = 0;
      for (int s = 0; s <= kBlackState; ++s) total += ((d >> s) & 1) ? kFillWeights[s] : 0;
      Domain state = static_cast<Domain>(d & -d);
      std::uint32_t pick = total ? random.Below(total) : 0;
      for (int s = 0; s <= kBlackState && total; ++s) {
        if (!((d >> s) & 1)) continue;
        if (pick < kFillWeights[s]) {
          state = static_cast<Domain>(1 << s);
          break;
        }
        pick -= kFillWeights[s];
      }
      stack.push_back({e.Mark(), scan, state});
      ok = e.Narrow(scan, state) && PropagateSymmetric(e, symmetry, stack.back().mark);
      continue;
    }
    // Back to the latest branch whose other states are still untried.
    while (!stack.empty() && stack.back().state == 0) {
      e.Undo(stack.back().mark);
      stack.pop_back();
    }
    if (stack.empty()) return {};
    Frame& top = stack.back();
    e.Undo(top.mark);
    scan = top.cell;
    const Domain rest = static_cast<Domain>(e.domain(scan) & ~top.state);
    top.state = 0;
    ok = e.Narrow(scan, rest) && PropagateSymmetric(e, symmetry, top.mark);
  }
  std::vector<Domain> found(static_cast<std::size_t>((e.rows() + 2) * (e.cols() + 2)));
  for (std::size_t i = 0; i < found.size(); ++i) found[i] = e.domain(static_cast<int>(i));
  return found;
}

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
void DropRectangles(Engine& e, Random& random, int tries, Symmetry symmetry) {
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
    if (!ok || !PropagateSymmetric(e, symmetry, mark)) e.Undo(mark);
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

std::vector<Domain> NewLayout(int rows, int cols, Random& random, Symmetry symmetry) {
  Engine e(rows, cols, kAnyState);
  e.QueueAll();
  if (!PropagateSymmetric(e, symmetry, 0)) return {};
  DropRectangles(e, random, rows * cols * 3, symmetry);
  // No more turned rectangles in what is left.
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const int i = e.Index(r, c);
      const Domain rest = e.domain(i) & (kEmptyBit | kBlackBit);
      if (rest && !e.Narrow(i, rest)) return {};
    }
  }
  const std::uint64_t nodes = static_cast<std::uint64_t>(rows * cols) * 4;
  if (symmetry != Symmetry::None) {
    return PropagateSymmetric(e, symmetry, 0) ? FillSymmetric(e, random, symmetry, nodes)
                                              : std::vector<Domain>{};
  }
  if (!e.Propagate()) return {};
  return Fill(e, random, nodes);
}

// A rectangle of board rows and columns.
struct Box {
  int top = 0, left = 0, bottom = -1, right = -1;
};

// The square of cells within radius of (r0, c0), cut to the board.
Box Around(int rows, int cols, int r0, int c0, int radius) {
  return {std::max(1, r0 - radius), std::max(1, c0 - radius), std::min(rows, r0 + radius),
          std::min(cols, c0 + radius)};
}

// The engine for the small areas the generator asks about one after another (a
// change of layout, a window round a clue), one per thread: made anew for each, on the
// memory of the last, as there are thousands of them.
Engine& Scratch() {
  thread_local Engine engine(1, 1);
  return engine;
}

// Makes the cell black and lays out the cells within radius of it anew, keeping the
// rest; the layout changes only when that works. The engine covers the square and a
// ring that keeps the layout; the cells beyond the ring are frozen as they are, so
// every constraint that reaches into the square sees the real board.
//
// With a symmetry the cell's images become black too and the layout is redone round
// each of them, on an engine over the whole board; changed is then the whole board.
bool RelayoutSymmetric(int rows, int cols, std::vector<Domain>& layout, int cell, int radius,
                       Random& random, Symmetry symmetry, Box& changed) {
  const int stride = cols + 2;
  std::array<Image, 4> orbit;
  const int n = OrbitOf(symmetry, rows, cols, cell / stride, cell % stride, orbit);
  Engine e(rows, cols, kAnyState);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      bool near = false;
      for (int k = 0; k < n; ++k) {
        const Image& image = orbit[static_cast<std::size_t>(k)];
        near = near || (std::abs(r - image.row) <= radius && std::abs(c - image.col) <= radius);
      }
      if (!near) e.Restrict(r, c, layout[static_cast<std::size_t>(r * stride + c)]);
    }
  }
  for (int k = 0; k < n; ++k) {
    e.Restrict(orbit[static_cast<std::size_t>(k)].row, orbit[static_cast<std::size_t>(k)].col,
               kBlackBit);
  }
  e.QueueAll();
  if (!PropagateSymmetric(e, symmetry, 0)) return false;
  std::vector<Domain> found =
      FillSymmetric(e, random, symmetry,
                    static_cast<std::uint64_t>((2 * radius + 1) * (2 * radius + 1) * n) * 32);
  if (found.empty()) return false;
  layout = std::move(found);
  changed = {1, 1, rows, cols};
  return true;
}

bool Relayout(int rows, int cols, std::vector<Domain>& layout, int cell, int radius, Random& random,
              Symmetry symmetry, Box& changed) {
  if (symmetry != Symmetry::None) {
    return RelayoutSymmetric(rows, cols, layout, cell, radius, random, symmetry, changed);
  }
  const int stride = cols + 2;
  const int cr = cell / stride, cc = cell % stride;
  const Box box = Around(rows, cols, cr, cc, radius + 1);
  const int h = box.bottom - box.top + 1, w = box.right - box.left + 1;
  Engine& e = Scratch();
  e.Reset(h, w, kAnyState);
  auto at = [&](int r, int c) -> Domain {
    return layout[static_cast<std::size_t>(r * stride + c)];
  };
  for (int r = box.top - 1; r <= box.bottom + 1; ++r) {
    for (int c = box.left - 1; c <= box.right + 1; ++c) {
      const int er = r - box.top + 1, ec = c - box.left + 1;
      const bool inBoard = r >= 1 && r <= rows && c >= 1 && c <= cols;
      if (er < 1 || er > h || ec < 1 || ec > w) {
        if (inBoard) e.Freeze(er, ec, at(r, c));
      } else if (std::abs(r - cr) > radius || std::abs(c - cc) > radius) {
        e.Restrict(er, ec, at(r, c));
      }
    }
  }
  e.Restrict(cr - box.top + 1, cc - box.left + 1, kBlackBit);
  e.QueueAll();
  if (!e.Propagate()) return false;
  const std::vector<Domain> found =
      Fill(e, random, static_cast<std::uint64_t>((2 * radius + 1) * (2 * radius + 1)) * 32);
  if (found.empty()) return false;
  for (int r = box.top; r <= box.bottom; ++r) {
    for (int c = box.left; c <= box.right; ++c) {
      layout[static_cast<std::size_t>(r * stride + c)] =
          found[static_cast<std::size_t>(e.Index(r - box.top + 1, c - box.left + 1))];
    }
  }
  changed = box;
  return true;
}

// The puzzle cell that the layout gives (r, c): white, or black with its count of
// triangles beside it.
std::uint8_t ClueOf(int cols, const std::vector<Domain>& layout, int r, int c) {
  const int stride = cols + 2;
  const int i = r * stride + c;
  if (layout[static_cast<std::size_t>(i)] != kBlackBit) return kWhiteCell;
  std::uint8_t count = 0;
  for (int j : {i - stride, i + stride, i - 1, i + 1}) {
    if (layout[static_cast<std::size_t>(j)] & kTriangleBits) ++count;
  }
  return count;
}

Puzzle CluesOf(int rows, int cols, const std::vector<Domain>& layout) {
  Puzzle puzzle(rows, cols);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) puzzle.At(r, c) = ClueOf(cols, layout, r, c);
  }
  return puzzle;
}

// After the layout changed within the box: its cells and the clues beside it.
void UpdateClues(Puzzle& puzzle, const std::vector<Domain>& layout, const Box& box) {
  for (int r = std::max(1, box.top - 1); r <= std::min(puzzle.rows, box.bottom + 1); ++r) {
    for (int c = std::max(1, box.left - 1); c <= std::min(puzzle.cols, box.right + 1); ++c) {
      puzzle.At(r, c) = ClueOf(puzzle.cols, layout, r, c);
    }
  }
}

// The layout as a solution: per interior cell its mark, Wall where black.
Solution SolutionOf(int rows, int cols, const std::vector<Domain>& layout) {
  Solution solution;
  const int stride = cols + 2;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const Domain d = layout[static_cast<std::size_t>(r * stride + c)];
      solution.push_back(d == kBlackBit ? std::uint8_t{Wall}
                                        : static_cast<std::uint8_t>(std::countr_zero(d)));
    }
  }
  return solution;
}

// How far round a cell that propagation leaves open the search for a second
// solution of the layout's clues looks.
constexpr int kLocalRadius = 5;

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
  Engine& e = Scratch();
  e.Reset(bottom - top + 1, right - left + 1);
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
      } else {
        e.Restrict(sr, sc, layout[static_cast<std::size_t>(r * stride + c)]);
      }
    }
  }
  e.Restrict(r0 - top + 1, c0 - left + 1,
             static_cast<Domain>(kWhiteBits & ~layout[static_cast<std::size_t>(r0 * stride + c0)]));
  // Once every clue is in place, so that the clues beside the open cells are queued.
  for (const auto& [i, k] : open) e.QueueAround(i);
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

// An engine for the cells within radius of (r0, c0) with the puzzle's clues. Without a
// layout, the ring just beyond is frozen open: white cells there may hold anything,
// so whatever the engine proves about the square holds on the whole board, whatever
// lies outside. With the layout, the ring keeps the layout's states and the cells
// beyond are frozen so: whatever the engine finds is a solution of the whole board.
// Returns the box of board cells inside the ring.
Box OpenWindow(Engine& e, const Puzzle& puzzle, int r0, int c0, int radius,
               const std::vector<Domain>* layout = nullptr) {
  const Box box = Around(puzzle.rows, puzzle.cols, r0, c0, layout ? radius + 1 : radius);
  const int stride = puzzle.cols + 2;
  e.Reset(box.bottom - box.top + 1, box.right - box.left + 1);
  for (int r = box.top - 1; r <= box.bottom + 1; ++r) {
    for (int c = box.left - 1; c <= box.right + 1; ++c) {
      if (r < 1 || r > puzzle.rows || c < 1 || c > puzzle.cols) continue;
      const int er = r - box.top + 1, ec = c - box.left + 1;
      const std::uint8_t cell = puzzle.At(r, c);
      const Domain kept = layout ? (*layout)[static_cast<std::size_t>(r * stride + c)]
                                 : (cell == kWhiteCell ? kWhiteBits : kBlackBit);
      if (r < box.top || r > box.bottom || c < box.left || c > box.right) {
        e.Freeze(er, ec, kept);
      } else if (cell != kWhiteCell) {
        e.SetBlack(er, ec, cell > kNoClue ? kNoClue : cell);
      } else if (std::max(std::abs(r - r0), std::abs(c - c0)) > radius) {
        e.Restrict(er, ec, kept);
      }
    }
  }
  return box;
}

// What propagation left in a window without the layout: the domains of the cells in
// its box, row by row.
struct Settled {
  Box box;
  std::vector<Domain> domains;
};

// Whether some filling of the window has another number than n of triangles beside
// the cell (r, c), found within the nodes; also when the nodes run out. A wider window
// may start from what a narrower one round the same cell settled: it holds every
// constraint the narrower one does, so its propagation ends where it would from
// scratch, sooner.
bool OtherCountNear(const Puzzle& puzzle, int r, int c, std::uint8_t n, std::uint64_t nodes,
                    int radius, const std::vector<Domain>* layout, const Settled* from = nullptr,
                    Settled* settled = nullptr) {
  Engine& e = Scratch();
  const Box box = OpenWindow(e, puzzle, r, c, radius, layout);
  const int er = r - box.top + 1, ec = c - box.left + 1;
  e.AllowCounts(er, ec, static_cast<std::uint8_t>(0x1F & ~(1 << n)));
  e.StartNear(er, ec);
  if (from) {
    std::size_t k = 0;
    for (int br = from->box.top; br <= from->box.bottom; ++br) {
      for (int bc = from->box.left; bc <= from->box.right; ++bc) {
        e.Restrict(br - box.top + 1, bc - box.left + 1, from->domains[k++]);
      }
    }
  }
  e.QueueAll();
  if (settled) {
    if (!e.Propagate()) return false;
    settled->box = box;
    settled->domains.clear();
    for (int br = box.top; br <= box.bottom; ++br) {
      for (int bc = box.left; bc <= box.right; ++bc) {
        settled->domains.push_back(e.domain(e.Index(br - box.top + 1, bc - box.left + 1)));
      }
    }
  }
  SearchLimits limits;
  limits.solutions = 1;
  limits.nodes = nodes;
  const SearchOutcome outcome = e.Search(limits, [](const std::vector<Domain>&) {});
  return outcome.found > 0 || !outcome.complete;
}

// How far round a clue the tests whether it can go look: first near, then further.
constexpr int kNearProof = 5, kFarProof = 12;

// Whether the puzzle needs its clue at (r, c), which is n (the puzzle holds it as a
// black cell without number): whether a solution may have another number of
// triangles beside it. Near the clue first, with the cells beyond open; when that
// finds another number, whether it is a real second solution, with the layout kept
// beyond; if not, further out. A search that runs out of nodes counts as needing the
// clue.
bool ClueNeeded(const Puzzle& puzzle, const std::vector<Domain>& layout, int r, int c,
                std::uint8_t n, std::uint64_t nodes) {
  Settled near;
  if (!OtherCountNear(puzzle, r, c, n, nodes, kNearProof, nullptr, nullptr, &near)) return false;
  if (OtherCountNear(puzzle, r, c, n, nodes, kNearProof, &layout)) return true;
  return OtherCountNear(puzzle, r, c, n, nodes, kFarProof, nullptr, &near);
}

// How far round a clue the test whether the techniques still do without it looks.
constexpr int kReasonRadius = 5;

// Whether the techniques up to the level need the clue at (r, c) (held as a black cell
// without number): whether they leave a neighbour of it open in the square round it.
// When they settle them all there, they settle them on the whole board too, and the
// clue adds nothing to what they find.
bool ClueNeededAtLevel(const Puzzle& puzzle, int r, int c, int level) {
  Engine& e = Scratch();
  const Box box = OpenWindow(e, puzzle, r, c, kReasonRadius);
  e.QueueAll();
  const int b = e.Index(r - box.top + 1, c - box.left + 1);
  const int stride = e.cols() + 2;
  auto settled = [&] {
    for (int j : {b - stride, b + stride, b - 1, b + 1}) {
      const Domain d = e.domain(j);
      if (d & (d - 1)) return false;
    }
    return true;
  };
  Reasoner reasoner(e);
  Reasoner::Observer observer;
  observer.onStage = [&] { return !settled(); };
  reasoner.Run(level, observer);
  return !settled();
}

// How far round a cell made black the layout may be redone, tried in turn: a large
// turned rectangle through the cell needs a wide change.
constexpr int kRelayoutRadii[] = {1, 2, 3, 5, 7};

// One of the cells where a second solution differs from the layout becomes black and
// the layout round it is redone; cells that hold nothing first, as the change stays
// local there. Returns whether the layout changed, and where.
bool Separate(int rows, int cols, std::vector<Domain>& layout, std::vector<int> differ,
              Random& random, Symmetry symmetry, Box& changed) {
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
    for (int radius : kRelayoutRadii) {
      if (Relayout(rows, cols, layout, cell, radius, random, symmetry, changed)) return true;
    }
  }
  return false;
}

// The nodes a search round one cell may take: the board's budget, but no more than a
// square of kLocalRadius needs.
std::uint64_t LocalNodes(std::uint64_t nodes) { return std::min<std::uint64_t>(nodes, 1000); }

// Second solutions of the full set of clues that stay near a cell which
// propagation leaves open are found by searching round that cell alone, and
// separated; quicker than finding them one by one on the whole board.
void SeparateNearby(int rows, int cols, std::vector<Domain>& layout, Puzzle& puzzle, Random& random,
                    std::uint64_t nodes, Symmetry symmetry) {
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
    std::vector<int> differ =
        SecondSolutionNear(puzzle, layout, e.RowOf(i), e.ColOf(i), LocalNodes(nodes));
    if (differ.empty()) continue;
    Box changed;
    if (Separate(rows, cols, layout, std::move(differ), random, symmetry, changed)) {
      UpdateClues(puzzle, layout, changed);
    }
  }
}

// Until the techniques up to the level solve the puzzle of the layout's full set of
// clues: cells they leave open become black, a few far apart at a time, with the
// layout round them redone.
bool MakeSolvable(int rows, int cols, std::vector<Domain>& layout, Puzzle& puzzle, int level,
                  Random& random, Clock::time_point deadline, Symmetry symmetry) {
  for (int round = 0; round < 64; ++round) {
    Engine e(rows, cols);
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        if (puzzle.At(r, c) != kWhiteCell) e.SetBlack(r, c, puzzle.At(r, c));
      }
    }
    e.QueueAll();
    Reasoner reasoner(e);
    reasoner.SetDeadline(deadline);
    const Progress progress = reasoner.Run(level);
    if (progress == Progress::Solved) return true;
    if (progress != Progress::Stuck) return false;
    std::vector<int> open;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        const Domain d = e.domain(e.Index(r, c));
        if (d & (d - 1)) open.push_back(e.Index(r, c));
      }
    }
    for (std::size_t n = open.size(); n > 1; --n) {
      std::swap(open[n - 1], open[random.Below(static_cast<std::uint32_t>(n))]);
    }
    // Changes far enough apart not to meet.
    std::vector<int> taken;
    bool changedAny = false;
    for (int i : open) {
      const int r = e.RowOf(i), c = e.ColOf(i);
      bool far = true;
      for (int t : taken) {
        far = far && std::max(std::abs(e.RowOf(t) - r), std::abs(e.ColOf(t) - c)) > 10;
      }
      if (!far) continue;
      taken.push_back(i);
      Box changed;
      for (int radius : kRelayoutRadii) {
        if (Relayout(rows, cols, layout, i, radius, random, symmetry, changed)) {
          UpdateClues(puzzle, layout, changed);
          changedAny = true;
          break;
        }
      }
    }
    if (!changedAny) return false;
  }
  return false;
}

// Takes clues away one by one, in random order, each while `needed` says the puzzle
// does without it.
void RemoveClues(Puzzle& puzzle, Random& random,
                 const std::function<bool(int, int, std::uint8_t)>& needed,
                 const std::function<bool()>& late) {
  std::vector<std::size_t> clues;
  for (std::size_t k = 0; k < puzzle.cells.size(); ++k) {
    if (puzzle.cells[k] <= 4) clues.push_back(k);
  }
  for (std::size_t n = clues.size(); n > 1; --n) {
    std::swap(clues[n - 1], clues[random.Below(static_cast<std::uint32_t>(n))]);
  }
  for (std::size_t k : clues) {
    if (late()) return;
    const std::uint8_t clue = puzzle.cells[k];
    puzzle.cells[k] = kNoClue;
    const int r = static_cast<int>(k) / puzzle.cols + 1, c = static_cast<int>(k) % puzzle.cols + 1;
    if (needed(r, c, clue)) puzzle.cells[k] = clue;
  }
}

// How many puzzles are made for a difficulty before giving up: on a small board the
// harder techniques may never be needed.
constexpr int kDifficultyAttempts = 400;

// A puzzle that the techniques up to the level top solve without needing one of
// level `least` or above: clues are taken away, as long as the techniques still solve
// it, until one of those is needed; at most kRaiseTries of them are tried. Returns the
// last grade.
constexpr int kRaiseTries = 48;

GradeResult Raise(Puzzle& puzzle, int top, int least, Random& random, Clock::time_point deadline) {
  std::vector<std::size_t> clues;
  for (std::size_t k = 0; k < puzzle.cells.size(); ++k) {
    if (puzzle.cells[k] <= 4) clues.push_back(k);
  }
  GradeResult grade = Grade(puzzle, top, deadline);
  for (int tries = 0; tries < kRaiseTries && !clues.empty() && !grade.late; ++tries) {
    const std::size_t pick = random.Below(static_cast<std::uint32_t>(clues.size()));
    const std::size_t k = clues[pick];
    clues.erase(clues.begin() + static_cast<std::ptrdiff_t>(pick));
    const std::uint8_t clue = puzzle.cells[k];
    puzzle.cells[k] = kNoClue;
    const GradeResult without = Grade(puzzle, top, deadline);
    if (!without.solved || without.late) {
      puzzle.cells[k] = clue;
      if (without.late) break;
      continue;
    }
    grade = without;
    if (grade.level >= least) break;
  }
  return grade;
}

// What every step of making one puzzle needs.
struct Making {
  int rows = 0, cols = 0;
  // For a difficulty, the levels the puzzle's hardest technique must lie between.
  int top = 0, least = 0;
  Symmetry symmetry = Symmetry::None;
  Random* random = nullptr;
  SolveOptions check;  // every uniqueness test's limits
  std::function<bool()> late;
};

// Until the layout's full set of clues has one solution: a cell where a second
// solution differs is made black and the layout round it redone. The one solution, or
// nothing when that does not get there.
Solution MakeUnique(const Making& m, std::vector<Domain>& layout, Puzzle& puzzle) {
  const int repairs = 8 + m.rows * m.cols / 8;
  for (int repair = 0; repair <= repairs; ++repair) {
    if (m.late()) return {};
    const SolveResult solved = Solve(puzzle, m.check);
    if (solved.count() == Count::Unique) return solved.solutions[0];
    if (solved.count() != Count::Multiple) return {};
    std::vector<int> differ;
    for (int r = 1; r <= m.rows; ++r) {
      for (int c = 1; c <= m.cols; ++c) {
        const std::size_t k = static_cast<std::size_t>((r - 1) * m.cols + c - 1);
        if (solved.solutions[0][k] != solved.solutions[1][k])
          differ.push_back(r * (m.cols + 2) + c);
      }
    }
    Box changed;
    if (!Separate(m.rows, m.cols, layout, std::move(differ), *m.random, m.symmetry, changed)) {
      return {};
    }
    UpdateClues(puzzle, layout, changed);
  }
  return {};
}

// Fewer clues, in random order. A clue can go when no solution has another number of
// triangles beside it: the puzzle has one solution with the clue, and so still only
// that one without it. For a difficulty, when the techniques still settle its
// neighbours without it (looked at with those up to the small area: the what-if
// technique is left to Raise, which sees the whole board).
void ThinClues(const Making& m, const std::vector<Domain>& layout, Puzzle& puzzle) {
  if (m.top) {
    RemoveClues(
        puzzle, *m.random,
        [&](int r, int c, std::uint8_t) {
          return ClueNeededAtLevel(puzzle, r, c, std::min(m.top, 3));
        },
        m.late);
  } else {
    RemoveClues(
        puzzle, *m.random,
        [&](int r, int c, std::uint8_t n) {
          return ClueNeeded(puzzle, layout, r, c, n, m.check.nodes);
        },
        m.late);
  }
}

// One try at a puzzle: a layout whose full set of clues has one solution (for a
// difficulty, one that the techniques up to its highest level find), then fewer
// clues; for a difficulty, more taken away while it does not need its lowest level.
// False when this layout does not give one.
bool MakeOne(const Making& m, GenerateResult& result) {
  std::vector<Domain> layout = NewLayout(m.rows, m.cols, *m.random, m.symmetry);
  if (layout.empty()) return false;
  Puzzle puzzle = CluesOf(m.rows, m.cols, layout);
  SeparateNearby(m.rows, m.cols, layout, puzzle, *m.random, m.check.nodes, m.symmetry);
  Solution solution;
  if (m.top) {
    if (!MakeSolvable(m.rows, m.cols, layout, puzzle, m.top, *m.random, m.check.deadline,
                      m.symmetry)) {
      return false;
    }
    solution = SolutionOf(m.rows, m.cols, layout);
  } else {
    solution = MakeUnique(m, layout, puzzle);
    if (solution.empty()) return false;
  }
  ThinClues(m, layout, puzzle);
  if (m.late()) return false;
  if (m.top) {
    GradeResult grade = Grade(puzzle, m.top, m.check.deadline);
    if (grade.solved && grade.level < m.least) {
      grade = Raise(puzzle, m.top, m.least, *m.random, m.check.deadline);
    }
    if (!grade.solved || grade.level < m.least) return false;
  }
  result.puzzle = std::move(puzzle);
  result.solution = std::move(solution);
  return true;
}

void CheckOptions(const GenerateOptions& options) {
  if (options.rows < 1 || options.rows > kMaxSize || options.cols < 1 || options.cols > kMaxSize ||
      (options.symmetry == Symmetry::Rot4 && options.rows != options.cols)) {
    throw RangeError();
  }
}

constexpr std::array<std::string_view, 4> kSymmetryNames = {"none", "rot2", "rot4", "mirror"};

}  // namespace

std::optional<Symmetry> SymmetryNamed(std::string_view name) {
  for (std::size_t k = 0; k < kSymmetryNames.size(); ++k) {
    if (kSymmetryNames[k] == name) return static_cast<Symmetry>(k);
  }
  return std::nullopt;
}

std::string_view NameOf(Symmetry symmetry) {
  return kSymmetryNames[static_cast<std::size_t>(symmetry)];
}

GenerateResult Generate(const GenerateOptions& options) {
  CheckOptions(options);
  Random random(options.seed);
  Making m;
  m.rows = options.rows;
  m.cols = options.cols;
  m.top = options.difficulty ? InfoOf(*options.difficulty).highest : 0;
  m.least = options.difficulty ? InfoOf(*options.difficulty).lowest : 0;
  m.symmetry = options.symmetry;
  m.random = &random;
  m.late = [&] {
    return Clock::now() > options.deadline ||
           (options.cancel && options.cancel->load(std::memory_order_relaxed));
  };
  m.check.limit = 2;
  m.check.nodes = options.proofNodes ? options.proofNodes
                                     : std::max<std::uint64_t>(
                                           100, static_cast<std::uint64_t>(m.rows * m.cols) / 4);
  m.check.deadline = options.deadline;
  m.check.cancel = options.cancel;
  GenerateResult result;
  for (int attempt = 0;; ++attempt) {
    if (m.late()) return result;
    if (m.top && attempt >= kDifficultyAttempts) {
      result.exhausted = true;
      return result;
    }
    if (MakeOne(m, result)) {
      result.finished = true;
      return result;
    }
  }
}

void GenerateMany(const GenerateOptions& options, int count, int jobs,
                  const std::function<bool(std::uint64_t seed, const GenerateResult&)>& onPuzzle) {
  CheckOptions(options);
  if (count <= 0) return;
  // One puzzle at a time needs no thread: made here, as where threads can't be had.
  if (jobs <= 1 || count == 1) {
    for (int i = 0; i < count; ++i) {
      GenerateOptions one = options;
      one.seed = options.seed + static_cast<std::uint64_t>(i);
      if (!onPuzzle(one.seed, Generate(one))) return;
    }
    return;
  }
  struct Slot {
    bool done = false;
    GenerateResult result;
    std::exception_ptr error;
  };
  std::vector<Slot> slots(static_cast<std::size_t>(count));
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  auto work = [&] {
    for (;;) {
      const int i = next++;
      if (i >= count || stop) return;
      GenerateOptions one = options;
      one.seed = options.seed + static_cast<std::uint64_t>(i);
      Slot made;
      try {
        made.result = Generate(one);
      } catch (...) {
        made.error = std::current_exception();
      }
      made.done = true;
      {
        const std::lock_guard<std::mutex> lock(mutex);
        slots[static_cast<std::size_t>(i)] = std::move(made);
      }
      ready.notify_all();
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < std::clamp(jobs, 1, count); ++j) threads.emplace_back(work);
  std::exception_ptr error;
  for (int i = 0; i < count && !error; ++i) {
    Slot slot;
    {
      std::unique_lock<std::mutex> lock(mutex);
      ready.wait(lock, [&] { return slots[static_cast<std::size_t>(i)].done; });
      slot = std::move(slots[static_cast<std::size_t>(i)]);
    }
    if (slot.error) {
      error = slot.error;
    } else if (!onPuzzle(options.seed + static_cast<std::uint64_t>(i), slot.result)) {
      break;
    }
  }
  stop = true;
  for (std::thread& t : threads) t.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace tmb::solver
