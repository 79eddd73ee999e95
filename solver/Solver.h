#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Puzzle.h"

namespace tmb::solver {

// The solver works on the puzzle value the board and the files share.
using tmb::kWhiteCell;
using tmb::Puzzle;

// Inside the solver a mark is its code (MarkCode): states, solutions and hints hold
// codes, and the board's marks become codes where the solver reads them.
constexpr std::uint8_t Empty = MarkCode(Mark::Empty), FuchiLT = MarkCode(Mark::FuchiLT),
                       FuchiRB = MarkCode(Mark::FuchiRB), FuchiLB = MarkCode(Mark::FuchiLB),
                       FuchiRT = MarkCode(Mark::FuchiRT), Dot = MarkCode(Mark::Dot),
                       Wall = MarkCode(Mark::Wall);
constexpr bool IsTriangle(std::uint8_t code) { return tmb::IsTriangle(ToMark(code)); }

// A solution: per interior cell, row by row, the mark it holds: Empty or one of the
// four triangles in a white cell, Wall in a black cell.
using Solution = std::vector<std::uint8_t>;

struct SolveOptions {
  int limit = 2;            // stop after this many solutions (at least 1)
  std::uint64_t nodes = 0;  // give up after this many search nodes; 0: no limit
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  // Set from another thread to give up at once, as when the deadline passes.
  const std::atomic<bool>* cancel = nullptr;
  // Optional, one entry per interior cell: the marks still allowed there, bit m for
  // mark m (0..4). Used to ask about solutions that hold or lack given marks.
  std::vector<std::uint8_t> allowed;
};

// How many solutions a search proved there to be.
enum class Count { None, Unique, Multiple, Unknown };

struct SolveResult {
  std::vector<Solution> solutions;  // in the order found, at most the limit
  bool complete = false;            // the search ran out, or stopped because it reached the limit
  std::uint64_t nodes = 0;

  // None or Unique only when the search ran out; Unknown when it gave up first.
  Count count() const;
};

// Finds up to options.limit solutions of the puzzle. A limit of 2 tells a unique
// puzzle from one with several solutions.
SolveResult Solve(const Puzzle& puzzle, const SolveOptions& options);
SolveResult Solve(const Puzzle& puzzle, int limit);

// Whether the filling keeps every rule: each numbered black cell has its number of
// triangles beside it, and every piece of the white area is a rectangle, upright or
// turned by 45 degrees.
bool IsSolution(const Puzzle& puzzle, const Solution& solution);

// The triangles of a solution as (row, col, mark), row by row.
struct Placement {
  int row = 0;
  int col = 0;
  std::uint8_t mark = 0;
};
std::vector<Placement> TrianglesOf(const Puzzle& puzzle, const Solution& solution);

}  // namespace tmb::solver
