// Solving, hints and new puzzles. Solutions are held against a reading of the rules
// of its own (plane geometry of the white area), against brute force on small boards,
// and against the program's final check with the triangles placed through ApplyMove.
#include "solver/Solver.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "files/PuzzleText.h"
#include "platform/FileIO.h"
#include "play/SamplePuzzle.h"
#include "solver/Engine.h"
#include "solver/Generator.h"
#include "solver/Hint.h"
#include "solver/Reasoner.h"
#include "solver/Techniques.h"

namespace tmb {
namespace {

// The tool's messages checked here are its Japanese ones, whatever locale the tests
// run under (the tool speaks English under C and POSIX).
const bool kJapaneseTool = [] { return setenv("LC_ALL", "ja_JP.UTF-8", 1) == 0; }();

using solver::Count;
using solver::Puzzle;
using solver::Solution;
// Solutions hold mark codes, as everywhere in the solver.
using solver::Dot;
using solver::Empty;
using solver::FuchiLB;
using solver::FuchiLT;
using solver::FuchiRB;
using solver::FuchiRT;
using solver::IsTriangle;
using solver::Wall;

Puzzle PuzzleFromRows(std::initializer_list<const char*> rows) {
  Session game;
  test::LoadRows(game, rows);
  return game.board().ToPuzzle();
}

std::uint8_t MarkAt(const Puzzle& p, const Solution& s, int r, int c) {
  if (r < 1 || r > p.rows || c < 1 || c > p.cols) return Wall;
  return s[static_cast<std::size_t>((r - 1) * p.cols + c - 1)];
}

// Whether the point (x, y) is white: x runs right and y down, cell (r, c) covers
// [c-1, c] x [r-1, r]. A triangle covers the half of its cell named by its mark.
bool WhiteAt(const Puzzle& p, const Solution& s, double x, double y) {
  const int c = static_cast<int>(std::floor(x)) + 1, r = static_cast<int>(std::floor(y)) + 1;
  const double u = x - (c - 1), v = y - (r - 1);
  switch (MarkAt(p, s, r, c)) {
    case Empty:
      return true;
    case FuchiLT:
      return u + v > 1;
    case FuchiRB:
      return u + v < 1;
    case FuchiLB:
      return v < u;
    case FuchiRT:
      return v > u;
  }
  return false;
}

// Whether every piece of the white area is a rectangle. The board is cut along both
// diagonals of every cell into quarters; white quarters that share a side are one
// piece (pieces touching at a point stay apart). A piece is a rectangle exactly when
// its area fills its bounding box, upright or turned by 45 degrees.
bool PiecesAreRectangles(const Puzzle& p, const Solution& s) {
  // Quarters 0 top, 1 right, 2 bottom, 3 left, with their corners in the cell.
  static const double kCorners[4][3][2] = {{{0, 0}, {1, 0}, {.5, .5}},
                                           {{1, 0}, {1, 1}, {.5, .5}},
                                           {{1, 1}, {0, 1}, {.5, .5}},
                                           {{0, 1}, {0, 0}, {.5, .5}}};
  const int n = p.rows * p.cols * 4;
  auto id = [&](int r, int c, int q) { return ((r - 1) * p.cols + (c - 1)) * 4 + q; };
  std::vector<int> parent(static_cast<std::size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  std::function<int(int)> find = [&](int a) {
    return parent[a] == a ? a : parent[a] = find(parent[a]);
  };
  std::vector<bool> white(static_cast<std::size_t>(n));
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      for (int q = 0; q < 4; ++q) {
        const double cx = (kCorners[q][0][0] + kCorners[q][1][0] + kCorners[q][2][0]) / 3;
        const double cy = (kCorners[q][0][1] + kCorners[q][1][1] + kCorners[q][2][1]) / 3;
        white[id(r, c, q)] = WhiteAt(p, s, c - 1 + cx, r - 1 + cy);
      }
    }
  }
  auto join = [&](int a, int b) {
    if (white[a] && white[b]) parent[find(a)] = find(b);
  };
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      for (int q = 0; q < 4; ++q) join(id(r, c, q), id(r, c, (q + 1) % 4));
      if (r > 1) join(id(r, c, 0), id(r - 1, c, 2));
      if (c > 1) join(id(r, c, 3), id(r, c - 1, 1));
    }
  }
  struct Box {
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, u0 = 1e9, u1 = -1e9, v0 = 1e9, v1 = -1e9;
    int quarters = 0;
  };
  std::map<int, Box> boxes;
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      for (int q = 0; q < 4; ++q) {
        if (!white[id(r, c, q)]) continue;
        Box& b = boxes[find(id(r, c, q))];
        ++b.quarters;
        for (const auto& corner : kCorners[q]) {
          const double x = c - 1 + corner[0], y = r - 1 + corner[1];
          b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
          b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
          b.u0 = std::min(b.u0, x + y), b.u1 = std::max(b.u1, x + y);
          b.v0 = std::min(b.v0, y - x), b.v1 = std::max(b.v1, y - x);
        }
      }
    }
  }
  for (const auto& [root, b] : boxes) {
    const double area = b.quarters / 4.0;
    if (area != (b.x1 - b.x0) * (b.y1 - b.y0) && area != (b.u1 - b.u0) * (b.v1 - b.v0) / 2) {
      return false;
    }
  }
  return true;
}

bool CluesMet(const Puzzle& p, const Solution& s) {
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      if (p.At(r, c) > 4) continue;
      const int n = IsTriangle(MarkAt(p, s, r - 1, c)) + IsTriangle(MarkAt(p, s, r + 1, c)) +
                    IsTriangle(MarkAt(p, s, r, c - 1)) + IsTriangle(MarkAt(p, s, r, c + 1));
      if (n != p.At(r, c)) return false;
    }
  }
  return true;
}

// Every filling of the board that keeps the rules, by trying them all. A grid point
// is looked at as soon as its four cells are filled: going round it, every run of
// white must turn by 90 degrees (a corner), 180 (a straight side) or all the way.
// That is necessary for rectangles; whether a filling is a solution is then decided
// by the pieces' shapes and the clues alone.
std::set<Solution> BruteForce(const Puzzle& p) {
  std::set<Solution> found;
  Solution s(p.cells.size());
  for (std::size_t k = 0; k < s.size(); ++k) s[k] = p.cells[k] == solver::kWhiteCell ? 0 : Wall;
  auto pointAllowed = [&](int x, int y) {
    // Points a little way out from the grid point, between each two of the eight
    // directions in which a side or a diagonal of a cell can leave it.
    static const auto kAround = [] {
      std::array<std::pair<double, double>, 8> around;
      for (int k = 0; k < 8; ++k) {
        const double a = (22.5 + 45 * k) * 3.14159265358979 / 180;
        around[k] = {0.25 * std::cos(a), -0.25 * std::sin(a)};
      }
      return around;
    }();
    int white = 0, runs[9] = {}, count = 0, first = -1;
    bool w[8];
    for (int k = 0; k < 8; ++k) {
      w[k] = WhiteAt(p, s, x + kAround[k].first, y + kAround[k].second);
      white += w[k];
      if (!w[k] && first < 0) first = k;
    }
    if (white == 0 || white == 8) return true;
    for (int k = 1; k <= 8; ++k) {
      if (w[(first + k) % 8]) {
        ++runs[count];
      } else if (runs[count]) {
        ++count;
      }
    }
    for (int i = 0; i < count; ++i) {
      if (runs[i] != 2 && runs[i] != 4) return false;
    }
    return true;
  };
  std::vector<std::size_t> open;
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (s[k] == Empty) open.push_back(k);
  }
  std::function<void(std::size_t)> fill = [&](std::size_t i) {
    if (i == open.size()) {
      if (CluesMet(p, s) && PiecesAreRectangles(p, s)) found.insert(s);
      return;
    }
    const int r = static_cast<int>(open[i]) / p.cols + 1,
              c = static_cast<int>(open[i]) % p.cols + 1;
    for (std::uint8_t m = Empty; m <= FuchiRT; ++m) {
      s[open[i]] = m;
      // The points round the cell whose four cells are all filled by now.
      bool ok = true;
      for (int dy = 0; dy <= 1 && ok; ++dy) {
        for (int dx = 0; dx <= 1 && ok; ++dx) {
          const int x = c - 1 + dx, y = r - 1 + dy;
          bool filled = true;
          for (int cy = y; cy <= y + 1; ++cy) {
            for (int cx = x; cx <= x + 1; ++cx) {
              const bool inside = cy >= 1 && cy <= p.rows && cx >= 1 && cx <= p.cols;
              if (inside && (cy - 1) * p.cols + (cx - 1) > static_cast<int>(open[i]) &&
                  p.At(cy, cx) == solver::kWhiteCell) {
                filled = false;
              }
            }
          }
          if (filled) ok = pointAllowed(x, y);
        }
      }
      if (ok) fill(i + 1);
    }
    s[open[i]] = Empty;
  };
  fill(0);
  return found;
}

