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

using enum Mark;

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
    ::testing::Values(Transition{"EditingPanel", nullptr,
                                 [](Session& g, RecordingHost&) { g.ChoosePanel(0); }, kEditing,
                                 false, Phase::Editing, false, -1},
                      Transition{"PlayingPanel", nullptr,
                                 [](Session& g, RecordingHost&) { g.ChoosePanel(1); }, kIdle, false,
                                 Phase::PlayPanel, false, -1},
                      Transition{"Start", nullptr, [](Session& g, RecordingHost&) { g.Start(); },
                                 kPlaying, true, Phase::Running, false, 0},
                      Transition{"MoveOffersUndo", Playing,
                                 [](Session& g, RecordingHost&) { g.ApplyMove(2, 4, FuchiLT); },
                                 kPlaying, true, Phase::Running, true, -1},
                      Transition{"Pause", PlayingTwoMinutes,
                                 [](Session& g, RecordingHost&) { g.Pause(); }, kIdle, false,
                                 Phase::Paused, false, 124},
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
                                 [](Session& g, RecordingHost&) { g.ChoosePanel(0); }, kEditing,
                                 true, Phase::Editing, false, -1},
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
                                 [](Session& g, RecordingHost&) { g.CheckSolution(); }, kIdle,
                                 false, Phase::Solved, false, 0},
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
                      // A tick already on its way when a saved game of 0 seconds was opened (from
                      // the editing panel, the earlier game's clock still running) counts nothing.
                      Transition{"TickAfterALoadCountsNothing", PlayingTwoMinutes,
                                 [](Session& g, RecordingHost& host) {
                                   g.ChoosePanel(0);
                                   g.LoadText(test::PuzzleOf({"...", "..."}) + "   0 0\r\n", true);
                                   host.Advance(5);
                                   g.Tick();
                                 },
                                 kEditing, false, Phase::GameLoaded, false, 0},
                      // A new game starts from 0, whatever the game before had on its clock, also
                      // when it is paused, solved or the clock steps back before its first tick.
                      Transition{"StartAfterAPausedGame", PlayingTwoMinutes,
                                 [](Session& g, RecordingHost&) {
                                   g.Pause();
                                   g.Start();
                                 },
                                 kPlaying, true, Phase::Running, false, 0},
                      Transition{"PauseBeforeTheFirstTick", PlayingTwoMinutes,
                                 [](Session& g, RecordingHost&) {
                                   g.Pause();
                                   g.Start();
                                   g.Pause();
                                 },
                                 kIdle, false, Phase::Paused, false, 0},
                      Transition{"ClockBackBeforeTheFirstTick", PlayingTwoMinutes,
                                 [](Session& g, RecordingHost& host) {
                                   g.Pause();
                                   g.Start();
                                   host.Advance(-60);
                                   g.Tick();
                                 },
                                 kPlaying, true, Phase::Running, false, 0},
                      Transition{"SolvedBeforeTheFirstTick",
                                 [](Session& g, RecordingHost& host) {
                                   LoadRows(g, {"..", ".."});
                                   g.Start();
                                   host.Advance(124);
                                   g.Tick();
                                   g.Pause();
                                 },
                                 [](Session& g, RecordingHost&) {
                                   g.Start();
                                   g.CheckSolution();
                                 },
                                 kIdle, false, Phase::Solved, false, 0}),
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
 public:
  RecordsFile() { host.Watch(&game); }
  void WriteRecords(const std::string& text) { WriteFileReplacing("RecTembarilox.txt", text); }
  std::string RecordsText() { return ReadWholeFile("RecTembarilox.txt"); }

  // A board with no black cells and no marks is solved as it stands: start, let the
  // clock run, then check.
  void SolveIn(int seconds) {
    LoadRows(game, {"..", ".."});
    SolveBoardIn(seconds);
  }
  void SolveBoardIn(int seconds) {
    game.Start();
    host.Advance(seconds);
    game.Tick();
    game.CheckSolution();
  }
  // Opens a puzzle file as the window's Open does.
  void Open(const std::string& path, const std::string& text) {
    WriteFileReplacing(path, text);
    const std::string read = ReadWholeFile(path);
    game.LoadRecords();
    game.LoadText(read, true);
    game.SetPuzzleName(path);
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
  // Positions are held in one byte: a cut after 254 characters is the last that fits.
  for (const char* cut : {"_", ".", "/"}) {
    SCOPED_TRACE(cut);
    const std::string fits = std::string(254, 'a') + cut + "b";
    EXPECT_EQ(Records::ShortName(fits), std::string(cut) == "/" ? "b" : std::string(254, 'a'));
    EXPECT_THROW(Records::ShortName(std::string(255, 'a') + cut + "b"), RangeError);
  }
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

// Start's question cancelled after a hint: the game goes on as it was, helped, and
// stores no best time when it is solved.
TEST_F(RecordsFile, CancelledRestartKeepsTheHelpedMark) {
  game.SetPuzzleName("Helped.txt");
  LoadRows(game, {"..", ".."});
  game.Start();
  game.ApplyMove(1, 1, Dot);
  game.MarkHelped();
  host.answer = false;
  game.Start();
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_TRUE(game.helped());
  EXPECT_EQ(game.history().Count(), 1);
  host.Advance(5);
  game.Tick();
  game.CheckSolution();
  EXPECT_EQ(host.messages.back(), std::string(kSolvedMessage) + "\n" + kHelpedNote);
  EXPECT_FALSE(FileExists("Helped_Kotae.txt"));
  EXPECT_FALSE(FileExists("RecTembarilox.txt") &&
               RecordsText().find("Helped") != std::string::npos);
  EXPECT_NE(game.PuzzleText(true).find(" helped\r\n"), std::string::npos);
}

// A 20-character name beside a longer name that begins with it: each keeps its own
// line, and the longer name's line is never read as the shorter one's.
TEST_F(RecordsFile, TwentyCharacterNameBesideALongerOne) {
  const std::string longer = RecordLineOf("AVeryLongPuzzleNameIndeed", 30, "2026/01/01");
  const std::string other = RecordLineOf("Zulu", 9, "2026/01/02");
  WriteRecords(longer + other);
  game.LoadRecords();
  game.SetPuzzleName("AVeryLongPuzzleNameI.txt");
  EXPECT_EQ(game.records().BestTime(), kNoTime);
  EXPECT_TRUE(game.records().Usable()) << game.recordsProblem();
  SolveIn(12);
  EXPECT_EQ(RecordsText(), RecordLineOf("AVeryLongPuzzleNameI", 12, "2026/12/15") + longer + other);
  EXPECT_EQ(ReadWholeFile("AVeryLongPuzzleNameI_Kotae.txt").substr(0, 8), "   2   2");
  // Both are found again, whichever comes first.
  game.SetPuzzleName("AVeryLongPuzzleNameIndeed.txt");
  EXPECT_EQ(game.records().BestTime(), 30);
  game.SetPuzzleName("AVeryLongPuzzleNameI.txt");
  EXPECT_EQ(game.records().BestTime(), 12);
  SolveIn(11);
  EXPECT_EQ(RecordsText(), RecordLineOf("AVeryLongPuzzleNameI", 11, "2026/12/15") + longer + other);
  EXPECT_EQ(host.messages, (std::vector<std::string>{kSolvedMessage, kSolvedMessage}));
}

// Every Open, also one that fails, leaves the records with the puzzle on the board: a
// later best time lands on that puzzle's own line and no other line changes.
TEST_F(RecordsFile, BestTimeAfterAFailedOpenLandsOnItsOwnLine) {
  const std::string alpha = RecordLineOf("Alpha", 100, "2026/01/01");
  const std::string zulu = RecordLineOf("Zulu", 5, "2026/01/02");
  const struct {
    const char* name;
    std::function<void(RecordsFile&)> failedOpen;
    bool stored;  // whether the board's puzzle can still store its time
  } cases[] = {
      // Mike's line lived only in memory, between the two; the file read again at
      // the failed Open has other lines there now.
      {"BrokenFile",
       [](RecordsFile& t) {
         t.game.LoadRecords();
         EXPECT_THROW(t.game.LoadText("   2   2\r\n..\r\n", true), LoadError);
       },
       true},
      // The board holds the new puzzle but the name can't be taken from its path: the
      // old name's record is not the new puzzle's.
      {"NameOfThePathTooLong",
       [](RecordsFile& t) {
         t.game.LoadRecords();
         t.game.LoadText(test::PuzzleOf({"..", ".."}), true);
         EXPECT_THROW(t.game.SetPuzzleName(std::string(300, 'd') + "/Other.txt"), RangeError);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("Mike_Kotae.txt");
    WriteRecords(alpha + zulu);
    Open("Mike.txt", test::PuzzleOf({"..", ".."}));
    // Meanwhile another window stored times, one of them Mike's.
    const std::string mike = RecordLineOf("Mike", 60, "2026/01/03");
    WriteRecords(alpha + RecordLineOf("Kilo", 8) + mike + zulu);
    c.failedOpen(*this);
    EXPECT_EQ(game.records().Usable(), c.stored);
    EXPECT_EQ(game.records().BestTime(), c.stored ? 60 : kNoTime);
    SolveBoardIn(7);
    EXPECT_EQ(RecordsText(), alpha + RecordLineOf("Kilo", 8) +
                                 (c.stored ? RecordLineOf("Mike", 7, "2026/12/15") : mike) + zulu);
    EXPECT_EQ(FileExists("Mike_Kotae.txt"), c.stored);
  }
}

// The records file or the puzzle's line can't be read: the puzzle opens all the same,
// one message names the file, the line and what is wrong, and the file is never
// written over. Other puzzles keep their records beside a bad line.
TEST_F(RecordsFile, RecordsProblemsNeverBlockOpening) {
  const std::string badLine = std::string("Broken") + std::string(14, ' ') + "        -5\r\n";
  const std::string other = RecordLineOf("Other", 10, "2026/01/01");
  const struct {
    const char* name;
    std::function<void()> make;
    const char* message;
    bool otherStored;  // whether another puzzle's best time can be stored meanwhile
  } cases[] = {
      {"TimeNotANumber", [&] { WriteRecords(RecordLineOf("Alpha", 100) + badLine + other); },
       "最高記録を使えません: RecTembarilox.txt 2 行目: '        -5' は有効な整数値ではありません",
       true},
      {"NoTimeAtAll", [&] { WriteRecords("Broken              notanumber\r\n" + other); },
       "最高記録を使えません: RecTembarilox.txt 1 行目: 'notanumber' は有効な整数値ではありません",
       true},
      {"RecordsFileIsAFolder",
       [] { std::filesystem::create_directories("RecTembarilox.txt/inner"); },
       "最高記録を使えません: ファイルを開けません: RecTembarilox.txt (フォルダです)", false},
      {"RecordsFileTooLarge",
       [] {
         WriteFileReplacing("RecTembarilox.txt", "x");
         std::filesystem::resize_file("RecTembarilox.txt", kMaxFileBytes + 1);
       },
       "最高記録を使えません: ファイルが大きすぎます: RecTembarilox.txt (16777217 "
       "バイト、読めるのは "
       "16777216 バイトまで)",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all("RecTembarilox.txt");
    std::filesystem::remove("Broken_Kotae.txt");
    std::filesystem::remove("Other_Kotae.txt");
    c.make();
    const auto before = std::filesystem::is_regular_file("RecTembarilox.txt")
                            ? std::filesystem::file_size("RecTembarilox.txt")
                            : 0;
    const std::string start = before < 1000 && before > 0 ? RecordsText() : std::string();
    host.messages.clear();
    EXPECT_NO_THROW(Open("Broken.txt", test::PuzzleOf({"..", ".."})));
    EXPECT_EQ(game.board().rows(), 2);
    EXPECT_EQ(game.captionName(), "Broken");
    EXPECT_EQ(game.records().BestTime(), kNoTime);
    EXPECT_FALSE(game.records().Usable());
    EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(game.recordsProblem(), c.message);
    // Shown once: naming the puzzle again says nothing new until the records are read.
    game.SetPuzzleName("Broken.txt");
    EXPECT_EQ(host.messages.size(), 1u);

    // Solving it can't store the time: said after the congratulation, nothing written.
    try {
      SolveBoardIn(3);
      ADD_FAILURE() << "the time was stored";
    } catch (const AppError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("最高記録を保存できません: ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find("RecTembarilox.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(host.messages.back(), kSolvedMessage);
    EXPECT_FALSE(FileExists("Broken_Kotae.txt"));
    if (!start.empty()) {
      EXPECT_EQ(RecordsText(), start);
    }

    game.SetPuzzleName("Other.txt");
    if (c.otherStored) {
      EXPECT_EQ(game.records().BestTime(), 10);
      SolveIn(4);
      std::string expected = start;
      expected.replace(expected.find(other), other.size(), RecordLineOf("Other", 4, "2026/12/15"));
      EXPECT_EQ(RecordsText(), expected);  // the bad line kept byte for byte
    } else {
      EXPECT_THROW(SolveIn(4), FileError);
      EXPECT_EQ(std::filesystem::exists("RecTembarilox.txt/inner"),
                std::string(c.name) == "RecordsFileIsAFolder");
    }
  }
}

// The answer is written before the records and the best time changes only when both
// were: a failure of either leaves the records claiming nothing new, and is reported
// naming its file.
TEST_F(RecordsFile, AnswerAndRecordsStayConsistent) {
  const std::string records = RecordLineOf("Alpha", 100, "2026/01/01") +
                              RecordLineOf("Mike", 50, "2026/01/02") + std::string(2000, 'z') +
                              "\r\n";  // a long line of another
  const struct {
    const char* name;
    std::function<void()> make;
    const char* names;  // the file the error names
    bool answerWritten;
  } cases[] = {
      {"AnswerBlockedByAFolder", [] { std::filesystem::create_directories("Mike_Kotae.txt/x"); },
       "Mike_Kotae.txt", false},
      {"RecordsReadOnly",
       [] {
         std::filesystem::permissions("RecTembarilox.txt", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read);
       },
       "RecTembarilox.txt (読み取り専用です)", false},
      // The records write runs out of room after the answer was written.
      {"RecordsWriteFails", nullptr, "RecTembarilox.txt", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all("Mike_Kotae.txt");
    std::filesystem::remove("RecTembarilox.txt");
    WriteRecords(records);
    game.LoadRecords();
    game.SetPuzzleName("Mike.txt");
    ASSERT_EQ(game.records().BestTime(), 50);
    if (c.make) c.make();
    try {
      if (c.make) {
        SolveIn(20);
      } else {
        LoadRows(game, {"..", ".."});
        test::FileSizeLimit limit(1000);
        SolveBoardIn(20);
      }
      ADD_FAILURE() << "stored";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
    EXPECT_EQ(RecordsText(), records);
    EXPECT_EQ(game.records().BestTime(), 50);
    EXPECT_EQ(std::filesystem::is_regular_file("Mike_Kotae.txt"), c.answerWritten);
    std::filesystem::permissions("RecTembarilox.txt", std::filesystem::perms::owner_all);
  }
  // With both files writable again the same time is stored.
  std::filesystem::remove_all("Mike_Kotae.txt");
  SolveIn(20);
  EXPECT_EQ(game.records().BestTime(), 20);
  EXPECT_EQ(RecordsText().substr(0, 104),
            RecordLineOf("Alpha", 100, "2026/01/01") + RecordLineOf("Mike", 20, "2026/12/15"));
}

// A puzzle named by New or Save before any Open keeps its record like an opened one,
// beside the lines already in the file.
TEST_F(RecordsFile, BestTimeBeforeAnyOpenIsStoredBesideTheOtherLines) {
  const std::string alpha = RecordLineOf("Alpha", 100, "2026/01/01");
  const std::string zulu = RecordLineOf("Zulu", 5);
  WriteRecords(alpha + zulu);
  game.NewBoard(2, 2);
  game.SetPuzzleName("TembariloxG");
  EXPECT_EQ(game.records().BestTime(), kNoTime);
  SolveBoardIn(9);
  EXPECT_EQ(RecordsText(), alpha + RecordLineOf("TembariloxG", 9, "2026/12/15") + zulu);
  EXPECT_EQ(ReadWholeFile("TembariloxG_Kotae.txt"), "   2   2\r\n..\r\n..\r\n   0 9\r\n");
  Session fresh;
  fresh.SetPuzzleName("Alpha.txt");  // looked up in the file, never read before
  EXPECT_EQ(fresh.records().BestTime(), 100);
}

// A byte-order mark an editor put in front, and lines without a date, are kept; only
// the puzzle's own line is new.
TEST_F(RecordsFile, OtherLinesStayByteForByte) {
  const std::string mark = "\xEF\xBB\xBF";
  WriteRecords(mark + RecordLineOf("Alpha", 100) + RecordLineOf("Mike", 50) +
               RecordLineOf("Zulu", 7, "2026/01/02"));
  game.LoadRecords();
  game.SetPuzzleName("Alpha.txt");
  EXPECT_EQ(game.records().BestTime(), 100);
  game.SetPuzzleName("Mike.txt");
  EXPECT_EQ(game.records().BestTime(), 50);
  SolveIn(3);
  EXPECT_EQ(RecordsText(), mark + RecordLineOf("Alpha", 100) +
                               RecordLineOf("Mike", 3, "2026/12/15") +
                               RecordLineOf("Zulu", 7, "2026/01/02"));
}

// The session judges every move the player chose: a picked or keyed mark and Redo.
// A dot put by the right button, Undo and a replayed saved game are not judged.
TEST(PlayerMoves, TheCoreDecidesTheWin) {
  const test::ScratchFolder folder{"tmb-player-moves", true};
  struct Case {
    const char* name;
    std::function<void(Session&)> last;  // the step after three triangles of four
    bool judged;
  };
  const Case cases[] = {
      {"the last triangle chosen", [](Session& g) { g.PlayerMove(3, 3, FuchiRB); }, true},
      {"the last triangle redone",
       [](Session& g) {
         g.ApplyMove(3, 3, FuchiRB);
         g.Undo();
         g.Redo();
       },
       true},
      {"the last triangle only applied", [](Session& g) { g.ApplyMove(3, 3, FuchiRB); }, false},
      {"undo back to a finished board",
       [](Session& g) {
         g.ApplyMove(3, 3, FuchiRB);
         g.ApplyMove(2, 1, Dot);
         g.Undo();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Watched w;
    LoadRows(w.session, {"5..5", "....", "....", "5..5"});
    w.session.Start();
    EXPECT_TRUE(w.session.PlayerMove(2, 2, FuchiLT));
    EXPECT_TRUE(w.session.PlayerMove(2, 3, FuchiRT));
    EXPECT_FALSE(w.session.PlayerMove(2, 3, FuchiRT));  // the same mark again: no move
    w.session.PlayerMove(3, 2, FuchiLB);
    ASSERT_TRUE(w.host.messages.empty());
    c.last(w.session);
    EXPECT_EQ(w.session.phase() == Phase::Solved, c.judged);
    EXPECT_EQ(w.host.messages,
              c.judged ? std::vector<std::string>{kSolvedMessage} : std::vector<std::string>{});
  }

  // A saved game whose moves finish the board is loaded unjudged.
  test::Watched w;
  w.session.LoadText(
      "   4   4\r\n5..5\r\n....\r\n....\r\n5..5\r\n   4 9\r\n   2   2   1\r\n   2   3   4\r\n"
      "   3   2   3\r\n   3   3   2\r\n",
      true);
  EXPECT_TRUE(w.host.messages.empty());
  EXPECT_EQ(w.session.phase(), Phase::GameLoaded);
}

}  // namespace
}  // namespace tmb
