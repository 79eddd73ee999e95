#include "solver/Engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace tmb::solver {

namespace {

// Which quarters of a cell (cut by both diagonals) are white, per state: bit 0 the
// top quarter, 1 the right, 2 the bottom, 3 the left. A triangle covers the two
// quarters of its half.
constexpr std::uint8_t kTop = 1, kRight = 2, kBottom = 4, kLeft = 8;
constexpr std::uint8_t kWhiteQuarters[6] = {
    kTop | kRight | kBottom | kLeft,  // nothing
    kRight | kBottom,                 // left-top triangle
    kTop | kLeft,                     // right-bottom triangle
    kTop | kRight,                    // left-bottom triangle
    kBottom | kLeft,                  // right-top triangle
    0,                                // black
};

// A cell's place at a grid point: 0 upper-left, 1 upper-right, 2 lower-left, 3
// lower-right of the point. Going round the point from the right-hand ray towards the
// top, the eight wedges are: upper-right cell's bottom then left quarter, upper-left
// cell's right then bottom quarter, lower-left cell's top then right quarter,
// lower-right cell's left then top quarter. kPairQuarters gives each place's two
// quarters in that order, kPairShift where the pair sits in the eight-wedge pattern.
constexpr std::uint8_t kPairQuarters[4][2] = {
    {kRight, kBottom}, {kBottom, kLeft}, {kTop, kRight}, {kLeft, kTop}};
constexpr int kPairShift[4] = {2, 0, 4, 6};

constexpr int PairOf(int place, int state) {
  const std::uint8_t q = kWhiteQuarters[state];
  return ((q & kPairQuarters[place][0]) ? 1 : 0) | ((q & kPairQuarters[place][1]) ? 2 : 0);
}

// A wedge pattern is allowed when every run of white wedges round the point is 2, 4
// or 8 long.
constexpr bool AllowedPattern(int pattern) {
  if (pattern == 0 || pattern == 0xFF) return true;
  int start = 0;
  while ((pattern >> start) & 1) ++start;  // start after a wedge that is not white
  int run = 0;
  for (int k = 1; k <= 8; ++k) {
    if ((pattern >> ((start + k) % 8)) & 1) {
      ++run;
    } else {
      if (run != 0 && run != 2 && run != 4) return false;
      run = 0;
    }
  }
  return true;
}

struct Tables {
  // Per place: the wedge pairs a domain can show (4 bits), and the states that show
  // one of a set of pairs.
  std::array<std::array<std::uint8_t, 64>, 4> pairs{};
  std::array<std::array<Domain, 16>, 4> states{};
  // Indexed by the four places' pair sets (4 bits each, upper-left lowest): the pairs
  // of each place that take part in an allowed pattern with pairs of the other three.
  // 0 when no allowed pattern remains.
  std::array<std::uint16_t, 65536> support{};

  Tables() {
    for (int place = 0; place < 4; ++place) {
      for (int d = 0; d < 64; ++d) {
        for (int s = 0; s < 6; ++s) {
          if ((d >> s) & 1) pairs[place][d] |= static_cast<std::uint8_t>(1 << PairOf(place, s));
        }
      }
      for (int set = 0; set < 16; ++set) {
        for (int s = 0; s < 6; ++s) {
          if ((set >> PairOf(place, s)) & 1) states[place][set] |= static_cast<Domain>(1 << s);
        }
      }
    }
    // Each entry is the union over one place's pairs taken singly, so it is built from
    // smaller indices: split the first place that still has two or more pairs.
    for (int index = 0; index < 65536; ++index) {
      int nib[4];
      for (int k = 0; k < 4; ++k) nib[k] = (index >> (4 * k)) & 15;
      if (!nib[0] || !nib[1] || !nib[2] || !nib[3]) continue;
      int split = -1;
      for (int k = 0; k < 4 && split < 0; ++k) {
        if (nib[k] & (nib[k] - 1)) split = k;
      }
      if (split >= 0) {
        const int low = nib[split] & -nib[split];
        const int a = index & ~(15 << (4 * split));
        support[index] = static_cast<std::uint16_t>(support[a | low << (4 * split)] |
                                                    support[a | (nib[split] ^ low) << (4 * split)]);
        continue;
      }
      int pattern = 0;
      for (int k = 0; k < 4; ++k) pattern |= std::countr_zero(unsigned(nib[k])) << kPairShift[k];
      if (AllowedPattern(pattern)) support[index] = static_cast<std::uint16_t>(index);
    }
  }
};

// The number of states in a domain (a table: the plain instruction is not there on
// every processor the program is built for).
constexpr std::array<std::uint8_t, 64> kSizes = [] {
  std::array<std::uint8_t, 64> sizes{};
  for (int d = 0; d < 64; ++d) {
    for (int b = d; b; b &= b - 1) ++sizes[d];
  }
  return sizes;
}();
inline int Size(Domain d) { return kSizes[d & 63]; }

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

}  // namespace