// Puts the solution's triangles on the puzzle, in the given order, through
// ApplyMove, and returns what the final check says; every move must be accepted.
std::string PlaceThroughMoves(const Puzzle& p, const Solution& s, std::vector<std::size_t> order) {
  static Session game;  // one game for all: a game is large to set up
  game.LoadText(FormatPuzzleText(p), false);
  const auto triangles = solver::TrianglesOf(p, s);
  for (std::size_t i : order) {
    const auto& t = triangles[i];
    game.ApplyMove(static_cast<std::int16_t>(t.row), static_cast<std::int16_t>(t.col),
                   ToMark(t.mark));
  }
  if (game.history().Count() != triangles.size()) return "a move was refused";
  if (const std::string broken = test::CheckInvariants(game.board()); !broken.empty()) {
    return broken;
  }
  return game.board().Judge().verdict == Verdict::Solved ? "solved" : "not judged solved";
}

// The check in row order and in shuffled orders.
void ExpectAcceptedAndSolved(const Puzzle& p, const Solution& s, std::mt19937& random,
                             int orders = 3) {
  std::vector<std::size_t> order(solver::TrianglesOf(p, s).size());
  std::iota(order.begin(), order.end(), 0);
  for (int round = 0; round < orders; ++round) {
    EXPECT_EQ(PlaceThroughMoves(p, s, order), "solved") << FormatPuzzleText(p);
    std::shuffle(order.begin(), order.end(), random);
  }
}

std::set<Solution> SolveAll(const Puzzle& p) {
  const solver::SolveResult result = solver::Solve(p, 1000000);
  EXPECT_TRUE(result.complete);
  return {result.solutions.begin(), result.solutions.end()};
}

// ---------------------------------------------------------------------------

TEST(Solver, MatchesBruteForceOnSmallBoards) {
  std::mt19937 random(20261215);
  int none = 0, unique = 0, several = 0;
  for (int rows = 1; rows <= 4; ++rows) {
    for (int cols = 1; cols <= 4; ++cols) {
      for (int round = 0; round < 16; ++round) {
        Puzzle p;
        p.rows = rows;
        p.cols = cols;
        // The first board of each size is all white, the richest in solutions.
        for (int k = 0; k < rows * cols; ++k) {
          const bool black = round > 0 && random() % 4 == 0;
          const bool number = random() % 2 == 0;
          p.cells.push_back(!black   ? solver::kWhiteCell
                            : number ? static_cast<std::uint8_t>(random() % 5)
                                     : kNoClue);
        }
        const std::set<Solution> expected = BruteForce(p);
        ASSERT_EQ(SolveAll(p), expected) << FormatPuzzleText(p);
        for (const Solution& s : expected) {
          EXPECT_TRUE(solver::IsSolution(p, s));
          ExpectAcceptedAndSolved(p, s, random, 2);
        }
        ++(expected.empty() ? none : expected.size() == 1 ? unique : several);
      }
    }
  }
  // The boards drawn cover every outcome well.
  EXPECT_GE(none, 30);
  EXPECT_GE(unique, 30);
  EXPECT_GE(several, 20);
}

// The marks of the board as a solution; a dot is a cell without triangle.
Solution SolutionOf(const Board& b) {
  Solution s;
  for (int r = 1; r <= b.rows(); ++r) {
    for (int c = 1; c <= b.cols(); ++c) {
      const std::uint8_t mark = MarkCode(b.At(r, c).mark);
      s.push_back(mark == Dot ? std::uint8_t{Empty} : mark);
    }
  }
  return s;
}

// The board, one character a cell: '#' black, '.' white, '1'..'4' a triangle.
std::string Picture(const Board& b) {
  std::string text;
  for (int r = 1; r <= b.rows(); ++r) {
    for (int c = 1; c <= b.cols(); ++c) {
      const std::uint8_t mark = MarkCode(b.At(r, c).mark);
      text += mark == Wall ? '#' : IsTriangle(mark) ? static_cast<char>('0' + mark) : '.';
    }
    text += '\n';
  }
  return text;
}

struct Tally {
  int judged = 0, solved = 0;
};

// Every filling of the puzzle's white cells with nothing or a triangle that the
// placement rules let on (a refused triangle is part of no solution). On every board
// that the final check takes up, its verdict is the geometry's, the solver's test of
// a solution says the same, and placing the triangles last-first does not change it.
void JudgeEveryFilling(const Puzzle& p, Tally& tally) {
  static Session game, again;
  game.LoadText(FormatPuzzleText(p), false);
  std::vector<std::pair<std::int16_t, std::int16_t>> open;
  for (std::int16_t r = 1; r <= p.rows; ++r) {
    for (std::int16_t c = 1; c <= p.cols; ++c) {
      if (p.At(r, c) == solver::kWhiteCell) open.emplace_back(r, c);
    }
  }
  auto judge = [&] {
    const CheckResult result = game.board().Judge();
    if (result.verdict == Verdict::Incomplete) return;
    ++tally.judged;
    const Solution s = SolutionOf(game.board());
    const bool rectangles = PiecesAreRectangles(p, s);
    tally.solved += rectangles;
    const std::string board = Picture(game.board());
    EXPECT_EQ(result.verdict == Verdict::Solved, rectangles) << board;
    EXPECT_EQ(solver::IsSolution(p, s), rectangles) << board;
    if (result.verdict == Verdict::Wrong) {
      EXPECT_EQ(game.board().At(result.row, result.col).kind, kWhite) << board;
    }
    if (game.board().triangleCount() == 0) return;
    again.LoadText(FormatPuzzleText(p), false);
    const auto triangles = solver::TrianglesOf(p, s);
    for (auto t = triangles.rbegin(); t != triangles.rend(); ++t) {
      again.ApplyMove(static_cast<std::int16_t>(t->row), static_cast<std::int16_t>(t->col),
                      ToMark(t->mark));
    }
    EXPECT_EQ(again.board().Judge().verdict, result.verdict) << board;
  };
  std::function<void(std::size_t)> fill = [&](std::size_t i) {
    if (i == open.size()) return judge();
    fill(i + 1);
    for (std::uint8_t m = FuchiLT; m <= FuchiRT; ++m) {
      const std::uint16_t before = game.history().Count();
      game.ApplyMove(open[i].first, open[i].second, ToMark(m));
      if (game.history().Count() == before) continue;
      fill(i + 1);
      game.Undo();
    }
  };
  fill(0);
}

