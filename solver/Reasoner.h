#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/Puzzle.h"
#include "solver/Engine.h"
#include "solver/Techniques.h"

namespace tmb::solver {

// One deduction of the human-style solver and where it looked.
//
// - ClueCount: first is the clue's cell.
// - GridPoint: first is the cell at the upper left of the grid point.
// - Pair: first and second are the two grid points (as above) or clues (their cells);
//   firstIsClue and secondIsClue tell which.
// - SmallArea, WhatIf: first is the cell tried, state the mark ruled out there.
//
// What it changed are the engine's trail entries from `from` to `to`.
struct Deduction {
  Technique technique = Technique::ClueCount;
  int first = -1;
  int second = -1;
  bool firstIsClue = false;
  bool secondIsClue = false;
  int state = 0;
  std::size_t from = 0;
  std::size_t to = 0;
};

// How a run ended: every interior cell settled; nothing more applies; the clues
// cannot all be kept; the observer or the deadline stopped it.
enum class Progress { Solved, Stuck, Contradiction, Stopped };

// The human-style solver on an engine's domains (interior cells, the border ring
// frozen or black). Deductions only narrow domains, so they never need undoing.
class Reasoner {
 public:
  struct Observer {
    // Sees every deduction as it is made.
    std::function<void(const Deduction&)> onDeduction;
    // Called when the level-1 techniques have run to their end, first from the start
    // and then after each harder deduction; the run stops when it returns false.
    std::function<bool()> onStage;
  };

  // On an engine whose constraints are queued (QueueAll) and not yet propagated.
  explicit Reasoner(Engine& engine);

  // Runs stop, as Stopped, once this time has passed.
  // Gives up when the deadline passes, or at once when cancel is set from another
  // thread.
  void SetDeadline(std::chrono::steady_clock::time_point deadline,
                   const std::atomic<bool>* cancel = nullptr) {
    deadline_ = deadline;
    cancel_ = cancel;
  }
  bool late() const { return late_; }

  // Applies the techniques up to maxLevel, easiest first: after each deduction above
  // level 1, the level-1 techniques run to their end and the search for the next
  // deduction starts again at level 2. Ends when every interior cell is settled, when
  // nothing applies, or on a contradiction (the clues cannot all be kept).
  Progress Run(int maxLevel, const Observer& observer = {});

  // Deductions made so far, per technique: the number of times one narrowed a cell.
  const std::array<std::uint32_t, kTechniqueCount>& deductions() const { return deductions_; }
  // The hardest level used so far; 0 when nothing was deduced.
  int level() const;
  // Interior cells with more than one state left.
  int open() const { return open_; }

 private:
  struct Constraint {
    bool clue = false;
    int anchor = 0;
    int cells[4] = {};
  };
  Constraint VertexAt(int v) const;
  Constraint ClueAt(int b) const;
  bool IsVertex(int v) const;
  bool Fit(const Constraint& c, Domain (&d)[4]) const;

  bool Basic(const Observer& observer);
  void Absorb();
  void Dirty(int cell);
  // Each returns 1 after a deduction (and its level-1 consequences), 0 when nothing
  // applies, -1 on a contradiction.
  int PairStep(const Observer& observer);
  int RevisePair(const Constraint& a, const Constraint& b, const Observer& observer);
  int ProbeStep(int which, const Observer& observer);
  int Probe(int which, int cell, const Observer& observer);
  void Record(Deduction d, const Observer& observer);

  Engine& e_;
  int rows_, cols_, stride_;
  std::size_t seen_ = 0;
  int open_ = 0;
  std::vector<std::uint8_t> settled_;
  std::array<std::uint32_t, kTechniqueCount> deductions_{};
  // Grid points (2 v) and clues (2 b + 1) whose pairs may have something new.
  std::vector<int> pairQueue_;
  std::vector<std::uint8_t> pairQueued_;
  // Per probing technique, the blocks of cells whose surroundings changed since they
  // were tried.
  std::array<std::vector<int>, 2> probeQueue_;
  std::array<std::vector<std::uint8_t>, 2> probeQueued_;
  int blockCols_ = 0;
  int maxLevel_ = kTopLevel;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
  bool late_ = false;
  const std::atomic<bool>* cancel_ = nullptr;
  bool Late();
};

// How hard a puzzle is for the techniques.
struct GradeResult {
  bool solved = false;         // the techniques settle every cell: the one solution
  bool contradiction = false;  // they show that the puzzle has no solution
  bool late = false;           // the deadline passed first
  int level = 0;               // the hardest level used
  std::array<std::uint32_t, kTechniqueCount> deductions{};
};

// The puzzle's black cells, their clues included (a black cell without one as such),
// on an engine of the puzzle's size.
void PlaceClues(Engine& engine, const Puzzle& puzzle);

// Solves the puzzle from the empty board with the techniques up to maxLevel alone.
GradeResult Grade(
    const Puzzle& puzzle, int maxLevel = kTopLevel,
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

}  // namespace tmb::solver
