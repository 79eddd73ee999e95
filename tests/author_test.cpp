// The author's assistant: the status of a puzzle being edited, the change that
// removes an ambiguity, spare clues, symmetric puzzles, and their commands.
#include "solver/Author.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "board/Cell.h"
#include "files/PuzzleText.h"
#include "platform/FileIO.h"
#include "solver/Generator.h"
#include "solver/Reasoner.h"

namespace tmb {
namespace {

using solver::AuthorLimits;
using solver::Uniqueness;

// Makes a puzzle from a seed, any size, and optionally a symmetry and a difficulty. An unfinished
// generation is reported as a failure without stopping the test, since a function that returns a
// value can't use ASSERT. The tests rely on equal arguments giving the equal puzzle.
Puzzle Generated(int rows, int cols, std::uint64_t seed,
                 solver::Symmetry symmetry = solver::Symmetry::None,
                 std::optional<solver::Difficulty> difficulty = std::nullopt) {
  solver::GenerateOptions options;
  options.rows = rows;
  options.cols = cols;
  options.seed = seed;
  options.symmetry = symmetry;
  options.difficulty = difficulty;
  const solver::GenerateResult made = solver::Generate(options);
  EXPECT_TRUE(made.finished);
  return made.puzzle;
}

// The puzzle with every number taken away: its black cells alone.
Puzzle WithoutNumbers(Puzzle p) {
  for (std::uint8_t& cell : p.cells) {
    // Values 0 to 4 are the numbered clues. White cells and black cells without a number hold
    // other values and pass through unchanged.
    if (cell <= 4) cell = kNoClue;
  }
  return p;
}

// Two solutions are enough to tell none, one and several apart, so the search is asked for no more
// than that.
solver::Count CountOf(const Puzzle& p) { return solver::Solve(p, 2).count(); }

// Positions of the numbered clues, counted from 1 and listed row by row, so the first entry is the
// topmost and then leftmost clue.
std::vector<std::pair<int, int>> Clues(const Puzzle& p) {
  std::vector<std::pair<int, int>> out;
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      if (p.At(r, c) <= 4) out.emplace_back(r, c);
    }
  }
  return out;
}

