/*
 * Runs the command-line tool from its argument list to its exit code. Main hands the arguments to
 * Dispatch, which answers help and version, runs check, run and link here, and passes solver and
 * author commands on. A script is read line by line and applied to one Session, and a failed line
 * is remembered while the next ones still run. Every exit code goes through OutputChecked last,
 * which turns it into 2 if standard output failed; the first reason for that is kept in
 * OutputError meanwhile. Help for a single command is cut out of the full usage text, so the
 * wording and indentation of that text matter to the code.
 */
#include "cli/Commands.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

#include "cli/Render.h"
#include "cli/Say.h"
#include "cli/Solve.h"
#include "files/ShareLink.h"
#include "platform/Errors.h"
#include "platform/Version.h"
#include "solver/Recipe.h"

namespace tmb::cli {

namespace {

// MarksOfUsage looks up pieces of this text word for word, and CommandUsage relies on its
// indentation. A change to the heading or to the line that opens the state block has to be made
// there too, in both languages.
const char* const kUsage =
    "usage:\n"
    "  tembarilox-cli [--lang en|ja] COMMAND ... | --help | --version\n"
    "      Print this text, or the program's name and version. COMMAND --help prints\n"
    "      the command's own usage. Messages on standard error follow the locale\n"
    "      (LANGUAGE, LC_ALL, LC_MESSAGES, LANG: Japanese for a Japanese locale, English\n"
    "      for any other, C, POSIX or none) or --lang, and so does this text; standard\n"
    "      output is the same in both. Options are written --name VALUE or\n"
    "      --name=VALUE. Exit 2 for a bad command line.\n"
    "  tembarilox-cli check FILE\n"
    "      Load FILE (a puzzle or a saved game; its moves are replayed) and judge the\n"
    "      board. Prints \"solved\", \"wrong R C\" or \"incomplete\".\n"
    "      Exit 0 solved, 1 wrong or incomplete, 2 file unreadable or invalid.\n"
    "  tembarilox-cli run FILE [SCRIPT]\n"
    "      Load FILE the same way, then run commands from SCRIPT (standard input when\n"
    "      absent or \"-\"), one a line:\n"
    "        move R C M   change the mark of the white cell (R, C) to M (0..255; marks\n"
    "                     above 5 change nothing): 0 none, 1 left-top, 2 right-bottom,\n"
    "                     3 left-bottom, 4 right-top triangle, 5 dot\n"
    "        undo         take the latest move back\n"
    "        start        clear the board and the history, as Start does\n"
    "        check        print the verdict line, as `check` does\n"
    "        dump         print the state block\n"
    "        save PATH    write the game (grid and moves)\n"
    "        # ...        comment; blank lines are ignored\n"
    "      A move the rules refuse is said on standard error with its line and the\n"
    "      reason, and the script goes on.\n"
    "      Exit 0 when every line ran, 1 when a script line failed (an unknown command,\n"
    "      a bad move line, a save that could not be written: each named on standard\n"
    "      error with its line), 2 when FILE or SCRIPT can't be read or FILE is not a\n"
    "      puzzle.\n"
    "\n"
    "state block (numbers decimal, one space apart):\n"
    "  board ROWS COLS\n"
    "  counters black=B free=F unmet=U triangles=T closed=K moves=N\n"
    "  pool highest=H released=N\n"
    "  cell R C kind mark clue remaining regionId nextRow nextCol prevRow prevCol settled\n"
    "  ... one line per interior cell, row by row ...\n"
    "  end\n"
    "\n"
    "Output that can't be written to standard output (a full disk) is an error:\n"
    "the exit status is then 2.\n";

// The same in Japanese, cut into the same paragraphs.
const char* const kUsageJa =
    "使い方 (usage):\n"
    "  tembarilox-cli [--lang en|ja] COMMAND ... | --help | --version\n"
    "      この説明、またはプログラムの名前と版を表示します。COMMAND --help は\n"
    "      そのコマンドの使い方を表示します。標準エラー出力のメッセージはロケール\n"
    "      (LANGUAGE、LC_ALL、LC_MESSAGES、LANG: 日本語のロケールなら日本語、C、\n"
    "      POSIX、ロケールなし、その他なら英語) か --lang に従います。標準出力は\n"
    "      どちらでも同じです。オプションは --name VALUE とも --name=VALUE とも\n"
    "      書けます。コマンドラインが正しくなければ終了コードは 2 です。\n"
    "  tembarilox-cli check FILE\n"
    "      FILE (問題か保存したゲーム。ゲームの手は再生します) を読み込んで盤面を\n"
    "      判定します。\"solved\"、\"wrong R C\"、\"incomplete\" のどれかを表示します。\n"
    "      終了コードは完成なら 0、誤りか未完成なら 1、読めないか正しくない\n"
    "      ファイルなら 2 です。\n"
    "  tembarilox-cli run FILE [SCRIPT]\n"
    "      FILE を同じように読み込み、SCRIPT (ないか \"-\" なら標準入力) のコマンドを\n"
    "      1 行に一つずつ実行します:\n"
    "        move R C M   白いマス (R, C) の印を M (0..255。5 より大きい印は何も\n"
    "                     変えません) にします: 0 なし、1 左上、2 右下、3 左下、\n"
    "                     4 右上の三角、5 点\n"
    "        undo         最後の手を取り消します\n"
    "        start        最初からと同じく、盤面と手の記録を消します\n"
    "        check        `check` と同じく判定の行を表示します\n"
    "        dump         状態ブロックを表示します\n"
    "        save PATH    ゲーム (盤面と手) を書き出します\n"
    "        # ...        コメントです。空の行は読み飛ばします\n"
    "      ルールで置けない手は、その行と理由を標準エラー出力に書き、スクリプトは\n"
    "      続けます。\n"
    "      終了コードは、すべての行を実行できたら 0、失敗した行 (不明なコマンド、\n"
    "      正しくない move の行、書き出せなかった save。どれもその行を標準エラー\n"
    "      出力に書きます) があれば 1、FILE か SCRIPT が読めないか FILE が問題で\n"
    "      なければ 2 です。\n"
    "\n"
    "状態ブロック (state block。数は 10 進数で、空白一つで区切ります):\n"
    "  board ROWS COLS\n"
    "  counters black=B free=F unmet=U triangles=T closed=K moves=N\n"
    "  pool highest=H released=N\n"
    "  cell R C kind mark clue remaining regionId nextRow nextCol prevRow prevCol settled\n"
    "  ... 内側のマス一つにつき 1 行、行ごとに順に ...\n"
    "  end\n"
    "\n"
    "標準出力に書き出せない出力 (ディスクがいっぱいなど) はエラーで、終了コードは\n"
    "2 になります。\n";

// Where the parts of the usage text begin, in the tool's language: its first line,
// the state block, and the note closing the solver's commands with its last words.
struct UsageMarks {
  const char* heading;
  // Begins with a line break so that the search finds the heading of the block and not the same
  // words in the description of dump.
  const char* stateBlock;
  const char* solverNote;
  // Looked for from solverNote onward, and itself part of the note that is copied.
  const char* solverNoteEnd;
};

// Asks for the language separately from Usage; the marks are found only if both calls get the same
// answer.
UsageMarks MarksOfUsage() {
  if (ToolLanguage() == Language::English) {
    return {"usage:\n", "\nstate block", "  These four", "bad arguments.\n"};
  }
  return {"使い方 (usage):\n", "\n状態ブロック", "  この四つは", "終了コード 2 です。\n"};
}

// The usage text with the drawing and solver commands after the others.
std::string Usage() {
  const bool english = ToolLanguage() == Language::English;
  std::string usage = english ? kUsage : kUsageJa;
  // Inserted in front of the state block, so that the block and the note on full disks stay at the
  // end. The mark must be present: find would otherwise give npos, and insert throws
  // std::out_of_range for it.
  usage.insert(
      usage.find(MarksOfUsage().stateBlock),
      english ? std::string(kRenderUsage) + kBookletUsage + kSolverUsage + kAuthorUsage
              : std::string(kRenderUsageJa) + kBookletUsageJa + kSolverUsageJa + kAuthorUsageJa);
  return usage;
}

// Takes the full range of long long and leaves limits to the caller, so a mark of 300 can be
// answered with its proper range and not with the general usage line.
bool ParseInt(const std::string& text, long long& value) {
  return ParseWhole(text, std::numeric_limits<long long>::min(),
                    std::numeric_limits<long long>::max(), value);
}

// Runs of blanks and tabs count as one gap and those at either end vanish, so a blank line gives
// an empty list.
std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

int Check(const std::string& path) {
  Session session;
  if (!LoadForPlay(session, path, std::cerr)) return 2;
  const std::string line = VerdictLine(session.board());
  std::cout << line << '\n';
  // The exit code hangs on the text of VerdictLine: a change to the word "solved" there must be
  // made here as well.
  return line == "solved" ? 0 : 1;
}

int Link(const std::string& path) {
  Session session;
  if (!LoadPuzzleOnly(session, path)) return 2;
  // ToPuzzle leaves marks and moves behind, so the link carries the bare puzzle even when the file
  // is a saved game.
  std::cout << PuzzleLink(session.board().ToPuzzle()) << '\n';
  return 0;
}

int Run(const std::string& path, const std::string& scriptPath) {
  Session session;
  if (!LoadForPlay(session, path, std::cerr)) return 2;
  if (scriptPath.empty() || scriptPath == "-") {
    return RunScript(session, std::cin, std::cout, std::cerr) ? 0 : 1;
  }
  // A folder opens as a stream that reads nothing: it must not pass for an empty script.
  struct stat st {};
  // Stays empty while nothing is wrong. Each step below runs only if the ones before it found no
  // problem, so the first reason is the one shown.
  std::string why;
  if (::stat(scriptPath.c_str(), &st) != 0) {
    why = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    why = Words(Message(MessageId::IsFolder));
  }
  std::ifstream script;
  if (why.empty()) {
    script.open(scriptPath, std::ios::binary);
    // stat needs no permission to read the file itself, so a script the user may not read is
    // caught only here.
    if (!script) why = std::strerror(errno);
  }
  if (!why.empty()) {
    std::cerr << Say("Cannot open the script: ", "スクリプトを開けません: ") << scriptPath << " ("
              << why << ")\n";
    return 2;
  }
  return RunScript(session, script, std::cout, std::cerr) ? 0 : 1;
}

// A script line longer than this stops the script: no command is that long, and an
// endless input must not fill the memory.
constexpr std::size_t kMaxScriptLine = std::size_t{1} << 20;

// The next line of the script without its line end; false at the end of the script.
// A line longer than kMaxScriptLine sets tooLong and ends the reading.
bool ReadScriptLine(std::istream& script, std::string& line, bool& tooLong) {
  // Reads from the stream buffer byte by byte, because std::getline would gather a line of any
  // length before its size could be checked.
  line.clear();
  tooLong = false;
  std::streambuf* in = script.rdbuf();
  bool any = false;
  // ch is an int so that the end of the input stays distinct from every byte value, 0xFF included.
  for (int ch; (ch = in->sbumpc()) != std::char_traits<char>::eof();) {
    // Tells a last line without a line end from the end of the script: "a" yields one line and
    // then false, and so does "a" followed by a line end.
    any = true;
    if (ch == '\n') return true;
    // Tested after the line end, so a line of exactly 1048576 bytes still passes and only one more
    // byte trips it. A carriage return counts as a byte of the line.
    if (line.size() == kMaxScriptLine) {
      tooLong = true;
      return true;
    }
    line.push_back(static_cast<char>(ch));
  }
  // Reading through the buffer leaves the stream's own state untouched, so the end is recorded by
  // hand.
  script.setstate(std::ios::eofbit);
  return any;
}

// Why standard output failed, kept when it happened: errno changes before the end.
int& OutputError() {
  // One value for the whole process; 0 means that no reason has been kept.
  static int error = 0;
  return error;
}

// Flushes out (standard output, or what a test gives) after a command and keeps the
// reason of a first failure: errno as the command's writing or the flush left it.
void FlushKeepingReason(std::ostream& out) {
  out.flush();
  // A failed stream stays failed, so this is true again after each later command. The test for 0
  // keeps their unrelated errno from replacing the first reason.
  if (!out && OutputError() == 0) OutputError() = errno;
}

// What was printed must have reached standard output: a full disk is a failure, never
// a success.
int OutputChecked(int code) {
  // Cleared so that a value left by some earlier call is not reported as the reason for this
  // flush.
  errno = 0;
  std::cout.flush();
  // Looks at the C++ stream, then at C's own buffer, then at the error flag, which still tells of
  // an earlier failed write when the last flush had nothing left to do.
  const bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!failed) return code;
  // The reason kept during a script goes first, since errno has changed since then. If neither
  // holds one, the message is printed without a reason.
  const int error = OutputError() != 0 ? OutputError() : errno;
  std::cerr << Say("Cannot write to standard output", "標準出力に書き込めません")
            << (error != 0 ? " (" + std::string(std::strerror(error)) + ")" : std::string())
            << '\n';
  return 2;
}

// Expects the arguments without the program's name, so args[0] is the command. Whatever no test
// below accepts falls through to the two errors at the end.
int Dispatch(const std::vector<std::string>& args) {
  // Called without arguments the text is an error message: standard error and exit code 2. Asked
  // for, it is the result: standard output and 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    (args.empty() ? std::cerr : std::cout) << Usage();
    return args.empty() ? 2 : 0;
  }
  // Comes before the plain --version case, which would otherwise print the version and ignore the
  // extra argument.
  if (args[0] == "--version" && args.size() > 1) {
    return UsageFailure("", Say("unexpected argument '", "余分な引数 '") + args[1] + "'");
  }
  if (args[0] == "--version") {
    std::cout << "tembarilox-cli " << kVersion << '\n' << kCopyright << '\n' << kLicence << '\n';
    return 0;
  }
  // A UsageError from parsing is reported under the command's name. RunAuthorCommand catches its
  // own parse errors, so those do not reach this handler.
  try {
    if (args[0] == "check") {
      const CommandLine line = ParseCommandLine(args, CommandShape{1, 1, {}, {}});
      return Check(line.arguments[0]);
    }
    if (args[0] == "run") {
      // One or two arguments. A missing script becomes an empty path, which Run takes as standard
      // input.
      const CommandLine line = ParseCommandLine(args, CommandShape{1, 2, {}, {}});
      return Run(line.arguments[0], line.arguments.size() == 2 ? line.arguments[1] : std::string());
    }
    if (args[0] == "link") {
      const CommandLine line = ParseCommandLine(args, CommandShape{1, 1, {}, {}});
      return Link(line.arguments[0]);
    }
    if (IsSolverCommand(args)) return RunSolverCommand(args);
    if (IsAuthorCommand(args)) return RunAuthorCommand(args);
  } catch (const UsageError& e) {
    return UsageFailure(args[0], e.message);
  }
  // An empty argument is not an option; it is reported as an unknown command.
  if (!args[0].empty() && args[0][0] == '-') {
    return UsageFailure("", Say("unknown option '", "不明なオプション '") + args[0] + "'");
  }
  return UsageFailure("", Say("unknown command '", "不明なコマンド '") + args[0] + "'");
}

}  // namespace

