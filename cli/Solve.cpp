/*
 * Runs the solver's four commands: solve, hint, grade and generate. RunSolverCommand parses the
 * arguments, turns --timeout into one absolute deadline, and hands both to the command's function,
 * which loads or makes puzzles, calls the solver and returns the exit code. Results go to standard
 * output as fixed words that do not follow the tool's language, error messages to standard error.
 * ParseDeadline has to come before the command's function, because it also stores the seconds that
 * TimedOut reports. The steps of a command share the one deadline, so a later step gets only the
 * time left.
 */
#include "cli/Solve.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "cli/Commands.h"
#include "cli/Say.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "play/Session.h"
#include "solver/Generator.h"
#include "solver/Hint.h"
#include "solver/Messages.h"
#include "solver/Reasoner.h"
#include "solver/Recipe.h"
#include "solver/Solver.h"
#include "solver/Techniques.h"

namespace tmb::cli {

// The technique names and levels are typed in here, whereas grade prints its names from
// solver::kTechniques, and the 60 seconds stand again in ParseDeadline and TimeoutSeconds. A
// change to any of them has to be carried into this text and the Japanese one by hand.
const char* const kSolverUsage =
    "  tembarilox-cli solve FILE [--out PATH | --explain] [--timeout SECONDS]\n"
    "      Count the solutions of the puzzle in FILE (moves of a saved game are not\n"
    "      looked at). Prints \"unique\", \"multiple\" or \"none\"; exit 0, 1, 1.\n"
    "      --out writes the solution (the first found when there are several) as a\n"
    "      saved game: the grid and moves placing its triangles, at 0 seconds.\n"
    "      --explain adds what goes with the answer: for several solutions \"differ R C\"\n"
    "      for each cell where two of them differ; for none \"clue R C N\" for each clue\n"
    "      of a small set that already allows no solution (\"clues none\" when the black\n"
    "      cells alone allow none); for one, its grade as `grade` prints it and\n"
    "      \"hardest TECHNIQUE R C\", where the hardest technique needed is first used.\n"
    "  tembarilox-cli hint FILE [--timeout SECONDS]\n"
    "      For the game in FILE (its moves replayed): \"wrong R C (WHY)\" for the first\n"
    "      mark, row by row, that no solution shares; else \"move R C M (WHY)\", a\n"
    "      triangle that every solution has and the board lacks, the one the easiest\n"
    "      technique finds, WHY naming the technique and what it looked at, and the\n"
    "      hardest technique used on the way when that was harder; else \"none\".\n"
    "      Exit 0 with a hint, 1 for none.\n"
    "  tembarilox-cli grade FILE [--timeout SECONDS]\n"
    "      How hard the puzzle in FILE is: \"grade N DIFFICULTY\", N the level of the\n"
    "      hardest technique needed to solve it from the empty board by the techniques\n"
    "      alone, or \"grade search\" when they are not enough; then one line per\n"
    "      technique with the number of deductions it made (\"grade trivial (no white\n"
    "      cell)\" alone for a board with nothing to solve). Exit 0; \"multiple\" or\n"
    "      \"none\" with exit 1 for a puzzle without exactly one solution.\n"
    "      Techniques, easiest first:\n"
    "        level 1  clue count   a clue with all its triangles, or with just enough\n"
    "                              free neighbours left, settles them\n"
    "        level 1  grid point   where four cells meet, the white area turns a right\n"
    "                              angle, runs straight on or fills the point\n"
    "        level 2  pair         a grid point with the next one or with a clue\n"
    "        level 3  small area   a mark that leaves the cells round it no way\n"
    "        level 4  what-if      a mark whose consequences within three cells end\n"
    "                              in a contradiction\n"
    "  tembarilox-cli generate --size ROWSxCOLS [--seed N] [--difficulty D] [--count N]\n"
    "                          [--jobs J] [--out PATH] [--timeout SECONDS]\n"
    "                          [--symmetry none|rot2|rot4|mirror]\n"
    "      Make a new puzzle with exactly one solution (the same seed, default 1, gives\n"
    "      the same puzzle) and print its puzzle text, or write it to PATH.\n"
    "      --difficulty easy (level 1), medium (levels 2 and 3) or hard (level 4): the\n"
    "      techniques up to the highest of its levels solve the puzzle, and one of its\n"
    "      levels is needed. --count N makes N puzzles, for the seed and the N-1 after\n"
    "      it, each the same as made alone, on J threads (--jobs, default 1), printed\n"
    "      one after another; with --count above 1, PATH must hold a '#', replaced in\n"
    "      each file's name by its seed.\n"
    "      Prints \"none\" and exits 1 when no puzzle of the difficulty fits the size.\n"
    "      --symmetry lays the black cells out the same after a half turn (rot2), a\n"
    "      quarter turn (rot4, square sizes only) or left and right swapped (mirror).\n"
    "  These four give up after --timeout seconds (default 60): they print \"unknown\"\n"
    "  and exit 3. Exit 2 for a file that can't be read or is not a puzzle, and for\n"
    "  bad arguments.\n";

// The same in Japanese, cut into the same paragraphs.
const char* const kSolverUsageJa =
    "  tembarilox-cli solve FILE [--out PATH | --explain] [--timeout SECONDS]\n"
    "      FILE の問題の解の数を数えます (保存したゲームの手は見ません)。\n"
    "      \"unique\"、\"multiple\"、\"none\" のどれかを表示し、終了コードはそれぞれ\n"
    "      0、1、1 です。--out は解 (複数あれば最初に見つけたもの) を保存した\n"
    "      ゲームとして書き出します: 盤面と、その三角を置く手で、時間は 0 秒です。\n"
    "      --explain は答えの理由を加えます: 解が複数なら、二つの解が異なるマス\n"
    "      ごとに \"differ R C\"。解がなければ、それだけで解をなくすヒントの小さな\n"
    "      組の一つ一つに \"clue R C N\" (黒いマスだけで解がないときは \"clues\n"
    "      none\")。解が一つなら、`grade` が表示するその難しさと、必要な一番難しい\n"
    "      手筋を最初に使うマスを示す \"hardest TECHNIQUE R C\" です。\n"
    "  tembarilox-cli hint FILE [--timeout SECONDS]\n"
    "      FILE のゲーム (手は再生します) について: どの解にもない印があれば、\n"
    "      行ごとに順に最初のものを \"wrong R C (WHY)\"。なければ、どの解にもあって\n"
    "      盤面にない三角のうち一番易しい手筋で見つかるものを \"move R C M (WHY)\"\n"
    "      (WHY は手筋とその手筋が見たもの、途中でそれより難しい手筋を使ったなら\n"
    "      その一番難しいもの)。それもなければ \"none\" です。\n"
    "      終了コードはヒントがあれば 0、なければ 1 です。\n"
    "  tembarilox-cli grade FILE [--timeout SECONDS]\n"
    "      FILE の問題の難しさです: \"grade N DIFFICULTY\"。N は空の盤面から手筋\n"
    "      だけで解くのに必要な一番難しい手筋のレベルで、手筋だけで解けなければ\n"
    "      \"grade search\" です。続けて手筋ごとに 1 行、その手筋で決まった数を\n"
    "      表示します (解くものがない盤面なら \"grade trivial (no white cell)\"\n"
    "      だけ)。終了コードは 0 です。解がちょうど一つでない問題には \"multiple\"\n"
    "      か \"none\" を表示して終了コード 1 です。\n"
    "      手筋 (易しい順):\n"
    "        level 1  clue count   三角がそろったヒント、または空いている隣が\n"
    "                              ちょうど足りるだけ残ったヒントがそれらを決めます\n"
    "        level 1  grid point   四つのマスが接する点で、白い領域は直角に曲がるか、\n"
    "                              まっすぐ進むか、点を埋めます\n"
    "        level 2  pair         格子点と、隣の格子点またはヒントとの組\n"
    "        level 3  small area   周りのマスに行き場をなくす印\n"
    "        level 4  what-if      3 マス以内の結果が矛盾に行き着く印\n"
    "  tembarilox-cli generate --size ROWSxCOLS [--seed N] [--difficulty D] [--count N]\n"
    "                          [--jobs J] [--out PATH] [--timeout SECONDS]\n"
    "                          [--symmetry none|rot2|rot4|mirror]\n"
    "      解がちょうど一つの新しい問題を作り (同じシード、既定 1、からは同じ問題が\n"
    "      できます)、その問題のテキストを表示するか PATH に書き出します。\n"
    "      --difficulty は easy (レベル 1)、medium (レベル 2 と 3)、hard (レベル 4)\n"
    "      で、その一番高いレベルまでの手筋で解けて、そのレベルのどれかが必要な\n"
    "      問題を作ります。--count N はシードとその後の N-1 個のシードで N 問を、\n"
    "      それぞれ一つだけ作ったときと同じに、J 個のスレッド (--jobs、既定 1) で\n"
    "      作り、順に表示します。--count が 1 より大きいときは PATH に '#' が必要で、\n"
    "      各ファイルの名前ではそれがシードに置き換わります。\n"
    "      その難しさでその大きさに合う問題がなければ \"none\" を表示して終了コード\n"
    "      1 で終わります。\n"
    "      --symmetry は黒いマスを、半回転 (rot2)、4 分の 1 回転 (rot4、正方形の\n"
    "      大きさだけ) または左右を入れ替えて (mirror) も同じになるように置きます。\n"
    "  この四つは --timeout の秒数 (既定 60) で打ち切り、\"unknown\" を表示して\n"
    "  終了コード 3 で終わります。読めないか問題でないファイル、正しくない引数には\n"
    "  終了コード 2 です。\n";

using SteadyClock = std::chrono::steady_clock;
using Arguments = CommandLine;

namespace {

// The options each solver command takes.
CommandShape ShapeOf(const std::string& command) {
  if (command == "generate") {
    // generate takes no FILE. ParseGenerateOptions reads --size with at(), which throws when the
    // option is absent, so it depends on the parser refusing a command line without --size; that
    // is why --size stands a second time in a list of its own.
    return CommandShape{0,
                        0,
                        {"--timeout", "--out", "--size", "--seed", "--difficulty", "--count",
                         "--jobs", "--symmetry"},
                        {"--size"}};
  }
  if (command == "hint" || command == "grade") return CommandShape{1, 1, {"--timeout"}, {}};
  return CommandShape{1, 1, {"--timeout", "--out"}, {}};
}

}  // namespace

// Sets the deadline and TimeoutSeconds together, or neither: on a bad value error holds the
// message and both keep what they had. The time runs from this call, so reading the file counts
// against it, and the steady clock keeps it right when the system's time is changed.
bool ParseDeadline(const Arguments& args, SteadyClock::time_point& deadline, std::string& error) {
  double seconds = 60;
  const auto it = args.options.find("--timeout");
  if (it != args.options.end()) {
    const std::string& text = it->second;
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    // The whole text must be the number: "5s" leaves end at the s and is refused, and an empty
    // text, where end does equal the end, needs its own test. strtod also accepts "inf" and "nan",
    // hence isfinite. The upper bound keeps the conversion below in range: 1e7 seconds are 1e16
    // nanoseconds, while a signed 64-bit count holds about 9.2e18.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(seconds) ||
        seconds <= 0 || seconds > 1e7) {
      error = Wants("--timeout", "a number of seconds above 0", "0 より大きい秒数", text);
      return false;
    }
  }
  TimeoutSeconds() = seconds;
  deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                      std::chrono::duration<double>(seconds));
  return true;
}