// A numbered clue the one solution does not have beside it: no solution at all.
Puzzle Broken(Puzzle p) {
  // Needs a puzzle with a solution and at least one numbered clue; at(0) throws otherwise.
  const solver::Solution s = solver::Solve(p, 1).solutions.at(0);
  const auto [r, c] = Clues(p).at(0);
  int triangles = 0;
  const int sides[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
  for (const auto& side : sides) {
    // The border test comes first, because a clue on the edge has sides off the board. A solution
    // is a flat list counted from 0, row by row: with 10 columns, cell (2, 3) is entry (2 - 1) *
    // 10 + 3 - 1 = 12.
    if (side[0] >= 1 && side[0] <= p.rows && side[1] >= 1 && side[1] <= p.cols &&
        IsTriangle(ToMark(s[static_cast<std::size_t>((side[0] - 1) * p.cols + side[1] - 1)]))) {
      ++triangles;
    }
  }
  // The number moves one away from the solution's true count and stays within 0 to 3: a count of 3
  // becomes 2, a count of 0 becomes 1.
  p.At(r, c) = static_cast<std::uint8_t>(triangles == 0 ? 1 : triangles - 1);
  return p;
}

// One generated puzzle is turned into each state in disguise: left as it is for Unique, stripped
// of its numbers for Several, given a wrong number for None. Each derived state is asserted before
// the details that belong to it are read.
TEST(AuthorStatus, AnswersEachStateWithWhatGoesWithIt) {
  const Puzzle unique = Generated(10, 10, 4, solver::Symmetry::None, solver::Difficulty::Medium);
  solver::AuthorStatus status = solver::CheckStatus(unique, {});
  ASSERT_EQ(status.uniqueness, Uniqueness::Unique);
  // Grade runs separately and serves as the yardstick. The hardest deduction named by the status
  // must be of the same level as the whole puzzle.
  const solver::GradeResult grade = solver::Grade(unique);
  EXPECT_EQ(status.level, grade.level);
  EXPECT_EQ(status.deductions, grade.deductions);
  EXPECT_EQ(status.difficulty, solver::Difficulty::Medium);
  ASSERT_TRUE(status.hardest.has_value());
  EXPECT_EQ(solver::InfoOf(*status.hardest).level, grade.level);
  EXPECT_GE(status.hardestRow, 1);
  EXPECT_LE(status.hardestRow, unique.rows);

  // Several: both solutions keep the rules and differ exactly on the cells named.
  const Puzzle several = WithoutNumbers(unique);
  status = solver::CheckStatus(several, {});
  ASSERT_EQ(status.uniqueness, Uniqueness::Several);
  // Must be an ASSERT, as both entries are indexed below.
  ASSERT_EQ(status.solutions.size(), 2u);
  for (const solver::Solution& s : status.solutions) EXPECT_TRUE(solver::IsSolution(several, s));
  EXPECT_FALSE(status.differences.empty());
  EXPECT_EQ(status.differences,
            solver::DifferingCells(several, status.solutions[0], status.solutions[1]));

  // None: the clue set allows no solution alone, and needs each of its clues.
  const Puzzle none = Broken(unique);
  status = solver::CheckStatus(none, {});
  ASSERT_EQ(status.uniqueness, Uniqueness::None);
  ASSERT_TRUE(status.clueSetFound);
  ASSERT_FALSE(status.clueSet.empty());
  // The core has the same black cells but only the clues the status named, so its verdict depends
  // on no other number.
  Puzzle core = WithoutNumbers(none);
  for (const auto& [r, c] : status.clueSet) core.At(r, c) = none.At(r, c);
  EXPECT_EQ(CountOf(core), solver::Count::None);
  for (const auto& [r, c] : status.clueSet) {
    Puzzle less = core;
    less.At(r, c) = kNoClue;
    // Taking out one clue must let at least one solution back in; whether it is one or several
    // doesn't matter. If the core still had none, that clue was not needed.
    EXPECT_NE(CountOf(less), solver::Count::None) << r << ' ' << c;
  }

  // Cancelled before it starts: undecided, and nothing else claimed.
  const std::atomic<bool> cancel{true};
  // The deadline is the furthest time point there is, so only the cancel flag can end this check.
  // The Suggest call below tests the other way out, a time limit of zero seconds.
  status = solver::CheckStatus(several, {std::chrono::steady_clock::time_point::max(), &cancel});
  EXPECT_EQ(status.uniqueness, Uniqueness::Undecided);
  EXPECT_TRUE(status.differences.empty());
  EXPECT_EQ(solver::Suggest(several, AuthorLimits::Within(std::chrono::seconds(0))).kind,
            solver::Suggestion::Kind::Undecided);
}

TEST(Suggest, FollowingTheSuggestionsAloneEndsAtAUniquePuzzle) {
  // Black cells without numbers (some cells must become black), and a board of white
  // cells only (every change is a new black cell).
  for (Puzzle p : {WithoutNumbers(Generated(10, 10, 2)), Puzzle(5, 6)}) {
    int steps = 0;
    for (;; ++steps) {
      // Bounds the loop should the suggestions never settle. A cell can be changed twice at most,
      // from white to black and from black without a number to a numbered clue, which makes 60
      // changes on the 5 by 6 board.
      ASSERT_LT(steps, p.rows * p.cols * 2);
      const solver::Suggestion s = solver::Suggest(p, {});
      if (s.kind == solver::Suggestion::Kind::Unique) break;
      ASSERT_TRUE(s.kind == solver::Suggestion::Kind::Clue ||
                  s.kind == solver::Suggestion::Kind::NewBlack)
          << static_cast<int>(s.kind) << ' ' << s.reason;
      // A clue may only go on a black cell that has no number yet, and a new black cell only on a
      // white one, so no step overwrites an earlier clue.
      EXPECT_EQ(p.At(s.row, s.col),
                s.kind == solver::Suggestion::Kind::Clue ? kNoClue : kWhiteCell);
      if (s.kind == solver::Suggestion::Kind::Clue) {
        // The number is the one solution's count beside the cell, other the other's:
        // the clue keeps the first solution found and rules the second out.
        const solver::AuthorStatus status = solver::CheckStatus(p, {});
        ASSERT_EQ(status.uniqueness, Uniqueness::Several);
        // This overload works from the status passed in, so the suggestion can be compared with
        // the very two solutions held in that status.
        const solver::Suggestion same = solver::Suggest(p, status, {});
        ASSERT_EQ(same.kind, s.kind);
        // Equal counts would fit both solutions, and the clue would not separate them.
        EXPECT_NE(same.clue, same.other) << same.reason;
        const Puzzle changed = same.Apply(p);
        EXPECT_TRUE(solver::IsSolution(changed, status.solutions[0])) << same.reason;
        EXPECT_FALSE(solver::IsSolution(changed, status.solutions[1])) << same.reason;
        // The clue's own count comes first: with clue 2 and other 1 the reason has to contain "2
        // and 1 triangles".
        const std::string counts =
            std::to_string(same.clue) + " and " + std::to_string(same.other) + " triangles";
        EXPECT_NE(same.reason.find(counts), std::string::npos) << same.reason;
      }
      EXPECT_FALSE(s.reason.empty());
      p = s.Apply(p);
      // A step may narrow the solutions down but must not remove the last one, since later steps
      // only add restrictions and could not bring it back.
      ASSERT_NE(CountOf(p), solver::Count::None) << "after step " << steps;
    }
    // Zero steps would mean the start was already unique and nothing had been tested.
    EXPECT_GT(steps, 0);
    EXPECT_EQ(CountOf(p), solver::Count::Unique);
  }
}

TEST(Minimize, LeavesOnlyNeededCluesAndKeepsTheGradeWhenAsked) {
  for (const auto difficulty : {solver::Difficulty::Easy, solver::Difficulty::Hard}) {
    const Puzzle p = Generated(10, 10, 1, solver::Symmetry::None, difficulty);
    const std::optional<Puzzle> fewer = solver::Minimize(p, false, {});
    ASSERT_TRUE(fewer.has_value());
    EXPECT_EQ(CountOf(*fewer), solver::Count::Unique);
    // Only numbers may go: with the numbers stripped from both, the black cells must be identical.
    EXPECT_EQ(WithoutNumbers(*fewer), WithoutNumbers(p));
    for (const auto& [r, c] : Clues(*fewer)) {
      Puzzle less = *fewer;
      less.At(r, c) = kNoClue;
      // Dropping a clue lifts a restriction, so the solution found before still holds. The count
      // can only stay at one or grow, and growing proves the clue was needed.
      EXPECT_EQ(CountOf(less), solver::Count::Multiple) << r << ' ' << c;
    }
    EXPECT_EQ(solver::SpareClues(*fewer, false, {}), solver::CellList{});

    const std::optional<Puzzle> kept = solver::Minimize(p, true, {});
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(CountOf(*kept), solver::Count::Unique);
    EXPECT_EQ(solver::Grade(*kept).level, solver::Grade(p).level);
    // Every spare clue of the original went, or the grade would have changed without it.
    EXPECT_LE(Clues(*fewer).size(), Clues(*kept).size());
  }
  // A puzzle with several solutions has nothing to minimize and yields no value.
  EXPECT_FALSE(solver::Minimize(WithoutNumbers(Generated(10, 10, 2)), false, {}).has_value());
}

TEST(Generator, SymmetricPuzzlesAreSymmetricInTheirBlackCellsAndUnique) {
  struct Case {
    solver::Symmetry symmetry;
    int rows, cols;
    std::optional<solver::Difficulty> difficulty;
  };
  // The half turn and the mirror are tried on oblong boards too; the quarter turn needs a square
  // one, since it swaps rows and columns.
  const Case cases[] = {{solver::Symmetry::Rot2, 9, 12, std::nullopt},
                        {solver::Symmetry::Rot4, 10, 10, std::nullopt},
                        {solver::Symmetry::Mirror, 11, 8, std::nullopt},
                        {solver::Symmetry::Rot2, 10, 10, solver::Difficulty::Medium},
                        {solver::Symmetry::Mirror, 10, 10, solver::Difficulty::Easy}};
  for (const Case& k : cases) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::string(solver::NameOf(k.symmetry)) + " seed " + std::to_string(seed));
      const Puzzle p = Generated(k.rows, k.cols, seed, k.symmetry, k.difficulty);
      EXPECT_EQ(CountOf(p), solver::Count::Unique);
      int black = 0;
      for (int r = 1; r <= p.rows; ++r) {
        for (int c = 1; c <= p.cols; ++c) {
          const bool isBlack = !p.IsWhite(r, c);
          black += isBlack;
          // The opposite row and column, counted from 1: on 9 rows, row 1 pairs with row 9 and row
          // 5 with itself.
          const int R = p.rows + 1 - r, C = p.cols + 1 - c;
          switch (k.symmetry) {
            case solver::Symmetry::Rot4:
              // A quarter turn takes (r, c) to (c, R): on a 10 by 10 board, (1, 2) goes to (2,
              // 10). Two quarter turns make a half turn, so the case falls through to that check
              // as well.
              EXPECT_EQ(isBlack, !p.IsWhite(c, R)) << r << ' ' << c;
              [[fallthrough]];
            case solver::Symmetry::Rot2:
              EXPECT_EQ(isBlack, !p.IsWhite(R, C)) << r << ' ' << c;
              break;
            case solver::Symmetry::Mirror:
              EXPECT_EQ(isBlack, !p.IsWhite(r, C)) << r << ' ' << c;
              break;
            case solver::Symmetry::None:
              break;
          }
        }
      }
      // A board without black cells would pass every symmetry check above.
      EXPECT_GT(black, 0);
      if (k.difficulty) {
        const int level = solver::Grade(p).level;
        EXPECT_GE(level, solver::InfoOf(*k.difficulty).lowest);
        EXPECT_LE(level, solver::InfoOf(*k.difficulty).highest);
      }
    }
  }
  solver::GenerateOptions notSquare;
  notSquare.rows = 8;
  notSquare.cols = 9;
  notSquare.symmetry = solver::Symmetry::Rot4;
  // Turned by a quarter, 8 by 9 would become 9 by 8, so the request is refused with an exception.
  EXPECT_THROW(solver::Generate(notSquare), RangeError);
}

