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
  std::function<void(Session&, RecordingHost&)> setup;
  std::function<void(Session&, RecordingHost&)> event;
  Mode mode;
  bool clockRunning;
  Phase phase;
  bool canUndo;
  int elapsed;  // -1: not looked at
};

void PrintTo(const Transition& t, std::ostream* os) { *os << t.name; }

class Transitions : public ::testing::TestWithParam<Transition> {};

TEST_P(Transitions, ModeClockPhaseAndUndo) {
  const Transition& t = GetParam();
  test::Watched w;
  Session& game = w.session;
  game.LoadSamplePuzzle();
  if (t.setup) t.setup(game, w.host);
  t.event(game, w.host);
  EXPECT_EQ(game.mode(), t.mode);
  EXPECT_EQ(game.clock().Running(), t.clockRunning);
  EXPECT_EQ(w.host.timer, t.clockRunning);
  EXPECT_EQ(game.phase(), t.phase);
  EXPECT_EQ(game.canUndo(), t.canUndo);
  if (t.elapsed >= 0) {
    EXPECT_EQ(game.clock().Elapsed(), t.elapsed);
  }
}

void Playing(Session& g, RecordingHost&) { g.Start(); }
// A game two minutes in with one move on the board.
void PlayingTwoMinutes(Session& g, RecordingHost& host) {
  g.Start();
  g.ApplyMove(2, 4, FuchiLT);
  host.Advance(124);
  g.Tick();
}

