// Modes, buttons, the clock, best-time records and the solved outcome.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"

namespace tmb {
namespace {

using test::LoadRows;
using test::RecordingHost;

struct Transition {
  const char* name;
  std::function<void(Game&, RecordingHost&)> setup;
  std::function<void(Game&)> event;
  int mode;
  bool timer;
  std::uint16_t mask;
  bool hint;
  int elapsedBase;  // -1: not looked at
};

void PrintTo(const Transition& t, std::ostream* os) { *os << t.name; }

class Transitions : public ::testing::TestWithParam<Transition> {};

TEST_P(Transitions, ModeTimerMaskAndHint) {
  const Transition& t = GetParam();
  Game game;
  RecordingHost host;
  game.SetHost(&host);
  game.LoadSamplePuzzle();
  if (t.setup) t.setup(game, host);
  t.event(game);
  EXPECT_EQ(game.mode, t.mode);
  EXPECT_EQ(host.timer, t.timer);
  EXPECT_EQ(host.mask, t.mask);
  EXPECT_EQ(host.hint, t.hint);
  if (t.elapsedBase >= 0) {
    EXPECT_EQ(game.elapsedBase, t.elapsedBase);
  }
}

void Playing(Game& g, RecordingHost&) { g.ButtonStartClick(); }

INSTANTIATE_TEST_SUITE_P(
    Events, Transitions,
    ::testing::Values(
        Transition{"EditingPanel", nullptr, [](Game& g) { g.RadioGroupMenuClick(0); }, 1, false,
                   kMaskEditing, true, -1},
        Transition{"PlayingPanel", nullptr, [](Game& g) { g.RadioGroupMenuClick(1); }, 0, false,
                   kMaskPlayPanel, true, -1},
        Transition{"Start", nullptr, [](Game& g) { g.ButtonStartClick(); }, 2, true, kMaskRunning,
                   false, 0},
        Transition{"Pause", Playing,
                   [](Game& g) {
                     g.elapsed = 42;
                     g.ButtonPauseClick();
                   },
                   0, false, kMaskPaused, true, 42},
        Transition{"ContinueWithoutMoves", Playing,
                   [](Game& g) {
                     g.ButtonPauseClick();
                     g.ButtonContinueClick();
                   },
                   2, true, kMaskRunning, false, -1},
        Transition{"ContinueWithMoves", Playing,
                   [](Game& g) {
                     g.ApplyMove(2, 4, FuchiLT);
                     g.ButtonPauseClick();
                     g.ButtonContinueClick();
                   },
                   2, true, kMaskRunning | (1 << kButtonUndo), false, -1},
        Transition{"EditingWhilePlayingKeepsTimer", Playing,
                   [](Game& g) { g.RadioGroupMenuClick(0); }, 1, true, kMaskEditing, true, -1},
        Transition{"PlayPanelAfterEditing", Playing,
                   [](Game& g) {
                     g.RadioGroupMenuClick(0);
                     g.RadioGroupMenuClick(1);
                   },
                   0, true, kMaskPlayPanel, true, -1},
        Transition{"Solved",
                   [](Game& g, RecordingHost&) {
                     LoadRows(g, {"..", ".."});
                     g.ButtonStartClick();
                   },
                   [](Game& g) { g.CheckSolution(); }, 0, false, kMaskSolved, true, 0},
        Transition{"LoadWithMoves", Playing,
                   [](Game& g) {
                     g.memoMondai.SetText(test::PuzzleOf({"...", "..."}) + "   0 77\r\n");
                     g.LoadPuzzleText(true);
                   },
                   2, true, kMaskLoadedGame, false, 77},
        Transition{"AnyLoad", Playing,
                   [](Game& g) {
                     g.elapsedBase = 9;
                     g.LoadPuzzleText(false);
                   },
                   2, true, kMaskRunning, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Clock, StartAsksOnlyWithMovesAndCancelKeepsEverything) {
  Game game;
  RecordingHost host;
  game.SetHost(&host);
  game.LoadSamplePuzzle();
  game.ButtonStartClick();
  EXPECT_TRUE(host.questions.empty());
  game.ApplyMove(2, 4, FuchiLT);
  host.Advance(30);
  game.TimerTimer();
  host.answer = false;
  game.ButtonStartClick();
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0], "途中ですが，最初からやり直しますか ? ");
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_EQ(game.board.At(2, 4).mark, FuchiLT);
  EXPECT_EQ(game.elapsed, 30);
  host.answer = true;
  game.ButtonStartClick();
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_EQ(game.board.At(2, 4).mark, Empty);
  EXPECT_EQ(host.clockText, "   0分 0秒");
  EXPECT_EQ(host.moveText, "0手");
}

TEST(Clock, PauseContinueAndRestart) {
  Game game;
  RecordingHost host;
  game.SetHost(&host);
  game.LoadSamplePuzzle();
  game.ButtonStartClick();
  host.Advance(65);
  game.TimerTimer();
  EXPECT_EQ(host.clockText, "   1分 5秒");
  host.Advance(55.4);
  game.TimerTimer();
  EXPECT_EQ(game.elapsed, 120);
  game.ButtonPauseClick();
  host.Advance(1000);  // paused time does not count
  game.ButtonContinueClick();
  host.Advance(2.4);
  game.TimerTimer();
  EXPECT_EQ(game.elapsed, 122);
  game.ButtonPauseClick();
  game.ButtonStartClick();
  host.Advance(1);
  game.TimerTimer();
  EXPECT_EQ(host.clockText, "   0分 1秒");
}

TEST(Clock, ClockGoingBackNeverShowsLessAndCountsOn) {
  Game game;
  RecordingHost host;
  game.SetHost(&host);
  game.LoadSamplePuzzle();
  game.ButtonStartClick();
  host.Advance(100);
  game.TimerTimer();
  host.Advance(-3600);
  game.TimerTimer();
  EXPECT_EQ(game.elapsed, 100);
  host.Advance(5);
  game.TimerTimer();
  EXPECT_EQ(game.elapsed, 105);
}

TEST(Clock, Texts) {
  EXPECT_EQ(ClockText(65), "   1分 5秒");
  EXPECT_EQ(ClockText(3600000), "60000分 0秒");
  EXPECT_EQ(ClockText(0), "   0分 0秒");
}

TEST(Clock, LoadedGameContinuesFromTheSavedSeconds) {
  Game game;
  RecordingHost host;
  game.SetHost(&host);
  game.memoMondai.SetText(test::PuzzleOf({"...", "...", "..."}) + "   1 200\r\n   1   1   5\r\n");
  game.LoadPuzzleText(true);
  EXPECT_EQ(host.mask & kMaskLoadedGame, kMaskLoadedGame);
  game.ButtonContinueClick();
  host.Advance(3);
  game.TimerTimer();
  EXPECT_EQ(game.elapsed, 203);
}

std::string RecordLineOf(const char* name, int seconds, const char* date = nullptr) {
  char line[128];
  if (date) {
    std::snprintf(line, sizeof line, "%-20s%10d%20s\r\n", name, seconds, date);
  } else {
    std::snprintf(line, sizeof line, "%-20s%10d\r\n", name, seconds);
  }
  return line;
}

// Records live in the current folder; each test runs in a fresh one.
class Records : public ::testing::Test {
 protected:
  void SetUp() override { game.SetHost(&host); }
  void WriteRecords(const std::string& text) { WriteFileReplacing("RecTembarilox.txt", text); }
  std::string RecordsText() { return ReadWholeFile("RecTembarilox.txt"); }

