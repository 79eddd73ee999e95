// The recovery copy's bytes and taking a copy up again: what the window keeps of the
// board so that a game or an edit survives the process.
#include "play/Recovery.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"

namespace tmb {
namespace {

using enum Mark;

using test::kDiamond;

// A game three moves in (one taken back and made again, one undone for good),
// 42 seconds on the clock, helped by a hint.
void PlayHelpedGame(test::Watched& w) {
  Session& game = w.session;
  game.LoadText(kDiamond, false);
  game.SetPuzzleName("/home/me/Tembarilox101.txt");
  game.ChoosePanel(1);
  game.Start();
  game.ApplyMove(2, 2, FuchiLT);
  game.ApplyMove(2, 3, FuchiRT);
  game.ApplyMove(3, 1, Dot);
  game.Undo();
  game.ApplyMove(3, 2, FuchiLB);
  w.host.Advance(42);
  game.Tick();
  game.MarkHelped();
  game.Pause();
}

TEST(RecoveryCopy, AGameIsTakenUpWithItsMovesClockAndHelpedMark) {
  test::Watched before;
  PlayHelpedGame(before);
  const RecoveryCopy copy = TakeRecoveryCopy(before.session, "/home/me/Tembarilox101.txt");
  const std::string bytes = FormatRecovery(copy);
  EXPECT_EQ(bytes,
            "Tembarilox recovery 1\r\nmode playing\r\nname Tembarilox101\r\n"
            "file /home/me/Tembarilox101.txt\r\n\r\n" +
                kDiamond + "   3 42 helped\r\n   2   2   1\r\n   2   3   4\r\n   3   2   3\r\n");
  // After the header, the text opens as any saved game.
  const std::string text = bytes.substr(bytes.find("\r\n\r\n") + 4);
  EXPECT_EQ(text, before.session.PuzzleText(true));

  const RecoverySummary summary = Summarize(ParseRecovery(bytes));
  EXPECT_EQ(summary.name, "Tembarilox101");
  EXPECT_TRUE(summary.playing);
  EXPECT_EQ(summary.moves, 3u);
  EXPECT_EQ(summary.seconds, 42);
  EXPECT_TRUE(summary.helped);

  test::Watched after;
  after.session.LoadSamplePuzzle();
  EXPECT_TRUE(TakeUpRecovery(after.session, ParseRecovery(bytes)).empty());
  Session& game = after.session;
  EXPECT_EQ(game.PuzzleText(true), before.session.PuzzleText(true));
  EXPECT_EQ(game.board().At(3, 2).mark, FuchiLB);
  EXPECT_EQ(game.board().At(3, 1).mark, Empty);
  EXPECT_EQ(game.phase(), Phase::Paused);  // stopped: Continue goes on
  EXPECT_TRUE(game.Allowed(Command::SaveGame));
  EXPECT_TRUE(game.Allowed(Command::Continue));
  EXPECT_FALSE(game.clock().Running());
  EXPECT_EQ(game.clock().Elapsed(), 42);
  EXPECT_TRUE(game.helped());
  EXPECT_TRUE(game.modified());  // in no file yet: closing asks
  EXPECT_EQ(game.captionName(), "Tembarilox101");
  game.Continue();
  after.host.Advance(5);
  game.Tick();
  EXPECT_EQ(game.clock().Elapsed(), 47);
  EXPECT_TRUE(game.canUndo());
  game.Undo();
  EXPECT_EQ(game.board().At(3, 2).mark, Empty);
}

TEST(RecoveryCopy, AnEditIsTakenUpOnTheEditingPanelUnsaved) {
  test::Watched before;
  Session& editor = before.session;
  editor.ChoosePanel(0);
  editor.NewBoard(10, 10);
  editor.SetPuzzleName("Tembarilox");
  editor.SetClue(1, 1, 3);
  editor.SetClue(5, 6, 5);
  const RecoveryCopy copy = TakeRecoveryCopy(editor, "/home/me/Other.txt");
  EXPECT_FALSE(copy.playing);
  EXPECT_EQ(copy.file, "");  // the file named another puzzle
  const std::string bytes = FormatRecovery(copy);
  EXPECT_EQ(bytes.substr(0, 60),
            "Tembarilox recovery 1\r\nmode editing\r\nname Tembarilox\r\n\r\n  10");

  test::Watched after;
  after.session.LoadSamplePuzzle();
  TakeUpRecovery(after.session, ParseRecovery(bytes));
  EXPECT_EQ(after.session.phase(), Phase::Editing);
  EXPECT_EQ(after.session.mode(), kEditing);
  EXPECT_TRUE(after.session.modified());
  EXPECT_EQ(after.session.PuzzleText(false), editor.PuzzleText(false));
  EXPECT_EQ(after.session.puzzleName(), "Tembarilox");
}

// A puzzle whose name is empty (its file's name begins with "_") comes back with an
// empty name, over a puzzle that had one: its best time must not be filed under the
// other's name.
TEST(RecoveryCopy, AnEmptyNameComesBackEmpty) {
  test::Watched before;
  before.session.LoadText(kDiamond, true);
  before.session.SetPuzzleName("/home/me/_draft.txt");
  before.session.ApplyMove(2, 2, FuchiLT);
  ASSERT_EQ(before.session.puzzleName(), "");
  const std::string bytes = FormatRecovery(TakeRecoveryCopy(before.session, ""));
  EXPECT_NE(bytes.find("\r\nname \r\n"), std::string::npos);

  test::Watched after;
  after.session.SetPuzzleName("/home/me/TembariloxG7.txt");
  ASSERT_EQ(after.session.captionName(), "TembariloxG7");
  TakeUpRecovery(after.session, ParseRecovery(bytes));
  EXPECT_EQ(after.session.puzzleName(), "");
  EXPECT_EQ(after.session.captionName(), "");
  EXPECT_EQ(after.session.captionBestTime(), kNoTime);
  EXPECT_EQ(after.session.PuzzleText(true), before.session.PuzzleText(true));
}

// Bytes that are no copy, or whose text does not load, are refused naming the line.
TEST(RecoveryCopy, BrokenCopiesAreRefusedNamingTheLine) {
  const std::string header = "Tembarilox recovery 1\r\nmode playing\r\n\r\n";
  const struct {
    std::string bytes;
    int line;
  } cases[] = {
      {"", 1},
      {"   4   4\r\n5..5\r\n", 1},                                // a saved game without the header
      {"Tembarilox recovery 2\r\nmode playing\r\n\r\n", 1},       // a later version's
      {"Tembarilox recovery 1\r\nmode playing\r\n", 3},           // cut off in the header
      {"Tembarilox recovery 1\r\nname x\r\n\r\n" + kDiamond, 3},  // no mode
      {"Tembarilox recovery 1\r\nmode paused\r\n\r\n" + kDiamond, 3},
      {header + "   4   4\r\n5..5\r\n", 3},  // the text's own line 3: rows missing
  };
  for (const auto& c : cases) {
    try {
      ParseRecovery(c.bytes);
      ADD_FAILURE() << "accepted: " << c.bytes;
    } catch (const LoadError& e) {
      EXPECT_EQ(e.line(), c.line) << c.bytes;
    }
  }
  // Lines a later version adds are passed over; a name with a line break is left out.
  RecoveryCopy copy = ParseRecovery(
      "Tembarilox recovery 1\r\nmode editing\r\nwindow 2\r\nname A\r\n\r\n" + kDiamond);
  EXPECT_FALSE(copy.playing);
  EXPECT_EQ(copy.name, "A");
  copy.name = "A\r\nmode playing";
  EXPECT_EQ(ParseRecovery(FormatRecovery(copy)).name, "");
  EXPECT_FALSE(ParseRecovery(FormatRecovery(copy)).playing);
}

}  // namespace
}  // namespace tmb