INSTANTIATE_TEST_SUITE_P(
    Events, Transitions,
    ::testing::Values(
        Transition{"EditingPanel", nullptr, [](Session& g, RecordingHost&) { g.ChoosePanel(0); },
                   kEditing, false, Phase::Editing, false, -1},
        Transition{"PlayingPanel", nullptr, [](Session& g, RecordingHost&) { g.ChoosePanel(1); },
                   kIdle, false, Phase::PlayPanel, false, -1},
        Transition{"Start", nullptr, [](Session& g, RecordingHost&) { g.Start(); }, kPlaying, true,
                   Phase::Running, false, 0},
        Transition{"MoveOffersUndo", Playing,
                   [](Session& g, RecordingHost&) { g.ApplyMove(2, 4, FuchiLT); }, kPlaying, true,
                   Phase::Running, true, -1},
        Transition{"Pause", PlayingTwoMinutes, [](Session& g, RecordingHost&) { g.Pause(); }, kIdle,
                   false, Phase::Paused, false, 124},
        Transition{"ContinueWithoutMoves", Playing,
                   [](Session& g, RecordingHost&) {
                     g.Pause();
                     g.Continue();
                   },
                   kPlaying, true, Phase::Running, false, -1},
        Transition{"ContinueWithMoves", Playing,
                   [](Session& g, RecordingHost&) {
                     g.ApplyMove(2, 4, FuchiLT);
                     g.Pause();
                     g.Continue();
                   },
                   kPlaying, true, Phase::Running, true, -1},
        Transition{"EditingWhilePlayingKeepsTheClock", Playing,
                   [](Session& g, RecordingHost&) { g.ChoosePanel(0); }, kEditing, true,
                   Phase::Editing, false, -1},
        Transition{"PlayPanelAfterEditing", Playing,
                   [](Session& g, RecordingHost&) {
                     g.ChoosePanel(0);
                     g.ChoosePanel(1);
                   },
                   kIdle, true, Phase::PlayPanel, false, -1},
        Transition{"Solved",
                   [](Session& g, RecordingHost&) {
                     LoadRows(g, {"..", ".."});
                     g.Start();
                   },
                   [](Session& g, RecordingHost&) { g.CheckSolution(); }, kIdle, false,
                   Phase::Solved, false, 0},
        // A load ends the game going on: the clock stops at the loaded game's time.
        Transition{"LoadWithMoves", PlayingTwoMinutes,
                   [](Session& g, RecordingHost&) {
                     g.LoadText(test::PuzzleOf({"...", "..."}) + "   0 77\r\n", true);
                   },
                   kPlaying, false, Phase::GameLoaded, false, 77},
        Transition{"LoadWithoutMoves", PlayingTwoMinutes,
                   [](Session& g, RecordingHost&) {
                     g.LoadText(test::PuzzleOf({"...", "..."}), false);
                   },
                   kPlaying, false, Phase::Running, false, 0},
        // A new game starts from 0, whatever the game before had on its clock.
        Transition{"StartAfterAPausedGame", PlayingTwoMinutes,
                   [](Session& g, RecordingHost&) {
                     g.Pause();
                     g.Start();
                   },
                   kPlaying, true, Phase::Running, false, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(Clock, StartAsksOnlyWithMovesAndCancelKeepsEverything) {
  test::Watched w;
  Session& game = w.session;
  RecordingHost& host = w.host;
  game.LoadSamplePuzzle();
  game.Start();
  EXPECT_TRUE(host.questions.empty());
  game.ApplyMove(2, 4, FuchiLT);
  host.Advance(30);
  game.Tick();
  host.answer = false;
  game.Start();
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0], "途中ですが，最初からやり直しますか ? ");
  EXPECT_EQ(game.history().Count(), 1);
  EXPECT_EQ(game.board().At(2, 4).mark, FuchiLT);
  EXPECT_EQ(game.clock().Elapsed(), 30);
  host.answer = true;
  game.Start();
  EXPECT_EQ(game.history().Count(), 0);
  EXPECT_EQ(game.board().At(2, 4).mark, Empty);
  EXPECT_EQ(host.clockText, "   0分 0秒");
  EXPECT_EQ(host.moveText, "0手");
}

TEST(Clock, PauseContinueAndRestart) {
  test::Watched w;
  Session& game = w.session;
  RecordingHost& host = w.host;
  game.LoadSamplePuzzle();
  game.Start();
  host.Advance(65);
  game.Tick();
  EXPECT_EQ(host.clockText, "   1分 5秒");
  host.Advance(55.4);
  game.Tick();
  EXPECT_EQ(game.clock().Elapsed(), 120);
  game.Pause();
  host.Advance(1000);  // paused time does not count
  game.Continue();
  host.Advance(2.4);
  game.Tick();
  EXPECT_EQ(game.clock().Elapsed(), 122);
  game.Pause();
  game.Start();
  host.Advance(1);
  game.Tick();
  EXPECT_EQ(host.clockText, "   0分 1秒");
}

TEST(Clock, ClockGoingBackNeverShowsLessAndCountsOn) {
  Session game;
  RecordingHost host;
  game.SetHost(&host);
  game.LoadSamplePuzzle();
  game.Start();
  host.Advance(100);
  game.Tick();
  host.Advance(-3600);
  game.Tick();
  EXPECT_EQ(game.clock().Elapsed(), 100);
  host.Advance(5);
  game.Tick();
  EXPECT_EQ(game.clock().Elapsed(), 105);
}

TEST(Clock, Texts) {
  EXPECT_EQ(ClockText(65), "   1分 5秒");
  EXPECT_EQ(ClockText(3600000), "60000分 0秒");
  EXPECT_EQ(ClockText(0), "   0分 0秒");
}

TEST(Clock, LoadedGameContinuesFromTheSavedSeconds) {
  Session game;
  RecordingHost host;
  game.SetHost(&host);
  game.LoadText(test::PuzzleOf({"...", "...", "..."}) + "   1 200\r\n   1   1   5\r\n", true);
  EXPECT_EQ(game.phase(), Phase::GameLoaded);
  EXPECT_FALSE(game.clock().Running());
  game.Continue();
  host.Advance(3);
  game.Tick();
  EXPECT_EQ(game.clock().Elapsed(), 203);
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
class RecordsFile : public ::testing::Test {
 protected:
  RecordsFile() { host.Watch(&game); }
  void WriteRecords(const std::string& text) { WriteFileReplacing("RecTembarilox.txt", text); }
  std::string RecordsText() { return ReadWholeFile("RecTembarilox.txt"); }

  // A board with no black cells and no marks is solved as it stands: start, let the
  // clock run, then check.
  void SolveIn(int seconds) {
    LoadRows(game, {"..", ".."});
    game.Start();
    host.Advance(seconds);
    game.Tick();
    game.CheckSolution();
  }

  test::ScratchFolder folder_{"tmb-records", true};
  RecordingHost host;
  Session game{&host};
};

TEST_F(RecordsFile, NamesFromPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"Tembarilox012.txt", "Tembarilox012"},
      {"Tembarilox012_.txt", "Tembarilox012"},
      {"dir/sub.d/Tembarilox012_Kotae.txt", "Tembarilox012"},
      {"C:\\a\\b\\P1.txt", "P1"},
      {"/home/x/my.puzzle_v2.txt", "my"},
  };
  for (auto [path, name] : cases) EXPECT_EQ(Records::ShortName(path), name) << path;
  EXPECT_THROW(Records::ShortName(std::string(300, 'a') + "_x"), RangeError);
}