  // A board with no black cells and no marks is solved as it stands: start, let the
  // clock run, then check.
  void SolveIn(int seconds) {
    LoadRows(game, {"..", ".."});
    game.ButtonStartClick();
    host.Advance(seconds);
    game.TimerTimer();
    game.CheckSolution();
  }

  test::ScratchFolder folder_{"tmb-records", true};
  Game game;
  RecordingHost host;
};

TEST_F(Records, NamesFromPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"Tembarilox012.txt", "Tembarilox012"},
      {"Tembarilox012_.txt", "Tembarilox012"},
      {"dir/sub.d/Tembarilox012_Kotae.txt", "Tembarilox012"},
      {"C:\\a\\b\\P1.txt", "P1"},
      {"/home/x/my.puzzle_v2.txt", "my"},
  };
  for (auto [path, name] : cases) EXPECT_EQ(Game::ShortName(path), name) << path;
  EXPECT_THROW(Game::ShortName(std::string(300, 'a') + "_x"), RangeError);
}

TEST_F(Records, LookupInsertsInByteOrderAndCaptionShowsTheTime) {
  WriteRecords(RecordLineOf("Alpha", 100, "2026/01/01") + RecordLineOf("Zulu", kNoTime));
  game.LoadRecords();
  game.SetPuzzleName("Mike.txt");
  EXPECT_EQ(game.memoRecord.Line(1) + "\r\n", RecordLineOf("Mike", kNoTime));
  EXPECT_EQ(game.recordIndex, 1);
  EXPECT_EQ(host.caption, "Vantoroパズル　Tembarilox　　　Mike     60000分 0秒");
  game.SetPuzzleName("Alpha_.txt");
  EXPECT_EQ(game.bestTime, 100);
  EXPECT_EQ(game.recordIndex, 0);
  EXPECT_EQ(host.caption, "Vantoroパズル　Tembarilox　　　Alpha         1分40秒");
  EXPECT_EQ(RecordsText().find("Mike"), std::string::npos);  // not written by a lookup
}