TEST(FinalCheck, AgreesWithTheGeometryOnSmallBoards) {
  // Every board up to 3 x 3 with every cell black, white or a triangle.
  Tally tally;
  for (int rows = 1; rows <= 3; ++rows) {
    for (int cols = 1; cols <= 3; ++cols) {
      for (int black = 0; black < 1 << (rows * cols); ++black) {
        Puzzle p;
        p.rows = rows;
        p.cols = cols;
        for (int k = 0; k < rows * cols; ++k) {
          p.cells.push_back((black >> k) & 1 ? kNoClue : solver::kWhiteCell);
        }
        JudgeEveryFilling(p, tally);
      }
    }
  }
  // Both verdicts come up often.
  EXPECT_GE(tally.solved, 400);
  EXPECT_GE(tally.judged - tally.solved, 300);
  // The white 4 x 4 board and some with black cells drawn at random.
  std::mt19937 random(11);
  Tally wide;
  for (int round = 0; round < 1000; ++round) {
    Puzzle p;
    p.rows = p.cols = 4;
    for (int k = 0; k < 16; ++k) {
      p.cells.push_back(round > 0 && random() % 3 == 0 ? kNoClue : solver::kWhiteCell);
    }
    JudgeEveryFilling(p, wide);
  }
  EXPECT_GE(wide.solved, 500);
  EXPECT_GE(wide.judged - wide.solved, 2000);
}

TEST(Solver, TheCheckAndTheSolverAgreeOnAConcaveCorner) {
  // A 2 x 2 board whose lower-right cell is black: the three white cells make an L.
  const Puzzle p = PuzzleFromRows({"..", ".5"});
  const Solution empty = {Empty, Empty, Empty, Wall};
  EXPECT_FALSE(solver::IsSolution(p, empty));
  EXPECT_FALSE(PiecesAreRectangles(p, empty));
  EXPECT_EQ(solver::Solve(p, 2).count(), Count::None);
  EXPECT_EQ(PlaceThroughMoves(p, empty, {}), "not judged solved");
}

TEST(Solver, IsSolutionRejectsEveryBrokenRule) {
  // Each clue, on boards whose white area is rectangles: beside no triangle, and
  // beside one (the leg of the turned square's top-left triangle).
  for (std::uint8_t clue = 0; clue <= 4; ++clue) {
    Puzzle lone = PuzzleFromRows({"5."});
    lone.At(1, 1) = clue;
    EXPECT_EQ(solver::IsSolution(lone, {Wall, Empty}), clue == 0) << int(clue);
    Puzzle beside = PuzzleFromRows({"55.5", "....", "....", "5..5"});
    beside.At(1, 2) = clue;
    const Solution square = {Wall,  Wall,    Empty,   Wall,  Empty, FuchiLT, FuchiRT, Empty,
                             Empty, FuchiLB, FuchiRB, Empty, Wall,  Empty,   Empty,   Wall};
    EXPECT_EQ(solver::IsSolution(beside, square), clue == 1) << int(clue);
  }
  // Concave corners: three white cells round a black one, and round a triangle.
  EXPECT_FALSE(solver::IsSolution(PuzzleFromRows({"..", ".5"}), {Empty, Empty, Empty, Wall}));
  const Solution corner = {Empty, Empty, Empty,   Empty,   Empty, Empty, Empty,   Empty,
                           Empty, Empty, FuchiLT, FuchiRT, Empty, Empty, FuchiLB, FuchiRB};
  EXPECT_FALSE(solver::IsSolution(PuzzleFromRows({"....", "....", "....", "...."}), corner));
  // Holes: round a black cell, and between two turned squares one inside the other;
  // the outer square alone is a solution.
  EXPECT_FALSE(solver::IsSolution(PuzzleFromRows({"...", ".5.", "..."}),
                                  {Empty, Empty, Empty, Empty, Wall, Empty, Empty, Empty, Empty}));
  Session game;
  test::LoadRows(game, {"555..555", "55....55", "5......5", "........", "........", "5......5",
                        "55....55", "555..555"});
  for (const auto& t : test::RectangleTriangles(1, 5, 4, 4)) game.ApplyMove(t.row, t.col, t.mark);
  const Puzzle nested = game.board().ToPuzzle();
  EXPECT_TRUE(solver::IsSolution(nested, SolutionOf(game.board())));
  for (const auto& t : test::RectangleTriangles(4, 5, 1, 1)) game.ApplyMove(t.row, t.col, t.mark);
  ASSERT_EQ(game.history().Count(), 20);
  EXPECT_FALSE(solver::IsSolution(nested, SolutionOf(game.board())));
}

TEST(Solver, PropagationRefutesEveryPairThePlacementRulesRefuse) {
  // For each triangle and each neighbour holding a triangle or black, ask the
  // program's placement rules; every pair they refuse is refuted by the grid-point
  // constraints alone, before any search.
  int refused = 0;
  for (std::uint8_t mark = FuchiLT; mark <= FuchiRT; ++mark) {
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        for (std::uint8_t other : {FuchiLT, FuchiRB, FuchiLB, FuchiRT, Wall}) {
          if (dr == 0 && dc == 0) continue;
          static Session game;
          test::LoadEmpty(game, 5, 5);
          if (other == Wall) {
            game.SetClue(static_cast<std::int16_t>(3 + dr), static_cast<std::int16_t>(3 + dc),
                         kNoClue);
          } else {
            game.ApplyMove(static_cast<std::int16_t>(3 + dr), static_cast<std::int16_t>(3 + dc),
                           ToMark(other));
          }
          const std::uint16_t before = game.history().Count();
          game.ApplyMove(3, 3, ToMark(mark));
          if (game.history().Count() != before) continue;
          ++refused;
          solver::Engine engine(5, 5);
          engine.Restrict(3, 3, solver::Domain(1 << mark));
          if (other == Wall) {
            engine.SetBlack(3 + dr, 3 + dc, kNoClue);
          } else {
            engine.Restrict(3 + dr, 3 + dc, solver::Domain(1 << other));
          }
          engine.QueueAll();
          EXPECT_FALSE(engine.Propagate())
              << int(mark) << " beside " << int(other) << " at (" << dr << ", " << dc << ")";
        }
      }
    }
  }
  EXPECT_EQ(refused, 68);
}

TEST(Solver, CountsKnownBoards) {
  struct Case {
    std::initializer_list<const char*> rows;
    Count count;
  };
  const Case cases[] = {
      {{"..", ".."}, Count::Multiple},  // nothing, or the smallest turned square
      {{"5..5", "....", "....", "5..5"}, Count::Multiple},
      {{"0..", "...", "..."}, Count::Unique},  // the 0 keeps the square in the far corner
      {{"1..", "...", "..."}, Count::None},    // a lone triangle closes nothing
      {{".0.", "...", "..."}, Count::None},
      {{".4.", "4.4", ".4."}, Count::None},  // a clue at the edge has three neighbours
      {{"5.5", "...", "5.5"}, Count::None},  // a plus sign is no rectangle
  };
  for (const Case& c : cases) {
    const Puzzle p = PuzzleFromRows(c.rows);
    const solver::SolveResult result = solver::Solve(p, 2);
    EXPECT_EQ(result.count(), c.count) << FormatPuzzleText(p);
    EXPECT_EQ(SolveAll(p), BruteForce(p)) << FormatPuzzleText(p);
  }
}

TEST(Solver, SolvesTheSamplePuzzle) {
  Session game;
  game.LoadSamplePuzzle();
  const Puzzle p = game.board().ToPuzzle();
  const solver::SolveResult result = solver::Solve(p, 2);
  ASSERT_EQ(result.count(), Count::Unique);
  EXPECT_TRUE(PiecesAreRectangles(p, result.solutions[0]));
  EXPECT_TRUE(CluesMet(p, result.solutions[0]));
  std::mt19937 random(7);
  ExpectAcceptedAndSolved(p, result.solutions[0], random);
}

