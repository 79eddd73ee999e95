// The author's commands of the tool: suggest, minimize and solve --explain.
#include "solver/Author.h"

#include <iostream>

#include "cli/Say.h"
#include "cli/Solve.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"

namespace tmb::cli {

// CommandUsage in cli/Commands.cpp cuts one command's help out of this text by its layout. A
// paragraph therefore opens with two blanks and the tool's name, its further lines keep at least
// five blanks, and a line indented less ends it.
const char* const kAuthorUsage =
    "  tembarilox-cli suggest FILE [--timeout SECONDS]\n"
    "      For a puzzle with several solutions, one change that rules out one of two of\n"
    "      them: \"clue R C N (WHY)\", number N on the black cell (R, C), or \"black R C N\n"
    "      (WHY)\", the white cell (R, C) made black with number N where no black cell\n"
    "      can do it. Following the suggestions one after another ends at a puzzle with\n"
    "      one solution. Exit 0 with a change; \"unique\" or \"none\" with exit 1.\n"
    "  tembarilox-cli minimize FILE [--out PATH] [--keep-difficulty] [--timeout SECONDS]\n"
    "      Take away, one at a time and checking after each, the clues that the puzzle\n"
    "      in FILE does without (their cells stay black), so that it keeps exactly one\n"
    "      solution and every clue left is needed; with --keep-difficulty, only those\n"
    "      whose removal keeps its grade. Prints the puzzle text, or writes it to PATH,\n"
    "      and \"removed N\" on standard error. Exit 0; \"multiple\" or \"none\" with\n"
    "      exit 1 for a puzzle without exactly one solution.\n"
    "  suggest and minimize give up after --timeout seconds (default 60) as those above.\n";

// The same in Japanese.
const char* const kAuthorUsageJa =
    "  tembarilox-cli suggest FILE [--timeout SECONDS]\n"
    "      解が複数ある問題について、そのうちの二つのうち一つをなくす変更を一つ:\n"
    "      \"clue R C N (WHY)\" は黒いマス (R, C) に数 N を、\"black R C N (WHY)\" は\n"
    "      どの黒いマスでもできないとき白いマス (R, C) を数 N の黒いマスにします。\n"
    "      提案に順に従えば解が一つの問題になります。終了コードは変更があれば 0、\n"
    "      \"unique\" か \"none\" なら 1 です。\n"
    "  tembarilox-cli minimize FILE [--out PATH] [--keep-difficulty] [--timeout SECONDS]\n"
    "      FILE の問題になくてもよいヒントを、一つずつ、取るたびに確かめながら\n"
    "      取り除き (そのマスは黒いまま)、解がちょうど一つのまま残ったヒントが\n"
    "      どれも必要なようにします。--keep-difficulty では、取っても難しさが\n"
    "      変わらないものだけを取ります。問題のテキストを表示するか PATH に\n"
    "      書き出し、標準エラー出力に \"removed N\" を書きます。終了コードは 0、\n"
    "      解がちょうど一つでない問題には \"multiple\" か \"none\" で 1 です。\n"
    "  suggest と minimize も上のものと同じく --timeout の秒数 (既定 60) で打ち切ります。\n";

namespace {

using SteadyClock = std::chrono::steady_clock;

// Prints "unknown", "multiple" or "none" for a puzzle that is not unique; the exit code.
int NotUnique(solver::Uniqueness uniqueness) {
  switch (uniqueness) {
    case solver::Uniqueness::Several:
      std::cout << "multiple\n";
      return 1;
    case solver::Uniqueness::None:
      std::cout << "none\n";
      return 1;
    // Unique gets here when solver::Minimize returned no puzzle although the check after it found
    // exactly one solution. Like Undecided, it is answered as time run out.
    case solver::Uniqueness::Unique:
    case solver::Uniqueness::Undecided:
      break;
  }
  return TimedOut();
}

int Suggest(const CommandLine& args, SteadyClock::time_point deadline) {
  Session session;
  if (!LoadPuzzleOnly(session, args.arguments[0])) return 2;
  // ToPuzzle keeps only the size, the black cells and their clues, so marks on the session's board
  // have no influence on the suggestion.
  const solver::Suggestion s = solver::Suggest(session.board().ToPuzzle(), {deadline, nullptr});
  switch (s.kind) {
    case solver::Suggestion::Kind::Clue:
    case solver::Suggestion::Kind::NewBlack:
      std::cout << (s.kind == solver::Suggestion::Kind::Clue ? "clue " : "black ") << s.row << ' '
                << s.col << ' ' << int(s.clue) << " (" << s.reason << ")\n";
      return 0;
    case solver::Suggestion::Kind::Unique:
      std::cout << "unique\n";
      return 1;
    case solver::Suggestion::Kind::None:
      std::cout << "none\n";
      return 1;
    case solver::Suggestion::Kind::Undecided:
      break;
  }
  return TimedOut();
}

int Minimize(const CommandLine& args, SteadyClock::time_point deadline) {
  Session session;
  if (!LoadPuzzleOnly(session, args.arguments[0])) return 2;
  const Puzzle puzzle = session.board().ToPuzzle();
  const solver::AuthorLimits limits{deadline, nullptr};
  // An empty result does not say why: the puzzle may have several solutions or none, or the time
  // may be up. CheckStatus is asked only in that case, under the same deadline, to tell these
  // apart.
  const std::optional<Puzzle> fewer =
      solver::Minimize(puzzle, args.Has("--keep-difficulty"), limits);
  if (!fewer) return NotUnique(solver::CheckStatus(puzzle, limits).uniqueness);
  // Counts the cells that differ between the two puzzles, which must have the same size. A clue
  // taken away turns its cell from 0..4 into 5, so {3, 255, 0} against {5, 255, 0} gives 1.
  int removed = 0;
  for (std::size_t k = 0; k < puzzle.cells.size(); ++k)
    removed += puzzle.cells[k] != fewer->cells[k];
  const std::string text = FormatPuzzleText(*fewer);
  if (const std::optional<std::string> out = args.Option("--out")) {
    try {
      WriteFileReplacing(*out, text);
    } catch (const AppError& e) {
      std::cerr << FileProblem(*out, e) << '\n';
      // With --out the count below is printed only after the file has been written.
      return 2;
    }
  } else {
    std::cout << text;
  }
  // Goes to standard error so that standard output holds nothing but the puzzle text and can be
  // redirected into a file.
  std::cerr << "removed " << removed << '\n';
  return 0;
}

}  // namespace

// The clash of options is refused before the file is read, and leaves as a UsageError that the
// caller has to catch.
int RunExplain(const CommandLine& args, SteadyClock::time_point deadline) {
  if (args.Has("--out")) {
    throw UsageError{
        Say("--explain and --out go separately", "--explain と --out は一緒には使えません")};
  }
  Session session;
  if (!LoadPuzzleOnly(session, args.arguments[0])) return 2;
  const Puzzle puzzle = session.board().ToPuzzle();
  const solver::AuthorStatus status = solver::CheckStatus(puzzle, {deadline, nullptr});
  if (status.uniqueness != solver::Uniqueness::Unique) {
    // Prints the verdict line, so it must run before the detail lines below; its exit code is kept
    // until they are out.
    const int code = NotUnique(status.uniqueness);
    for (const auto& [r, c] : status.differences) std::cout << "differ " << r << ' ' << c << '\n';
    // clueSetFound separates a search that found no set from one whose set is empty; only the
    // latter prints "clues none".
    if (status.uniqueness == solver::Uniqueness::None && status.clueSetFound) {
      for (const auto& [r, c] : status.clueSet) {
        // Without the cast the std::uint8_t clue would be printed as a character, not as a number.
        std::cout << "clue " << r << ' ' << c << ' ' << int(puzzle.At(r, c)) << '\n';
      }
      if (status.clueSet.empty()) std::cout << "clues none\n";
    }
    return code;
  }
  std::cout << "unique\n";
  // Level 0 has no named difficulty here and is never passed to DifficultyOfLevel.
  if (status.level == 0) {
    std::cout << "grade search\n";
  } else {
    std::cout << "grade " << status.level << ' ' << solver::DifficultyOfLevel(status.level).name
              << '\n';
  }
  if (status.hardest) {
    std::cout << "hardest " << solver::InfoOf(*status.hardest).name << ' ' << status.hardestRow
              << ' ' << status.hardestCol << '\n';
  }
  return 0;
}

bool IsAuthorCommand(const std::vector<std::string>& args) {
  return !args.empty() && (args[0] == "suggest" || args[0] == "minimize");
}

// Needs a non-empty args, which IsAuthorCommand has established. A bad option and a bad timeout
// both end up in error, so they share one way out.
int RunAuthorCommand(const std::vector<std::string>& args) {
  const bool suggest = args[0] == "suggest";
  // Both shapes demand exactly one argument, which is why Suggest and Minimize read arguments[0]
  // without looking at the count.
  const CommandShape shape{1, 1, {"--timeout"}, {}};
  const CommandShape withOut{1, 1, {"--timeout", "--out"}, {}, {"--keep-difficulty"}};
  CommandLine parsed;
  std::string error;
  try {
    parsed = ParseCommandLine(args, suggest ? shape : withOut);
  } catch (const UsageError& e) {
    error = e.message;
  }
  SteadyClock::time_point deadline;
  // Skipped after a parse error, so that the first problem is the one reported and an unfilled
  // command line is not read.
  if (error.empty()) ParseDeadline(parsed, deadline, error);
  if (!error.empty()) {
    return UsageFailure(args[0], error);
  }
  return parsed.command == "suggest" ? Suggest(parsed, deadline) : Minimize(parsed, deadline);
}

}  // namespace tmb::cli