// Both `check` and the script's check print this line, so they can't drift apart. Incomplete
// leaves the switch for the final return, which gives every path a value.
std::string VerdictLine(const Board& board) {
  const CheckResult result = board.Judge();
  switch (result.verdict) {
    case Verdict::Solved:
      return "solved";
    case Verdict::Wrong:
      return "wrong " + std::to_string(result.row) + " " + std::to_string(result.col);
    case Verdict::Incomplete:
      break;
  }
  return "incomplete";
}

void DumpState(const Session& session, std::ostream& out) {
  const Board& b = session.board();
  std::string text;
  // An estimate to save reallocations, not a limit: a board of 10 by 10 reserves 100 * 40 + 200 =
  // 4200 bytes, and longer text makes the string grow.
  text.reserve(static_cast<std::size_t>(b.rows()) * b.cols() * 40 + 200);
  text += "board " + std::to_string(b.rows()) + " " + std::to_string(b.cols()) + "\n";
  text += "counters black=" + std::to_string(b.blackCount()) +
          " free=" + std::to_string(b.freeBlackCount()) +
          " unmet=" + std::to_string(b.unmetClueCount()) +
          " triangles=" + std::to_string(b.triangleCount()) +
          " closed=" + std::to_string(b.closedTriangleCount()) +
          " moves=" + std::to_string(session.history().Count()) + "\n";
  text += "pool highest=" + std::to_string(b.regionIds().highestId) +
          " released=" + std::to_string(b.regionIds().releasedCount) + "\n";
  // Large enough with every field at its widest: "cell ", two ten-digit numbers, the other ten
  // fields, the blanks and the line end come to 81 characters.
  char line[128];
  for (int r = 1; r <= b.rows(); ++r) {
    for (int c = 1; c <= b.cols(); ++c) {
      const Cell& cell = b.At(r, c);
      // The small integer fields are promoted to int when passed here, as %d needs. A scoped enum
      // is not, so the mark goes through MarkCode. The order of the fields is the one the usage
      // text promises.
      std::snprintf(line, sizeof line, "cell %d %d %d %d %d %d %d %d %d %d %d %d\n", r, c,
                    cell.kind, MarkCode(cell.mark), cell.clue, cell.remaining, cell.regionId,
                    cell.nextRow, cell.nextCol, cell.prevRow, cell.prevCol, cell.settled);
      text += line;
    }
  }
  text += "end\n";
  out << text;
}