// ---------------------------------------------------------------------------
// The command-line tool

class AuthorCli : public ::testing::Test {
 protected:
  // Writes the puzzle into the scratch folder and returns its path, ready to be put into a command
  // line. Using a name again replaces the earlier file.
  std::string Put(const std::string& name, const Puzzle& p) {
    WriteFileReplacing(folder_ / name, FormatPuzzleText(p));
    return folder_ / name;
  }
  // Runs the tool and returns its exit code. Both outputs are replaced on each run, so they have
  // to be checked before the next call.
  int Tool(const std::string& args) {
    test::ToolRun run = test::RunTool(std::string(TEMBARILOX_CLI) + " " + args, folder_);
    out = std::move(run.out);
    err = std::move(run.err);
    return run.exitCode;
  }
  std::vector<std::string> Lines() const {
    std::istringstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  test::ScratchFolder folder_{"tmb-author"};
  std::string out, err;
};

TEST_F(AuthorCli, SolveExplainsEachAnswer) {
  const Puzzle unique = Generated(10, 10, 4, solver::Symmetry::None, solver::Difficulty::Medium);
  const solver::AuthorStatus status = solver::CheckStatus(unique, {});
  // The exit code carries the verdict: 0 for a unique puzzle, 1 for several solutions or none, 2
  // for arguments the tool refuses.
  EXPECT_EQ(Tool("solve " + Put("u.txt", unique) + " --explain"), 0);
  EXPECT_EQ(out, "unique\ngrade " + std::to_string(status.level) + " medium\nhardest " +
                     std::string(solver::InfoOf(*status.hardest).name) + ' ' +
                     std::to_string(status.hardestRow) + ' ' + std::to_string(status.hardestCol) +
                     '\n');

  const Puzzle several = WithoutNumbers(unique);
  EXPECT_EQ(Tool("solve " + Put("s.txt", several) + " --explain"), 1);
  std::string expected = "multiple\n";
  // The lines must follow the order of the library's own list, as the whole output is compared as
  // one string.
  for (const auto& [r, c] : solver::CheckStatus(several, {}).differences) {
    expected += "differ " + std::to_string(r) + ' ' + std::to_string(c) + '\n';
  }
  EXPECT_EQ(out, expected);

  const Puzzle none = Broken(unique);
  EXPECT_EQ(Tool("solve " + Put("n.txt", none) + " --explain"), 1);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "none");
  for (std::size_t k = 1; k < lines.size(); ++k) {
    int r = 0, c = 0, n = 0;
    ASSERT_EQ(std::sscanf(lines[k].c_str(), "clue %d %d %d", &r, &c, &n), 3) << lines[k];
    EXPECT_EQ(none.At(r, c), n);
  }