TEST(Solver, LimitsAndRestrictions) {
  Puzzle p;
  p.rows = p.cols = 4;
  p.cells.assign(16, solver::kWhiteCell);
  const std::set<Solution> all = SolveAll(p);
  ASSERT_EQ(all.size(), 23u);
  // A limit stops the search early; the count says only "several".
  const solver::SolveResult two = solver::Solve(p, 2);
  EXPECT_EQ(two.solutions.size(), 2u);
  EXPECT_EQ(two.count(), Count::Multiple);
  // A node budget too small leaves the answer open.
  solver::SolveOptions tight;
  tight.limit = 100;
  tight.nodes = 3;
  EXPECT_EQ(solver::Solve(p, tight).count(), Count::Unknown);
  // So does a deadline that has passed.
  solver::SolveOptions late;
  late.deadline = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  EXPECT_EQ(solver::Solve(p, late).count(), Count::Unknown);
  // Restricting a cell keeps exactly the solutions that agree.
  solver::SolveOptions corner;
  corner.limit = 100;
  corner.allowed.assign(16, 0x1F);
  corner.allowed[5] = 1 << FuchiLT;
  const solver::SolveResult restricted = solver::Solve(p, corner);
  const auto expected =
      std::count_if(all.begin(), all.end(), [](const Solution& s) { return s[5] == FuchiLT; });
  EXPECT_EQ(static_cast<long>(restricted.solutions.size()), expected);
  for (const Solution& s : restricted.solutions) EXPECT_EQ(s[5], FuchiLT);
}

TEST(Generator, MakesUniquePuzzlesFromTheSeed) {
  std::mt19937 random(3);
  for (const auto& [rows, cols] : {std::pair{10, 10}, {17, 17}, {12, 31}, {3, 3}, {1, 1}}) {
    for (std::uint64_t seed : {1u, 2u}) {
      solver::GenerateOptions options;
      options.rows = rows;
      options.cols = cols;
      options.seed = seed;
      const solver::GenerateResult made = solver::Generate(options);
      ASSERT_TRUE(made.finished);
      const Puzzle& p = made.puzzle;
      const solver::SolveResult again = solver::Solve(p, 2);
      ASSERT_EQ(again.count(), Count::Unique) << FormatPuzzleText(p);
      EXPECT_EQ(again.solutions[0], made.solution);
      EXPECT_TRUE(PiecesAreRectangles(p, made.solution));
      EXPECT_TRUE(CluesMet(p, made.solution));
      ExpectAcceptedAndSolved(p, made.solution, random);
      if (seed == 1) {
        EXPECT_EQ(solver::Generate(options).puzzle, p) << "the seed decides the puzzle";
      }
      // The text reads back as the same puzzle.
      static Session game;
      game.LoadText(FormatPuzzleText(p), false);
      EXPECT_EQ(game.board().ToPuzzle(), p);
    }
  }
  solver::GenerateOptions a, b;
  a.seed = 1;
  b.seed = 2;
  EXPECT_NE(solver::Generate(a).puzzle, solver::Generate(b).puzzle);
}

TEST(Generator, LeavesFewClues) {
  solver::GenerateOptions options;
  options.rows = options.cols = 17;
  int clues = 0, black = 0;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    options.seed = seed;
    for (std::uint8_t cell : solver::Generate(options).puzzle.cells) {
      clues += cell <= 4;
      black += cell != solver::kWhiteCell;
    }
  }
  EXPECT_LT(clues * 2, black) << "most black cells should carry no number";
}

TEST(Generator, StopsAtTheDeadline) {
  solver::GenerateOptions options;
  options.rows = options.cols = 50;
  options.deadline = std::chrono::steady_clock::now();
  EXPECT_FALSE(solver::Generate(options).finished);
}

TEST(Solver, ALimitAboveTwoStillSaysSeveralWhenTheNodesRunOut) {
  // The smallest budget that meets two solutions of an open board but does not end
  // the search: the count is "several", not "unknown".
  Puzzle p(4, 4);
  solver::SolveOptions options;
  options.limit = 100;
  for (options.nodes = 1; options.nodes < 200; ++options.nodes) {
    const solver::SolveResult result = solver::Solve(p, options);
    if (result.solutions.size() < 2) continue;
    ASSERT_FALSE(result.complete);
    EXPECT_EQ(result.count(), Count::Multiple);
    return;
  }
  FAIL() << "no budget found two solutions and stopped";
}

TEST(Generator, AProofThatRunsOutOfNodesKeepsTheClue) {
  // With a budget of 10 nodes most proofs that a clue can go give up; those clues
  // must stay, and the puzzle stays unique.
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    solver::GenerateOptions options;
    options.rows = options.cols = 17;
    options.seed = seed;
    options.proofNodes = 10;
    const solver::GenerateResult made = solver::Generate(options);
    ASSERT_TRUE(made.finished);
    const solver::SolveResult again = solver::Solve(made.puzzle, 2);
    ASSERT_EQ(again.count(), Count::Unique) << FormatPuzzleText(made.puzzle);
    EXPECT_EQ(again.solutions[0], made.solution);
  }
}

TEST(Generator, TheSameSeedGivesTheSamePuzzleWithAnyNumberOfJobs) {
  for (const std::optional<solver::Difficulty> difficulty :
       {std::optional<solver::Difficulty>(), std::optional(solver::Difficulty::Medium)}) {
    solver::GenerateOptions options;
    options.rows = 10;
    options.cols = 12;
    options.seed = 40;
    options.difficulty = difficulty;
    std::vector<Puzzle> alone;
    for (std::uint64_t seed = 40; seed < 46; ++seed) {
      solver::GenerateOptions one = options;
      one.seed = seed;
      alone.push_back(solver::Generate(one).puzzle);
    }
    for (int jobs : {1, 2, 3, 8}) {
      std::vector<Puzzle> batch;
      std::uint64_t expected = 40;
      solver::GenerateMany(options, 6, jobs,
                           [&](std::uint64_t seed, const solver::GenerateResult& made) {
                             EXPECT_EQ(seed, expected++);
                             EXPECT_TRUE(made.finished);
                             batch.push_back(made.puzzle);
                             return true;
                           });
      EXPECT_EQ(batch, alone) << jobs << " jobs";
    }
  }
  // Stopping early abandons the rest.
  solver::GenerateOptions options;
  int seen = 0;
  solver::GenerateMany(options, 50, 2,
                       [&](std::uint64_t, const solver::GenerateResult&) { return ++seen < 3; });
  EXPECT_EQ(seen, 3);
}

// ---------------------------------------------------------------------------
// Techniques and grades

// What the techniques up to maxLevel make of the puzzle from the empty board: how
// the run ended, and per interior cell (row by row) and mark 0..4 the technique that
// ruled the mark out first, or -1.
struct Closure {
  solver::Progress progress = solver::Progress::Stuck;
  std::vector<std::array<int, 5>> ruledOutBy;
  std::array<std::uint32_t, solver::kTechniqueCount> deductions{};
  int Of(const Puzzle& p, int r, int c, int mark) const {
    return ruledOutBy[static_cast<std::size_t>((r - 1) * p.cols + c - 1)][mark];
  }
};