namespace {

// The game with the solution's triangles put on through ApplyMove, as a saved game at
// 0 seconds. The final check must judge it solved.
std::string SolvedGameText(Session& session, const Puzzle& puzzle,
                           const solver::Solution& solution) {
  const std::vector<solver::Placement> triangles = solver::TrianglesOf(puzzle, solution);
  for (const solver::Placement& t : triangles) {
    session.ApplyMove(static_cast<std::int16_t>(t.row), static_cast<std::int16_t>(t.col),
                      ToMark(t.mark));
  }
  // One history entry per triangle is expected, so a placement that was not recorded, or moves
  // already there before the loop, fail here as well as a wrong board. The error is thrown before
  // any file is written, and Solve reports it with exit 2.
  if (session.history().Count() != triangles.size() ||
      session.board().Judge().verdict != Verdict::Solved) {
    throw AppError(Message(MessageId::InternalError,
                           {"internal error: the solution found is not accepted by the board"}));
  }
  return session.PuzzleText(true);
}

}  // namespace

bool LoadPuzzleOnly(Session& session, const std::string& file) {
  try {
    session.LoadText(solver::ReadPuzzleOrLink(file), false);
    return true;
  } catch (const AppError& e) {
    std::cerr << FileProblem(file, e) << '\n';
    return false;
  }
}

