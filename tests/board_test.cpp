// Placement rules, clue counters and the final check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "TestSupport.h"

namespace tmb {
namespace {

using enum Mark;

using test::LoadEmpty;
using test::LoadRows;
using test::RecordingHost;

TEST(BoardReset, SizesAndBorder) {
  Board b;
  b.ResetBoard(252, 252);
  EXPECT_EQ(b.At(253, 253).kind, kBorder);
  EXPECT_EQ(b.At(252, 252).kind, kWhite);
  EXPECT_THROW(b.ResetBoard(253, 252), RangeError);
  EXPECT_THROW(b.ResetBoard(252, 253), RangeError);
  EXPECT_EQ(b.rows(), 252);  // a refused size leaves the board as it was

  Board zero;
  zero.ResetBoard(0, 0);
  for (int r = 0; r <= 1; ++r)
    for (int c = 0; c <= 1; ++c) {
      EXPECT_EQ(zero.At(r, c).mark, Wall);
      EXPECT_EQ(zero.At(r, c).remaining, 5);
    }
  zero.ResetPlay();
  EXPECT_THROW(zero.At(254, 0), RangeError);
  EXPECT_THROW(zero.At(0, -3), RangeError);
}

TEST(BoardReset, ResetPlayClearsMarksAndRederivesUnmet) {
  Session game;
  LoadRows(game, {"1.0", "...", "5.2"});
  EXPECT_EQ(game.board().unmetClueCount(), 2);
  game.ApplyMove(1, 2, FuchiLT);
  game.ApplyMove(2, 2, Dot);
  Board board = game.board();
  board.ResetPlay();
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) {
      const Cell& cell = board.At(r, c);
      if (cell.kind == kBlack) {
        EXPECT_EQ(cell.remaining, cell.clue);
      } else {
        EXPECT_EQ(cell, (Cell{kWhite, Empty, 5, 5, 0, 0, 0, 0, 0, 0}));
      }
    }
  EXPECT_EQ(board.unmetClueCount(), 2);
  EXPECT_EQ(board.triangleCount(), 0);
}

// The conflict table must be symmetric: a mark that forbids another at an offset is
// forbidden by it at the opposite offset. Checked through TryPlaceMark on a fresh board.
TEST(PlacementRules, NeighbourTestIsSymmetric) {
  for (int a = 1; a <= 5; ++a)
    for (int b = 1; b <= 5; ++b)
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          if (dr == 0 && dc == 0) continue;
          Session g1, g2;
          LoadEmpty(g1, 5, 5);
          LoadEmpty(g2, 5, 5);
          g1.ApplyMove(3, 3, ToMark(static_cast<std::uint8_t>(a)));
          g1.ApplyMove(3 + dr, 3 + dc, ToMark(static_cast<std::uint8_t>(b)));
          g2.ApplyMove(3 + dr, 3 + dc, ToMark(static_cast<std::uint8_t>(b)));
          g2.ApplyMove(3, 3, ToMark(static_cast<std::uint8_t>(a)));
          EXPECT_EQ(g1.history().Count(), g2.history().Count())
              << a << " " << b << " at " << dr << "," << dc;
        }
}

