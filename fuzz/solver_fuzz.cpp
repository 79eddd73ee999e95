// The solver and the author's assistant on small fuzzed puzzles and boards: counting,
// the status, a hint, a suggestion and the minimized puzzle. Oracles: no crash; every
// solution keeps the rules; the status agrees with a full count; a hint's triangle is
// in every solution and a flagged mark in none; a suggested clue keeps one of the two
// solutions and rules the other out; a minimized puzzle keeps one solution (and, asked
// to, its grade) with only clues of the puzzle.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "play/MoveHistory.h"
#include "solver/Author.h"
#include "solver/Hint.h"
#include "solver/Solver.h"

namespace {

using namespace tmb;
using namespace tmb::solver;

// Searches that need more than this are given up; the oracles look only at answers.
constexpr auto kTime = std::chrono::seconds(2);
// All solutions are counted up to this many.
constexpr int kAll = 64;

std::string Shown(const Puzzle& puzzle) { return FormatPuzzleText(puzzle); }

// Cells lie row after row and r and c count from 1: with 3 columns, row 2 column 1 is entry 3.
// Nothing is checked here, so callers pass only cells on the board.
std::uint8_t MarkIn(const Puzzle& puzzle, const Solution& s, int r, int c) {
  return s[static_cast<std::size_t>((r - 1) * puzzle.cols + (c - 1))];
}

// The clue a black cell at r, c would carry under solution s, from 0 to 4. A triangle counts for
// two of its four sides: a FuchiRB adds to the cell below it and to the cell on its right.
// Neighbours off the board add nothing.
int TrianglesBeside(const Puzzle& puzzle, const Solution& s, int r, int c) {
  int n = 0;
  const auto faces = [&](int rr, int cc, std::uint8_t m1, std::uint8_t m2) {
    if (rr < 1 || cc < 1 || rr > puzzle.rows || cc > puzzle.cols) return;
    const std::uint8_t m = MarkIn(puzzle, s, rr, cc);
    if (m == m1 || m == m2) ++n;
  };
  faces(r - 1, c, FuchiRB, FuchiLB);
  faces(r + 1, c, FuchiLT, FuchiRT);
  faces(r, c - 1, FuchiRB, FuchiRT);
  faces(r, c + 1, FuchiLT, FuchiLB);
  return n;
}

// None and Unique hold only for a finished count, so the caller compares this only when counted is
// true.
Uniqueness CountedUniqueness(std::size_t found) {
  return found == 0 ? Uniqueness::None : found == 1 ? Uniqueness::Unique : Uniqueness::Several;
}

// all must come from solving this same puzzle. data is what the cells left of the input, two bytes
// to a move; an odd last byte is dropped.
void CheckHint(const Puzzle& puzzle, const SolveResult& all, bool counted, const std::uint8_t* data,
               std::size_t size) {
  // A game in progress: marks of the first solution and some others, through the rules.
  Board board;
  board.LoadPuzzle(puzzle);
  MoveHistory history;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    // The low and high parts of one byte place the move: 37 on 4 rows and 3 columns gives row 1 +
    // 37 % 4 = 2 and column 1 + 2 % 3 = 3.
    const int r = 1 + data[i] % puzzle.rows, c = 1 + (data[i] >> 4) % puzzle.cols;
    if (!puzzle.IsWhite(r, c)) continue;
    // A second byte below 128 picks one of six mark codes, often a wrong one; from 128 up it takes
    // the first solution's mark, so boards arise that are partly right. Without a solution, 200
    // falls back to code 200 % 6 = 2.
    std::uint8_t mark = static_cast<std::uint8_t>(data[i + 1] % 6);
    if (data[i + 1] >= 128 && !all.solutions.empty()) mark = MarkIn(puzzle, all.solutions[0], r, c);
    history.Apply(board, static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), ToMark(mark));
  }
  const Hint hint = FindHint(board, std::chrono::steady_clock::now() + kTime);
  // With a list that may be cut short, an empty one proves nothing and a mark missing from it may
  // still be in a solution. The hint is asked for before this, so a crash in it still shows.
  if (!counted || hint.kind == HintKind::Unknown) return;
  const std::string where = Shown(puzzle) + "hint at " + std::to_string(hint.row) + " " +
                            std::to_string(hint.col) + ": " + hint.reason;
  fuzz::Expect((hint.kind == HintKind::NoSolution) == all.solutions.empty(),
               "a hint says no solution exactly when there is none", where);
  if (hint.kind == HintKind::Move) {
    fuzz::Expect(IsTriangle(hint.mark), "a hint names a triangle", where);
    fuzz::Expect(MarkCode(board.At(hint.row, hint.col).mark) != hint.mark,
                 "a hint names a triangle the board lacks", where);
    // The list can't be empty here: the check above ties an empty one to NoSolution.
    for (const Solution& s : all.solutions) {
      fuzz::Expect(MarkIn(puzzle, s, hint.row, hint.col) == hint.mark,
                   "a hint's triangle is in every solution", where);
    }
  } else if (hint.kind == HintKind::Wrong) {
    const std::uint8_t mark = MarkCode(board.At(hint.row, hint.col).mark);
    for (const Solution& s : all.solutions) {
      const std::uint8_t there = MarkIn(puzzle, s, hint.row, hint.col);
      // A dot is wrong where the solution has a triangle, whichever it is; other marks are wrong
      // where the codes differ.
      fuzz::Expect(mark == Dot ? IsTriangle(there) : there != mark,
                   "a flagged mark is in no solution", where);
    }
  }
}

