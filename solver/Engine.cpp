#include "solver/Engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "board/Cell.h"
#include "board/WhiteSectors.h"

namespace tmb::solver {

namespace {

// The mark a state shows: states 0..4 are the mark codes, the black state is a wall.
constexpr Mark MarkOf(int state) {
  return state == kBlackState ? Mark::Wall : ToMark(static_cast<std::uint8_t>(state));
}

struct Tables {
  // A cell's place at a grid point (0 upper-left, 1 upper-right, 2 lower-left, 3
  // lower-right of the point) and its state decide the pair of wedges it shows there
  // (WhiteWedges). Per place: the wedge pairs a domain can show (4 bits), and the
  // states that show one of a set of pairs.
  std::array<std::array<std::uint8_t, 64>, 4> pairs{};
  std::array<std::array<Domain, 16>, 4> states{};
  // Indexed by the four places' pair sets (4 bits each, upper-left lowest): the pairs
  // of each place that take part in a fitting combination (WhiteSectorsFit) with
  // pairs of the other three. 0 when none remains.
  std::array<std::uint16_t, 65536> support{};
  // Indexed by a cell's domain before and after a narrowing: bit k when the wedge pairs
  // it can show at place k changed, so that the grid point there may now lose a state;
  // bit 4 when the clues beside it may (whether it can be black, hold nothing or hold a
  // triangle changed).
  std::array<std::array<std::uint8_t, 64>, 64> changed{};