// Notes from loading are printed but do not make it fail; only an AppError does. It is reported
// here, so callers just return 2 without a message of their own.
bool LoadForPlay(Session& session, const std::string& path, std::ostream& err) {
  try {
    for (const Message& note : session.LoadText(solver::ReadPuzzleOrLink(path), true))
      err << path << ": " << Words(note) << '\n';
    return true;
  } catch (const AppError& e) {
    err << FileProblem(path, e) << '\n';
    return false;
  }
}

// Returns false if a line failed. A move the rules refuse does not count as a failure, so a script
// with such moves can still end with exit code 0.
bool RunScript(Session& session, std::istream& script, std::ostream& out, std::ostream& err) {
  int lineNo = 0;
  bool ran = true;
  std::string line;
  for (bool tooLong = false; ReadScriptLine(script, line, tooLong);) {
    // Blank and comment lines are counted too, so the number in a message is the line's place in
    // the script.
    ++lineNo;
    const std::string where = Words(Message(MessageId::AtLine, {std::to_string(lineNo), ""}));
    if (tooLong) {
      err << where << Say("longer than ", "") << kMaxScriptLine
          << Say(" bytes; the rest is not run", " バイトより長い行です (残りは実行しません)")
          << '\n';
      return false;
    }
    // SplitWords would drop the carriage return anyway, but save takes its path from the raw line,
    // and "save a.txt" from a file with CRLF line ends would get it as part of the name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = SplitWords(line);
    // The list must be tested first: words[0] does not exist for a blank line.
    if (words.empty() || words[0][0] == '#') continue;
    const std::string& command = words[0];
    // Marks the script as failed and starts the message with the line's place; the caller adds the
    // text. A refused move writes to err directly, so ran stays true.
    auto fail = [&]() -> std::ostream& {
      ran = false;
      return err << where;
    };
    // Gives FlushKeepingReason a clean start, so that a failed write is not blamed on an error
    // from an earlier command.
    errno = 0;
    try {
      if (command == "move") {
        // Kept as long long until checked. Narrowed first, a mark of 256 would become 0 and
        // quietly take the cell's mark off.
        long long r = 0, c = 0, m = 0;
        if (words.size() != 4 || !ParseInt(words[1], r) || !ParseInt(words[2], c) ||
            !ParseInt(words[3], m)) {
          fail() << Say("usage: move R C M", "書き方: move R C M") << '\n';
        } else if (!session.board().IsWhiteInterior(r, c)) {
          fail() << "(" << words[1] << ", " << words[2] << ")"
                 << Say(" is not a white cell of the board", " は盤面の白いマスではありません")
                 << '\n';
        } else if (m < 0 || m > 255) {
          fail() << Say("mark ", "印 ") << words[3]
                 << Say(" is outside 0..255", " は 0〜255 の範囲外です") << '\n';
        } else if (!session.ApplyMove(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c),
                                      ToMark(static_cast<std::uint8_t>(m))) &&
                   m >= 1 && m <= 5 && MarkCode(session.board().At(r, c).mark) != m) {
          // Marks above 5 and a mark the cell already holds change nothing, as
          // documented; any other move the rules or a full history refused is said,
          // and the script goes on.
          err << where << "move " << words[1] << ' ' << words[2] << ' ' << words[3] << ": "
              << (session.history().Full() ? Words(Message(MessageId::MovesFull))
                                           : Say("the rules refuse this triangle here",
                                                 "この三角はここに置けません (ルール違反)"))
              << '\n';
        }
      } else if (command == "undo" && words.size() == 1) {
        // Here as for start, check and dump, an extra word makes the line an unknown command:
        // "undo 3" fails and undoes nothing.
        session.Undo();
      } else if (command == "start" && words.size() == 1) {
        session.Start();
      } else if (command == "check" && words.size() == 1) {
        out << VerdictLine(session.board()) << '\n';
      } else if (command == "dump" && words.size() == 1) {
        DumpState(session, out);
      } else if (command == "save" && words.size() >= 2) {
        // The path is the rest of the line, so it may hold blanks; those at its end are
        // not part of it.
        const std::size_t at = line.find("save") + 4;
        // There is a second word, so a character that is no blank exists. In "save my game.txt"
        // with two blanks after it, at is 4, from 5 and to 15, which gives the 11 characters "my
        // game.txt".
        const std::size_t from = line.find_first_not_of(" \t", at);
        const std::size_t to = line.find_last_not_of(" \t");
        session.Save(line.substr(from, to + 1 - from), true);
      } else {
        fail() << Say("unknown command", "不明なコマンドです") << '\n';
      }
    } catch (const AppError& e) {
      // A command that throws, such as a save that can't be written, fails its own line only; the
      // loop goes on with the next.
      fail() << Words(e.message()) << '\n';
    }
    // Flushed after each command, so a program that drives the script through a pipe sees the
    // answer before it sends the next line.
    FlushKeepingReason(out);
  }
  return ran;
}