namespace {

// Prints a solver's message in the tool's words; returns the exit code: 0 for a
// unique puzzle or a hint, 3 undecided, 1 otherwise.
int Say(const solver::Message& message, const std::string& file) {
  using solver::MessageId;
  // numbers holds row and column for a wrong mark, and row, column and mark for a move; at()
  // throws if the message carries fewer.
  const std::vector<int>& n = message.numbers;
  switch (message.id) {
    case MessageId::Unique:
      std::cout << "unique\n";
      return 0;
    case MessageId::Several:
    case MessageId::SeveralToPlay:
      std::cout << "multiple\n";
      return 1;
    // Same word and exit code as the other cases below, with a line on standard error first, since
    // "none" alone would not tell whether the puzzle has no solution or there is just nothing to
    // hint.
    case MessageId::NoSolutionToPlay:
      std::cerr << file << ": the puzzle has no solution\n";
      [[fallthrough]];
    case MessageId::NoSolution:
    case MessageId::NoSolutionClues:
    case MessageId::NoSolutionLayout:
    case MessageId::NothingToHint:
      std::cout << "none\n";
      return 1;
    case MessageId::WrongMark:
      std::cout << "wrong " << n.at(0) << ' ' << n.at(1) << " (" << message.reason << ")\n";
      return 0;
    case MessageId::Move:
      std::cout << "move " << n.at(0) << ' ' << n.at(1) << ' ' << n.at(2) << " (" << message.reason
                << ")\n";
      return 0;
    case MessageId::Undecided:
      break;
  }
  return TimedOut();
}

solver::Count CountSolutions(const Puzzle& puzzle, SteadyClock::time_point deadline,
                             solver::SolveResult* result = nullptr) {
  solver::SolveOptions options;
  // A second solution already proves that the puzzle is not unique, so the search need not look
  // for a third: puzzles with 2 and with 500 solutions both come out as "multiple".
  options.limit = 2;
  options.deadline = deadline;
  solver::SolveResult found = solver::Solve(puzzle, options);
  // Read before the move below, which may leave found without its solutions.
  const solver::Count count = found.count();
  if (result) *result = std::move(found);
  return count;
}

int Solve(const Arguments& args, SteadyClock::time_point deadline) {
  if (args.Has("--explain")) return RunExplain(args, deadline);
  Session session;
  const std::string& file = args.arguments[0];
  if (!LoadPuzzleOnly(session, file)) return 2;
  const Puzzle puzzle = session.board().ToPuzzle();
  solver::SolveResult result;
  const solver::Count count = CountSolutions(puzzle, deadline, &result);
  const auto out = args.options.find("--out");
  // The test is on the solutions, not on the count, so the first one found is written for a puzzle
  // with several too. With none, PATH is left untouched and the exit code comes from the count.
  // Writing goes before printing: when it fails, the command ends with 2 and no word on standard
  // output.
  if (out != args.options.end() && !result.solutions.empty()) {
    try {
      WriteFileReplacing(out->second, SolvedGameText(session, puzzle, result.solutions[0]));
    } catch (const AppError& e) {
      std::cerr << FileProblem(out->second, e) << '\n';
      return 2;
    }
  }
  return Say(solver::MessageOf({count, {}}, solver::Purpose::Check), file);
}

int Hint(const Arguments& args, SteadyClock::time_point deadline) {
  Session session;
  const std::string& file = args.arguments[0];
  // A hint depends on the marks already on the board, so the moves are replayed here, unlike in
  // solve and grade, and FindHint is given the session's board instead of a Puzzle.
  if (!LoadForPlay(session, file, std::cerr)) return 2;
  return Say(solver::MessageOf(solver::FindHint(session.board(), deadline)), file);
}

int Grade(const Arguments& args, SteadyClock::time_point deadline) {
  Session session;
  const std::string& file = args.arguments[0];
  if (!LoadPuzzleOnly(session, file)) return 2;
  const Puzzle puzzle = session.board().ToPuzzle();
  bool anyWhite = false;
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) anyWhite = anyWhite || puzzle.IsWhite(r, c);
  }
  // Settled before the solver is asked, so no technique list follows and the exit code is 0
  // without a check for uniqueness.
  if (!anyWhite) {
    std::cout << "grade trivial (no white cell)\n";
    return 0;
  }
  const solver::GradeResult grade = solver::Grade(puzzle, solver::kTopLevel, deadline);
  // Without a grade: out of time, no solution, or techniques that stop short of a
  // puzzle that needs search or is not unique.
  const solver::Count count = grade.late            ? solver::Count::Unknown
                              : grade.contradiction ? solver::Count::None
                              : grade.solved        ? solver::Count::Unique
                                                    : CountSolutions(puzzle, deadline);
  // late is asked first because a grading cut short proves nothing. A board solved by deductions
  // alone has exactly one solution, so the search runs only for an unsolved one, within what is
  // left of the deadline: after 20 of 60 seconds it has 40. Every result but unique prints its
  // word here and ends the command.
  if (count != solver::Count::Unique) {
    return Say(solver::MessageOf({count, {}}, solver::Purpose::Check), file);
  }
  // Unsolved at this point means that CountSolutions found the puzzle unique although the
  // techniques stopped, which is graded "search" with no level.
  if (grade.solved) {
    std::cout << "grade " << grade.level << ' ' << solver::DifficultyOfLevel(grade.level).name
              << '\n';
  } else {
    std::cout << "grade search\n";
  }
  for (const solver::TechniqueInfo& t : solver::kTechniques) {
    // The enum value of the technique is the index into deductions, so the array must have a place
    // for each entry of kTechniques. For "grade search" these are the deductions made before the
    // techniques stopped.
    std::cout << t.name << ' ' << grade.deductions[static_cast<int>(t.technique)] << '\n';
  }
  return 0;
}