  Tables() {
    // A mark showing each pair, per place, to ask the rule with.
    Mark showing[4][4] = {};
    for (int place = 0; place < 4; ++place) {
      const Corner corner = static_cast<Corner>(place);
      for (int s = 0; s <= kBlackState; ++s) {
        const int pair = WhiteWedges(corner, MarkOf(s));
        showing[place][pair] = MarkOf(s);
        for (int d = 0; d < 64; ++d) {
          if ((d >> s) & 1) pairs[place][d] |= static_cast<std::uint8_t>(1 << pair);
        }
        for (int set = 0; set < 16; ++set) {
          if ((set >> pair) & 1) states[place][set] |= static_cast<Domain>(1 << s);
        }
      }
    }
    auto kinds = [](int d) {
      return ((d & kBlackBit) ? 1 : 0) | ((d & kEmptyBit) ? 2 : 0) | ((d & kTriangleBits) ? 4 : 0);
    };
    for (int from = 0; from < 64; ++from) {
      for (int to = 0; to < 64; ++to) {
        int bits = kinds(from) != kinds(to) ? 16 : 0;
        for (int place = 0; place < 4; ++place) {
          if (pairs[place][from] != pairs[place][to]) bits |= 1 << place;
        }
        changed[from][to] = static_cast<std::uint8_t>(bits);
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
      Mark marks[4];
      for (int k = 0; k < 4; ++k) marks[k] = showing[k][std::countr_zero(unsigned(nib[k]))];
      if (WhiteSectorsFit(marks[0], marks[1], marks[2], marks[3])) {
        support[index] = static_cast<std::uint16_t>(index);
      }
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

Engine::Engine(int rows, int cols, Domain interior) { Reset(rows, cols, interior); }

void Engine::Reset(int rows, int cols, Domain interior) {
  rows_ = rows;
  cols_ = cols;
  stride_ = cols + 2;
  const std::size_t size = static_cast<std::size_t>((rows + 2) * (cols + 2));
  dom_.assign(size, kBlackBit);
  counts_.assign(size, 0);
  vertexQueued_.assign(size, 0);
  clueQueued_.assign(size, 0);
  stamp_.assign(size, 1);
  trail_.clear();
  vertexQueue_.resize(size + 1);
  clueQueue_.resize(size);
  vertexCount_ = clueCount_ = 0;
  revising_ = revisingClue_ = -1;
  quiet_ = false;
  floor_ = nextStamp_ = 1;
  last_ = -1;
  scanFrom_ = 0;
  random_ = nullptr;
  weights_ = nullptr;
  GetTables();
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) dom_[Index(r, c)] = interior;
  }
}

void Engine::Restrict(int row, int col, Domain allowed) { dom_[Index(row, col)] &= allowed; }

void Engine::Freeze(int row, int col, Domain domain) {
  const int i = Index(row, col);
  dom_[i] = domain;
  stamp_[i] = 0;
}

void Engine::Confine(int centre, int radius) {
  if (nextStamp_ == UINT32_MAX) {
    // Start the stamps again; the frozen cells keep theirs.
    for (std::uint32_t& s : stamp_) s = s ? 1 : 0;
    nextStamp_ = 1;
  }
  const std::uint32_t stamp = ++nextStamp_;
  const int cr = RowOf(centre), cc = ColOf(centre);
  for (int r = std::max(1, cr - radius); r <= std::min(rows_, cr + radius); ++r) {
    for (int c = std::max(1, cc - radius); c <= std::min(cols_, cc + radius); ++c) {
      std::uint32_t& s = stamp_[Index(r, c)];
      if (s) s = stamp;
    }
  }
  floor_ = stamp;
}

bool Engine::FitGridPoint(Domain (&cells)[4]) {
  const Tables& t = GetTables();
  unsigned index = 0;
  for (int k = 0; k < 4; ++k) index |= unsigned(t.pairs[k][cells[k] & 63]) << (4 * k);
  const unsigned kept = t.support[index];
  if (kept == 0) return false;
  for (int k = 0; k < 4; ++k) {
    cells[k] = static_cast<Domain>(cells[k] & t.states[k][(kept >> (4 * k)) & 15]);
  }
  return true;
}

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

// Inline: it runs for every narrowing, and the call would cost a third of it.
[[gnu::always_inline]] inline void Engine::Touch(int cell, unsigned what) {
  // The four grid points at the cell's corners, and the clues beside it. Written
  // without branches on whether each is queued already, which no processor guesses
  // well: the place after the queue's end is written either way, and kept when new.
  // Held in locals: the flags are bytes, which the compiler must assume may alias any
  // member, so it would otherwise load and store the count at every step. Spelt out
  // point by point: this runs for every narrowing, and a loop costs twice as much.
  std::uint8_t* const queued = vertexQueued_.data();
  int* const queue = vertexQueue_.data();
  const int revising = revising_;
  int count = vertexCount_;
  auto queueVertex = [&](int v, unsigned wanted) {
    const unsigned fresh =
        static_cast<unsigned>(queued[v] == 0) & static_cast<unsigned>(v != revising) & wanted;
    queue[count] = v;
    count += static_cast<int>(fresh);
    queued[v] |= static_cast<std::uint8_t>(fresh);
  };
  queueVertex(cell, what & 1);
  queueVertex(cell - 1, (what >> 1) & 1);
  queueVertex(cell - stride_, (what >> 2) & 1);
  queueVertex(cell - stride_ - 1, (what >> 3) & 1);
  vertexCount_ = count;
  if (!(what & kClues)) return;
  const int sides[4] = {cell - stride_, cell + stride_, cell - 1, cell + 1};
  for (int b : sides) {
    if (counts_[b] && b != revisingClue_ && !clueQueued_[b]) {
      clueQueued_[b] = 1;
      clueQueue_[static_cast<std::size_t>(clueCount_++)] = b;
    }
  }
}

void Engine::QueueAround(int row, int col) { Touch(Index(row, col), kEverything); }

void Engine::QueueAround(int index) { Touch(index, kEverything); }

void Engine::QueueAll() {
  for (int r = 0; r <= rows_; ++r) {
    for (int c = 0; c <= cols_; ++c) {
      const int v = Index(r, c);
      if (!vertexQueued_[v]) {
        vertexQueued_[v] = 1;
        vertexQueue_[static_cast<std::size_t>(vertexCount_++)] = v;
      }
      if (counts_[v] && !clueQueued_[v]) {
        clueQueued_[v] = 1;
        clueQueue_[static_cast<std::size_t>(clueCount_++)] = v;
      }
    }
  }
}

// Inline in the revisions, which make most of the narrowings.
[[gnu::always_inline]] inline bool Engine::NarrowHere(int index, Domain to) {
  if (to == dom_[index]) return true;
  if (to == 0) return false;
  if (!Open(index)) return true;
  static const Tables& t = GetTables();
  trail_.emplace_back(index, dom_[index]);
  const unsigned what = quiet_ ? t.changed[dom_[index] & 63][to & 63] : kEverything;
  dom_[index] = to;
  Touch(index, what);
  return true;
}

bool Engine::Narrow(int index, Domain to) { return NarrowHere(index, to); }

void Engine::Undo(std::size_t mark) {
  while (trail_.size() > mark) {
    dom_[trail_.back().first] = trail_.back().second;
    trail_.pop_back();
  }
}

bool Engine::ReviseVertex(int v) {
  // Held here, so that the hot path only tests that the tables are made.
  static const Tables& t = GetTables();
  const int cell[4] = {v, v + 1, v + stride_, v + stride_ + 1};
  // Spelt out: the loop is not unrolled at -O2, and this is the busiest line there is.
  const Domain* const dom = dom_.data();
  const unsigned index =
      unsigned(t.pairs[0][dom[cell[0]]]) | unsigned(t.pairs[1][dom[cell[1]]]) << 4 |
      unsigned(t.pairs[2][dom[cell[2]]]) << 8 | unsigned(t.pairs[3][dom[cell[3]]]) << 12;
  const unsigned kept = t.support[index];
  if (kept == index) return true;
  if (kept == 0) return false;
  for (int k = 0; k < 4; ++k) {
    const unsigned set = (kept >> (4 * k)) & 15;
    if (set != ((index >> (4 * k)) & 15) &&
        !NarrowHere(cell[k], static_cast<Domain>(dom_[cell[k]] & t.states[k][set]))) {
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
    if (!NarrowHere(j, static_cast<Domain>(d & keep))) return false;
  }
  return true;
}

bool Engine::Propagate() {
  static const std::function<void(const Revision&)> none;
  return Propagate(none);
}

bool Engine::Propagate(const std::function<void(const Revision&)>& observe) {
  if (!observe) {
    // Clues first: one often settles all four cells beside it at once, where the grid
    // points would take them a state at a time, each step queueing three more points.
    // The order changes nothing that comes out: every revision only takes away states
    // no solution can use, so however they are ordered they stop at the same domains.
    // For the same reason a narrowing need not queue the constraints it cannot change.
    quiet_ = true;
    bool ok = true;
    while (ok) {
      if (clueCount_ > 0) {
        const int b = clueQueue_[static_cast<std::size_t>(--clueCount_)];
        clueQueued_[b] = 0;
        revisingClue_ = b;
        ok = ReviseClue(b);
        revisingClue_ = -1;
        continue;
      }
      if (vertexCount_ == 0) break;
      // Grid points one after another while no clue is waiting.
      do {
        const int v = vertexQueue_[static_cast<std::size_t>(--vertexCount_)];
        vertexQueued_[v] = 0;
        revising_ = v;
        ok = ReviseVertex(v);
      } while (ok && clueCount_ == 0 && vertexCount_ > 0);
      revising_ = -1;
    }
    revising_ = revisingClue_ = -1;
    quiet_ = false;
    if (ok) return true;
    ClearQueues();
    return false;
  }
  bool ok = true;
  while (ok) {
    const std::size_t from = trail_.size();
    Revision revision;
    if (vertexCount_ > 0) {
      const int v = vertexQueue_[static_cast<std::size_t>(--vertexCount_)];
      vertexQueued_[v] = 0;
      ok = ReviseVertex(v);
      revision.source = v;
    } else if (clueCount_ > 0) {
      const int b = clueQueue_[static_cast<std::size_t>(--clueCount_)];
      clueQueued_[b] = 0;
      ok = ReviseClue(b);
      revision.clue = true;
      revision.source = b;
    } else {
      return true;
    }
    if (ok && trail_.size() != from) {
      revision.from = from;
      observe(revision);
    }
  }
  ClearQueues();
  return false;
}

void Engine::ClearQueues() {
  for (int i = 0; i < vertexCount_; ++i)
    vertexQueued_[vertexQueue_[static_cast<std::size_t>(i)]] = 0;
  for (int i = 0; i < clueCount_; ++i) clueQueued_[clueQueue_[static_cast<std::size_t>(i)]] = 0;
  vertexCount_ = clueCount_ = 0;
}

int Engine::PickCell() const {
  if (random_) {
    for (int i = std::max(scanFrom_, stride_ + 1); i < (rows_ + 1) * stride_; ++i) {
      if (Size(dom_[i]) > 1 && ColOf(i) >= 1 && ColOf(i) <= cols_) return i;
    }
    return -1;
  }
  // The open cell with the fewest states, nearest the latest branch: square rings
  // round it, out to the whole board; a cell with two states ends the search.
  const int lr = last_ < 0 ? 1 : RowOf(last_), lc = last_ < 0 ? 1 : ColOf(last_);
  const int reach = std::max(std::max(lr - 1, rows_ - lr), std::max(lc - 1, cols_ - lc));
  int best = -1, bestSize = 99;
  const Domain* const dom = dom_.data();
  // Whether the cell is open and better than the best so far; stops at two states.
  auto visit = [&](int i) {
    const int size = Size(dom[i]);
    if (size < 2 || size >= bestSize) return false;
    best = i;
    bestSize = size;
    return size == 2;
  };
  for (int d = 0; d <= reach; ++d) {
    for (int r = std::max(1, lr - d); r <= std::min(rows_, lr + d); ++r) {
      if (r == lr - d || r == lr + d) {
        // A whole row of the ring, where most cells are settled late in a search: eight
        // at a time are passed over when none of them is open (a state bit set with
        // another in one of the bytes; bit 7 stops the borrow between bytes).
        const int from = std::max(1, lc - d), to = std::min(cols_, lc + d);
        int c = from;
        for (; c + 8 <= to + 1; c += 8) {
          std::uint64_t block;
          std::memcpy(&block, dom + Index(r, c), sizeof block);
          const std::uint64_t less = (block | 0x8080808080808080ull) - 0x0101010101010101ull;
          if ((block & less & 0x7F7F7F7F7F7F7F7Full) == 0) continue;
          for (int k = 0; k < 8; ++k) {
            if (visit(Index(r, c + k))) return best;
          }
        }
        for (; c <= to; ++c) {
          if (visit(Index(r, c))) return best;
        }
      } else {
        if (lc - d >= 1 && visit(Index(r, lc - d))) return best;
        if (lc + d <= cols_ && visit(Index(r, lc + d))) return best;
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
  std::vector<Frame>& stack = stack_;
  stack.clear();
  const std::size_t base = trail_.size();
  scanFrom_ = 0;
  bool ok = Propagate();
  for (;;) {
    if (ok) {
      ++out.nodes;
      if ((limits.nodes && out.nodes > limits.nodes) ||
          ((out.nodes & 63) == 1 && limits.TimeIsUp())) {
        Undo(base);
        return out;
      }
      const int cell = PickCell();
      if (cell >= 0) {
        last_ = scanFrom_ = cell;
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
      scanFrom_ = f.cell;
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
  for (const Domain d : fixed) {
    if (Size(d) != 1) return false;
  }
  auto mark = [&](int cell) { return MarkOf(std::countr_zero(unsigned(fixed[cell]))); };
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= cols; ++c) {
      const int v = r * stride + c;
      if (!WhiteSectorsFit(mark(v), mark(v + 1), mark(v + stride), mark(v + stride + 1))) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace tmb::solver
