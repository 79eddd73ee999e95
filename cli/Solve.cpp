#include "cli/Solve.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "cli/Commands.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "play/Session.h"
#include "solver/Generator.h"
#include "solver/Hint.h"
#include "solver/Solver.h"

namespace tmb::cli {

const char* const kSolverUsage =
    "  tembarilox-cli solve FILE [--out PATH] [--timeout SECONDS]\n"
    "      Count the solutions of the puzzle in FILE (moves of a saved game are not\n"
    "      looked at). Prints \"unique\", \"multiple\" or \"none\"; exit 0, 1, 1.\n"
    "      --out writes the solution (the first found when there are several) as a\n"
    "      saved game: the grid and moves placing its triangles, at 0 seconds.\n"
    "  tembarilox-cli hint FILE [--timeout SECONDS]\n"
    "      For the game in FILE (its moves replayed): \"wrong R C\" for the first mark,\n"
    "      row by row, that no solution shares; else \"move R C M\", a triangle that\n"
    "      every solution has and the board lacks; else \"none\". Exit 0 with a hint,\n"
    "      1 for none.\n"
    "  tembarilox-cli generate --size ROWSxCOLS [--seed N] [--out PATH] [--timeout SECONDS]\n"
    "      Make a new puzzle with exactly one solution (the same seed, default 1, gives\n"
    "      the same puzzle) and print its puzzle text, or write it to PATH.\n"
    "  These three give up after --timeout seconds (default 60): they print \"unknown\"\n"
    "  and exit 3. Exit 2 for a file that can't be read or is not a puzzle, and for\n"
    "  bad arguments.\n";

namespace {

using SteadyClock = std::chrono::steady_clock;

// The options each solver command takes.
CommandShape ShapeOf(const std::string& command) {
  if (command == "generate")
    return CommandShape{0, 0, {"--timeout", "--out", "--size", "--seed"}, {"--size"}};
  if (command == "hint") return CommandShape{1, 1, {"--timeout"}, {}};
  return CommandShape{1, 1, {"--timeout", "--out"}, {}};
}

using Arguments = CommandLine;

bool ParseDeadline(const Arguments& args, SteadyClock::time_point& deadline, std::string& error) {
  double seconds = 60;
  const auto it = args.options.find("--timeout");
  if (it != args.options.end()) {
    const std::string& text = it->second;
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(seconds) ||
        seconds <= 0 || seconds > 1e7) {
      error = "--timeout wants a number of seconds above 0, not '" + text + "'";
      return false;
    }
  }
  deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                      std::chrono::duration<double>(seconds));
  return true;
}

// The game with the solution's triangles put on through ApplyMove, as a saved game at
// 0 seconds. The final check must judge it solved.
std::string SolvedGameText(Session& session, const Puzzle& puzzle,
                           const solver::Solution& solution) {
  const std::vector<solver::Placement> triangles = solver::TrianglesOf(puzzle, solution);
  for (const solver::Placement& t : triangles) {
    session.ApplyMove(static_cast<std::int16_t>(t.row), static_cast<std::int16_t>(t.col), t.mark);
  }
  if (session.history().Count() != triangles.size() ||
      session.board().Judge().verdict != Verdict::Solved) {
    throw AppError("internal error: the solution found is not accepted by the board");
  }
  return session.PuzzleText(true);
}

int Solve(const Arguments& args, SteadyClock::time_point deadline) {
  Session session;
  const std::string& file = args.arguments[0];
  try {
    session.LoadFile(file, false);
  } catch (const AppError& e) {
    std::cerr << file << ": " << e.what() << '\n';
    return 2;
  }
  const Puzzle puzzle = session.board().ToPuzzle();
  solver::SolveOptions options;
  options.limit = 2;
  options.deadline = deadline;
  const solver::SolveResult result = solver::Solve(puzzle, options);
  const solver::Count count = result.count();
  const auto out = args.options.find("--out");
  if (out != args.options.end() && !result.solutions.empty()) {
    try {
      WriteFileReplacing(out->second, SolvedGameText(session, puzzle, result.solutions[0]));
    } catch (const AppError& e) {
      std::cerr << out->second << ": " << e.what() << '\n';
      return 2;
    }
  }
  switch (count) {
    case solver::Count::Unique:
      std::cout << "unique\n";
      return 0;
    case solver::Count::Multiple:
      std::cout << "multiple\n";
      return 1;
    case solver::Count::None:
      std::cout << "none\n";
      return 1;
    case solver::Count::Unknown:
      break;
  }
  std::cout << "unknown\n";
  return 3;
}

int Hint(const Arguments& args, SteadyClock::time_point deadline) {
  Session session;
  const std::string& file = args.arguments[0];
  if (!LoadForPlay(session, file, std::cerr)) return 2;
  const solver::Hint hint = solver::FindHint(session.board(), deadline);
  switch (hint.kind) {
    case solver::HintKind::Wrong:
      std::cout << "wrong " << hint.row << ' ' << hint.col << '\n';
      return 0;
    case solver::HintKind::Move:
      std::cout << "move " << hint.row << ' ' << hint.col << ' ' << int(hint.mark) << '\n';
      return 0;
    case solver::HintKind::NoSolution:
      std::cerr << file << ": the puzzle has no solution\n";
      std::cout << "none\n";
      return 1;
    case solver::HintKind::None:
      std::cout << "none\n";
      return 1;
    case solver::HintKind::Unknown:
      break;
  }
  std::cout << "unknown\n";
  return 3;
}

int Generate(const Arguments& args, SteadyClock::time_point deadline) {
  solver::GenerateOptions options;
  if (!ParseSize(args.options.at("--size"), kMaxSize, options.rows, options.cols)) {
    std::cerr << "--size wants ROWSxCOLS, each from 1 to " << kMaxSize << ", not '"
              << args.options.at("--size") << "'\n";
    return 2;
  }
  const auto seed = args.options.find("--seed");
  if (seed != args.options.end() && !ParseUnsigned(seed->second, options.seed)) {
    std::cerr << "--seed wants a whole number from 0 to 18446744073709551615, not '" << seed->second
              << "'\n";
    return 2;
  }
  options.deadline = deadline;
  const solver::GenerateResult result = solver::Generate(options);
  if (!result.finished) {
    std::cout << "unknown\n";
    return 3;
  }
  const std::string text = FormatPuzzleText(result.puzzle);
  const auto out = args.options.find("--out");
  if (out == args.options.end()) {
    std::cout << text;
    return 0;
  }
  try {
    WriteFileReplacing(out->second, text);
  } catch (const AppError& e) {
    std::cerr << out->second << ": " << e.what() << '\n';
    return 2;
  }
  return 0;
}

}  // namespace

bool IsSolverCommand(const std::vector<std::string>& args) {
  return !args.empty() && (args[0] == "solve" || args[0] == "hint" || args[0] == "generate");
}

int RunSolverCommand(const std::vector<std::string>& args) {
  Arguments parsed;
  std::string error;
  try {
    parsed = ParseCommandLine(args, ShapeOf(args[0]));
  } catch (const UsageError& e) {
    error = e.message;
  }
  SteadyClock::time_point deadline;
  if (error.empty()) ParseDeadline(parsed, deadline, error);
  if (!error.empty()) {
    std::cerr << error << "\nusage:\n" << kSolverUsage;
    return 2;
  }
  if (parsed.command == "solve") return Solve(parsed, deadline);
  if (parsed.command == "hint") return Hint(parsed, deadline);
  return Generate(parsed, deadline);
}

}  // namespace tmb::cli