// The puzzle's options of the generate command: size, seed, difficulty, symmetry. False,
// with the reason on standard error, for a bad value.
bool ParseGenerateOptions(const Arguments& args, solver::GenerateOptions& options) {
  if (!ParseSize(args.options.at("--size"), kMaxSize, options.rows, options.cols)) {
    const std::string most = std::to_string(kMaxSize);
    std::cerr << Wants("--size", "ROWSxCOLS, each from 1 to " + most,
                       "ROWSxCOLS (それぞれ 1〜" + most + ") ", args.options.at("--size"))
              << '\n';
    return false;
  }
  const auto seed = args.options.find("--seed");
  // Without --seed the default of GenerateOptions stays. The limit in the message is 2^64 - 1, the
  // largest 64-bit unsigned value.
  if (seed != args.options.end() && !ParseUnsigned(seed->second, options.seed)) {
    std::cerr << Wants("--seed", "a whole number from 0 to 18446744073709551615",
                       "0〜18446744073709551615 の整数", seed->second)
              << '\n';
    return false;
  }
  if (const auto difficulty = args.Option("--difficulty")) {
    // Empty means an unknown word here, but any difficulty where the option was not given, so the
    // test has to stay inside this branch.
    options.difficulty = solver::DifficultyNamed(*difficulty);
    if (!options.difficulty) {
      std::cerr << Wants("--difficulty", "easy, medium or hard", "easy、medium、hard のどれか",
                         *difficulty)
                << '\n';
      return false;
    }
  }
  if (const auto symmetry = args.Option("--symmetry")) {
    const std::optional<solver::Symmetry> named = solver::SymmetryNamed(*symmetry);
    if (!named) {
      std::cerr << Wants("--symmetry", "none, rot2, rot4 or mirror",
                         "none、rot2、rot4、mirror のどれか", *symmetry)
                << '\n';
      return false;
    }
    options.symmetry = *named;
  }
  // Has to follow the parsing of both size and symmetry. A quarter turn makes a 10x12 grid 12x10,
  // so only a square one can match itself.
  if (options.symmetry == solver::Symmetry::Rot4 && options.rows != options.cols) {
    // cli:: is needed: inside the unnamed namespace the Say that takes a solver message hides the
    // one from Say.h.
    std::cerr << cli::Say("--symmetry rot4 needs a square size, not ",
                          "--symmetry rot4 には正方形の大きさが必要です: ")
              << options.rows << 'x' << options.cols << '\n';
    return false;
  }
  return true;
}

