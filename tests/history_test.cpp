// The single entry for mark changes, the move history and undo.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "ScratchFolder.h"
#include "TestSupport.h"

namespace tmb {
namespace {

using enum Mark;

using test::LoadEmpty;
using test::LoadRows;
using test::RecordingHost;

TEST(ApplyMove, RecordsOnlyRealChanges) {
  test::Watched w;
  Session& game = w.session;
  RecordingHost& host = w.host;
  LoadEmpty(game, 4, 4);
  ASSERT_FALSE(game.modified());
  game.ApplyMove(1, 1, Empty);      // none on an empty cell
  game.ApplyMove(1, 1, ToMark(9));  // the picker's cancel
  game.ApplyMove(0, 1, Dot);        // border
  EXPECT_EQ(game.history().Count(), 0);
  EXPECT_FALSE(game.modified());
  game.ApplyMove(1, 1, Dot);
  game.ApplyMove(1, 1, Dot);  // the same mark again
  EXPECT_EQ(game.history().Count(), 1);
  EXPECT_EQ(host.moveText, "1手");
  EXPECT_TRUE(game.canUndo());
  EXPECT_TRUE(game.modified());
  EXPECT_EQ(host.drawn.back(), (std::pair<int, int>{1, 1}));
}

TEST(ApplyMove, ChangeIsOneEntryAndUndoPutsTheFirstMarkBack) {
  test::Watched w;
  Session& game = w.session;
  RecordingHost& host = w.host;
  LoadRows(game, {"....", "1...", "....", "...."});
  game.ApplyMove(2, 2, FuchiLB);
  game.ApplyMove(2, 2, Dot);
  ASSERT_EQ(game.history().Count(), 2);
  EXPECT_EQ(game.history().Entries()[1].oldMark, FuchiLB);
  EXPECT_EQ(game.history().Entries()[1].newMark, Dot);
  EXPECT_EQ(game.board().At(2, 1).remaining, 1);
  game.Undo();
  EXPECT_EQ(game.board().At(2, 2).mark, FuchiLB);
  EXPECT_EQ(game.board().At(2, 1).remaining, 0);
  EXPECT_EQ(game.history().Count(), 1);
  game.Undo();
  EXPECT_EQ(game.history().Count(), 0);
  EXPECT_EQ(host.moveText, "0手");
  EXPECT_FALSE(game.canUndo());
  EXPECT_TRUE(game.modified());
  game.Undo();  // nothing left: harmless
  EXPECT_EQ(game.history().Count(), 0);
}

TEST(Redo, UndoneMovesComeBackOneByOneUntilANewMove) {
  Session game;
  LoadEmpty(game, 4, 4);
  game.Start();
  game.ApplyMove(4, 1, Dot);
  game.ApplyMove(2, 2, FuchiLT);
  game.ApplyMove(2, 2, FuchiRB);
  game.Undo();
  game.Undo();
  ASSERT_EQ(game.board().At(2, 2).mark, Empty);
  ASSERT_TRUE(game.canRedo());
  game.Redo();
  EXPECT_EQ(game.board().At(2, 2).mark, FuchiLT);
  EXPECT_EQ(game.history().Count(), 2);
  EXPECT_TRUE(game.canUndo());
  game.Redo();
  EXPECT_EQ(game.board().At(2, 2).mark, FuchiRB);
  EXPECT_FALSE(game.canRedo());
  game.Redo();  // nothing left: harmless
  EXPECT_EQ(game.history().Count(), 3);
  // A new move ends what could be redone.
  game.Undo();
  ASSERT_TRUE(game.canRedo());
  game.ApplyMove(4, 4, Dot);
  EXPECT_FALSE(game.canRedo());
  // Only while playing; a saved game holds the moves on the board, not the redo list.
  game.Undo();
  game.Pause();
  game.Redo();
  EXPECT_EQ(game.board().At(4, 4).mark, Empty);
  EXPECT_EQ(game.PuzzleText(true).substr(game.PuzzleText(false).size(), 4), "   2");
}

// A move that changes nothing or that the rules refuse is no new move: what was undone
// can still be redone.
// Every change after a save makes the game unsaved again, so closing asks and the
// recovery copy follows: a move, Undo, Redo and an edit of the puzzle alike.
TEST(Redo, EveryChangeAfterASaveIsUnsaved) {
  test::ScratchFolder folder("tmb-history-unsaved", true);
  const std::pair<const char*, std::function<void(Session&)>> changes[] = {
      {"Move", [](Session& g) { g.ApplyMove(3, 3, Dot); }},
      {"Undo", [](Session& g) { g.Undo(); }},
      {"Redo", [](Session& g) { g.Redo(); }},
      {"Clue", [](Session& g) { g.SetClue(4, 4, 2); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Session game;
    LoadEmpty(game, 4, 4);
    game.Start();
    game.ApplyMove(4, 1, Dot);
    game.ApplyMove(2, 2, FuchiLT);
    game.Undo();
    game.Save("game.txt", true);
    ASSERT_FALSE(game.modified());
    const std::string saved = game.PuzzleText(true);
    change(game);
    EXPECT_NE(game.PuzzleText(true), saved);
    EXPECT_TRUE(game.modified());
  }
}

TEST(Redo, RefusedMovesKeepWhatCanBeRedone) {
  Session game;
  LoadRows(game, {"0...", "....", "....", "...."});
  game.Start();
  game.ApplyMove(3, 3, Dot);
  game.Undo();
  ASSERT_TRUE(game.canRedo());
  EXPECT_FALSE(game.ApplyMove(3, 3, Empty));      // the same mark
  EXPECT_FALSE(game.ApplyMove(1, 1, Dot));        // a black cell
  EXPECT_FALSE(game.ApplyMove(3, 3, ToMark(9)));  // no mark
  int refused = 0;
  for (const Mark mark : {FuchiLT, FuchiRT, FuchiLB, FuchiRB}) {
    if (game.ApplyMove(1, 2, mark)) {
      game.Undo();
      game.Undo();  // back to the state before, with the dot to redo
      game.ApplyMove(3, 3, Dot);
      game.Undo();
    } else {
      ++refused;
    }
    ASSERT_TRUE(game.canRedo()) << int(mark);
  }
  EXPECT_GT(refused, 0);  // a triangle facing the 0 is refused by the rules
  game.Redo();
  EXPECT_EQ(game.board().At(3, 3).mark, Dot);
}

// The editor can take a marked cell away from play; its move leaves the game then, and
// undoing takes the board back to the bare puzzle as it now stands.
TEST(ApplyMove, UndoDropsAnEntryTheEditorMadeStale) {
  const struct {
    const char* name;
    std::uint8_t clue;  // what the marked cell becomes
  } cases[] = {{"Clue", 2}, {"BlackWithoutNumber", 5}, {"WhiteAgain", 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Session game;
    LoadEmpty(game, 3, 3);
    game.ApplyMove(2, 2, Dot);
    ASSERT_EQ(game.history().Count(), 1);
    game.SetClue(2, 2, c.clue);
    const std::string before = game.PuzzleText(false);
    game.Undo();
    EXPECT_EQ(game.history().Count(), 0);
    EXPECT_FALSE(game.canUndo());
    EXPECT_EQ(game.PuzzleText(false), before);
    EXPECT_EQ(test::CheckInvariants(game.board()), "");
  }
}

// Editing the puzzle of a game in progress: the board stays what its saved game reads
// back as. Every move the edited puzzle still allows is kept, the others go with a
// note, and the saved text opens without a skipped move to the same marks.
TEST(EditDuringGame, SavedGameReadsBackToTheSameBoard) {
  struct Placed {
    std::int16_t row, col;
    Mark mark;
  };
  const struct {
    const char* name;
    std::initializer_list<const char*> rows;
    std::vector<Placed> moves;
    std::function<void(Session&)> edit;
    std::size_t kept;
  } cases[] = {
      {"ClueOnADot",
       {"....", "....", "....", "...."},
       {{1, 1, Dot}, {1, 2, Dot}, {1, 4, Dot}},
       [](Session& g) { g.SetClue(1, 1, 2); },
       2},
      {"ClueOnATriangle",
       {"....", "....", "....", "...."},
       {{2, 2, FuchiLB}, {3, 3, Dot}},
       [](Session& g) { g.SetClue(2, 2, 1); },
       1},
      {"MarkChangedTwiceOnTheEditedCell",
       {"....", "....", "....", "...."},
       {{2, 2, Dot}, {2, 2, FuchiLB}, {2, 2, Empty}, {1, 1, Dot}},
       [](Session& g) { g.SetClue(2, 2, 5); },
       1},
      {"ClueLoweredUnderItsTriangle",
       {"....", "1...", "....", "...."},
       {{2, 2, FuchiLB}, {4, 4, Dot}},
       [](Session& g) { g.SetClue(2, 1, 0); },
       1},
      {"ClueRemoved",
       {"....", "1...", "....", "...."},
       {{2, 2, FuchiLB}, {4, 4, Dot}},
       [](Session& g) { g.SetClue(2, 1, 6); },
       2},
      {"ClueRaised",
       {"....", "1...", "....", "...."},
       {{2, 2, FuchiLB}},
       [](Session& g) { g.SetClue(2, 1, 3); },
       1},
      {"ResizedByNew",
       {"....", "....", "....", "...."},
       {{1, 1, Dot}, {2, 2, FuchiLB}},
       [](Session& g) { g.NewBoard(10, 10); },
       0},
      {"NewOfTheSameSize",
       {"....", "....", "....", "...."},
       {{1, 1, Dot}},
       [](Session& g) { g.NewBoard(4, 4); },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::Watched w;
    Session& game = w.session;
    LoadRows(game, c.rows);
    game.Start();
    for (const Placed& m : c.moves) ASSERT_TRUE(game.ApplyMove(m.row, m.col, m.mark));
    game.Pause();
    game.ChoosePanel(0);
    c.edit(game);
    game.ChoosePanel(1);

    EXPECT_EQ(game.history().Count(), c.kept);
    EXPECT_EQ(w.host.moveText, std::to_string(c.kept) + "手");
    const std::size_t dropped = c.moves.size() - c.kept;
    if (dropped == 0) {
      EXPECT_TRUE(w.host.notes.empty());
    } else {
      ASSERT_EQ(w.host.notes.size(), 1u);
      EXPECT_NE(w.host.notes[0].find("(" + std::to_string(dropped) + "手)"), std::string::npos);
    }
    EXPECT_EQ(test::CheckInvariants(game.board()), "");

    const std::string saved = game.PuzzleText(true);
    Session reread;
    EXPECT_TRUE(reread.LoadText(saved, true).empty());
    EXPECT_EQ(reread.history().Count(), c.kept);
    EXPECT_EQ(reread.PuzzleText(true), saved);
    for (int r = 1; r <= game.board().rows(); ++r) {
      for (int col = 1; col <= game.board().cols(); ++col) {
        EXPECT_EQ(reread.board().At(r, col).mark, game.board().At(r, col).mark) << r << " " << col;
      }
    }
    // Undo still walks the kept moves back to the bare puzzle.
    game.Continue();
    while (game.canUndo()) game.Undo();
    EXPECT_EQ(game.history().Count(), 0);
    EXPECT_EQ(game.board().triangleCount(), 0);
    EXPECT_EQ(test::CheckInvariants(game.board()), "");
  }
}

// New chosen while a game is paused (the size chooser left open on the playing
// panel): the game is over with its board; Continue is not offered, Start is.
TEST(EditDuringGame, NewWhilePausedEndsTheGame) {
  test::Watched w;
  Session& game = w.session;
  LoadEmpty(game, 4, 4);
  game.ChoosePanel(1);
  game.Start();
  game.ApplyMove(1, 1, Dot);
  game.Pause();
  ASSERT_TRUE(game.Allowed(Command::Continue));
  game.NewBoard(10, 10);
  EXPECT_EQ(game.history().Count(), 0);
  EXPECT_EQ(w.host.notes.size(), 1u);
  EXPECT_FALSE(game.Allowed(Command::Continue));
  EXPECT_FALSE(game.canUndo());
  EXPECT_TRUE(game.Allowed(Command::Start));
}

TEST(ApplyMove, FullHistoryRefusesTheMoveWhole) {
  Session game;
  LoadEmpty(game, 2, 2);
  // 65535 moves: a dot put on and taken off again, ending with the cell empty.
  for (int i = 0; i < kMaxMoves; ++i) game.ApplyMove(1, 2, i % 2 == 0 ? Dot : Empty);
  ASSERT_EQ(game.history().Count(), kMaxMoves);
  ASSERT_EQ(game.board().At(1, 2).mark, Dot);
  game.ApplyMove(1, 1, Dot);
  EXPECT_EQ(game.board().At(1, 1).mark, Empty);
  EXPECT_EQ(game.history().Count(), kMaxMoves);
  // Undo still works on a full history, and frees a place for the next move.
  game.Undo();
  EXPECT_EQ(game.board().At(1, 2).mark, Empty);
  EXPECT_EQ(game.history().Count(), kMaxMoves - 1);
  game.ApplyMove(1, 1, Dot);
  EXPECT_EQ(game.board().At(1, 1).mark, Dot);
  EXPECT_EQ(game.history().Count(), kMaxMoves);
}

// Random play on random boards: after every move the incremental state matches a
// recount, and undoing everything gives back the exact starting state.
TEST(ApplyMove, RandomPlayKeepsInvariantsAndUndoesToTheStart) {
  std::mt19937 rng(2026);
  for (int round = 0; round < 40; ++round) {
    const int rows = 3 + static_cast<int>(rng() % 8), cols = 3 + static_cast<int>(rng() % 8);
    std::string text;
    char header[16];
    std::snprintf(header, sizeof header, "%4d%4d\r\n", rows, cols);
    text = header;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const unsigned roll = rng() % 10;
        text += roll < 2 ? static_cast<char>('0' + rng() % 6) : '.';
      }
      text += "\r\n";
    }
    Session game;
    game.LoadText(text, false);
    std::vector<Cell> start;
    for (int r = 0; r <= rows + 1; ++r)
      for (int c = 0; c <= cols + 1; ++c) start.push_back(game.board().At(r, c));
    const Board& b = game.board();
    for (int step = 0; step < 400; ++step) {
      const auto r = static_cast<std::int16_t>(1 + rng() % rows);
      const auto c = static_cast<std::int16_t>(1 + rng() % cols);
      // Favour triangles so that chains grow, join, close and split.
      const auto mark = static_cast<std::uint8_t>(rng() % 8 < 6 ? 1 + rng() % 4 : rng() % 6);
      game.ApplyMove(r, c, ToMark(mark));
      const std::string problem = test::CheckInvariants(b);
      ASSERT_EQ(problem, "") << "round " << round << " step " << step;
    }
    while (game.history().Count() > 0) {
      game.Undo();
      ASSERT_EQ(test::CheckInvariants(b), "");
    }
    std::size_t i = 0;
    for (int r = 0; r <= rows + 1; ++r)
      for (int c = 0; c <= cols + 1; ++c, ++i)
        ASSERT_EQ(b.At(r, c), start[i]) << "round " << round << " cell " << r << "," << c;
    EXPECT_EQ(b.triangleCount(), 0);
    EXPECT_EQ(b.closedTriangleCount(), 0);
  }
}

// Closing rectangles is the rare path random play seldom reaches; build many of them
// in a row and tear them down again in random order.
TEST(ApplyMove, RectanglesBuiltAndTornDownKeepInvariants) {
  std::mt19937 rng(7);
  Session game;
  LoadEmpty(game, 30, 30);
  std::vector<test::Placed> placed;
  for (int k = 0; k < 12; ++k) {
    const int a = 1 + static_cast<int>(rng() % 5), b = 1 + static_cast<int>(rng() % 5);
    const int y0 = 1 + static_cast<int>(rng() % (30 - a - b + 1));
    const int x0 = a + 1 + static_cast<int>(rng() % (30 - a - b + 1));
    for (const auto& t : test::RectangleTriangles(y0, x0, a, b)) {
      game.ApplyMove(t.row, t.col, t.mark);
      placed.push_back(t);
      ASSERT_EQ(test::CheckInvariants(game.board()), "");
    }
  }
  std::shuffle(placed.begin(), placed.end(), rng);
  for (const auto& t : placed) {
    game.ApplyMove(t.row, t.col, Empty);
    ASSERT_EQ(test::CheckInvariants(game.board()), "");
  }
  EXPECT_EQ(game.board().triangleCount(), 0);
}

}  // namespace
}  // namespace tmb
