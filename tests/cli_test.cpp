// The command-line tool, driven as a user or a script would.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "cli/Commands.h"
#include "platform/FileIO.h"

namespace tmb {
namespace {

// The tool's messages checked here are its Japanese ones, whatever locale the tests
// run under (the tool speaks English under C and POSIX).
const bool kJapaneseTool = [] { return setenv("LC_ALL", "ja_JP.UTF-8", 1) == 0; }();

class Cli : public ::testing::Test {
 protected:
  std::string Put(const std::string& name, const std::string& text) {
    WriteFileReplacing(folder_ / name, text);
    return folder_ / name;
  }

  // Runs the tool; returns its exit code and fills out/err.
  int Tool(const std::string& args, std::string& out, std::string& err) {
    test::ToolRun run = test::RunTool(std::string(TEMBARILOX_CLI) + " " + args, folder_);
    out = std::move(run.out);
    err = std::move(run.err);
    return run.exitCode;
  }

  test::ScratchFolder folder_{"tmb-cli"};
};

using test::kDiamond;

TEST_F(Cli, CheckVerdictsAndExitCodes) {
  std::string out, err;
  const std::string solved =
      Put("solved.txt", kDiamond +
                            "   4 9\r\n   2   2   1\r\n   2   3   4\r\n   3   2   3\r\n"
                            "   3   3   2\r\n");
  EXPECT_EQ(Tool("check " + solved, out, err), 0);
  EXPECT_EQ(out, "solved\n");
  EXPECT_EQ(Tool("check " + Put("wrong.txt", test::PuzzleOf({"...", ".5.", "..."})), out, err), 1);
  EXPECT_EQ(out, "wrong 2 3\n");
  EXPECT_EQ(Tool("check " + Put("open.txt", kDiamond + "   1 0\r\n   2   2   1\r\n"), out, err), 1);
  EXPECT_EQ(out, "incomplete\n");
  EXPECT_EQ(Tool("check " + Put("bad.txt", " 300   3\r\n"), out, err), 2);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("1 行目"), std::string::npos) << err;
  EXPECT_EQ(Tool("check " + (folder_ / "missing.txt"), out, err), 2);
  EXPECT_EQ(Tool("", out, err), 2);
  EXPECT_EQ(Tool("--help", out, err), 0);
  EXPECT_NE(out.find("tembarilox-cli run FILE [SCRIPT]"), std::string::npos);
}

TEST_F(Cli, RunScriptDumpAndSave) {
  const std::string puzzle = Put("p.txt", kDiamond);
  const std::string saved = (folder_ / "saved game.txt");
  const std::string script = Put("s.txt",
                                 "# build the diamond\n"
                                 "move 2 2 1\n"
                                 "move 2 3 4\n"
                                 "move 3 2 3\n"
                                 "\n"
                                 "move 3 3 2\n"
                                 "check\n"
                                 "move 1 1 5\n"
                                 "move 9 9 5\n"
                                 "move 2 4 300\n"
                                 "frobnicate\n"
                                 "undo\n"
                                 "save " +
                                     saved +
                                     "\n"
                                     "dump\n");
  std::string out, err;
  // The lines that failed are named, and the run as a whole is no success.
  EXPECT_EQ(Tool("--lang en run " + puzzle + " " + script, out, err), 1);
  EXPECT_EQ(err,
            "line 8: (1, 1) is not a white cell of the board\n"
            "line 9: (9, 9) is not a white cell of the board\n"
            "line 10: mark 300 is outside 0..255\n"
            "line 11: unknown command\n");
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "solved");
  std::getline(lines, line);
  EXPECT_EQ(line, "board 4 4");
  std::getline(lines, line);
  EXPECT_EQ(line, "counters black=4 free=4 unmet=0 triangles=3 closed=0 moves=3");
  std::getline(lines, line);
  EXPECT_EQ(line, "pool highest=1 released=0");
  std::getline(lines, line);
  EXPECT_EQ(line, "cell 1 1 1 6 5 5 0 0 0 0 0 1");
  std::getline(lines, line);
  EXPECT_EQ(line, "cell 1 2 2 0 5 5 0 0 0 0 0 0");
  std::getline(lines, line);
  EXPECT_EQ(line, "cell 1 3 2 0 5 5 0 0 0 0 0 0");
  std::getline(lines, line);
  std::getline(lines, line);
  std::getline(lines, line);
  EXPECT_EQ(line, "cell 2 2 2 1 5 5 1 3 2 2 3 0");
  EXPECT_EQ(out.substr(out.size() - 4), "end\n");
  EXPECT_EQ(ReadWholeFile(saved),
            kDiamond + "   3 0\r\n   2   2   1\r\n   2   3   4\r\n   3   2   3\r\n");
}

