// Chains of triangles: linking, ids, closing, filling the inside and reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "TestSupport.h"

namespace tmb {
namespace {

using enum Mark;

using test::LoadEmpty;
using test::Placed;
using test::RectangleInside;
using test::RectangleTriangles;

// Gathers (row, col) pairs counted from 1, as the moves are. Clue cells are left out whatever
// their settled value, so an empty set means that no white cell is settled, triangle or otherwise.
std::set<std::pair<int, int>> SettledWhiteCells(const Board& b) {
  std::set<std::pair<int, int>> out;
  for (int r = 1; r <= b.rows(); ++r)
    for (int c = 1; c <= b.cols(); ++c)
      if (b.At(r, c).kind == kWhite && b.At(r, c).settled) out.emplace(r, c);
  return out;
}

// The chain is linked in one direction, anticlockwise on the board: (2,3) -> (2,2) -> (3,2) ->
// (3,3) and back to (2,3). The expectations on next and prev depend on that direction, not on the
// order in which the moves are made.
TEST(RegionTracker, SmallestRectangleWorkedExample) {
  Session game;
  LoadEmpty(game, 5, 5);
  const Board& b = game.board();
  game.ApplyMove(2, 2, FuchiLT);
  EXPECT_EQ(b.At(2, 2).regionId, 1);
  game.ApplyMove(2, 3, FuchiRT);
  EXPECT_EQ(b.At(2, 3).nextRow, 2);
  EXPECT_EQ(b.At(2, 3).nextCol, 2);
  // Row 0 means no link, since board rows start at 1: nothing leads to (2,3) until (3,3) is
  // placed.
  EXPECT_EQ(b.At(2, 3).prevRow, 0);
  game.ApplyMove(3, 2, FuchiLB);
  EXPECT_EQ(b.At(2, 2).nextRow, 3);
  game.ApplyMove(3, 3, FuchiRB);
  EXPECT_EQ(b.closedTriangleCount(), 4);
  // A 1 x 1 rectangle has no inside cells (2 - 1 - 1 = 0), so the four settled cells are the
  // triangles themselves.
  EXPECT_EQ(SettledWhiteCells(b).size(), 4u);
  EXPECT_EQ(b.regionIds().highestId, 1);

  // Taking (2,3) out breaks the ring at both its neighbours: (2,2) loses its prev and (3,3) its
  // next, while the links between the other three must survive.
  game.ApplyMove(2, 3, Empty);
  EXPECT_EQ(b.triangleCount(), 3);
  EXPECT_EQ(b.closedTriangleCount(), 0);
  EXPECT_TRUE(SettledWhiteCells(b).empty());
  // What remains: (2,2) -> (3,2) -> (3,3), id 1.
  EXPECT_EQ(b.At(2, 2).prevRow, 0);
  EXPECT_EQ(b.At(3, 2).nextRow, 3);
  EXPECT_EQ(b.At(3, 2).nextCol, 3);
  EXPECT_EQ(b.At(3, 3).nextRow, 0);
  EXPECT_EQ(b.At(3, 3).regionId, 1);
  EXPECT_EQ(test::CheckInvariants(b), "");
}

TEST(RegionTracker, SmallestRectangleClosesInEveryOrder) {
  const auto tri = RectangleTriangles(2, 3, 1, 1);
  // Starts sorted, so next_permutation goes through all 24 orders before it returns false. Orders
  // that begin with opposite corners make two separate chains first, which a later move has to
  // join under one id.
  std::vector<int> order = {0, 1, 2, 3};
  do {
    Session game;
    LoadEmpty(game, 4, 4);
    for (int i : order) game.ApplyMove(tri[i].row, tri[i].col, tri[i].mark);
    ASSERT_EQ(game.history().Count(), 4);
    EXPECT_EQ(game.board().closedTriangleCount(), 4);
    std::set<int> ids;
    for (const auto& t : tri) ids.insert(game.board().At(t.row, t.col).regionId);
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_EQ(test::CheckInvariants(game.board()), "");
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(RegionTracker, JoinAndCutReuseTheReleasedId) {
  Session game;
  LoadEmpty(game, 6, 6);
  const Board& b = game.board();
  game.ApplyMove(2, 4, FuchiLT);
  game.ApplyMove(4, 2, FuchiLT);
  EXPECT_EQ(b.At(4, 2).regionId, 2);
  // (3,3) touches both lone triangles along the diagonal and joins them. The merged chain keeps id
  // 1, and id 2 goes to the released ids.
  game.ApplyMove(3, 3, FuchiLT);
  for (auto [r, c] : {std::pair{2, 4}, {3, 3}, {4, 2}}) EXPECT_EQ(b.At(r, c).regionId, 1);
  EXPECT_EQ(b.regionIds().releasedCount, 1);
  // The cut leaves two chains that need two ids: one keeps 1 and the other takes the released 2,
  // which brings the released count back to 0.
  game.ApplyMove(3, 3, Empty);
  EXPECT_EQ(b.At(2, 4).regionId, 1);
  EXPECT_EQ(b.At(4, 2).regionId, 2);
  EXPECT_EQ(b.regionIds().releasedCount, 0);
  // A lone triangle's id comes back first.
  game.ApplyMove(4, 2, Empty);
  game.ApplyMove(5, 5, FuchiLT);
  EXPECT_EQ(b.At(5, 5).regionId, 2);
  EXPECT_EQ(test::CheckInvariants(b), "");
}

TEST(RegionTracker, InsideOfTwoByTwo) {
  Session game;
  LoadEmpty(game, 7, 7);
  for (const auto& t : RectangleTriangles(2, 4, 2, 2)) game.ApplyMove(t.row, t.col, t.mark);
  const std::set<std::pair<int, int>> inside = {{3, 3}, {3, 4}, {4, 3}, {4, 4}};
  auto settled = SettledWhiteCells(game.board());
  // Closing settles the chain's own 8 triangles as well as the inside, so they are taken out here
  // to leave the 2 x 2 x 2 - 2 - 2 = 4 inside cells.
  for (const auto& t : RectangleTriangles(2, 4, 2, 2)) settled.erase({t.row, t.col});
  EXPECT_EQ(settled, inside);
}

// Every rectangle up to 6 x 6, built in shuffled orders, settles exactly its chain and
// its 2ab - a - b inside cells; taking any one triangle out clears exactly those.
TEST(RegionTracker, EveryRectangleClosesAndReopens) {
  // The fixed seed repeats the same sequence of numbers on each run, so a failing order can be met
  // again.
  std::mt19937 rng(12345);
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b) {
      // Leaves room for the largest case: 6 x 6 spans rows 2 to 13 and columns 2 to 13 of the 16 x
      // 16 board.
      const int y0 = 2, x0 = 8;
      auto tri = RectangleTriangles(y0, x0, a, b);
      std::set<std::pair<int, int>> expected;
      for (const auto& t : tri) expected.emplace(t.row, t.col);
      const auto inside = RectangleInside(y0, x0, a, b);
      ASSERT_EQ(static_cast<int>(inside.size()), 2 * a * b - a - b);
      expected.insert(inside.begin(), inside.end());
      for (int round = 0; round < 3; ++round) {
        std::shuffle(tri.begin(), tri.end(), rng);
        Session game;
        LoadEmpty(game, 16, 16);
        for (const auto& t : tri) game.ApplyMove(t.row, t.col, t.mark);
        // One history entry per triangle shows that no move was refused; otherwise the checks
        // below would be judging an incomplete chain.
        ASSERT_EQ(game.history().Count(), tri.size()) << a << "x" << b;
        EXPECT_EQ(SettledWhiteCells(game.board()), expected) << a << "x" << b;
        EXPECT_EQ(game.board().closedTriangleCount(), 2 * (a + b));
        // tri is in the order of placing, so the three rounds take out the first, second and third
        // triangle placed.
        const Placed& out = tri[static_cast<std::size_t>(round) % tri.size()];
        game.ApplyMove(static_cast<std::int16_t>(out.row), static_cast<std::int16_t>(out.col),
                       Empty);
        EXPECT_TRUE(SettledWhiteCells(game.board()).empty()) << a << "x" << b;
        EXPECT_EQ(game.board().closedTriangleCount(), 0);
        EXPECT_EQ(test::CheckInvariants(game.board()), "");
      }
    }
}

TEST(RegionTracker, DotInsideBeforeClosingStopsItsRun) {
  Session game;
  LoadEmpty(game, 12, 12);
  game.ApplyMove(5, 5, Dot);  // inside the 4 x 4 rectangle below, in the middle of row 5
  for (const auto& t : RectangleTriangles(2, 6, 4, 4)) game.ApplyMove(t.row, t.col, t.mark);
  const Board& b = game.board();
  ASSERT_EQ(game.history().Count(), 17);
  EXPECT_EQ(b.closedTriangleCount(), 16);
  EXPECT_EQ(b.At(5, 4).settled, 1);
  // Row 5 has its chain triangles at columns 2 and 9 and is filled from the left: 3 and 4 are
  // settled, then the dot at 5 ends the run and 6 to 8 stay unsettled. Row 6 has no dot and is
  // filled as usual.
  for (int c = 5; c <= 8; ++c) EXPECT_EQ(b.At(5, c).settled, 0) << c;
  EXPECT_EQ(b.At(6, 5).settled, 1);
  EXPECT_EQ(test::CheckInvariants(b), "");
}

// Reopening clears exactly what the closing marked, wherever the removed triangle
// stood and whatever was put inside after the closing.
TEST(RegionTracker, ReopeningClearsOnlyTheInside) {
  const int y0 = 2, x0 = 6, a = 4, b = 4;
  const auto tri = RectangleTriangles(y0, x0, a, b);
  for (std::size_t k = 0; k < tri.size(); ++k) {
    Session game;
    LoadEmpty(game, 12, 12);
    game.ApplyMove(11, 1, FuchiLT);  // a lone chain elsewhere, untouched throughout
    for (const auto& t : tri) game.ApplyMove(t.row, t.col, t.mark);
    // Columns 6 to 8 of this row were settled before the dot came. Clearing must therefore go past
    // it: a clearing that stopped at the dot, as the filling does, would leave them settled.
    game.ApplyMove(5, 5, Dot);  // put inside after the closing
    // 1 lone triangle, 16 in the chain and 1 dot.
    ASSERT_EQ(game.history().Count(), 18);
    game.ApplyMove(tri[k].row, tri[k].col, Empty);
    EXPECT_TRUE(SettledWhiteCells(game.board()).empty()) << "removed #" << k;
    EXPECT_EQ(game.board().closedTriangleCount(), 0);
    EXPECT_EQ(test::CheckInvariants(game.board()), "");
  }
}

TEST(RegionTracker, TriangleInsideAClosedChainKeepsItsOwnValue) {
  Session game;
  LoadEmpty(game, 14, 14);
  const Board& b = game.board();
  for (const auto& t : RectangleTriangles(2, 8, 5, 5)) game.ApplyMove(t.row, t.col, t.mark);
  ASSERT_EQ(b.At(6, 8).settled, 1);
  game.ApplyMove(6, 8, FuchiLT);  // a lone triangle on an inside cell
  // On a triangle, settled tells whether its own chain is closed, not whether it lies inside
  // another, so the inside cell's 1 gives way to 0.
  EXPECT_EQ(b.At(6, 8).settled, 0);
  // A small closed chain inside the big one.
  const auto small = RectangleTriangles(6, 9, 1, 1);
  for (const auto& t : small) game.ApplyMove(t.row, t.col, t.mark);
  EXPECT_EQ(b.At(7, 9).settled, 1);
  EXPECT_EQ(test::CheckInvariants(b), "");
  // Reopening the big chain leaves the small one closed.
  game.ApplyMove(2, 7, Empty);
  for (const auto& t : small) EXPECT_EQ(b.At(t.row, t.col).settled, 1);
  // Of 20 + 4 closed triangles, only the small chain's 4 remain.
  EXPECT_EQ(b.closedTriangleCount(), 4);
  // Just above the small chain, so only the big one had settled it.
  EXPECT_EQ(b.At(5, 8).settled, 0);
  EXPECT_EQ(test::CheckInvariants(b), "");
}

// A closed chain with cells inside it, nested in another closed chain: reopening the
// outer chain leaves the inner one and its inside settled, whichever closed first.
TEST(RegionTracker, ReopeningTheOuterChainKeepsANestedInsideSettled) {
  const auto outer = RectangleTriangles(1, 9, 7, 7);
  const auto inner = RectangleTriangles(5, 9, 2, 2);
  const auto innerInside = test::RectangleInside(5, 9, 2, 2);
  ASSERT_EQ(innerInside.size(), 4u);
  // With the inner chain first, the outer filling meets cells that are already settled; with the
  // outer first, the inner triangles replace settled cells. Both must end in the same state.
  for (const bool outerFirst : {true, false}) {
    Session game;
    LoadEmpty(game, 16, 16);
    const Board& b = game.board();
    const auto& first = outerFirst ? outer : inner;
    const auto& second = outerFirst ? inner : outer;
    for (const auto& t : first) game.ApplyMove(t.row, t.col, t.mark);
    for (const auto& t : second) game.ApplyMove(t.row, t.col, t.mark);
    ASSERT_EQ(b.closedTriangleCount(), outer.size() + inner.size()) << outerFirst;
    // The value stays 1 under two closed chains. It doesn't count them, so reopening the outer
    // chain can't simply clear whatever lies within it.
    for (auto [r, c] : innerInside) ASSERT_EQ(b.At(r, c).settled, 1) << r << "," << c;
    game.ApplyMove(outer[0].row, outer[0].col, Empty);
    // 28 + 8 closed triangles before, the inner 8 after.
    EXPECT_EQ(b.closedTriangleCount(), inner.size()) << outerFirst;
    for (const auto& t : inner) EXPECT_EQ(b.At(t.row, t.col).settled, 1) << outerFirst;
    for (auto [r, c] : innerInside) EXPECT_EQ(b.At(r, c).settled, 1) << r << "," << c;
    EXPECT_EQ(b.At(3, 9).settled, 0) << outerFirst;  // outer's inside, not inner's
    EXPECT_EQ(test::CheckInvariants(b), "") << outerFirst;
  }
}

}  // namespace
}  // namespace tmb
