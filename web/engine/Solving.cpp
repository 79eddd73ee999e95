/*
 * Answers the page's solver requests. Each call turns its input into a puzzle or options, fixes a
 * deadline where it takes a timeout, runs the solver and writes the result as JSON. Enum results
 * become words through name tables indexed by the enum's value. Checking, grading and the author's
 * status all end in a verdict that MessageOf turns into the sentence shown, so the three speak
 * alike. Nothing is kept between calls.
 */
#include "web/engine/Solving.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "solver/Author.h"
#include "solver/Generator.h"
#include "solver/Reasoner.h"
#include "solver/Solver.h"
#include "web/engine/Json.h"
#include "web/engine/Puzzles.h"

namespace tmb::web {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Zero or a negative timeout means no time limit. The result is a point in time rather than a
// span, so steps that are given the same deadline share one allowance.
SteadyClock::time_point Deadline(int timeoutMs) {
  return timeoutMs > 0 ? SteadyClock::now() + std::chrono::milliseconds(timeoutMs)
                       : SteadyClock::time_point::max();
}

// The names here and in the tables below stand in the order of the solver's enum values, which
// index them. A value added or moved there needs the same change here; one past the end makes at()
// throw, while one merely out of order would give a wrong name.
constexpr std::array kSolverMessageNames = {
    "Unique",           "Several",   "NoSolution",    "NoSolutionClues",
    "NoSolutionLayout", "Undecided", "SeveralToPlay", "NoSolutionToPlay",
    "WrongMark",        "Move",      "NothingToHint"};
constexpr std::array kCountNames = {"none", "unique", "multiple", "unknown"};
constexpr std::array kUniquenessNames = {"none", "unique", "several", "undecided"};
constexpr std::array kHintKindNames = {"wrong", "move", "none", "noSolution", "unknown"};

// A missing technique is written as JSON null, so the page can tell it from a name.
std::string TechniqueJson(const std::optional<solver::Technique>& technique) {
  return technique ? Quote(solver::InfoOf(*technique).name) : Null();
}

std::string DifficultyJson(const std::optional<solver::Difficulty>& difficulty) {
  return difficulty ? Quote(solver::InfoOf(*difficulty).name) : Null();
}

// Each cell becomes a pair of row and column, so row 2, column 3 is written as [2,3].
std::string CellsJson(const solver::CellList& cells) {
  std::vector<std::string> pairs;
  pairs.reserve(cells.size());
  for (const auto& [r, c] : cells) pairs.push_back("[" + Number(r) + "," + Number(c) + "]");
  return Array(pairs);
}

// Lists the techniques in table order, those with a count of zero included. The count is found by
// the technique's enum value, not by its place in the table, so the two orders may differ.
std::string Deductions(const std::array<std::uint32_t, solver::kTechniqueCount>& counts) {
  std::vector<std::string> list;
  list.reserve(solver::kTechniques.size());
  for (const solver::TechniqueInfo& t : solver::kTechniques) {
    list.push_back(Object({{"technique", Quote(t.name)},
                           {"count", Number(counts[static_cast<std::size_t>(t.technique)])}}));
  }
  return Array(list);
}

solver::Count CountSolutions(const Puzzle& puzzle, SteadyClock::time_point deadline) {
  solver::SolveOptions options;
  // Two solutions already show that a puzzle is not unique, so the search needs to find no more.
  options.limit = 2;
  options.deadline = deadline;
  return solver::Solve(puzzle, options).count();
}

}  // namespace

std::string SolverMessageJson(const solver::Message& message) {
  return Object({{"id", Quote(kSolverMessageNames.at(static_cast<std::size_t>(message.id)))},
                 {"numbers", Numbers(message.numbers)},
                 {"reason", Quote(message.reason)}});
}