Engine::Engine(int rows, int cols, Domain interior)
    : rows_(rows),
      cols_(cols),
      stride_(cols + 2),
      dom_(static_cast<std::size_t>((rows + 2) * (cols + 2)), kBlackBit),
      counts_(dom_.size(), 0),
      vertexQueued_(dom_.size(), 0),
      clueQueued_(dom_.size(), 0) {
  GetTables();
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) dom_[Index(r, c)] = interior;
  }
}

void Engine::Restrict(int row, int col, Domain allowed) { dom_[Index(row, col)] &= allowed; }

void Engine::SetBlack(int row, int col, std::uint8_t clue) {
  const int i = Index(row, col);
  dom_[i] = kBlackBit;
  counts_[i] = clue <= 4 ? static_cast<std::uint8_t>(1 << clue) : std::uint8_t{0};
}

void Engine::AllowCounts(int row, int col, std::uint8_t counts) {
  counts_[Index(row, col)] = counts;
}

void Engine::StartNear(int row, int col) { last_ = Index(row, col); }

void Engine::UseRandomOrder(Random* random, const std::uint32_t* weights) {
  random_ = random;
  weights_ = weights;
}

void Engine::Touch(int cell) {
  // The four grid points at the cell's corners, and the clues beside it.
  const int points[4] = {cell, cell - 1, cell - stride_, cell - stride_ - 1};
  for (int v : points) {
    if (!vertexQueued_[v]) {
      vertexQueued_[v] = 1;
      vertexQueue_.push_back(v);
    }
  }
  const int sides[4] = {cell - stride_, cell + stride_, cell - 1, cell + 1};
  for (int b : sides) {
    if (counts_[b] && !clueQueued_[b]) {
      clueQueued_[b] = 1;
      clueQueue_.push_back(b);
    }
  }
}

void Engine::QueueAll() {
  for (int r = 0; r <= rows_; ++r) {
    for (int c = 0; c <= cols_; ++c) {
      const int v = Index(r, c);
      if (!vertexQueued_[v]) {
        vertexQueued_[v] = 1;
        vertexQueue_.push_back(v);
      }
      if (counts_[v] && !clueQueued_[v]) {
        clueQueued_[v] = 1;
        clueQueue_.push_back(v);
      }
    }
  }
}

bool Engine::Narrow(int index, Domain to) {
  if (to == dom_[index]) return true;
  if (to == 0) return false;
  trail_.emplace_back(index, dom_[index]);
  dom_[index] = to;
  Touch(index);
  return true;
}

void Engine::Undo(std::size_t mark) {
  while (trail_.size() > mark) {
    dom_[trail_.back().first] = trail_.back().second;
    trail_.pop_back();
  }
}

bool Engine::ReviseVertex(int v) {
  const Tables& t = GetTables();
  const int cell[4] = {v, v + 1, v + stride_, v + stride_ + 1};
  unsigned index = 0;
  for (int k = 0; k < 4; ++k) index |= unsigned(t.pairs[k][dom_[cell[k]]]) << (4 * k);
  const unsigned kept = t.support[index];
  if (kept == index) return true;
  if (kept == 0) return false;
  for (int k = 0; k < 4; ++k) {
    const unsigned set = (kept >> (4 * k)) & 15;
    if (set != ((index >> (4 * k)) & 15) &&
        !Narrow(cell[k], static_cast<Domain>(dom_[cell[k]] & t.states[k][set]))) {
      return false;
    }
  }
  return true;
}

bool Engine::ReviseClue(int b) {
  const int sides[4] = {b - stride_, b + stride_, b - 1, b + 1};
  int must = 0, can = 0;
  for (int j : sides) {
    const Domain d = dom_[j];
    if (d & kBlackBit) continue;
    if (!(d & kEmptyBit)) ++must;
    if (d & kTriangleBits) ++can;
  }
  // The counts still allowed between the triangles there must be and can be.
  const int reachable = counts_[b] & ((2 << can) - 1) & ~((1 << must) - 1);
  if (reachable == 0) return false;
  // Only the least: the rest hold nothing. Only the most: the rest are triangles.
  Domain keep;
  if (reachable == 1 << must) {
    keep = kEmptyBit;
  } else if (reachable == 1 << can) {
    keep = kTriangleBits;
  } else {
    return true;
  }
  for (int j : sides) {
    const Domain d = dom_[j];
    if ((d & kBlackBit) || !(d & kEmptyBit) || !(d & kTriangleBits)) continue;
    if (!Narrow(j, static_cast<Domain>(d & keep))) return false;
  }
  return true;
}