// Needs a status of Several holding two solutions, since entries 0 and 1 are read unchecked; the
// caller tests that first.
void CheckSuggestion(const Puzzle& puzzle, const AuthorStatus& status) {
  const Suggestion s = Suggest(puzzle, status, AuthorLimits::Within(kTime));
  const std::string where = Shown(puzzle) + s.reason;
  if (s.kind == Suggestion::Kind::Undecided) return;
  fuzz::Expect(s.kind == Suggestion::Kind::Clue || s.kind == Suggestion::Kind::NewBlack,
               "a puzzle with several solutions gets a change", where);
  const Puzzle changed = s.Apply(puzzle);
  if (s.kind == Suggestion::Kind::Clue) {
    fuzz::Expect(puzzle.At(s.row, s.col) == kNoClue, "a clue goes on a black cell without one",
                 where);
    const Solution& a = status.solutions[0];
    const Solution& b = status.solutions[1];
    // If the first solution has 2 triangles beside the cell and the second 3, clue must be 2 and
    // other 3. Equal counts could not tell the two apart.
    fuzz::Expect(s.clue == TrianglesBeside(puzzle, a, s.row, s.col) &&
                     s.other == TrianglesBeside(puzzle, b, s.row, s.col) && s.clue != s.other,
                 "a suggested clue counts the kept solution, other the one ruled out", where);
    fuzz::Expect(IsSolution(changed, a) && !IsSolution(changed, b),
                 "a suggested clue keeps one solution found and rules the other out", where);
  } else {
    fuzz::Expect(puzzle.IsWhite(s.row, s.col), "a new black cell was white", where);
    // The limit of 4 also refuses a black cell without a clue, which is coded 5.
    fuzz::Expect(s.clue <= 4, "a new black cell gets a number", where);
  }
  // One solution is enough to show that some remain. A search that ran out of time may come back
  // empty without proving there are none, so only a complete one is judged.
  SolveOptions one;
  one.limit = 1;
  one.deadline = std::chrono::steady_clock::now() + kTime;
  const SolveResult after = Solve(changed, one);
  if (after.complete) {
    fuzz::Expect(!after.solutions.empty(), "a suggestion leaves a solution", where);
  }
}

void CheckMinimized(const Puzzle& puzzle, const AuthorStatus& status, bool keepGrade) {
  // No puzzle back means there is nothing to compare, which is not a failure.
  const std::optional<Puzzle> fewer = Minimize(puzzle, keepGrade, AuthorLimits::Within(kTime));
  if (!fewer) return;
  const std::string where = Shown(puzzle) + "minimized:\n" + Shown(*fewer);
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      const std::uint8_t was = puzzle.At(r, c), now = fewer->At(r, c);
      // A 3 may stay 3 or become no clue, but not 2, and a white cell must stay white.
      fuzz::Expect(now == was || (!puzzle.IsWhite(r, c) && now == kNoClue),
                   "minimizing only takes clues away", where);
    }
  }
  // Solved and graded afresh, so the result doesn't rest on what Minimize found along the way.
  const AuthorStatus after = CheckStatus(*fewer, AuthorLimits::Within(kTime));
  if (after.uniqueness == Uniqueness::Undecided) return;
  fuzz::Expect(after.uniqueness == Uniqueness::Unique, "a minimized puzzle keeps one solution",
               where);
  if (keepGrade) {
    fuzz::Expect(after.level == status.level, "minimizing with the grade kept keeps the grade",
                 where);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Puzzle puzzle(1 + data[0] % 6, 1 + data[1] % 6);
  std::size_t at = 2;
  for (std::uint8_t& cell : puzzle.cells) {
    // Once the input runs out, 1 stands in and makes the cell white. Byte 12 gives a black cell
    // with clue 3, byte 20 one without a clue (20 / 4 = 5), byte 14 a white one.
    const std::uint8_t b = at < size ? data[at++] : 1;
    // About one cell in four black, its clue 0..4 or none.
    cell = b % 4 == 0 ? static_cast<std::uint8_t>((b >> 2) % 6) : kWhiteCell;
  }

  SolveOptions options;
  options.limit = kAll;
  options.deadline = std::chrono::steady_clock::now() + kTime;
  const SolveResult all = Solve(puzzle, options);
  for (const Solution& s : all.solutions) {
    fuzz::Expect(IsSolution(puzzle, s), "every solution found keeps the rules", Shown(puzzle));
  }
  // A list of 64 may have stopped at the limit, so only 63 or fewer count as all of them.
  const bool counted = all.complete && all.solutions.size() < static_cast<std::size_t>(kAll);

  const AuthorStatus status = CheckStatus(puzzle, AuthorLimits::Within(kTime));
  if (counted && status.uniqueness != Uniqueness::Undecided) {
    fuzz::Expect(status.uniqueness == CountedUniqueness(all.solutions.size()),
                 "the status agrees with the count", Shown(puzzle));
  }
  if (status.uniqueness == Uniqueness::Several) {
    // Comes before CheckSuggestion, which relies on both solutions being there.
    fuzz::Expect(status.solutions.size() >= 2 && !status.differences.empty() &&
                     IsSolution(puzzle, status.solutions[0]) &&
                     IsSolution(puzzle, status.solutions[1]),
                 "several solutions come with two that differ", Shown(puzzle));
    CheckSuggestion(puzzle, status);
  }
  if (status.uniqueness == Uniqueness::Unique) {
    CheckMinimized(puzzle, status, false);
    CheckMinimized(puzzle, status, true);
  }
  // at never passes size, so the length can't wrap. An input used up by the cells leaves no moves,
  // and the hint is asked on the bare puzzle.
  CheckHint(puzzle, all, counted, data + at, size - at);
  return 0;
}