  EXPECT_EQ(Tool("solve " + Put("u.txt", unique) + " --explain --out x.txt"), 2);
  EXPECT_EQ(Tool("hint " + Put("u.txt", unique) + " --explain"), 2);
}

TEST_F(AuthorCli, SuggestMinimizeAndSymmetry) {
  const Puzzle unique = Generated(10, 10, 3);
  const std::string several = Put("s.txt", WithoutNumbers(unique));
  EXPECT_EQ(Tool("suggest " + several), 0);
  int r = 0, c = 0, n = 0;
  char why[200] = {};
  // The width of 199 leaves room for the closing zero in the buffer of 200. Four conversions mean
  // the position, the number and a reason that isn't empty were all read.
  ASSERT_EQ(std::sscanf(out.c_str(), "clue %d %d %d (%199[^)])", &r, &c, &n, why), 4) << out;
  EXPECT_EQ(Tool("suggest " + Put("u.txt", unique)), 1);
  EXPECT_EQ(out, "unique\n");

  EXPECT_EQ(Tool("minimize " + Put("u.txt", unique) + " --out " + (folder_ / "m.txt") +
                 " --keep-difficulty"),
            0);
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  // The note goes to the error output.
  EXPECT_EQ(err.rfind("removed ", 0), 0u) << err;
  const Puzzle minimized = ParsePuzzleText(ReadWholeFile(folder_ / "m.txt"), false).puzzle;
  EXPECT_EQ(CountOf(minimized), solver::Count::Unique);
  EXPECT_EQ(Tool("minimize " + several), 1);
  EXPECT_EQ(out, "multiple\n");

  EXPECT_EQ(Tool("generate --size 8x8 --symmetry rot4 --seed 5"), 0);
  // The tool and the library must make the same puzzle from the same seed and options.
  EXPECT_EQ(ParsePuzzleText(out, false).puzzle, Generated(8, 8, 5, solver::Symmetry::Rot4));
  EXPECT_EQ(Tool("generate --size 8x9 --symmetry rot4"), 2);
  EXPECT_NE(err.find("square"), std::string::npos) << err;
  EXPECT_EQ(Tool("generate --size 8x8 --symmetry spiral"), 2);
  EXPECT_EQ(Tool("help"), 0);
  for (const char* word : {"suggest FILE", "minimize FILE", "--explain", "--symmetry"}) {
    EXPECT_NE(out.find(word), std::string::npos) << word;
  }
}