// Prints or writes one generated puzzle ('#' in the path replaced by its seed); the exit
// code so far, 0 while all is well.
int DeliverPuzzle(const solver::GenerateOptions& options, const std::optional<std::string>& out,
                  std::uint64_t seed, const solver::GenerateResult& result) {
  // Comes before the finished test: exhausted means that no puzzle of the asked difficulty was to
  // be had at this size, which is an answer with exit 1 and not a timeout. Naming the difficulty
  // relies on exhausted being set only when one was asked for.
  if (result.exhausted) {
    std::cerr << cli::Say("no ", "") << solver::InfoOf(*options.difficulty).name
              << cli::Say(" puzzle found for ", " の問題は見つかりませんでした: ") << options.rows
              << 'x' << options.cols << '\n';
    std::cout << "none\n";
    return 1;
  }
  if (!result.finished) {
    return TimedOut();
  }
  const std::string text = FormatPuzzleText(result.puzzle);
  if (!out) {
    std::cout << text;
    return 0;
  }
  std::string path = *out;
  // Only the first '#' is replaced: "p#.txt" with seed 7 becomes "p7.txt". A path without one is
  // used as it stands, which Generate allows for a single puzzle.
  if (const std::size_t hash = path.find('#'); hash != std::string::npos) {
    path.replace(hash, 1, std::to_string(seed));
  }
  try {
    WriteFileReplacing(path, text);
  } catch (const AppError& e) {
    std::cerr << FileProblem(path, e) << '\n';
    return 2;
  }
  return 0;
}