std::string HintMembers(const solver::Hint& hint) {
  // Joined by hand because Object would add the braces; each member after the first brings its own
  // leading comma.
  return "\"kind\":" + Quote(kHintKindNames.at(static_cast<std::size_t>(hint.kind))) +
         ",\"row\":" + Number(hint.row) + ",\"col\":" + Number(hint.col) +
         ",\"mark\":" + Number(hint.mark) + ",\"technique\":" + TechniqueJson(hint.technique) +
         ",\"hardest\":" + TechniqueJson(hint.hardest) + ",\"reason\":" + Quote(hint.reason) +
         ",\"several\":" + Bool(hint.several);
}

std::string SolveText(const std::string& text, int limit, int timeoutMs) {
  const Puzzle puzzle = PuzzleOfText(text);
  solver::SolveOptions options;
  // The solver is asked for at least one solution, even when the page passes 0 or a negative
  // limit.
  options.limit = std::max(limit, 1);
  options.deadline = Deadline(timeoutMs);
  const solver::SolveResult result = solver::Solve(puzzle, options);
  std::vector<std::string> solutions;
  for (const solver::Solution& s : result.solutions) solutions.push_back(Numbers(s));
  const solver::Count count = result.count();
  // The second part of the verdict, the size of a clue set, stays empty because this call looks
  // for none.
  return Object(
      {{"count", Quote(kCountNames.at(static_cast<std::size_t>(count)))},
       {"solutions", Array(solutions)},
       {"message", SolverMessageJson(solver::MessageOf({count, {}}, solver::Purpose::Check))}});
}

std::string GradeText(const std::string& text, int timeoutMs) {
  const Puzzle puzzle = PuzzleOfText(text);
  // Grading and the count that may follow share this deadline, so together they keep to timeoutMs.
  const SteadyClock::time_point deadline = Deadline(timeoutMs);
  // A board without a white cell has nothing to deduce: it skips the solver and is answered as
  // trivial and unique, with level 0 and no difficulty.
  const bool anyWhite =
      std::find(puzzle.cells.begin(), puzzle.cells.end(), kWhiteCell) != puzzle.cells.end();
  // As the command-line tool grades: the techniques alone, and where they stop short,
  // a count of the solutions says whether the puzzle needs search or is not unique.
  const solver::GradeResult grade =
      anyWhite ? solver::Grade(puzzle, solver::kTopLevel, deadline) : solver::GradeResult{};
  // The order of the tests matters. A late grade is answered as unknown before its other flags are
  // looked at, and solutions are counted only when the techniques stopped in time with neither a
  // contradiction nor a solution. If that count then finds exactly one, the answer is "unique"
  // with search true, level 0 and a null difficulty.
  const solver::Count count = !anyWhite             ? solver::Count::Unique
                              : grade.late          ? solver::Count::Unknown
                              : grade.contradiction ? solver::Count::None
                              : grade.solved        ? solver::Count::Unique
                                                    : CountSolutions(puzzle, deadline);
  const bool graded = anyWhite && grade.solved;
  return Object(
      {{"trivial", Bool(!anyWhite)},
       {"count", Quote(kCountNames.at(static_cast<std::size_t>(count)))},
       {"level", Number(graded ? grade.level : 0)},
       {"search", Bool(anyWhite && count == solver::Count::Unique && !grade.solved)},
       {"difficulty",
        graded ? Quote(solver::DifficultyOfLevel(grade.level).name) : std::string(Null())},
       {"deductions", Deductions(grade.deductions)},
       {"message", SolverMessageJson(solver::MessageOf({count, {}}, solver::Purpose::Check))}});
}

