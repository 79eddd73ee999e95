#include "cli/Commands.h"

#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

#include "cli/Solve.h"
#include "platform/Errors.h"
#include "platform/Version.h"

namespace tmb::cli {

namespace {

const char* const kUsage =
    "usage:\n"
    "  tembarilox-cli --help | --version\n"
    "      Print this text, or the program's name and version.\n"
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
    "      Exit 0, or 2 when FILE can't be loaded.\n"
    "  tembarilox-cli render FILE --out PNG [--width W] [--height H]\n"
    "      Draw the board of FILE (with its moves) as the window shows it, into PNG.\n"
    "\n"
    "state block (numbers decimal, one space apart):\n"
    "  board ROWS COLS\n"
    "  counters black=B free=F unmet=U triangles=T closed=K moves=N\n"
    "  pool highest=H released=N\n"
    "  cell R C kind mark clue remaining regionId nextRow nextCol prevRow prevCol settled\n"
    "  ... one line per interior cell, row by row ...\n"
    "  end\n";

// The usage text with the solver's commands after the others.
std::string Usage() {
  std::string usage = kUsage;
  usage.insert(usage.find("\nstate block"), kSolverUsage);
  return usage;
}

bool ParseInt(const std::string& text, long long& value) {
  return ParseWhole(text, std::numeric_limits<long long>::min(),
                    std::numeric_limits<long long>::max(), value);
}

std::vector<std::string> Words(const std::string& line) {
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
  return line == "solved" ? 0 : 1;
}

int Run(const std::string& path, const std::string& scriptPath) {
  Session session;
  if (!LoadForPlay(session, path, std::cerr)) return 2;
  if (scriptPath.empty() || scriptPath == "-") {
    RunScript(session, std::cin, std::cout, std::cerr);
    return 0;
  }
  std::ifstream script(scriptPath, std::ios::binary);
  if (!script) {
    std::cerr << "スクリプトを開けません: " << scriptPath << '\n';
    return 2;
  }
  RunScript(session, script, std::cout, std::cerr);
  return 0;
}

}  // namespace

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
  text.reserve(static_cast<std::size_t>(b.rows) * b.cols * 40 + 200);
  text += "board " + std::to_string(b.rows) + " " + std::to_string(b.cols) + "\n";
  text += "counters black=" + std::to_string(b.blackCount) +
          " free=" + std::to_string(b.freeBlackCount) +
          " unmet=" + std::to_string(b.unmetClueCount) +
          " triangles=" + std::to_string(b.triangleCount) +
          " closed=" + std::to_string(b.closedTriangleCount) +
          " moves=" + std::to_string(session.history().Count()) + "\n";
  text += "pool highest=" + std::to_string(b.regionIds.highestId) +
          " released=" + std::to_string(b.regionIds.releasedCount) + "\n";
  char line[128];
  for (int r = 1; r <= b.rows; ++r) {
    for (int c = 1; c <= b.cols; ++c) {
      const Cell& cell = b.At(r, c);
      std::snprintf(line, sizeof line, "cell %d %d %d %d %d %d %d %d %d %d %d %d\n", r, c,
                    cell.kind, cell.mark, cell.clue, cell.remaining, cell.regionId, cell.nextRow,
                    cell.nextCol, cell.prevRow, cell.prevCol, cell.settled);
      text += line;
    }
  }
  text += "end\n";
  out << text;
}

bool LoadForPlay(Session& session, const std::string& path, std::ostream& err) {
  try {
    for (const std::string& note : session.LoadFile(path, true))
      err << path << ": " << note << '\n';
    return true;
  } catch (const AppError& e) {
    err << path << ": " << e.what() << '\n';
    return false;
  }
}

void RunScript(Session& session, std::istream& script, std::ostream& out, std::ostream& err) {
  int lineNo = 0;
  for (std::string line; std::getline(script, line);) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    const std::string where = "line " + std::to_string(lineNo) + ": ";
    const std::string& command = words[0];
    try {
      if (command == "move") {
        long long r = 0, c = 0, m = 0;
        if (words.size() != 4 || !ParseInt(words[1], r) || !ParseInt(words[2], c) ||
            !ParseInt(words[3], m)) {
          err << where << "usage: move R C M\n";
        } else if (!session.board().IsWhiteInterior(r, c)) {
          err << where << "(" << words[1] << ", " << words[2]
              << ") is not a white cell of the board\n";
        } else if (m < 0 || m > 255) {
          err << where << "mark " << words[3] << " is outside 0..255\n";
        } else {
          session.ApplyMove(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c),
                            static_cast<std::uint8_t>(m));
        }
      } else if (command == "undo" && words.size() == 1) {
        session.Undo();
      } else if (command == "start" && words.size() == 1) {
        session.Start();
      } else if (command == "check" && words.size() == 1) {
        out << VerdictLine(session.board()) << '\n';
      } else if (command == "dump" && words.size() == 1) {
        DumpState(session, out);
      } else if (command == "save" && words.size() >= 2) {
        // The path is the rest of the line, so it may hold blanks.
        const std::size_t at = line.find("save") + 4;
        const std::size_t from = line.find_first_not_of(" \t", at);
        session.Save(line.substr(from), true);
      } else {
        err << where << "unknown command\n";
      }
    } catch (const AppError& e) {
      err << where << e.what() << '\n';
    }
    out.flush();
  }
}

int Main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    (args.empty() ? std::cerr : std::cout) << Usage();
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version" && args.size() == 1) {
    std::cout << "tembarilox-cli " << kVersion << '\n';
    return 0;
  }
  try {
    if (args[0] == "check") {
      const CommandLine line = ParseCommandLine(args, CommandShape{1, 1, {}, {}});
      return Check(line.arguments[0]);
    }
    if (args[0] == "run") {
      const CommandLine line = ParseCommandLine(args, CommandShape{1, 2, {}, {}});
      return Run(line.arguments[0], line.arguments.size() == 2 ? line.arguments[1] : std::string());
    }
    if (IsSolverCommand(args)) return RunSolverCommand(args);
  } catch (const UsageError& e) {
    std::cerr << e.message << '\n' << Usage();
    return 2;
  }
  std::cerr << Usage();
  return 2;
}

}  // namespace tmb::cli