bool Engine::Propagate() {
  bool ok = true;
  while (ok) {
    if (!vertexQueue_.empty()) {
      const int v = vertexQueue_.back();
      vertexQueue_.pop_back();
      vertexQueued_[v] = 0;
      ok = ReviseVertex(v);
    } else if (!clueQueue_.empty()) {
      const int b = clueQueue_.back();
      clueQueue_.pop_back();
      clueQueued_[b] = 0;
      ok = ReviseClue(b);
    } else {
      return true;
    }
  }
  for (int v : vertexQueue_) vertexQueued_[v] = 0;
  for (int b : clueQueue_) clueQueued_[b] = 0;
  vertexQueue_.clear();
  clueQueue_.clear();
  return false;
}

int Engine::PickCell() const {
  if (random_) {
    for (int r = 1; r <= rows_; ++r) {
      for (int c = 1; c <= cols_; ++c) {
        if (Size(dom_[Index(r, c)]) > 1) return Index(r, c);
      }
    }
    return -1;
  }
  // The open cell with the fewest states, nearest the latest branch: square rings
  // round it, out to the whole board; a cell with two states ends the search.
  const int lr = last_ < 0 ? 1 : RowOf(last_), lc = last_ < 0 ? 1 : ColOf(last_);
  const int reach = std::max(std::max(lr - 1, rows_ - lr), std::max(lc - 1, cols_ - lc));
  int best = -1, bestSize = 99;
  for (int d = 0; d <= reach; ++d) {
    for (int r = std::max(1, lr - d); r <= std::min(rows_, lr + d); ++r) {
      const bool full = r == lr - d || r == lr + d;
      const int step = full || d == 0 ? 1 : 2 * d;
      for (int c = lc - d; c <= lc + d; c += step) {
        if (c < 1 || c > cols_) continue;
        const int i = Index(r, c);
        const int size = Size(dom_[i]);
        if (size < 2 || size >= bestSize) continue;
        if (size == 2) return i;
        best = i;
        bestSize = size;
      }
    }
  }
  return best;
}

Domain Engine::PickState(int cell) {
  const Domain d = dom_[cell];
  if (!random_) return static_cast<Domain>(d & -d);
  std::uint32_t total = 0;
  for (int s = 0; s <= kBlackState; ++s) {
    if ((d >> s) & 1) total += weights_[s];
  }
  if (total == 0) return static_cast<Domain>(d & -d);
  std::uint32_t pick = random_->Below(total);
  for (int s = 0; s <= kBlackState; ++s) {
    if (!((d >> s) & 1)) continue;
    if (pick < weights_[s]) return static_cast<Domain>(1 << s);
    pick -= weights_[s];
  }
  return static_cast<Domain>(d & -d);
}

SearchOutcome Engine::Search(const SearchLimits& limits,
                             const std::function<void(const std::vector<Domain>&)>& onSolution) {
  SearchOutcome out;
  struct Frame {
    std::size_t mark;
    int cell;
    Domain state;  // the state of the first branch; 0 once the second branch runs
  };
  std::vector<Frame> stack;
  const std::size_t base = trail_.size();
  bool ok = Propagate();
  for (;;) {
    if (ok) {
      ++out.nodes;
      if ((limits.nodes && out.nodes > limits.nodes) ||
          ((out.nodes & 63) == 1 && std::chrono::steady_clock::now() > limits.deadline)) {
        Undo(base);
        return out;
      }
      const int cell = PickCell();
      if (cell >= 0) {
        last_ = cell;
        const Domain state = PickState(cell);
        stack.push_back({trail_.size(), cell, state});
        ok = Narrow(cell, state) && Propagate();
        continue;
      }
      onSolution(dom_);
      if (++out.found >= limits.solutions) {
        out.complete = true;
        Undo(base);
        return out;
      }
    }
    ok = false;
    while (!stack.empty() && !ok) {
      Frame& f = stack.back();
      Undo(f.mark);
      if (f.state == 0) {
        stack.pop_back();
        continue;
      }
      const Domain state = f.state;
      f.state = 0;
      ok = Narrow(f.cell, static_cast<Domain>(dom_[f.cell] & ~state)) && Propagate();
      if (!ok) {
        Undo(f.mark);
        stack.pop_back();
      }
    }
    if (!ok) {
      out.complete = true;
      Undo(base);
      return out;
    }
  }
}

bool WhiteAreaIsRectangles(int rows, int cols, const std::vector<Domain>& fixed) {
  const int stride = cols + 2;
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= cols; ++c) {
      const int v = r * stride + c;
      const int cell[4] = {v, v + 1, v + stride, v + stride + 1};
      int pattern = 0;
      for (int k = 0; k < 4; ++k) {
        const Domain d = fixed[cell[k]];
        if (Size(d) != 1) return false;
        pattern |= PairOf(k, std::countr_zero(unsigned(d))) << kPairShift[k];
      }
      if (!AllowedPattern(pattern)) return false;
    }
  }
  return true;
}

}  // namespace tmb::solver