TEST_F(Cli, StartClearsAndBadFileExitsTwo) {
  std::string out, err;
  const std::string game = Put("g.txt", kDiamond + "   1 50\r\n   2   2   1\r\n");
  const std::string script = Put("s.txt", "start\ndump\n");
  EXPECT_EQ(Tool("run " + game + " " + script, out, err), 0);
  EXPECT_NE(out.find("moves=0"), std::string::npos);
  EXPECT_NE(out.find("cell 2 2 2 0 5 5 0 0 0 0 0 0"), std::string::npos);
  EXPECT_EQ(Tool("run " + Put("b.txt", "   2   2\r\n.\r\n") + " " + script, out, err), 2);
  EXPECT_EQ(out, "");
}

// A failure is never reported as success: exit status not 0, and a message on
// standard error.
TEST_F(Cli, FailuresNeverExitZero) {
  const std::string puzzle = Put("p.txt", kDiamond);
  const std::string kFull = std::string("標準出力に書き込めません (") + std::strerror(ENOSPC) + ")";
  std::filesystem::create_directories(folder_ / "folder");
  const struct {
    const char* name;
    std::string args;
    int exitCode;
    const char* says;
  } cases[] = {
      {"ScriptIsAFolder", "run " + puzzle + " " + (folder_ / "folder"), 2,
       "スクリプトを開けません: "},
      {"ScriptMissing", "run " + puzzle + " " + (folder_ / "none.txt"), 2,
       "(No such file or directory)"},
      {"FailedSave",
       "run " + puzzle + " " + Put("s.txt", "save " + (folder_ / "none/x.txt") + "\ndump\n"), 1,
       "1 行目: ファイルを作成できません: "},
      {"SaveOverAFolder", "run " + puzzle + " " + Put("t.txt", "save " + (folder_ / "folder")), 1,
       "1 行目: "},
      {"SpecialFile", "check /dev/zero", 2,
       "ファイルを開けません: /dev/zero (通常のファイルではありません)"},
      // Every failed write names its reason.
      {"FullDeviceCheck", "check " + puzzle + " > /dev/full", 2, kFull.c_str()},
      {"FullDeviceGenerate", "generate --size 3x3 > /dev/full", 2, kFull.c_str()},
      {"FullDeviceRun", "run " + puzzle + " " + Put("d.txt", "dump\n") + " > /dev/full", 2,
       kFull.c_str()},
      {"FullDeviceRunTwice",
       "run " + puzzle + " " + Put("d2.txt", "dump\ncheck\ndump\n") + " > /dev/full", 2,
       kFull.c_str()},
  };
  for (const auto& c : cases) {
    std::string out, err;
    EXPECT_EQ(Tool(c.args, out, err), c.exitCode) << c.name << ": " << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.name << ": " << err;
  }
}

