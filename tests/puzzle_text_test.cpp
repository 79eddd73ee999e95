// Puzzle and saved-game text: numbers, reading, writing and refusing broken files.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"

namespace tmb {
namespace {

using enum Mark;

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
  EXPECT_EQ(game.board().blackCount(), 6);
  EXPECT_EQ(game.board().freeBlackCount(), 2);
  EXPECT_EQ(game.board().unmetClueCount(), 4);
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
  EXPECT_EQ(game.board().rows(), 17);
  EXPECT_EQ(game.phase(), Phase::GameLoaded);
  EXPECT_FALSE(game.canUndo());
  EXPECT_EQ(game.history().Count(), 0);
  EXPECT_EQ(game.puzzleName(), "Tembarilox000");
  EXPECT_EQ(host.redraws, 1);
  EXPECT_EQ(host.fits, 1);
}

// A text of many lines: the puzzle, then `count` lines of `line`.
std::string WithLines(std::string text, std::size_t count, const std::string& line) {
  text.reserve(text.size() + count * line.size());
  for (std::size_t i = 0; i < count; ++i) text += line;
  return text;
}

// Broken files: each is refused with the line at fault and a message that says what is
// wrong, or its bad moves and lines are left out and noted, and nothing else about the
// loaded game changes.
TEST(PuzzleText, BrokenFilesChangeNothing) {
  const std::string thirtyBadMoves =
      WithLines("   1   2\r\n..\r\n  30 5\r\n", 30, "   0   0   5\r\n");
  const struct {
    const char* name;
    std::string text;
    int errorLine;  // 0: loads, with notes about skipped moves
    std::size_t notes;
    const char* says;  // in the error or the last note
    int moves = 0;     // replayed, when it loads
  } cases[] = {
      {"SizeZero", "   0   0\r\n", 1, 0, "(0 × 0)"},
      {"TooManyRows", " 253   5\r\n", 1, 0, "(253 × 5)"},
      {"TooManyCols", "   5 253\r\n", 1, 0, "(5 × 253)"},
      {"Negative", "  -3   3\r\n...\r\n", 1, 0,
       "盤の大きさが 1〜252 の範囲にありません ('  -3   3')"},
      {"Huge", "99999999999999999999 3\r\n", 1, 0, "('99999999999999999999 3')"},
      {"SingleBlankHeader", "17 17\r\n", 1, 0, "('17 17')"},
      {"NoHeader", "\r\n", 1, 0, "('')"},
      {"ShortRow", "   2   3\r\n...\r\n..\r\n", 3, 0,
       "盤の行が短すぎます (3 文字必要なところ 2 文字)"},
      {"MissingRow", "   3   3\r\n...\r\n...\r\n", 4, 0, "盤の行がありません"},
      {"Binary", std::string("\x01\xff\xfe\x00garbage", 11), 1, 0, "('?\\xFF\\xFE?garbage')"},
      {"Utf16WithMark", std::string("\xff\xfe \0 \0 \0 1\0", 12), 1, 0, "UTF-16"},
      {"Utf16BigEndian", std::string("\0 \0 \0 \0 1\0 \0 \0 \0 1", 16), 1, 0, "UTF-16"},
      {"Utf8Mark", "\xEF\xBB\xBF   1   2\r\n.1\r\n   1 5\r\n   1   1   5\r\n", 0, 0, "", 1},
      // Junk bytes are shown escaped, valid UTF-8 as it is.
      {"JunkBytesEscaped", "\xC3\xA9\xE6\x97\xA5\xC0\xAF\xED\xA0\x80 x\r\n", 1, 0,
       "('\xC3\xA9\xE6\x97\xA5\\xC0\\xAF\\xED\\xA0\\x80 x')"},
      {"HugeCount", "   1   1\r\n.\r\n99999999999999999999999 5\r\n", 3, 0,
       "手の数が大きすぎます (999999999 手まで)"},
      {"LargestCount", "   1   1\r\n.\r\n1000000000 5\r\n", 3, 0, "手の数が大きすぎます"},
      {"LargestAcceptedCount", "   1   1\r\n.\r\n999999999 5\r\n", 0, 1,
       "4 行目以降: 手の数に足りない 999999999 手を飛ばしました"},
      // Marks above 5 are skipped, never wrapped: 261 is not a dot.
      {"MarksAboveFive",
       "   1   2\r\n..\r\n   3 5\r\n   1   1   6\r\n   1   1 261\r\n   1   2   5\r\n", 0, 2,
       "5 行目: 印の番号が 0〜5 にない手を飛ばしました", 1},
      {"HugeSeconds", "   1   1\r\n.\r\n   0 99999999999\r\n", 3, 0, "時間の秒数が大きすぎます"},
      // The clock must be able to count on from a loaded time.
      {"LargestSeconds", "   1   1\r\n.\r\n   0 2147483647\r\n", 3, 0,
       "時間の秒数が大きすぎます (2000000000 秒まで)"},
      {"LargestAcceptedSeconds", "   1   1\r\n.\r\n   0 2000000000\r\n", 0, 0, ""},
      {"NegativeCount", "   1   1\r\n.\r\n  -3 75\r\n", 3, 0, "手の数が負の数です ('  -3 75')"},
      {"NegativeSeconds", "   1   1\r\n.\r\n   0 -75\r\n", 3, 0,
       "時間の秒数が負の数です ('   0 -75')"},
      {"MovesOnBorderBlackOutside",
       "   2   2\r\n.1\r\n..\r\n   4 10\r\n   0   1   1\r\n   1   2   5\r\n   3   1   5\r\n"
       "   1   1   5\r\n",
       0, 3, "7 行目: 白いマスを指していない手を飛ばしました", 1},
      {"CountLargerThanLines", "   1   1\r\n.\r\n 999 5\r\n   1   1   5\r\n", 0, 1,
       "5 行目以降: 手の数に足りない 998 手を飛ばしました", 1},
      {"EmptyMoveLine", "   1   1\r\n.\r\n   2 5\r\n\r\n   1   1   5\r\n", 0, 1,
       "4 行目: 白いマスを指していない手を飛ばしました", 1},
      // Lines after the announced moves are not read, and the load says so: they would
      // be gone at the next save. Empty lines there hold nothing.
      {"CountSmallerThanLines",
       "   1   2\r\n..\r\n   1 5\r\n   1   1   5\r\n\r\n   1   2   5\r\n   1   2   0\r\n\r\n", 0, 1,
       "6 行目以降: 手の数 1 を超える 2 行を読みませんでした", 1},
      {"OneLineMoreThanTheCount", "   1   2\r\n..\r\n   1 5\r\n   1   1   5\r\n   1   2   5\r\n", 0,
       1, "5 行目以降: 手の数 1 を超える 1 行を読みませんでした", 1},
      {"EmptyLinesAfterTheMoves", WithLines("   1   1\r\n.\r\n   0 5\r\n", 1000000, "\n"), 0, 0, "",
       0},
      // A file full of bad moves gives a message that can still be read.
      {"ManyBadMoves", thirtyBadMoves, 0, 21,
       "33 行目まで: ほかにも白いマスを指していない手を 10 手飛ばしました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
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
        ADD_FAILURE() << "loaded";
      } catch (const LoadError& e) {
        EXPECT_EQ(e.line(), c.errorLine) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      }
      EXPECT_EQ(game.PuzzleText(true), before);
      EXPECT_EQ(game.history().Count(), 1);
      EXPECT_TRUE(game.modified());
      EXPECT_EQ(game.puzzleName(), "Before");
    } else {
      const auto notes = game.LoadText(c.text, true);
      ASSERT_EQ(notes.size(), c.notes);
      if (!notes.empty()) {
        EXPECT_EQ(JapaneseText(notes.back()), c.says);
      }
      EXPECT_EQ(game.history().Count(), c.moves);
      EXPECT_EQ(test::CheckInvariants(game.board()), "");
    }
  }
}

