#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace tmb::solver {

// What a cell may still become, one bit per state. States 0..4 are the mark codes of
// a white cell (nothing, or one of the four triangles); state 5 is a black cell.
using Domain = std::uint8_t;
constexpr int kBlackState = 5;
constexpr Domain kEmptyBit = 1;
constexpr Domain kTriangleBits = 0x1E;
constexpr Domain kWhiteBits = 0x1F;
constexpr Domain kBlackBit = 1 << kBlackState;

// A deterministic random stream whose numbers are the same on every platform (the
// standard library's distributions are not), so that a seed always gives the same
// puzzle.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number in 0..n-1 (n > 0).
  std::uint32_t Below(std::uint32_t n) {
    return static_cast<std::uint32_t>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  std::uint64_t state_;
};

// How a search ended.
struct SearchOutcome {
  int found = 0;          // solutions reported
  bool complete = false;  // every branch was examined, or the limit of solutions was reached
  std::uint64_t nodes = 0;
};

struct SearchLimits {
  int solutions = 2;
  std::uint64_t nodes = 0;  // 0: no limit
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  // Set from another thread to stop the search as if its time had run out.
  const std::atomic<bool>* cancel = nullptr;

  bool TimeIsUp() const {
    return std::chrono::steady_clock::now() > deadline ||
           (cancel && cancel->load(std::memory_order_relaxed));
  }
};

// The constraint engine behind solving and generating. Every cell of the board and
// of its border ring has a domain; border cells are black. Two kinds of constraint:
//
// - Grid points. Around each point where four cells meet, the white area shows eight
//   wedges of 45 degrees, two from each cell. In a solution every run of white
//   wedges round a point is 2 long (a right-angled corner), 4 long (a straight side
//   passing through) or all 8 (the inside). That is exactly the rule that every piece
//   of the white area is a rectangle: a piece whose corners all turn by 90 degrees
//   towards it closes after four of them, and a run of 1, 3, 5, 6 or 7 wedges would
//   be a corner of 45, 135, 225, 270 or 315 degrees. Each cell's state decides its
//   two wedges, so the constraint is kept exactly (every state left has a support
//   in the other three cells) by one lookup in a table over the wedge pairs the
//   four cells can still show. The table is made from the board's own rule
//   (WhiteSectorsFit), which the final check uses too.
// - Clues. A numbered black cell has exactly that many triangles among its four side
//   neighbours.
//
// The placement rules' table of neighbours needs no constraint of its own here:
// every pair of marks it refuses already breaks a grid-point constraint.
//
// Search branches on one state of one cell (that state, then the others), picking
// the cell with the fewest states left nearest the latest branch, so that a wrong
// guess is found out near where it was made; changes are undone from a trail.
//
// An engine may cover only part of a board: its border ring then stands for the
// cells just beyond, frozen with what they may hold (Freeze). The human-style solver
// (Reasoner) runs on the same domains, and tries marks with propagation confined to
// the cells round them (Confine).
class Engine {
 public:
  // Interior cells start with the given domain; the border ring is black.
  Engine(int rows, int cols, Domain interior = kWhiteBits);
  // Makes the engine what the constructor would, for a board of rows x cols, keeping
  // the memory it holds: the generator asks thousands of small windows in turn.
  void Reset(int rows, int cols, Domain interior = kWhiteBits);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  int Index(int row, int col) const { return row * stride_ + col; }
  int RowOf(int index) const { return index / stride_; }
  int ColOf(int index) const { return index % stride_; }

  Domain domain(int index) const { return dom_[index]; }
  // Before search: narrows the cell's domain (never widens it).
  void Restrict(int row, int col, Domain allowed);
  // Before search, for a cell of the border ring: gives it the domain, which nothing
  // narrows afterwards. An engine over part of a board thus leaves the cells just
  // beyond the part open: what it proves holds whatever they hold.
  void Freeze(int row, int col, Domain domain);
  // Before search: makes the cell black with clue 0..4, or 5 for none.
  void SetBlack(int row, int col, std::uint8_t clue);
  // Before search, for a black cell: the numbers of triangles allowed beside it, bit
  // n for n triangles (a clue n allows only n).
  void AllowCounts(int row, int col, std::uint8_t counts);
  // Search branches first near this cell.
  void StartNear(int row, int col);