std::string GenerateJson(int rows, int cols, unsigned seedHigh, unsigned seedLow,
                         const std::string& difficulty, const std::string& symmetry,
                         int timeoutMs) {
  if (rows < 1 || rows > kMaxSize || cols < 1 || cols > kMaxSize) {
    throw AppError(
        Message(MessageId::BoardSize, {std::to_string(rows) + " × " + std::to_string(cols)}));
  }
  solver::GenerateOptions options;
  options.rows = rows;
  options.cols = cols;
  // The high half is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
  // undefined. High 1 and low 2 give 4294967298.
  options.seed = (std::uint64_t{seedHigh} << 32) | seedLow;
  options.deadline = Deadline(timeoutMs);
  // An empty name or "any" leaves the difficulty unset; another name has to be one the solver
  // knows, or the call raises RangeError.
  if (!difficulty.empty() && difficulty != "any") {
    options.difficulty = solver::DifficultyNamed(difficulty);
    if (!options.difficulty) throw RangeError();
  }
  const std::optional<solver::Symmetry> named =
      solver::SymmetryNamed(symmetry.empty() ? "none" : symmetry);
  if (!named) throw RangeError();
  options.symmetry = *named;
  const solver::GenerateResult made = solver::Generate(options);
  // The puzzle and solution are written whether or not the run finished, but the text only for a
  // finished one, so a reader has to look at finished first.
  return Object({{"finished", Bool(made.finished)},
                 {"exhausted", Bool(made.exhausted)},
                 {"text", made.finished ? Quote(FormatPuzzleText(made.puzzle)) : Quote("")},
                 {"puzzle", PuzzleJson(made.puzzle)},
                 {"solution", Numbers(made.solution)}});
}

std::string AuthorStatusText(const std::string& text, int timeoutMs) {
  const Puzzle puzzle = PuzzleOfText(text);
  const solver::AuthorStatus s = solver::CheckStatus(puzzle, {Deadline(timeoutMs), nullptr});
  // The same words as the window's check: the count, and for none the clue set's size.
  solver::SolveVerdict verdict;
  // Translates the author's result into the solver's count, so that MessageOf can be used for
  // both. With no solution and a clue set of 3 cells found, the verdict is None with 3; without a
  // found set the size stays empty rather than 0.
  switch (s.uniqueness) {
    case solver::Uniqueness::None:
      verdict = {solver::Count::None, s.clueSetFound
                                          ? std::optional<int>(static_cast<int>(s.clueSet.size()))
                                          : std::nullopt};
      break;
    case solver::Uniqueness::Unique:
      verdict = {solver::Count::Unique, {}};
      break;
    case solver::Uniqueness::Several:
      verdict = {solver::Count::Multiple, {}};
      break;
    case solver::Uniqueness::Undecided:
      verdict = {solver::Count::Unknown, {}};
      break;
  }
  return Object(
      {{"uniqueness", Quote(kUniquenessNames.at(static_cast<std::size_t>(s.uniqueness)))},
       {"differences", CellsJson(s.differences)},
       {"clueSet", CellsJson(s.clueSet)},
       {"clueSetFound", Bool(s.clueSetFound)},
       {"level", Number(s.level)},
       {"difficulty", DifficultyJson(s.difficulty)},
       {"hardest", TechniqueJson(s.hardest)},
       {"hardestRow", Number(s.hardestRow)},
       {"hardestCol", Number(s.hardestCol)},
       {"message", SolverMessageJson(solver::MessageOf(verdict, solver::Purpose::Check))}});
}

std::string SuggestText(const std::string& text, int timeoutMs) {
  // In the order of the suggestion's kind values, which index it.
  static constexpr std::array kKinds = {"unique", "none", "undecided", "clue", "newBlack"};
  const solver::Suggestion s =
      solver::Suggest(PuzzleOfText(text), solver::AuthorLimits{Deadline(timeoutMs), nullptr});
  return Object({{"kind", Quote(kKinds.at(static_cast<std::size_t>(s.kind)))},
                 {"row", Number(s.row)},
                 {"col", Number(s.col)},
                 {"clue", Number(s.clue)},
                 {"other", Number(s.other)},
                 {"reason", Quote(s.reason)}});
}

// Walks the same table as Deductions, so the page can match a grade's counts to these entries by
// name.
std::string TechniquesJson() {
  std::vector<std::string> list;
  list.reserve(solver::kTechniques.size());
  for (const solver::TechniqueInfo& t : solver::kTechniques) {
    list.push_back(Object({{"name", Quote(t.name)},
                           {"level", Number(t.level)},
                           {"japanese", Quote(t.japanese)},
                           {"sentence", Quote(t.sentence)}}));
  }
  return Array(list);
}

}  // namespace tmb::web