// The tool as a command-line tool: one line for a refused command line, naming what
// is wrong and where the help is; each command's own help; --name=value; its messages
// in the user's language, standard output the same in both.
TEST_F(Cli, RefusalsHelpAndLanguage) {
  const std::string puzzle = Put("p.txt", kDiamond);
  std::filesystem::create_directories(folder_ / "folder");
  const std::string folder = folder_ / "folder";
  const struct {
    const char* name;
    std::string args;
    int exitCode;
    std::string out, err;
  } cases[] = {
      {"UnknownCommand", "--lang en frobnicate", 2, "",
       "tembarilox-cli: unknown command 'frobnicate' (try --help)\n"},
      {"UnknownCommandJa", "--lang ja frobnicate", 2, "",
       "tembarilox-cli: 不明なコマンド 'frobnicate' (--help で使い方を表示)\n"},
      {"UnknownOption", "--lang en check --frob " + puzzle, 2, "",
       "tembarilox-cli check: unknown option '--frob' (try 'tembarilox-cli check --help')\n"},
      {"LangAfterCommand", "check " + puzzle + " --lang=en --frob", 2, "",
       "tembarilox-cli check: unknown option '--frob' (try 'tembarilox-cli check --help')\n"},
      {"BadLang", "--lang de check " + puzzle, 2, "",
       "tembarilox-cli: --lang には en か ja を指定します (--help で使い方を表示)\n"},
      {"FolderNamedOnce", "--lang en check " + folder, 2, "",
       "Cannot open the file: " + folder + " (it is a folder)\n"},
      {"FolderNamedOnceJa", "--lang ja check " + folder, 2, "",
       "ファイルを開けません: " + folder + " (フォルダです)\n"},
      {"OptionWithEquals", "--lang en solve " + puzzle + " --timeout=30", 1, "multiple\n", ""},
      {"RefusedValue", "--lang en solve " + puzzle + " --timeout=0", 2, "",
       "tembarilox-cli solve: --timeout wants a number of seconds above 0, not '0' (try "
       "'tembarilox-cli solve --help')\n"},
      {"RefusedValueJa", "solve " + puzzle + " --timeout=0", 2, "",
       "tembarilox-cli solve: --timeout には 0 より大きい秒数を指定します ('0' は使えません) "
       "('tembarilox-cli solve --help' で使い方を表示)\n"},
  };
  for (const auto& c : cases) {
    std::string out, err;
    EXPECT_EQ(Tool(c.args, out, err), c.exitCode) << c.name << ": " << err;
    EXPECT_EQ(out, c.out) << c.name;
    EXPECT_EQ(err, c.err) << c.name;
  }
  std::string out, err;
  // Each command's help, in the user's language as the messages are.
  EXPECT_EQ(Tool("--lang en check --help", out, err), 0);
  EXPECT_EQ(out.rfind("usage:\n  tembarilox-cli check FILE\n", 0), 0u) << out;
  EXPECT_EQ(out.find("tembarilox-cli run"), std::string::npos) << out;
  EXPECT_EQ(Tool("check --help", out, err), 0);
  EXPECT_EQ(out.rfind("使い方 (usage):\n  tembarilox-cli check FILE\n", 0), 0u) << out;
  EXPECT_NE(out.find("盤面を"), std::string::npos) << out;
  EXPECT_EQ(out.find("tembarilox-cli run"), std::string::npos) << out;
  EXPECT_EQ(Tool("--lang en run -h", out, err), 0);
  EXPECT_NE(out.find("Exit 0"), std::string::npos) << out;
  EXPECT_NE(out.find("state block"), std::string::npos) << out;
  EXPECT_EQ(Tool("run -h", out, err), 0);
  EXPECT_NE(out.find("\n状態ブロック"), std::string::npos) << out;
  EXPECT_EQ(out.find("tembarilox-cli check"), std::string::npos) << out;
  EXPECT_EQ(Tool("--lang en grade --help", out, err), 0);
  EXPECT_NE(out.find("These four give up"), std::string::npos) << out;
  EXPECT_EQ(out.find("tembarilox-cli solve"), std::string::npos) << out;
  EXPECT_EQ(Tool("grade --help", out, err), 0);
  EXPECT_NE(out.find("  この四つは"), std::string::npos) << out;
  EXPECT_EQ(out.find("tembarilox-cli solve"), std::string::npos) << out;
  // Under a C or POSIX locale, or none, the tool speaks English; Japanese where the
  // locale is Japanese.
  const struct {
    const char* locale;
    const char* err;
  } locales[] = {
      {"C.UTF-8", "tembarilox-cli: unknown command 'frobnicate' (try --help)\n"},
      {"POSIX", "tembarilox-cli: unknown command 'frobnicate' (try --help)\n"},
      {"", "tembarilox-cli: unknown command 'frobnicate' (try --help)\n"},
      {"ja_JP.UTF-8", "tembarilox-cli: 不明なコマンド 'frobnicate' (--help で使い方を表示)\n"},
  };
  for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LANG"}) unsetenv(name);
  for (const auto& l : locales) {
    setenv("LC_ALL", l.locale, 1);
    EXPECT_EQ(Tool("frobnicate", out, err), 2);
    EXPECT_EQ(err, l.err) << "LC_ALL=" << l.locale;
  }
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
}