Closure RunTechniques(const Puzzle& p, int maxLevel) {
  solver::Engine e(p.rows, p.cols);
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      if (!p.IsWhite(r, c)) e.SetBlack(r, c, p.At(r, c));
    }
  }
  e.QueueAll();
  Closure out;
  out.ruledOutBy.assign(p.cells.size(), {-1, -1, -1, -1, -1});
  solver::Reasoner::Observer observer;
  observer.onDeduction = [&](const solver::Deduction& d) {
    for (std::size_t i = d.from; i < d.to; ++i) {
      const auto [cell, before] = e.trail()[i];
      const int r = e.RowOf(cell), c = e.ColOf(cell);
      const solver::Domain gone = before & ~e.domain(cell);
      for (int m = 0; m < 5; ++m) {
        int& by = out.ruledOutBy[static_cast<std::size_t>((r - 1) * p.cols + c - 1)][m];
        if ((gone >> m & 1) && by < 0) by = static_cast<int>(d.technique);
      }
    }
  };
  solver::Reasoner reasoner(e);
  out.progress = reasoner.Run(maxLevel, observer);
  out.deductions = reasoner.deductions();
  return out;
}

TEST(Techniques, EachFindsItsDeductionOnASmallPosition) {
  // Per technique, a position; a mark it rules out (which no solution has there and
  // which the easier levels leave), and one it must leave (which a solution has).
  using T = solver::Technique;
  struct Case {
    T technique;
    std::initializer_list<const char*> rows;
    int r, c, ruledOut;
    int keptR, keptC, kept;
  };
  const Case cases[] = {
      // The 2 has its triangles elsewhere: none more below it.
      {T::ClueCount, {".....", "..2..", ".....", "....."}, 3, 3, FuchiLT, 3, 3, Empty},
      // A triangle may not turn its open side to a black cell.
      {T::GridPoint, {"5..", "...", "..."}, 1, 2, FuchiRB, 1, 2, FuchiLT},
      // The two grid points below the middle of the top row, taken together, leave it
      // no way to hold nothing.
      {T::Pair, {"...", "...", ".5."}, 1, 2, Empty, 1, 2, FuchiLT},
      {T::SmallArea, {"....", "...5", "...."}, 1, 2, Empty, 1, 2, FuchiRT},
      {T::WhatIf, {"....", "....", "...."}, 1, 2, FuchiLT, 1, 2, FuchiRT},
  };
  for (const Case& k : cases) {
    const Puzzle p = PuzzleFromRows(k.rows);
    const int level = solver::InfoOf(k.technique).level;
    const std::string name(solver::InfoOf(k.technique).name);
    const std::set<Solution> all = SolveAll(p);
    auto someHas = [&](int r, int c, int mark) {
      return std::any_of(all.begin(), all.end(), [&](const Solution& s) {
        return s[static_cast<std::size_t>((r - 1) * p.cols + c - 1)] == mark;
      });
    };
    ASSERT_FALSE(someHas(k.r, k.c, k.ruledOut)) << name;
    ASSERT_TRUE(someHas(k.keptR, k.keptC, k.kept)) << name;
    const Closure with = RunTechniques(p, level);
    EXPECT_EQ(with.Of(p, k.r, k.c, k.ruledOut), static_cast<int>(k.technique)) << name;
    EXPECT_EQ(with.Of(p, k.keptR, k.keptC, k.kept), -1) << name;
    if (level > 1) {
      EXPECT_EQ(RunTechniques(p, level - 1).Of(p, k.r, k.c, k.ruledOut), -1)
          << name << " is needed";
    }
  }
}

TEST(Techniques, NeverRuleOutAMarkThatASolutionHas) {
  // Random small boards, with clues and without, against every solution: nothing a
  // solution holds is ruled out; a contradiction only without solutions; settling
  // every cell only with one.
  std::mt19937 random(17);
  int solved = 0, stuck = 0, contradictions = 0;
  for (int round = 0; round < 400; ++round) {
    const int rows = 2 + static_cast<int>(random() % 4), cols = 2 + static_cast<int>(random() % 4);
    Puzzle p(rows, cols);
    for (std::uint8_t& cell : p.cells) {
      if (random() % 4 != 0) continue;
      cell = random() % 3 ? static_cast<std::uint8_t>(random() % 5) : kNoClue;
    }
    const std::set<Solution> all = SolveAll(p);
    const Closure closure = RunTechniques(p, solver::kTopLevel);
    for (const Solution& s : all) {
      for (std::size_t k = 0; k < s.size(); ++k) {
        if (s[k] <= FuchiRT) {
          ASSERT_EQ(closure.ruledOutBy[k][s[k]], -1) << FormatPuzzleText(p) << "cell " << k;
        }
      }
    }
    if (closure.progress == solver::Progress::Contradiction) {
      EXPECT_TRUE(all.empty()) << FormatPuzzleText(p);
      ++contradictions;
    } else if (closure.progress == solver::Progress::Solved) {
      EXPECT_EQ(all.size(), 1u) << FormatPuzzleText(p);
      ++solved;
    } else {
      ++stuck;
    }
  }
  EXPECT_GE(solved, 20);
  EXPECT_GE(stuck, 20);
  EXPECT_GE(contradictions, 20);
}

TEST(Techniques, AGradedPuzzleIsUnique) {
  for (const auto& [rows, cols] : {std::pair{10, 10}, {17, 17}, {31, 45}}) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      solver::GenerateOptions options;
      options.rows = rows;
      options.cols = cols;
      options.seed = seed;
      const Puzzle p = solver::Generate(options).puzzle;
      const solver::GradeResult grade = solver::Grade(p);
      const solver::SolveResult again = solver::Solve(p, 2);
      if (!grade.solved) continue;
      EXPECT_EQ(again.count(), Count::Unique) << FormatPuzzleText(p);
      EXPECT_GE(grade.level, 1);
      EXPECT_LE(grade.level, solver::kTopLevel);
      // The level is the hardest technique that made a deduction.
      for (const solver::TechniqueInfo& t : solver::kTechniques) {
        if (t.level > grade.level) {
          EXPECT_EQ(grade.deductions[static_cast<int>(t.technique)], 0u);
        }
      }
    }
  }
  // Several solutions: the techniques stop short, and say so.
  const solver::GradeResult open = solver::Grade(PuzzleFromRows({"..", ".."}));
  EXPECT_FALSE(open.solved);
  EXPECT_FALSE(open.contradiction);
  EXPECT_TRUE(solver::Grade(PuzzleFromRows({"1..", "...", "..."})).contradiction);
}

TEST(Generator, APuzzleOfEachDifficultyNeedsExactlyItsLevels) {
  // The levels each difficulty asks for, as the tool's help tells them.
  const std::pair<int, int> levels[] = {{1, 1}, {2, 3}, {4, 4}};
  std::set<int> mediumLevels;
  for (const solver::DifficultyInfo& d : solver::kDifficulties) {
    EXPECT_EQ(std::pair(d.lowest, d.highest), levels[static_cast<int>(d.difficulty)]) << d.name;
    for (const auto& [rows, cols, seed] : {std::tuple{10, 10, 1}, {17, 17, 2}, {17, 17, 3}}) {
      solver::GenerateOptions options;
      options.rows = rows;
      options.cols = cols;
      options.seed = static_cast<std::uint64_t>(seed);
      options.difficulty = d.difficulty;
      const solver::GenerateResult made = solver::Generate(options);
      ASSERT_TRUE(made.finished) << d.name;
      const Puzzle& p = made.puzzle;
      const solver::SolveResult again = solver::Solve(p, 2);
      ASSERT_EQ(again.count(), Count::Unique) << FormatPuzzleText(p);
      EXPECT_EQ(again.solutions[0], made.solution);
      const solver::GradeResult grade = solver::Grade(p, d.highest);
      EXPECT_TRUE(grade.solved) << d.name << "\n" << FormatPuzzleText(p);
      EXPECT_GE(grade.level, d.lowest) << d.name << "\n" << FormatPuzzleText(p);
      EXPECT_LE(grade.level, d.highest) << d.name;
      if (d.lowest > 1) {
        EXPECT_FALSE(solver::Grade(p, d.lowest - 1).solved) << d.name;
      }
      EXPECT_EQ(solver::Generate(options).puzzle, p) << "the seed decides the puzzle";
      if (d.difficulty == solver::Difficulty::Medium) mediumLevels.insert(grade.level);
    }
  }
  // Medium puzzles that need no more than pairs come up too, not only small areas.
  EXPECT_TRUE(mediumLevels.count(2)) << "medium puzzles of level 2";
  // No board of one cell needs anything beyond the first level.
  solver::GenerateOptions tiny;
  tiny.rows = tiny.cols = 1;
  tiny.difficulty = solver::Difficulty::Hard;
  const solver::GenerateResult none = solver::Generate(tiny);
  EXPECT_FALSE(none.finished);
  EXPECT_TRUE(none.exhausted);
}

