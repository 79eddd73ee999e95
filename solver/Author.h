#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/Solver.h"
#include "solver/Techniques.h"

namespace tmb::solver {

// The author's assistant: where a puzzle being edited stands, what to add when it has
// several solutions and which clues it could do without. Every call is bounded by a
// deadline and gives up at once when cancel is set from another thread, so a host can
// run it again after every clue change and drop the answer that came too late.

// Cells as (row, col), row by row.
using CellList = std::vector<std::pair<int, int>>;

struct AuthorLimits {
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  const std::atomic<bool>* cancel = nullptr;

  // Limits that end after the time from now, with the same cancel.
  static AuthorLimits Within(std::chrono::steady_clock::duration time,
                             const std::atomic<bool>* cancel = nullptr);
  bool TimeIsUp() const;
};

enum class Uniqueness { None, Unique, Several, Undecided };

struct AuthorStatus {
  Uniqueness uniqueness = Uniqueness::Undecided;

  // Several: two solutions and the cells where they differ.
  std::vector<Solution> solutions;
  CellList differences;

  // None: numbered clues that already allow no solution by themselves (empty when the
  // black cells alone allow none); clueSetFound false when the search for them ran
  // out of time (the list is then empty).
  CellList clueSet;
  bool clueSetFound = false;

  // Unique: the grade. level 0 when the techniques do not finish the puzzle (it needs
  // search); otherwise the level of the hardest technique needed, with its difficulty,
  // that technique and the first cell where it was needed (where its first deduction
  // looked: the clue, the grid point's upper-left cell or the cell tried).
  int level = 0;
  std::optional<Difficulty> difficulty;
  std::optional<Technique> hardest;
  int hardestRow = 0;
  int hardestCol = 0;
  std::array<std::uint32_t, kTechniqueCount> deductions{};
};

// The status of the puzzle: its uniqueness and what goes with it (see AuthorStatus).
// The techniques run first: when they finish, the puzzle is unique and graded with no
// search at all; otherwise a search counts up to two solutions.
AuthorStatus CheckStatus(const Puzzle& puzzle, const AuthorLimits& limits);

// The cells where two solutions of the puzzle differ.
CellList DifferingCells(const Puzzle& puzzle, const Solution& a, const Solution& b);

// For a puzzle without a solution: numbered clues that still allow none when every
// other clue is taken away (its cell stays black). Clues go in blocks, then one by one,
// while the rest still allow none; a clue whose removal needs a long proof stays, so
// the set is small, and each of its clues is needed unless such a proof came up.
// Nothing when the limits end first.
std::optional<CellList> SmallClueSet(Puzzle puzzle, const AuthorLimits& limits);

// One change that removes an ambiguity.
struct Suggestion {
  enum class Kind {
    Unique,     // nothing to add: the puzzle has one solution
    None,       // the puzzle has no solution
    Undecided,  // the limits ended first
    Clue,       // put clue on the black cell at (row, col), which has no number
    NewBlack,   // make the white cell at (row, col) black, with the clue
  };
  Kind kind = Kind::Undecided;
  int row = 0;
  int col = 0;
  std::uint8_t clue = 0;
  // Clue: the number of triangles beside the cell in the other solution found. NewBlack:
  // how many cells the two solutions found differ in.
  int other = 0;
  // Why, in a few English words: "the solutions have 2 and 1 triangles beside it".
  std::string reason;

  // The puzzle with the change made.
  Puzzle Apply(Puzzle puzzle) const;
};

// For a puzzle with several solutions, a change that keeps one of the two solutions
// found and rules the other out: a number on a black cell without one, from the first
// solution, where the two have different counts beside it (the first such cell row by
// row); where no black cell can, a cell where the two differ (or, failing that, a white
// cell beside one) made black with its count in a solution of the puzzle so changed.
// Each change leaves the puzzle with at least one solution and with fewer white cells
// or fewer black cells without number, so following the suggestions ends at a unique
// puzzle.
Suggestion Suggest(const Puzzle& puzzle, const AuthorLimits& limits);
// The same from a status already found (its uniqueness and solutions).
Suggestion Suggest(const Puzzle& puzzle, const AuthorStatus& status, const AuthorLimits& limits);

// For a unique puzzle: the clues that can each be taken away (the cell stays black)
// with the puzzle staying unique and, with keepGrade, at the same grade (its level, or
// still needing search). Nothing when the limits end first or the puzzle is not unique.
std::optional<CellList> SpareClues(const Puzzle& puzzle, bool keepGrade,
                                   const AuthorLimits& limits);

// Takes away spare clues one at a time, checking after each, so that the result is
// unique (at the same grade with keepGrade); a clue whose removal would break that stays.
// Without keepGrade every clue left is needed: taking any one away leaves several
// solutions. Nothing when the limits end first or the puzzle is not unique.
std::optional<Puzzle> Minimize(const Puzzle& puzzle, bool keepGrade, const AuthorLimits& limits);

}  // namespace tmb::solver