// --keep-difficulty keeps the grade on a puzzle whose plain minimizing changes it (an
// easy one made by generate --size 12x12 --difficulty easy --seed 5).
TEST_F(AuthorCli, MinimizeKeepsTheGradeWhenAsked) {
  // In these rows a dot is a white cell, 0 to 4 a numbered clue and 5 a black cell without a
  // number. Being spelled out, the board does not depend on the generator.
  const std::string easy = Put(
      "e.txt", ParsePuzzleText(
                   test::PuzzleOf({"...1........", "2.....2..205", "....5.......", ".......3...5",
                                   "............", ".5..........", "5....3....5.", "5..1.....05.",
                                   "....1..1555.", "........51..", ".5..........", ".5...3....5."}),
                   false)
                   .puzzle);
  const auto gradeOf = [&](const std::string& path) {
    return solver::Grade(ParsePuzzleText(ReadWholeFile(path), false).puzzle).level;
  };
  // The starting grade has to be 1, or the two comparisons at the end would say nothing about
  // keeping it.
  ASSERT_EQ(gradeOf(easy), 1);
  const std::string kept = folder_ / "kept.txt", fewer = folder_ / "fewer.txt";
  ASSERT_EQ(Tool("minimize " + easy + " --keep-difficulty --out " + kept), 0) << err;
  ASSERT_EQ(Tool("minimize " + easy + " --out " + fewer), 0) << err;
  EXPECT_EQ(gradeOf(kept), 1);
  EXPECT_NE(gradeOf(fewer), 1);  // the fixture shows the difference
}

}  // namespace
}  // namespace tmb
