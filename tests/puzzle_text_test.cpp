// Puzzle and saved-game text: numbers, reading, writing and refusing broken files.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"

namespace tmb {
namespace {

using test::RecordingHost;
using namespace std::string_view_literals;

const char* const kSavedExample =
    "  17  17\r\n"
    "...1.....0......2\r\n"
    "2.....5..3.......\r\n"
    ".............3...\r\n"
    ".......5.........\r\n"
    "....022...1......\r\n"
    "...........3....3\r\n"
    "2...........3....\r\n"
    "5...53...........\r\n"
    "15.......5.......\r\n"
    ".............2..5\r\n"
    "............3..55\r\n"
    "5...35.....3.....\r\n"
    "......0...4......\r\n"
    "..2......5.......\r\n"
    "................3\r\n"
    "....3............\r\n"
    "....12....02.....\r\n"
    "   3 75\r\n"
    "   2   4   1\r\n"
    "   5   9   5\r\n"
    "   5   9   0\r\n";

TEST(ScanNumber, ValueAndStop) {
  const struct {
    const char* text;
    std::int64_t value;
    std::size_t stop;
  } cases[] = {
      {"  17  17", 17, 5}, {" 17", 17, 0}, {"", 0, 1},
      {"abc", 0, 1},       {"   ", 0, 4},  {"-5", 0, 1},
      {"+5", 0, 1},        {"12x", 12, 3}, {"99999999999999999999999", INT64_MAX, 0},
  };
  for (const auto& c : cases) {
    const ScanResult r = ScanNumber(c.text);
    EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(r.stop, c.stop) << '"' << c.text << '"';
  }
}

TEST(PuzzleText, HeaderLayouts) {
  const struct {
    const char* header;
    int rows, cols;
  } cases[] = {
      {"  17  17", 17, 17}, {"   17   17", 17, 17}, {"  3   4", 3, 4}, {"   2   5xyz", 2, 5}};
  for (const auto& c : cases) {
    std::string text = std::string(c.header) + "\n";
    for (int r = 0; r < c.rows; ++r)
      text += std::string(static_cast<std::size_t>(c.cols), '.') + "\n";
    const ParsedPuzzle p = ParsePuzzleText(text, false);
    EXPECT_EQ(p.puzzle.rows, c.rows) << c.header;
    EXPECT_EQ(p.puzzle.cols, c.cols) << c.header;
  }
}

TEST(PuzzleText, CellCharactersAndRoundTrip) {
  Session game;
  game.LoadText("   2   4\r\n0123\r\n45.9ab\r\n", false);
  EXPECT_EQ(game.board().blackCount, 6);
  EXPECT_EQ(game.board().freeBlackCount, 2);
  EXPECT_EQ(game.board().unmetClueCount, 4);
  EXPECT_EQ(game.board().At(2, 4).kind, kWhite);  // '9' and letters read as white
  EXPECT_EQ(game.PuzzleText(false), "   2   4\r\n0123\r\n45..\r\n");

  // Written text reads back to the same bytes, moves section included.
  game.LoadText(kSavedExample, true);
  EXPECT_EQ(game.PuzzleText(true), kSavedExample);
}

TEST(SavedGame, WorkedExampleRestoresBoardHistoryAndClock) {
  test::Watched w;
  Session& game = w.session;
  RecordingHost& host = w.host;
  game.LoadSamplePuzzle();
  game.ApplyMove(2, 4, FuchiLT);
  ASSERT_TRUE(game.modified());
  const auto notes = game.LoadText(kSavedExample, true);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(game.history().Count(), 3);
  EXPECT_EQ(host.moveText, "3手");
  EXPECT_EQ(game.board().At(2, 4).mark, FuchiLT);
  EXPECT_EQ(game.board().At(5, 9).mark, Empty);
  EXPECT_EQ(game.clock().Elapsed(), 75);
  EXPECT_EQ(host.clockText, "   1分15秒");
  EXPECT_EQ(game.phase(), Phase::GameLoaded);
  EXPECT_TRUE(game.canUndo());
  EXPECT_FALSE(game.clock().Running());
  EXPECT_FALSE(game.modified());

  // Opened as a bare puzzle it gives the grid only.
  game.LoadText(kSavedExample, false);
  EXPECT_EQ(game.history().Count(), 0);
  EXPECT_EQ(host.clockText, "   0分 0秒");
}

TEST(SavedGame, SampleEndsWithAnEmptyMovesSection) {
  test::Watched w;
  Session& game = w.session;
  RecordingHost& host = w.host;
  game.LoadSamplePuzzle();
  EXPECT_EQ(game.board().rows, 17);
  EXPECT_EQ(game.phase(), Phase::GameLoaded);
  EXPECT_FALSE(game.canUndo());
  EXPECT_EQ(game.history().Count(), 0);
  EXPECT_EQ(game.puzzleName(), "Tembarilox000");
  EXPECT_EQ(host.redraws, 1);
  EXPECT_EQ(host.fits, 1);
}

// Broken files: each is refused with the line at fault, or its bad moves are left
// out, and nothing else about the loaded game changes.
TEST(PuzzleText, BrokenFilesChangeNothing) {
  const struct {
    const char* name;
    std::string_view text;
    int errorLine;  // 0: loads, with notes about skipped moves
    std::size_t notes;
  } cases[] = {
      {"SizeZero", "   0   0\r\n", 1, 0},
      {"TooManyRows", " 253   5\r\n", 1, 0},
      {"TooManyCols", "   5 253\r\n", 1, 0},
      {"Negative", "  -1   3\r\n...\r\n", 1, 0},
      {"Huge", "99999999999999999999 3\r\n", 1, 0},
      {"SingleBlankHeader", "17 17\r\n", 1, 0},
      {"ShortRow", "   2   3\r\n...\r\n..\r\n", 3, 0},
      {"MissingRow", "   3   3\r\n...\r\n...\r\n", 4, 0},
      {"Binary", "\x01\xff\xfe\x00garbage"sv, 1, 0},
      {"HugeSeconds", "   1   1\r\n.\r\n   0 99999999999\r\n", 3, 0},
      {"MovesOnBorderBlackOutside",
       "   2   2\r\n.1\r\n..\r\n   4 10\r\n   0   1   1\r\n   1   2   5\r\n   3   1   5\r\n"
       "   1   1   5\r\n",
       0, 3},
      {"CountLargerThanLines", "   1   1\r\n.\r\n 999 5\r\n   1   1   5\r\n", 0, 1},
      {"EmptyMoveLine", "   1   1\r\n.\r\n   2 5\r\n\r\n   1   1   5\r\n", 0, 1},
  };
  for (const auto& c : cases) {
    Session game;
    RecordingHost host;
    game.SetHost(&host);
    game.LoadSamplePuzzle();
    game.ApplyMove(2, 4, FuchiLT);
    game.SetPuzzleName("Before");
    const std::string before = game.PuzzleText(true);
    if (c.errorLine > 0) {
      try {
        game.LoadText(c.text, true);
        ADD_FAILURE() << c.name << " loaded";
      } catch (const LoadError& e) {
        EXPECT_EQ(e.line(), c.errorLine) << c.name << ": " << e.what();
      }
      EXPECT_EQ(game.PuzzleText(true), before) << c.name;
      EXPECT_EQ(game.history().Count(), 1) << c.name;
      EXPECT_TRUE(game.modified()) << c.name;
      EXPECT_EQ(game.puzzleName(), "Before");
    } else {
      const auto notes = game.LoadText(c.text, true);
      EXPECT_EQ(notes.size(), c.notes) << c.name;
      EXPECT_EQ(test::CheckInvariants(game.board()), "") << c.name;
    }
  }
}

TEST(SavedGame, OnlyWhiteCellMovesReachTheRules) {
  Session game;
  const auto notes = game.LoadText(
      "   2   2\r\n.1\r\n..\r\n   4 10\r\n   0   1   1\r\n   1   2   5\r\n   3   1   5\r\n"
      "   1   1 261\r\n",
      true);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].rfind("5 行目", 0), 0u) << notes[0];
  EXPECT_EQ(game.history().Count(), 1);
  EXPECT_EQ(game.board().At(1, 1).mark, Dot);  // 261 keeps its low 8 bits: 5
  EXPECT_EQ(game.clock().Elapsed(), 10);
}

TEST(SavedGame, WritingFailureKeepsModifiedAndTheOldFile) {
  Session game;
  game.LoadSamplePuzzle();
  game.ApplyMove(2, 4, FuchiLT);
  EXPECT_THROW(game.Save("/nonexistent-folder/x.txt", true), FileError);
  EXPECT_TRUE(game.modified());
}

}  // namespace
}  // namespace tmb