TEST_F(Records, NewBestRewritesRecordsAndWritesTheAnswer) {
  game.LoadRecords();  // no file yet: none is created by reading
  EXPECT_FALSE(FileExists("RecTembarilox.txt"));
  game.SetPuzzleName("Tembarilox00.txt");
  game.SetPuzzleName("Tembarilox000.txt");
  SolveIn(42);
  ASSERT_EQ(host.messages, (std::vector<std::string>{"　　お　め　で　と　う　　"}));
  EXPECT_FALSE(host.timer);
  EXPECT_EQ(host.mask, kMaskSolved);
  EXPECT_EQ(game.mode, kIdle);
  EXPECT_EQ(RecordsText(), RecordLineOf("Tembarilox00", kNoTime) +
                               RecordLineOf("Tembarilox000", 42, "2026/12/15"));
  EXPECT_EQ(ReadWholeFile("Tembarilox000_Kotae.txt"), "   2   2\r\n..\r\n..\r\n   0 42\r\n");
  EXPECT_FALSE(game.modified);

  // The same time again is no new best: nothing is written.
  std::filesystem::remove("Tembarilox000_Kotae.txt");
  SolveIn(42);
  EXPECT_FALSE(FileExists("Tembarilox000_Kotae.txt"));
}

TEST_F(Records, LongNamesKeepTheirOwnLine) {
  const std::string longName = "AVeryLongPuzzleNameIndeed";  // 25 characters
  WriteRecords(RecordLineOf("AVeryLongPuzzleNameI", 50));    // a 20-character name
  game.LoadRecords();
  game.SetPuzzleName(longName + ".txt");
  EXPECT_EQ(game.bestTime, kNoTime);
  SolveIn(30);
  game.LoadRecords();
  game.SetPuzzleName(longName + ".txt");
  EXPECT_EQ(game.bestTime, 30);
  game.SetPuzzleName("AVeryLongPuzzleNameI.txt");
  EXPECT_EQ(game.bestTime, 50);
}

TEST_F(Records, BrokenTimeIsReportedAndNeverOverwritten) {
  const std::string broken =
      std::string("Broken") + std::string(14, ' ') + "notanumber\r\n" + RecordLineOf("Other", 10);
  WriteRecords(broken);
  game.LoadRecords();
  game.SetPuzzleName("Other.txt");
  EXPECT_THROW(game.SetPuzzleName("Broken.txt"), ConvertError);
  EXPECT_EQ(game.puzzleName, "Broken");
  EXPECT_EQ(game.bestTime, kNoTime);
  SolveIn(5);
  EXPECT_EQ(RecordsText(), broken);
}

}  // namespace
}  // namespace tmb