int Generate(const Arguments& args, SteadyClock::time_point deadline) {
  solver::GenerateOptions options;
  if (!ParseGenerateOptions(args, options)) return 2;
  long long count = 1, jobs = 1;
  if (const auto text = args.Option("--count"); text && !ParseWhole(*text, 1, 1000000, count)) {
    std::cerr << Wants("--count", "a whole number from 1 to 1000000", "1〜1000000 の整数", *text)
              << '\n';
    return 2;
  }
  if (const auto text = args.Option("--jobs"); text && !ParseWhole(*text, 1, 256, jobs)) {
    std::cerr << Wants("--jobs", "a whole number from 1 to 256", "1〜256 の整数", *text) << '\n';
    return 2;
  }
  const std::optional<std::string> out = args.Option("--out");
  // Without a '#' each puzzle would replace the one before it in the same file.
  if (count > 1 && out && out->find('#') == std::string::npos) {
    std::cerr << cli::Say("--out needs a '#' for the seed when --count is above 1, not '",
                          "--count が 1 より大きいときは --out にシードを入れる '#' が必要です ('")
              << *out << cli::Say("'", "' は使えません)") << '\n';
    return 2;
  }
  // One deadline for the whole run, not one per puzzle: with --count 10 and 60 seconds, all ten
  // share the 60.
  options.deadline = deadline;
  int code = 0;
  // The callback's answer tells GenerateMany whether to go on; the first code other than 0 stops
  // the run and becomes the exit code, while puzzles already delivered stay. code is written
  // without a lock, so the callback must be called for one puzzle at a time, also with several
  // jobs, and not after GenerateMany returns.
  solver::GenerateMany(options, static_cast<int>(count), static_cast<int>(jobs),
                       [&](std::uint64_t seed, const solver::GenerateResult& result) {
                         code = DeliverPuzzle(options, out, seed, result);
                         return code == 0;
                       });
  return code;
}

}  // namespace

// Must hold before RunSolverCommand is called: that reads args[0] unchecked and ends in Generate
// for a name it does not know. A new command needs its name here, in ShapeOf and in the final
// dispatch.
bool IsSolverCommand(const std::vector<std::string>& args) {
  return !args.empty() &&
         (args[0] == "solve" || args[0] == "hint" || args[0] == "grade" || args[0] == "generate");
}

int RunSolverCommand(const std::vector<std::string>& args) {
  Arguments parsed;
  std::string error;
  try {
    CommandShape shape = ShapeOf(args[0]);
    if (args[0] == "solve") shape.flags = {"--explain"};
    parsed = ParseCommandLine(args, shape);
  } catch (const UsageError& e) {
    error = e.message;
  }
  SteadyClock::time_point deadline;
  // Skipped after a parse error, so the first problem is the one reported. The returned bool can
  // be ignored, as ParseDeadline fills error exactly when it fails.
  if (error.empty()) ParseDeadline(parsed, deadline, error);
  if (!error.empty()) {
    return UsageFailure(args[0], error);
  }
  if (parsed.command == "solve") return Solve(parsed, deadline);
  if (parsed.command == "hint") return Hint(parsed, deadline);
  if (parsed.command == "grade") return Grade(parsed, deadline);
  return Generate(parsed, deadline);
}

}  // namespace tmb::cli