bool IsCommand(const std::string& name) {
  // This list stands apart from the tests in Dispatch, so a new command has to be entered in both.
  for (const char* known : {"check", "run", "link", "render", "booklet", "solve", "hint", "grade",
                            "generate", "suggest", "minimize"}) {
    if (name == known) return true;
  }
  return false;
}

// A name that matches no paragraph yields the heading alone.
std::string CommandUsage(const std::string& command) {
  // The command's paragraphs of the whole usage: each begins "  tembarilox-cli NAME"
  // and runs to the next that begins so, or to a line indented less.
  const std::string usage = Usage();
  const UsageMarks marks = MarksOfUsage();
  const std::string head = "  tembarilox-cli " + command;
  std::string out = marks.heading;
  bool inside = false;
  std::size_t at = 0;
  while (at < usage.size()) {
    const std::size_t end = usage.find('\n', at);
    // The piece keeps its line end. For a last line without one, npos as the length takes the rest
    // of the text.
    const std::string line = usage.substr(at, end == std::string::npos ? end : end + 1 - at);
    at = end == std::string::npos ? usage.size() : end + 1;
    if (line.rfind("  tembarilox-cli ", 0) == 0) {
      // The blank or line end after the name makes it match as a whole word, not as the beginning
      // of a longer name. Any other command's opening line ends the paragraph.
      inside = line.rfind(head + " ", 0) == 0 || line.rfind(head + "\n", 0) == 0;
    } else if (line.rfind("     ", 0) != 0) {
      // Further lines of a paragraph are indented by six blanks. An empty line or one with two
      // blanks, such as the closing line of the author's commands, fails the test and ends it.
      inside = false;
    }
    // The scan runs to the end of the text, so a command with several paragraphs gets all of them.
    if (inside) out += line;
  }
  // The note that closes the solver's commands belongs to each of them.
  if (IsSolverCommand({command})) {
    const std::size_t from = usage.find(marks.solverNote);
    const std::string last = marks.solverNoteEnd;
    // If the note was not found, from is npos and this search fails as well; the test below then
    // leaves the note out.
    const std::size_t to = usage.find(last, from);
    if (from != std::string::npos && to != std::string::npos) {
      // The length runs to the end of the closing words, not to their start.
      out += usage.substr(from, to + last.size() - from);
    }
  }
  // Only run has the dump command, so only its help gets the state block, together with everything
  // after it to the end of the text. A mark that is not found would make substr throw
  // std::out_of_range.
  if (command == "run") out += usage.substr(usage.find(marks.stateBlock));
  return out;
}

// Dispatch has finished before OutputChecked starts, so the final check covers everything the
// command printed.
int Main(const std::vector<std::string>& args) { return OutputChecked(Dispatch(args)); }

}  // namespace tmb::cli