struct PlacementCase {
  const char* name;
  std::vector<const char*> rows;
  std::vector<test::Placed> before;  // moves made first
  test::Placed tried;
  bool accepted;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, AcceptsOrRefuses) {
  const PlacementCase& p = GetParam();
  Session game;
  game.LoadText(test::PuzzleOf(std::vector<std::string>(p.rows.begin(), p.rows.end())), false);
  for (const auto& m : p.before) game.ApplyMove(m.row, m.col, m.mark);
  const int movesBefore = game.history().Count();
  game.ApplyMove(p.tried.row, p.tried.col, p.tried.mark);
  EXPECT_EQ(game.history().Count() == movesBefore + 1, p.accepted);
  EXPECT_EQ(game.board().At(p.tried.row, p.tried.col).mark == p.tried.mark, p.accepted);
  EXPECT_EQ(test::CheckInvariants(game.board()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Placement,
    ::testing::Values(
        PlacementCase{"LTWhiteSideFacesBlack", {"...", ".15", "..."}, {}, {2, 1, FuchiLT}, false},
        PlacementCase{"LTLegFacesClueAbove", {".1.", "...", "..."}, {}, {2, 2, FuchiLT}, true},
        PlacementCase{"LegFacesClueZero", {".0.", "...", "..."}, {}, {2, 2, FuchiLT}, false},
        PlacementCase{"LegsFaceBorder", {"...", "...", "..."}, {}, {1, 1, FuchiLT}, true},
        PlacementCase{"ChangeStillCountsOldTriangle",
                      {"...", "1..", "..."},
                      {{2, 2, FuchiLT}},
                      {2, 2, FuchiLB},
                      false},
        PlacementCase{"DotBelowLT", {"...", "...", "..."}, {{1, 2, FuchiLT}}, {2, 2, Dot}, false},
        PlacementCase{"DotBelowRT", {"...", "...", "..."}, {{1, 2, FuchiRT}}, {2, 2, Dot}, false},
        PlacementCase{"DotBelowLB", {"...", "...", "..."}, {{1, 2, FuchiLB}}, {2, 2, Dot}, true},
        PlacementCase{"DotBelowRB", {"...", "...", "..."}, {{1, 2, FuchiRB}}, {2, 2, Dot}, true},
        PlacementCase{
            "TwoLTSideBySide", {"...", "...", "..."}, {{2, 1, FuchiLT}}, {2, 2, FuchiLT}, false},
        PlacementCase{"ThirdOnClueTwo",
                      {"...", ".2.", "..."},
                      {{2, 1, FuchiRT}, {1, 2, FuchiLB}},
                      {3, 2, FuchiLT},
                      false},
        PlacementCase{"DotBesideBlack", {"5.."}, {}, {1, 2, Dot}, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(PlacementRules, FourTrianglesRoundAPointInAnyOrder) {
  const test::Placed four[] = {{2, 2, FuchiLT}, {2, 3, FuchiRT}, {3, 2, FuchiLB}, {3, 3, FuchiRB}};
  int order[] = {0, 1, 2, 3};
  do {
    Session game;
    LoadEmpty(game, 4, 4);
    for (int i : order) game.ApplyMove(four[i].row, four[i].col, four[i].mark);
    EXPECT_EQ(game.history().Count(), 4);
    EXPECT_EQ(game.board().closedTriangleCount(), 4);
    EXPECT_EQ(test::CheckInvariants(game.board()), "");
  } while (std::next_permutation(std::begin(order), std::end(order)));
}

TEST(ClueCounters, CountDownAndBack) {
  Session game;
  LoadRows(game, {".....", ".....", "..2..", ".....", "....."});
  const Board& b = game.board();
  game.ApplyMove(3, 2, FuchiRT);
  EXPECT_EQ(b.At(3, 3).remaining, 1);
  EXPECT_EQ(b.unmetClueCount(), 1);
  game.ApplyMove(2, 3, FuchiLB);
  EXPECT_EQ(b.At(3, 3).remaining, 0);
  EXPECT_EQ(b.unmetClueCount(), 0);
  EXPECT_EQ(b.At(3, 3).settled, 1);
  game.ApplyMove(4, 3, FuchiLT);  // a third leg facing the met clue
  EXPECT_EQ(b.At(4, 3).mark, Empty);
  game.ApplyMove(3, 2, Empty);
  EXPECT_EQ(b.At(3, 3).remaining, 1);
  EXPECT_EQ(b.unmetClueCount(), 1);
  EXPECT_EQ(b.At(3, 3).settled, 0);
  EXPECT_EQ(b.triangleCount(), 1);
}

// A black cell is settled exactly when its clue is met or it has none to meet, from
// the rules alone: nothing here is drawn or redrawn.
TEST(ClueCounters, SettledFollowsTheCountersWithoutDrawing) {
  Board b;
  b.LoadPuzzle(test::PuzzleFromRows({"0....", ".....", "..2..", ".....", "....5"}));
  MoveHistory history;
  auto settled = [&] {
    return std::vector<int>{b.At(1, 1).settled, b.At(3, 3).settled, b.At(5, 5).settled};
  };
  EXPECT_EQ(settled(), (std::vector<int>{1, 0, 1})) << "loaded";
  ASSERT_TRUE(history.Apply(b, 3, 2, FuchiRT));
  EXPECT_EQ(settled(), (std::vector<int>{1, 0, 1})) << "one leg";
  ASSERT_TRUE(history.Apply(b, 2, 3, FuchiLB));
  EXPECT_EQ(settled(), (std::vector<int>{1, 1, 1})) << "met";
  ASSERT_TRUE(history.Undo(b));
  EXPECT_EQ(settled(), (std::vector<int>{1, 0, 1})) << "undone";
  ASSERT_TRUE(history.Redo(b));
  EXPECT_EQ(settled(), (std::vector<int>{1, 1, 1})) << "redone";
  b.ResetPlay();
  EXPECT_EQ(settled(), (std::vector<int>{1, 0, 1})) << "reset";
  b.SetClue(3, 3, 0);
  b.SetClue(1, 1, 4);
  EXPECT_EQ(settled(), (std::vector<int>{0, 1, 1})) << "clues changed";
}

TEST(ClueCounters, NoNumberNeverUnmetAndReplacingKeepsCounts) {
  Session game;
  LoadRows(game, {".....", ".....", "..5..", ".....", ".....", "2....", "....."});
  const Board& b = game.board();
  game.ApplyMove(2, 3, FuchiLB);
  game.ApplyMove(3, 4, FuchiLT);
  game.ApplyMove(4, 3, FuchiRT);
  game.ApplyMove(3, 2, FuchiRB);
  EXPECT_EQ(b.triangleCount(), 4);
  EXPECT_EQ(b.At(3, 3).remaining, 1);
  EXPECT_EQ(b.unmetClueCount(), 1);  // only the clue 2

  // FuchiLT beside the clue 2 on its left, then changed to FuchiLB: 1 -> 2 -> 1.
  game.ApplyMove(6, 2, FuchiLT);
  EXPECT_EQ(b.At(6, 1).remaining, 1);
  game.ApplyMove(6, 2, FuchiLB);
  EXPECT_EQ(b.At(6, 1).remaining, 1);
  EXPECT_EQ(b.triangleCount(), 5);
  EXPECT_EQ(b.unmetClueCount(), 1);
  game.ApplyMove(6, 2, Dot);
  EXPECT_EQ(b.At(6, 1).remaining, 2);
  EXPECT_EQ(b.triangleCount(), 4);
  EXPECT_EQ(test::CheckInvariants(b), "");
}

// The editor may change cells while a game is on the board; the counts and chains
// must stay whole, and the game keeps only the moves the rules allow beside the new
// black cells, as its saved game would read back.
TEST(Editor, SetClueKeepsCountsAndChainsWhole) {
  Session game;
  LoadRows(game, {"......", "......", "......", "......", "......"});
  for (const auto& t : test::RectangleTriangles(2, 3, 1, 1)) game.ApplyMove(t.row, t.col, t.mark);
  game.ApplyMove(4, 5, FuchiLT);
  ASSERT_EQ(game.board().closedTriangleCount(), 4);

  // A triangle of the closed chain becomes a clue: its move goes, and so does the
  // triangle beside it whose white side would now face the black cell.
  game.SetClue(2, 3, 2);
  EXPECT_EQ(game.board().closedTriangleCount(), 0);
  EXPECT_EQ(game.board().At(2, 3).remaining, 2);  // no leg of its old neighbours faces it
  EXPECT_EQ(game.history().Count(), 1);           // the lone FuchiLT
  EXPECT_EQ(test::CheckInvariants(game.board()), "");
  game.SetClue(4, 6, 3);  // beside the white side of the lone FuchiLT, which goes too
  EXPECT_EQ(game.board().At(4, 6).remaining, 3);
  EXPECT_EQ(game.history().Count(), 0);
  EXPECT_EQ(game.board().At(4, 5).mark, Empty);
  game.SetClue(3, 5, 1);  // above the cell where the FuchiLT was: nothing faces it
  EXPECT_EQ(game.board().At(3, 5).remaining, 1);
  EXPECT_EQ(game.board().unmetClueCount(), 3);
  EXPECT_EQ(test::CheckInvariants(game.board()), "");
  game.SetClue(2, 3, 6);  // white again
  EXPECT_EQ(game.board().blackCount(), 2);
  EXPECT_EQ(test::CheckInvariants(game.board()), "");
  game.SetClue(2, 3, 9);  // not an item that changes anything
  EXPECT_EQ(game.board().At(2, 3).kind, kWhite);

  // A met clue (0, or a number with its triangles) made white again is a plain white
  // cell, not one inside a closed chain.
  for (const std::uint8_t clue : {0, 5}) {
    Session bare;
    LoadEmpty(bare, 2, 3);
    bare.SetClue(1, 1, clue);
    bare.SetClue(1, 1, 6);
    EXPECT_EQ(bare.board().At(1, 1).settled, 0);
    EXPECT_EQ(test::CheckInvariants(bare.board()), "");
  }
}

// A clue set beside a triangle counts the triangle when one of its legs lies on the
// side they share: each triangle's legs are the two sides its name gives.
TEST(Editor, SetClueCountsTheTrianglesFacingIt) {
  const struct {
    Mark mark;
    int dr, dc;  // where the clue goes, seen from the triangle
    int facing;
  } cases[] = {
      {FuchiLT, -1, 0, 1}, {FuchiRT, -1, 0, 1}, {FuchiLB, -1, 0, 0}, {FuchiRB, -1, 0, 0},
      {FuchiLT, 1, 0, 0},  {FuchiRT, 1, 0, 0},  {FuchiLB, 1, 0, 1},  {FuchiRB, 1, 0, 1},
      {FuchiLT, 0, -1, 1}, {FuchiRT, 0, -1, 0}, {FuchiLB, 0, -1, 1}, {FuchiRB, 0, -1, 0},
      {FuchiLT, 0, 1, 0},  {FuchiRT, 0, 1, 1},  {FuchiLB, 0, 1, 0},  {FuchiRB, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("mark " + std::to_string(MarkCode(c.mark)) + " clue at " + std::to_string(c.dr) +
                 "," + std::to_string(c.dc));
    Session game;
    LoadEmpty(game, 5, 5);
    ASSERT_TRUE(game.ApplyMove(3, 3, c.mark));
    game.SetClue(static_cast<std::int16_t>(3 + c.dr), static_cast<std::int16_t>(3 + c.dc), 3);
    EXPECT_EQ(game.board().At(3 + c.dr, 3 + c.dc).remaining, 3 - c.facing);
    EXPECT_EQ(game.board().unmetClueCount(), 1);
    EXPECT_EQ(test::CheckInvariants(game.board()), "");
  }
}

struct CheckCase {
  const char* name;
  std::vector<const char*> rows;
  std::vector<test::Placed> moves;
  const char* verdict;
  int row, col;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Judge : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Judge, FindsTheFirstConcaveCorner) {
  const CheckCase& p = GetParam();
  Session game;
  game.LoadText(test::PuzzleOf(std::vector<std::string>(p.rows.begin(), p.rows.end())), false);
  for (const auto& m : p.moves) game.ApplyMove(m.row, m.col, m.mark);
  ASSERT_EQ(game.history().Count(), p.moves.size());
  const CheckResult r = game.board().Judge();
  const char* names[] = {"incomplete", "wrong", "solved"};
  EXPECT_STREQ(names[static_cast<int>(r.verdict)], p.verdict);
  if (r.verdict == Verdict::Wrong) {
    EXPECT_EQ(r.row, p.row);
    EXPECT_EQ(r.col, p.col);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Judge,
    ::testing::Values(
        CheckCase{"UnmetClue", {"1..", "...", "..."}, {}, "incomplete", 0, 0},
        CheckCase{
            "OpenChain", {"....", "....", "....", "...."}, {{2, 2, FuchiLT}}, "incomplete", 0, 0},
        CheckCase{"Blank", {"...", "..."}, {}, "solved", 0, 0},
        CheckCase{"CentreBlack", {"...", ".5.", "..."}, {}, "wrong", 2, 3},
        CheckCase{"TwoByThree", {".5.", "..."}, {}, "wrong", 2, 2},
        CheckCase{"UpperLeftBlack", {"5.", ".."}, {}, "wrong", 2, 2},
        CheckCase{"DiamondInCorners",
                  {"5..5", "....", "....", "5..5"},
                  {{2, 2, FuchiLT}, {2, 3, FuchiRT}, {3, 2, FuchiLB}, {3, 3, FuchiRB}},
                  "solved",
                  0,
                  0},
        CheckCase{"DotsCountAsWhite",
                  {"5..5", "....", "....", "5..5"},
                  {{2, 2, FuchiLT},
                   {2, 3, FuchiRT},
                   {3, 2, FuchiLB},
                   {3, 3, FuchiRB},
                   {1, 2, Dot},
                   {4, 3, Dot}},
                  "solved",
                  0,
                  0},
        CheckCase{"DiamondAlone",
                  {"....", "....", "....", "...."},
                  {{2, 2, FuchiLT}, {2, 3, FuchiRT}, {3, 2, FuchiLB}, {3, 3, FuchiRB}},
                  "wrong",
                  2,
                  4},
        CheckCase{"FirstInScanOrder", {".....", ".5...", "...5.", "....."}, {}, "wrong", 2, 3}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The smallest turned square inside the largest that an 8 x 8 board holds, black
// outside the outer one: the white area between them has a hole.
const std::vector<const char*> kNestedRows = {"555..555", "55....55", "5......5", "........",
                                              "........", "5......5", "55....55", "555..555"};
std::vector<test::Placed> NestedMoves(bool outerFirst) {
  std::vector<test::Placed> outer = test::RectangleTriangles(1, 5, 4, 4);
  std::vector<test::Placed> inner = test::RectangleTriangles(4, 5, 1, 1);
  if (!outerFirst) std::swap(outer, inner);
  outer.insert(outer.end(), inner.begin(), inner.end());
  return outer;
}

// Boards whose concave corner the scan cannot see, because its one cell that is not
// white lies at the lower right of its block, or because it lies inside a closed
// chain. The grid points find them; the cell shown is the first white cell round the
// first point that breaks the rule. Closing the inner chain first leaves cells inside
// the outer one unsettled, and the scan finds one of them: wrong either way.
INSTANTIATE_TEST_SUITE_P(
    ScanMisses, Judge,
    ::testing::Values(
        CheckCase{"LowerRightBlack", {"..", ".5"}, {}, "wrong", 1, 1},
        CheckCase{"LowerRightBlackInARow", {"...", "..5"}, {}, "wrong", 1, 2},
        CheckCase{"LowerRightTriangle",
                  {"....", "....", "....", "...."},
                  {{3, 3, FuchiLT}, {3, 4, FuchiRT}, {4, 3, FuchiLB}, {4, 4, FuchiRB}},
                  "wrong",
                  2,
                  2},
        // Dots are white cells too: the first of them is shown, not the triangle.
        CheckCase{"LowerRightTriangleBesideDots",
                  {"....", "....", "....", "...."},
                  {{3, 3, FuchiLT},
                   {3, 4, FuchiRT},
                   {4, 3, FuchiLB},
                   {4, 4, FuchiRB},
                   {2, 2, Dot},
                   {2, 3, Dot},
                   {3, 2, Dot}},
                  "wrong",
                  2,
                  2},
        CheckCase{"NestedOuterClosedFirst", kNestedRows, NestedMoves(true), "wrong", 3, 3},
        CheckCase{"NestedInnerClosedFirst", kNestedRows, NestedMoves(false), "wrong", 4, 6}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A board that the scan rejects and one that only the grid points reject fail alike:
// the host is shown the message with the cell to point at, the board is left as it
// was (nothing to draw again), and play goes on.
TEST(CheckSolution, ReportsTheWrongCellWithTheMessage) {
  struct Case {
    std::initializer_list<const char*> rows;
    int row, col;
  };
  for (const Case& k : {Case{{"...", ".5.", "..."}, 2, 3}, Case{{"..", ".5"}, 1, 1}}) {
    test::Watched w;
    Session& game = w.session;
    RecordingHost& host = w.host;
    LoadRows(game, k.rows);
    game.Start();
    host.drawn.clear();
    game.CheckSolution();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], kWrongMessage);
    EXPECT_EQ(host.wrongCells, (std::vector<std::pair<int, int>>{{k.row, k.col}}));
    EXPECT_TRUE(host.drawn.empty());
    EXPECT_TRUE(game.clock().Running());
    EXPECT_EQ(game.mode(), kPlaying);
  }
}

}  // namespace
}  // namespace tmb