// A move the rules refuse is said with its line and why; the script goes on and its
// exit code stays.
TEST_F(Cli, RefusedMoveIsSaid) {
  const std::string puzzle = Put("p.txt", test::PuzzleOf({"...", "...", "..."}));
  // Line 1: a triangle the rules refuse on the empty board; line 3: a mark above 5,
  // which changes nothing, as documented.
  std::string out, err;
  const std::string script = Put("s.txt", "move 1 1 2\nmove 1 2 1\nmove 1 1 9\ncheck\n");
  EXPECT_EQ(Tool("--lang en run " + puzzle + " " + script, out, err), 0) << err;
  EXPECT_EQ(out, "incomplete\n");
  EXPECT_EQ(err, "line 1: move 1 1 2: the rules refuse this triangle here\n");
}

TEST_F(Cli, SavePathLosesItsTrailingBlanks) {
  const std::string puzzle = Put("p.txt", kDiamond);
  const std::string saved = folder_ / "my game.txt";
  std::string out, err;
  EXPECT_EQ(Tool("run " + puzzle + " " + Put("s.txt", "save " + saved + "  \t \r\n"), out, err), 0)
      << err;
  EXPECT_EQ(ReadWholeFile(saved), kDiamond + "   0 0\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 3);
}

// A share link stands wherever a file does: `link` prints it, the other commands read
// it alone or in a whole address, a file of that name still wins, and a broken link is
// refused as an unreadable file is.
TEST_F(Cli, LinksStandForFiles) {
  std::string out, err;
  const std::string puzzle = Put("diamond.txt", kDiamond);
  ASSERT_EQ(Tool("link " + puzzle, out, err), 0) << err;
  ASSERT_EQ(out.back(), '\n');
  const std::string link = out.substr(0, out.size() - 1);
  EXPECT_TRUE(link.starts_with("p1.")) << link;
  // The same answers from the file and from its link in a whole address.
  for (const char* command : {"solve ", "check ", "grade "}) {
    std::string fromFile;
    const int code = Tool(command + puzzle, fromFile, err);
    EXPECT_EQ(Tool(command + ("https://example.org/play/#" + link), out, err), code) << err;
    EXPECT_EQ(out, fromFile) << command;
  }
  EXPECT_EQ(Tool("link " + link, out, err), 0);
  EXPECT_EQ(out, link + "\n");
  // A recipe makes its puzzle.
  EXPECT_EQ(Tool("check g1.10x10.easy.none.3", out, err), 1) << err;
  EXPECT_EQ(out, "incomplete\n");
  // A file whose name looks like a link is read as the file (named from the folder
  // the tool runs in).
  Put("p1.txt", test::PuzzleOf({"0"}));
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(folder_.path());
  EXPECT_EQ(Tool("check p1.txt", out, err), 0) << err;
  std::filesystem::current_path(here);
  EXPECT_EQ(out, "solved\n");
  for (const std::string bad : {"p1.AAAAAA", "p7.AAAA", "#nothing"}) {
    EXPECT_EQ(Tool("check " + bad, out, err), 2) << bad;
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("リンク"), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace tmb