// ---------------------------------------------------------------------------
// Hints

class Hints : public ::testing::Test {
 protected:
  // On the left a turned square that the 0 forces into the lower-right corner; on
  // the right a 2 x 2 room that holds either nothing or the smallest turned square.
  void SetUp() override { test::LoadRows(game_, {"0..5..", "...5..", "...555"}); }

  std::string HintText() {
    const solver::Hint hint = solver::FindHint(game_.board());
    switch (hint.kind) {
      case solver::HintKind::Wrong:
        return "wrong " + std::to_string(hint.row) + " " + std::to_string(hint.col);
      case solver::HintKind::Move:
        return "move " + std::to_string(hint.row) + " " + std::to_string(hint.col) + " " +
               std::to_string(hint.mark);
      case solver::HintKind::None:
        return "none";
      case solver::HintKind::NoSolution:
        return "no solution";
      case solver::HintKind::Unknown:
        return "unknown";
    }
    return "";
  }

  void Move(int r, int c, std::uint8_t mark) {
    const std::uint16_t before = game_.history().Count();
    game_.ApplyMove(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c), ToMark(mark));
    ASSERT_EQ(game_.history().Count(), before + 1) << "move refused";
  }

  Session game_;
};

TEST_F(Hints, WrongMarksFirstThenTrianglesEverySolutionHas) {
  ASSERT_EQ(solver::Solve(game_.board().ToPuzzle(), 2).count(), Count::Multiple);
  EXPECT_EQ(HintText(), "move 2 2 1");
  // A dot where every solution has a triangle, and a triangle no solution has.
  Move(3, 3, Dot);
  EXPECT_EQ(HintText(), "wrong 3 3");
  Move(1, 3, FuchiRT);
  EXPECT_EQ(HintText(), "wrong 1 3");
  Move(1, 3, Empty);
  // A triangle that one of the two solutions has is not wrong.
  Move(1, 5, FuchiLT);
  EXPECT_EQ(HintText(), "wrong 3 3");
  Move(3, 3, Empty);
  EXPECT_EQ(HintText(), "move 2 2 1");
  Move(2, 2, FuchiLT);
  Move(3, 3, FuchiRB);
  EXPECT_EQ(HintText(), "move 2 3 4");
  Move(2, 3, FuchiRT);
  EXPECT_EQ(HintText(), "move 3 2 3");
  Move(3, 2, FuchiLB);
  // The room's other three triangles follow from the one placed, but the solution
  // with an empty room lacks them: nothing is left that every solution has.
  EXPECT_EQ(HintText(), "none");
}

// Of two wrong marks the first row by row is shown, with the reason of its own mark.
TEST_F(Hints, FirstWrongMarkRowByRowWithItsOwnReason) {
  Move(1, 3, FuchiRT);  // no solution has it
  Move(3, 2, Dot);      // every solution has a triangle there; first column by column
  solver::Hint hint = solver::FindHint(game_.board());
  EXPECT_EQ(HintText(), "wrong 1 3");
  EXPECT_EQ(hint.reason, "no solution has this triangle here");
  Move(1, 3, Empty);
  hint = solver::FindHint(game_.board());
  EXPECT_EQ(HintText(), "wrong 3 2");
  EXPECT_EQ(hint.reason, "every solution has a triangle here");
}

TEST_F(Hints, FollowingTheHintsSolvesThePuzzle) {
  // On the sample, with its one solution, placing hint after hint solves it.
  game_.LoadSamplePuzzle();
  const solver::Solution solution = solver::Solve(game_.board().ToPuzzle(), 2).solutions.at(0);
  for (int step = 0; step < 400; ++step) {
    const solver::Hint hint = solver::FindHint(game_.board());
    if (hint.kind == solver::HintKind::None) break;
    ASSERT_EQ(hint.kind, solver::HintKind::Move);
    EXPECT_EQ(solution[static_cast<std::size_t>((hint.row - 1) * 17 + hint.col - 1)], hint.mark);
    Move(hint.row, hint.col, hint.mark);
  }
  EXPECT_EQ(game_.board().Judge().verdict, Verdict::Solved);
  Move(17, 1, Dot);  // a dot in a cell that holds nothing is no mistake
  EXPECT_EQ(HintText(), "none");
}

TEST_F(Hints, PreferAStepThatFollowsFromTheBoard) {
  // A new puzzle whose first triangle, row by row, does not follow from the clues by
  // propagation alone: the hint is one that does.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    solver::GenerateOptions options;
    options.rows = options.cols = 17;
    options.seed = seed;
    const solver::GenerateResult made = solver::Generate(options);
    solver::Engine engine(17, 17);
    for (int r = 1; r <= 17; ++r) {
      for (int c = 1; c <= 17; ++c) {
        if (made.puzzle.At(r, c) != solver::kWhiteCell) engine.SetBlack(r, c, made.puzzle.At(r, c));
      }
    }
    engine.QueueAll();
    ASSERT_TRUE(engine.Propagate());
    auto follows = [&](int r, int c) {
      return engine.domain(engine.Index(r, c)) ==
             solver::Domain(1 << made.solution[static_cast<std::size_t>((r - 1) * 17 + c - 1)]);
    };
    const solver::Placement first = solver::TrianglesOf(made.puzzle, made.solution).at(0);
    if (follows(first.row, first.col)) continue;
    game_.LoadText(FormatPuzzleText(made.puzzle), false);
    const solver::Hint hint = solver::FindHint(game_.board());
    ASSERT_EQ(hint.kind, solver::HintKind::Move);
    EXPECT_TRUE(follows(hint.row, hint.col));
    EXPECT_EQ(made.solution[static_cast<std::size_t>((hint.row - 1) * 17 + hint.col - 1)],
              hint.mark);
    return;
  }
  FAIL() << "no puzzle needed more than propagation";
}

TEST_F(Hints, NameTheTechniqueAndWhereItLooked) {
  const solver::Hint hint = solver::FindHint(game_.board());
  ASSERT_EQ(hint.kind, solver::HintKind::Move);
  EXPECT_EQ(hint.technique, solver::Technique::GridPoint);
  EXPECT_EQ(hint.reason, "grid point: the top-left corner of 2 2 leaves only this");
  Move(1, 3, FuchiRT);
  EXPECT_EQ(solver::FindHint(game_.board()).reason, "no solution has this triangle here");
  Move(1, 3, Dot);
  Move(3, 3, Dot);
  EXPECT_EQ(solver::FindHint(game_.board()).reason, "every solution has a triangle here");
}

