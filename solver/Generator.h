#pragma once

#include <chrono>
#include <cstdint>

#include "solver/Solver.h"

namespace tmb::solver {

struct GenerateOptions {
  int rows = 10;
  int cols = 10;
  std::uint64_t seed = 1;
  // Every uniqueness test of the generator must finish within this many search nodes;
  // a clue whose test needs more stays. Fewer nodes give easier puzzles. 0: one node
  // for every four cells, at least 100.
  std::uint64_t proofNodes = 0;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  // Set from another thread to give up at once, as when the deadline passes.
  const std::atomic<bool>* cancel = nullptr;
};

struct GenerateResult {
  bool finished = false;  // false when the deadline passed first
  Puzzle puzzle;
  Solution solution;  // the puzzle's one solution
};

// A new puzzle with exactly one solution; the same options give the same puzzle.
//
// The layout comes first: turned rectangles of random sizes are dropped onto the
// board wherever they fit, then the cells left over are filled with nothing or black
// so that the rest of the white area falls into upright rectangles. Every black cell
// then shows its count of triangles. Where that still leaves a second solution, a
// cell on which the two differ is made black and the layout around it redone; such
// second solutions are looked for first round each cell that propagation leaves
// open, then on the whole board. Last, clues are taken away one by one, in random
// order, each as long as no solution has another count of triangles beside it.
GenerateResult Generate(const GenerateOptions& options);

}  // namespace tmb::solver