TEST(SavedGame, OnlyWhiteCellMovesReachTheRules) {
  Session game;
  const auto notes = game.LoadText(
      "   2   2\r\n.1\r\n..\r\n   4 10\r\n   0   1   1\r\n   1   2   5\r\n   3   1   5\r\n"
      "   1   1 261\r\n",
      true);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(JapaneseText(notes[0]).rfind("5 行目", 0), 0u) << JapaneseText(notes[0]);
  EXPECT_EQ(JapaneseText(notes[3]), "8 行目: 印の番号が 0〜5 にない手を飛ばしました");
  EXPECT_EQ(game.history().Count(), 0);
  EXPECT_EQ(game.board().At(1, 1).mark, Empty);  // 261 is skipped, not read as 5
  EXPECT_EQ(game.clock().Elapsed(), 10);
}

// The word after the seconds: "helped" first makes the game helped, whatever follows.
TEST(SavedGame, HelpedWordOnTheMovesLine) {
  const std::pair<const char*, bool> cases[] = {
      {"   0 5 helped", true},
      {"   0 5 helped later words", true},
      {"   0 5 helped\tnote", true},
      {"   0 5 helpedx", false},
      {"   0 5", false},
      {"   0 5 later helped", false},
  };
  for (const auto& [head, helped] : cases) {
    const ParsedPuzzle parsed =
        ParsePuzzleText(std::string("   1   1\r\n.\r\n") + head + "\r\n", true);
    EXPECT_EQ(parsed.helped, helped) << head;
    EXPECT_EQ(parsed.seconds, 5) << head;
  }
}

TEST(SavedGame, WritingFailureKeepsModifiedAndTheOldFile) {
  test::ScratchFolder folder("tmb-save");
  const std::string path = folder / "game.txt";
  Session game;
  game.LoadSamplePuzzle();
  game.Save(path, true);
  const std::string saved = ReadWholeFile(path);
  game.ApplyMove(2, 4, FuchiLT);
  EXPECT_THROW(game.Save("/nonexistent-folder/x.txt", true), FileError);
  EXPECT_TRUE(game.modified());
  // A saved game the user made read-only stays as it was.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_THROW(game.Save(path, true), FileError);
  EXPECT_TRUE(game.modified());
  EXPECT_EQ(ReadWholeFile(path), saved);
}

}  // namespace
}  // namespace tmb