TEST_F(Hints, EachIsTheEasiestStepFromTheBoard) {
  // Hard puzzles followed hint by hint from the empty board. Every hint names the
  // technique that settled its cell and, when a harder one was used on the way, that
  // hardest one and where; the techniques below it settle no missing triangle on the
  // board. Between them the hints name the hardest technique the puzzle needs. In the
  // second puzzle its one what-if step comes stages before the hint that needs it,
  // with a pair in between.
  solver::GenerateOptions options;
  options.rows = options.cols = 10;
  options.seed = 3;
  options.difficulty = solver::Difficulty::Hard;
  const solver::GenerateResult made = solver::Generate(options);
  ASSERT_TRUE(made.finished);
  const std::string puzzles[] = {
      FormatPuzzleText(made.puzzle),
      test::PuzzleOf({"5....5....", "....5.5...", ".....2....", "....2....1", ".5........",
                      ".5.....5..", ".......5..", "......05..", ".2...55...", ".0..5..5.5"})};
  for (const std::string& text : puzzles) {
    SCOPED_TRACE(text);
    game_.LoadText(text, false);
    const Puzzle puzzle = game_.board().ToPuzzle();
    const Solution solution = solver::Solve(puzzle, 2).solutions.at(0);
    const int grade = solver::Grade(puzzle).level;
    ASSERT_EQ(grade, 4);
    int named = 0;  // the level of the hardest technique a reason names
    for (int step = 0; step < 100; ++step) {
      const solver::Hint hint = solver::FindHint(game_.board());
      if (hint.kind == solver::HintKind::None) break;
      ASSERT_EQ(hint.kind, solver::HintKind::Move);
      ASSERT_TRUE(hint.technique && hint.hardest) << hint.reason;
      const solver::TechniqueInfo& settled = solver::InfoOf(*hint.technique);
      const solver::TechniqueInfo& hardest = solver::InfoOf(*hint.hardest);
      EXPECT_EQ(hint.reason.rfind(std::string(settled.name) + ": ", 0), 0u) << hint.reason;
      EXPECT_GE(hardest.level, settled.level);
      EXPECT_EQ(hint.reason.find(", after ") != std::string::npos, hardest.level > settled.level)
          << hint.reason;
      if (hardest.level > settled.level) {
        EXPECT_NE(hint.reason.find(", after " + std::string(hardest.name) + " at "),
                  std::string::npos)
            << hint.reason;
      }
      for (const solver::TechniqueInfo& t : solver::kTechniques) {
        if (hint.reason.find(t.name) != std::string::npos) named = std::max(named, t.level);
      }
      EXPECT_EQ(MarkAt(puzzle, solution, hint.row, hint.col), hint.mark);
      if (hardest.level > 1) {
        solver::Engine engine(puzzle.rows, puzzle.cols);
        for (int r = 1; r <= puzzle.rows; ++r) {
          for (int c = 1; c <= puzzle.cols; ++c) {
            const std::uint8_t mark = MarkCode(game_.board().At(r, c).mark);
            if (!puzzle.IsWhite(r, c)) engine.SetBlack(r, c, puzzle.At(r, c));
            if (IsTriangle(mark)) engine.Restrict(r, c, static_cast<solver::Domain>(1 << mark));
          }
        }
        engine.QueueAll();
        solver::Reasoner(engine).Run(hardest.level - 1);
        for (int r = 1; r <= puzzle.rows; ++r) {
          for (int c = 1; c <= puzzle.cols; ++c) {
            const solver::Domain d = engine.domain(engine.Index(r, c));
            const bool triangle = (d & solver::kTriangleBits) && !(d & (d - 1));
            EXPECT_FALSE(triangle && !IsTriangle(game_.board().At(r, c).mark))
                << "an easier step settles " << r << " " << c;
          }
        }
      }
      Move(hint.row, hint.col, hint.mark);
    }
    EXPECT_EQ(game_.board().Judge().verdict, Verdict::Solved);
    EXPECT_EQ(named, grade);
  }
}

TEST_F(Hints, NoSolutionAndDeadline) {
  test::LoadRows(game_, {"1..", "...", "..."});
  EXPECT_EQ(HintText(), "no solution");
  test::LoadRows(game_, {"....", "....", "....", "...."});
  EXPECT_EQ(solver::FindHint(game_.board(), std::chrono::steady_clock::now()).kind,
            solver::HintKind::Unknown);
}

// ---------------------------------------------------------------------------
// The command-line tool

class SolverCli : public ::testing::Test {
 protected:
  std::string Put(const std::string& name, const std::string& text) {
    WriteFileReplacing(folder_ / name, text);
    return folder_ / name;
  }
  std::string Path(const std::string& name) { return folder_ / name; }

  // Runs the tool; returns its exit code and fills out and err.
  int Tool(const std::string& args) {
    test::ToolRun run = test::RunTool(std::string(TEMBARILOX_CLI) + " " + args, folder_);
    out = std::move(run.out);
    err = std::move(run.err);
    return run.exitCode;
  }

  test::ScratchFolder folder_{"tmb-solver"};
  std::string out, err;
};

TEST_F(SolverCli, SolveCountsAndWritesTheSolutionAsASavedGame) {
  const std::string sample = Put("sample.txt", kSamplePuzzle);
  const std::string answer = Path("answer.txt");
  EXPECT_EQ(Tool("solve " + sample + " --out " + answer), 0);
  EXPECT_EQ(out, "unique\n");
  // The answer opens as a saved game, 0 seconds, judged solved.
  EXPECT_EQ(Tool("check " + answer), 0);
  EXPECT_EQ(out, "solved\n");
  Session game;
  game.LoadFile(answer, true);
  EXPECT_EQ(game.clock().Elapsed(), 0);
  EXPECT_EQ(game.history().Count(), game.board().triangleCount());
  EXPECT_EQ(ReadWholeFile(answer).substr(0, std::string(kSamplePuzzle).size() - 2),
            std::string(kSamplePuzzle).substr(0, std::string(kSamplePuzzle).size() - 2));

  const std::string several = Put("several.txt", test::PuzzleOf({"0..5..", "...5..", "...555"}));
  EXPECT_EQ(Tool("solve " + several + " --out " + answer), 1);
  EXPECT_EQ(out, "multiple\n");
  EXPECT_EQ(Tool("check " + answer), 0);

  const std::string none = Put("none.txt", test::PuzzleOf({"1..", "...", "..."}));
  const std::string nothing = Path("nothing.txt");
  EXPECT_EQ(Tool("solve " + none + " --out " + nothing), 1);
  EXPECT_EQ(out, "none\n");
  EXPECT_FALSE(std::filesystem::exists(nothing));
}

TEST_F(SolverCli, HintOnASavedGame) {
  const std::string puzzle = test::PuzzleOf({"0..5..", "...5..", "...555"});
  EXPECT_EQ(Tool("hint " + Put("p.txt", puzzle)), 0);
  EXPECT_EQ(out, "move 2 2 1 (grid point: the top-left corner of 2 2 leaves only this)\n");
  EXPECT_EQ(Tool("hint " + Put("g.txt", puzzle + "   2 30\r\n   2   5   3\r\n   1   3   4\r\n")),
            0);
  EXPECT_EQ(out, "wrong 1 3 (no solution has this triangle here)\n");
  const std::string done =
      "   4 0\r\n   2   2   1\r\n   2   3   4\r\n   3   2   3\r\n   3   3   2\r\n";
  EXPECT_EQ(Tool("hint " + Put("d.txt", puzzle + done)), 1);
  EXPECT_EQ(out, "none\n");
  EXPECT_EQ(Tool("hint " + Put("n.txt", test::PuzzleOf({"1..", "...", "..."}))), 1);
  EXPECT_EQ(out, "none\n");
  EXPECT_NE(err.find(": 解がありません\n"), std::string::npos) << err;
}

