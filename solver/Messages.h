#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/Hint.h"
#include "solver/Solver.h"

namespace tmb::solver {

// What the solver's answers say, as identifiers with the numbers each carries: the
// command-line tool prints them in its words, the window in its own language.
enum class MessageId {
  Unique,            // the puzzle has exactly one solution
  Several,           // it has several (the cells where two differ can be shown)
  NoSolution,        // it has none
  NoSolutionClues,   // none, and a few clues already allow none: their number
  NoSolutionLayout,  // none, by the black cells alone, whatever their numbers
  Undecided,         // the time ran out, or the work was cancelled, first
  SeveralToPlay,     // a hint or the solution, for a puzzle with several solutions
  NoSolutionToPlay,  // a hint or the solution, for a puzzle without one
  WrongMark,         // row, col: a mark that no solution shares there
  Move,              // row, col, mark, technique, hardest (-1: none): a missing triangle
  NothingToHint,     // no wrong mark and no missing triangle
};

struct Message {
  MessageId id = MessageId::Undecided;
  std::vector<int> numbers;  // as listed with the identifier
  std::string reason;        // WrongMark, Move: why, in English words (Hint::reason)
};

// What the solutions were counted for: to prove the puzzle, or to help a game,
// which needs exactly one.
enum class Purpose { Check, Play };

// The solver's verdict on a puzzle: its count of solutions and, for a puzzle without
// one, the number of clues found that already allow none (none when not looked for
// or not found in time; 0 when the black cells alone allow none).
struct SolveVerdict {
  Count count = Count::Unknown;
  std::optional<int> clueSet;
};

Message MessageOf(const SolveVerdict& verdict, Purpose purpose);
// The message of a hint; a hint for a puzzle without a solution says so as for Play.
Message MessageOf(const Hint& hint);

}  // namespace tmb::solver