  // Brings every queued constraint to a fixed point; false on a contradiction.
  bool Propagate();
  // Queues every constraint (after Restrict and SetBlack, before Propagate).
  void QueueAll();
  // Propagate, telling observe about every revision that narrowed something: a clue
  // (the black cell) or a grid point (the cell at its upper left), and the trail
  // entries it added from the given position on.
  struct Revision {
    bool clue = false;
    int source = 0;
    std::size_t from = 0;
  };
  bool Propagate(const std::function<void(const Revision&)>& observe);
  // While confined, only the cells within radius of the centre (in both directions)
  // are narrowed; what the constraints would take from the others is left alone. A
  // contradiction found so is still one. Frozen cells stay as they are.
  void Confine(int centre, int radius);
  void Unconfine() { floor_ = 1; }
  // The grid point's rule on the domains of its four cells (upper left, upper right,
  // lower left, lower right): narrows them to the states that take part in a fitting
  // combination; false when there is none.
  static bool FitGridPoint(Domain (&cells)[4]);
  // Queues the constraints that touch the cell: the grid points at its corners and
  // the clues beside it.
  void QueueAround(int row, int col);
  // The same for the cell of the index (Index).
  void QueueAround(int index);

  // Branching order. Random makes the generator's layouts: cells row by row, states
  // drawn with the given weights (one per state).
  void UseRandomOrder(Random* random, const std::uint32_t* weights);

  // Depth-first search for up to limits.solutions solutions, each reported to
  // onSolution with the fixed domains. It starts by propagating what is queued
  // (QueueAll, or QueueAround where only part of the board is open). Leaves the
  // domains as they were on entry.
  SearchOutcome Search(const SearchLimits& limits,
                       const std::function<void(const std::vector<Domain>&)>& onSolution);

  // Trail marks for callers that try and undo assumptions themselves.
  std::size_t Mark() const { return trail_.size(); }
  // The trail: per narrowing, the cell and its domain before.
  const std::vector<std::pair<int, Domain>>& trail() const { return trail_; }
  // The allowed counts of triangles beside a black cell (AllowCounts), 0 for none.
  std::uint8_t counts(int index) const { return counts_[index]; }
  void Undo(std::size_t mark);
  // Narrows a cell during search (trailed) and queues its constraints; false when
  // nothing is left.
  bool Narrow(int index, Domain to);

 private:
  bool NarrowHere(int index, Domain to);
  bool ReviseVertex(int v);
  bool ReviseClue(int cell);
  // Whether the cell may be narrowed now (not frozen, inside the confinement).
  bool Open(int index) const { return stamp_[index] >= floor_; }
  // Queues the constraints round the cell that `what` names: bit k the grid point
  // where the cell is at place k (0 upper-left .. 3 lower-right of the point), kClues
  // the clues beside it.
  static constexpr unsigned kClues = 16, kEverything = 31;
  void Touch(int cell, unsigned what);
  // Empties the queues after a contradiction.
  void ClearQueues();
  int PickCell() const;
  Domain PickState(int cell);

  int rows_ = 0, cols_ = 0, stride_ = 2;
  std::vector<Domain> dom_;
  // Per black cell, the numbers of triangles beside it that are allowed, bit n for
  // n triangles; 0 where nothing is counted.
  std::vector<std::uint8_t> counts_;
  std::vector<std::pair<int, Domain>> trail_;
  // The constraints waiting to be revised, last in first out: each is in its queue at
  // most once, so the queues hold a place for every cell and need no growing.
  std::vector<int> vertexQueue_, clueQueue_;
  int vertexCount_ = 0, clueCount_ = 0;
  std::vector<std::uint8_t> vertexQueued_, clueQueued_;
  // The constraint being revised while nobody watches the revisions: what it narrows
  // does not queue it again, as it already holds (each revision keeps exactly the
  // states that take part in a fitting combination, which stay so). With an observer
  // the revisions keep their order of old, which the techniques' records follow.
  int revising_ = -1;
  // While nobody watches: a revision that narrows a cell queues only the constraints
  // whose view of it changed. Each constraint not queued holds for what it sees (it
  // was revised since, or everything was queued at the start), so revising it again
  // would change nothing. With an observer everything is queued as of old, which
  // keeps the order of the revisions the techniques' records follow.
  bool quiet_ = false;
  int revisingClue_ = -1;
  // Per cell, 0 when frozen; confinement gives the cells inside a stamp of its own and
  // raises the floor to it.
  std::vector<std::uint32_t> stamp_;
  std::uint32_t floor_ = 1, nextStamp_ = 1;
  // The search's open branches, kept between searches for their memory.
  struct Frame {
    std::size_t mark;
    int cell;
    Domain state;  // the state of the first branch; 0 once the second branch runs
  };
  std::vector<Frame> stack_;
  int last_ = -1;     // the cell of the latest branch
  int scanFrom_ = 0;  // in random order: every cell before this one is fixed
  Random* random_ = nullptr;
  const std::uint32_t* weights_ = nullptr;
};

// Whether the fixed states (one per cell, row-major with the border ring, as the
// engine holds them) meet every grid-point constraint: the white area falls into
// rectangles.
bool WhiteAreaIsRectangles(int rows, int cols, const std::vector<Domain>& fixed);

}  // namespace tmb::solver