TEST_F(SolverCli, CheckSolveAndHintAgreeOnAConcaveCorner) {
  const std::string corner = Put("corner.txt", test::PuzzleOf({"..", ".5"}));
  EXPECT_EQ(Tool("check " + corner), 1);
  EXPECT_EQ(out, "wrong 1 1\n");
  EXPECT_EQ(Tool("solve " + corner), 1);
  EXPECT_EQ(out, "none\n");
  EXPECT_EQ(Tool("hint " + corner), 1);
  EXPECT_NE(err.find(": 解がありません\n"), std::string::npos) << err;
}

TEST_F(SolverCli, GenerateIsReproducible) {
  EXPECT_EQ(Tool("generate --size 10x12 --seed 42"), 0);
  const std::string first = out;
  EXPECT_EQ(first.substr(0, 10), "  10  12\r\n");
  EXPECT_EQ(Tool("generate --seed 42 --size 10x12 --out " + Path("g.txt")), 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(ReadWholeFile(Path("g.txt")), first);
  EXPECT_EQ(Tool("solve " + Path("g.txt")), 0);
  EXPECT_EQ(out, "unique\n");
  EXPECT_EQ(Tool("generate --size 10x12 --seed 43"), 0);
  EXPECT_NE(out, first);
}

TEST_F(SolverCli, GradePrintsTheLevelAndTheDeductionsPerTechnique) {
  EXPECT_EQ(Tool("grade " + Put("sample.txt", kSamplePuzzle)), 0);
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "grade 1 easy");
  for (const solver::TechniqueInfo& t : solver::kTechniques) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind(std::string(t.name) + " ", 0), 0u) << line;
    EXPECT_EQ(line.substr(t.name.size() + 1) == "0", t.level > 1) << line;
  }
  EXPECT_FALSE(std::getline(lines, line));
  EXPECT_EQ(Tool("grade " + Put("several.txt", test::PuzzleOf({"0..5..", "...5..", "...555"}))), 1);
  EXPECT_EQ(out, "multiple\n");
  EXPECT_EQ(Tool("grade " + Put("none.txt", test::PuzzleOf({"1..", "...", "..."}))), 1);
  EXPECT_EQ(out, "none\n");
  // Nothing to solve: no level, said as it is.
  EXPECT_EQ(Tool("grade " + Put("black.txt", test::PuzzleOf({"55", "05"}))), 0);
  EXPECT_EQ(out, "grade trivial (no white cell)\n");
}

TEST_F(SolverCli, GenerateByDifficultyInBatches) {
  // Three medium puzzles on two threads, each the one its seed makes alone.
  EXPECT_EQ(Tool("generate --size 10x10 --seed 5 --difficulty medium --count 3 --jobs 2 --out " +
                 Path("TembariloxM#.txt")),
            0);
  EXPECT_EQ(out, "");
  std::string all;
  for (int seed = 5; seed <= 7; ++seed) {
    EXPECT_EQ(Tool("generate --size 10x10 --difficulty medium --seed " + std::to_string(seed)), 0);
    EXPECT_EQ(ReadWholeFile(Path("TembariloxM" + std::to_string(seed) + ".txt")), out);
    all += out;
    EXPECT_EQ(Tool("grade " + Path("TembariloxM" + std::to_string(seed) + ".txt")), 0);
    EXPECT_TRUE(out.rfind("grade 2 medium\n", 0) == 0 || out.rfind("grade 3 medium\n", 0) == 0)
        << out;
  }
  EXPECT_EQ(Tool("generate --size 10x10 --seed 5 --difficulty medium --count 3 --jobs 3"), 0);
  EXPECT_EQ(out, all);
  // No board of one cell is hard.
  EXPECT_EQ(Tool("generate --size 1x1 --difficulty hard"), 1);
  EXPECT_EQ(out, "none\n");
  EXPECT_NE(err.find("hard の問題は見つかりませんでした"), std::string::npos) << err;
}

TEST_F(SolverCli, BadInputAndTimeouts) {
  struct Case {
    std::string args;
    std::string error;
  };
  const std::string bad = Put("bad.txt", " 300   3\r\n");
  const Case cases[] = {
      {"solve " + bad, "1 行目"},
      {"hint " + bad, "1 行目"},
      {"solve " + Path("missing.txt"), "missing.txt"},
      {"solve", "FILE がありません"},
      {"solve a.txt b.txt", "余分な引数 'b.txt'"},
      {"hint " + bad + " --out x", "不明なオプション '--out'"},
      {"solve " + bad + " --timeout", "'--timeout' には値が必要です"},
      {"solve " + bad + " --timeout 0", "--timeout には 0 より大きい秒数を指定します"},
      {"solve " + bad + " --timeout soon", "--timeout には 0 より大きい秒数を指定します"},
      {"generate", "'--size' が必要です"},
      {"generate --size 10", "--size には ROWSxCOLS"},
      {"generate --size 253x10", "--size には ROWSxCOLS"},
      {"generate --size 10x10 --seed -1", "--seed には"},
      {"generate --size 10x10 --difficulty extreme", "--difficulty には"},
      {"generate --size 10x10 --count 0", "--count には"},
      {"generate --size 10x10 --jobs 0", "--jobs には"},
      {"generate --size 10x10 --count 2 --out x.txt", "'#' が必要です"},
      {"grade", "FILE がありません"},
      {"grade " + bad, "1 行目"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tool(c.args), 2) << c.args;
    EXPECT_EQ(out, "") << c.args;
    EXPECT_NE(err.find(c.error), std::string::npos) << c.args << ": " << err;
  }
  // A board far too big to settle in a microsecond.
  std::vector<std::string> rows(252, std::string(252, '.'));
  const std::string big = Put("big.txt", test::PuzzleOf(rows));
  EXPECT_EQ(Tool("solve " + big + " --timeout 0.000001"), 3);
  EXPECT_EQ(out, "unknown\n");
  EXPECT_NE(err.find("1e-06 秒たっても答えが出ませんでした"), std::string::npos) << err;
  EXPECT_EQ(Tool("--lang en grade " + big + " --timeout=0.000001"), 3);
  EXPECT_EQ(err, "tembarilox-cli: the time ran out after 1e-06 seconds (--timeout)\n");
  EXPECT_EQ(Tool("hint " + big + " --timeout 0.000001"), 3);
  EXPECT_EQ(out, "unknown\n");
  EXPECT_EQ(Tool("grade " + big + " --timeout 0.000001"), 3);
  EXPECT_EQ(out, "unknown\n");
  EXPECT_EQ(Tool("generate --size 50x64 --timeout 0.000001"), 3);
  EXPECT_EQ(out, "unknown\n");
  // A batch cut short says so once and makes no more.
  EXPECT_EQ(Tool("generate --size 50x64 --count 4 --jobs 2 --timeout 0.000001"), 3);
  EXPECT_EQ(out, "unknown\n");
}

// Giving up: the solution goes on through ordinary moves, over wrong marks and dots.
TEST(ShowSolution, FillsTheBoardThroughMovesAndEndsTheGame) {
  test::Watched w;
  Session& game = w.session;
  game.LoadSamplePuzzle();
  game.Start();
  game.ApplyMove(1, 1, Mark::Dot);
  game.ApplyMove(2, 4, Mark::FuchiRB);
  const solver::Solution solution = solver::Solve(game.board().ToPuzzle(), 2).solutions.at(0);
  ASSERT_TRUE(game.ShowSolution(solution));
  EXPECT_EQ(game.board().Judge().verdict, Verdict::Solved);
  EXPECT_TRUE(game.helped());
  EXPECT_EQ(game.phase(), Phase::Solved);
  EXPECT_FALSE(game.clock().Running());
  EXPECT_EQ(game.mode(), kIdle);
  EXPECT_EQ(test::CheckInvariants(game.board()), "");
  EXPECT_FALSE(game.ShowSolution({}));  // a solution of another size changes nothing
}

}  // namespace
}  // namespace tmb