TEST_F(RecordsFile, LookupInsertsInByteOrderAndCaptionShowsTheTime) {
  WriteRecords(RecordLineOf("Alpha", 100, "2026/01/01") + RecordLineOf("Zulu", kNoTime));
  game.LoadRecords();
  game.SetPuzzleName("Mike.txt");
  EXPECT_EQ(game.records().BestTime(), kNoTime);
  EXPECT_EQ(game.captionName(), "Mike");
  EXPECT_EQ(game.captionBestTime(), kNoTime);
  game.SetPuzzleName("Alpha_.txt");
  EXPECT_EQ(game.records().BestTime(), 100);
  EXPECT_EQ(game.captionName(), "Alpha");
  EXPECT_EQ(game.captionBestTime(), 100);
  EXPECT_EQ(RecordsText().find("Mike"), std::string::npos);  // not written by a lookup
  // Its first best time goes in at its byte-order place.
  game.SetPuzzleName("Mike.txt");
  SolveIn(7);
  EXPECT_EQ(RecordsText(), RecordLineOf("Alpha", 100, "2026/01/01") +
                               RecordLineOf("Mike", 7, "2026/12/15") +
                               RecordLineOf("Zulu", kNoTime));
}

TEST_F(RecordsFile, NewBestRewritesRecordsAndWritesTheAnswer) {
  game.LoadRecords();  // no file yet: none is created by reading
  EXPECT_FALSE(FileExists("RecTembarilox.txt"));
  game.SetPuzzleName("Tembarilox00.txt");
  game.SetPuzzleName("Tembarilox000.txt");
  SolveIn(42);
  ASSERT_EQ(host.messages, (std::vector<std::string>{"　　お　め　で　と　う　　"}));
  EXPECT_FALSE(host.timer);
  EXPECT_EQ(game.phase(), Phase::Solved);
  EXPECT_EQ(game.mode(), kIdle);
  // Only the solved puzzle's line is written: a name merely looked up adds nothing.
  EXPECT_EQ(RecordsText(), RecordLineOf("Tembarilox000", 42, "2026/12/15"));
  EXPECT_EQ(ReadWholeFile("Tembarilox000_Kotae.txt"), "   2   2\r\n..\r\n..\r\n   0 42\r\n");
  EXPECT_FALSE(game.modified());

  // The same time again is no new best: nothing is written.
  std::filesystem::remove("Tembarilox000_Kotae.txt");
  SolveIn(42);
  EXPECT_FALSE(FileExists("Tembarilox000_Kotae.txt"));
}

// A game helped by a hint or by the solution stores no best time and no answer, says
// why, and a saved game keeps that it was helped.
TEST_F(RecordsFile, HelpedGamesStoreNoRecord) {
  game.SetPuzzleName("Helped.txt");
  LoadRows(game, {"..", ".."});
  game.Start();
  game.MarkHelped();
  game.CheckSolution();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], std::string(kSolvedMessage) + "\n" + kHelpedNote);
  EXPECT_FALSE(FileExists("RecTembarilox.txt"));
  EXPECT_FALSE(FileExists("Helped_Kotae.txt"));

  const std::string saved = game.PuzzleText(true);
  EXPECT_EQ(saved.substr(saved.size() - 15), "   0 0 helped\r\n");
  game.LoadText(saved, true);
  EXPECT_TRUE(game.helped());
  game.Start();  // a new game is not helped
  EXPECT_FALSE(game.helped());
}

TEST_F(RecordsFile, LongNamesKeepTheirOwnLine) {
  const std::string longName = "AVeryLongPuzzleNameIndeed";  // 25 characters
  WriteRecords(RecordLineOf("AVeryLongPuzzleNameI", 50));    // a 20-character name
  game.LoadRecords();
  game.SetPuzzleName(longName + ".txt");
  EXPECT_EQ(game.records().BestTime(), kNoTime);
  SolveIn(30);
  game.LoadRecords();
  game.SetPuzzleName(longName + ".txt");
  EXPECT_EQ(game.records().BestTime(), 30);
  game.SetPuzzleName("AVeryLongPuzzleNameI.txt");
  EXPECT_EQ(game.records().BestTime(), 50);
}

TEST_F(RecordsFile, BrokenTimeIsReportedAndNeverOverwritten) {
  const std::string broken =
      std::string("Broken") + std::string(14, ' ') + "notanumber\r\n" + RecordLineOf("Other", 10);
  WriteRecords(broken);
  game.LoadRecords();
  game.SetPuzzleName("Other.txt");
  EXPECT_THROW(game.SetPuzzleName("Broken.txt"), ConvertError);
  EXPECT_EQ(game.puzzleName(), "Broken");
  EXPECT_EQ(game.records().BestTime(), kNoTime);
  SolveIn(5);
  EXPECT_EQ(RecordsText(), broken);
}

}  // namespace
}  // namespace tmb
