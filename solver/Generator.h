#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "solver/Solver.h"
#include "solver/Techniques.h"

namespace tmb::solver {

// How the black cells of a new puzzle are laid out: as they come, or the same after a
// half turn, after a quarter turn (square boards only) or in a mirror standing
// upright in the middle (left and right swapped). The clues' numbers follow the
// triangles and need not be symmetric.
enum class Symmetry : std::uint8_t { None, Rot2, Rot4, Mirror };

// "none", "rot2", "rot4", "mirror"; nothing for another name.
std::optional<Symmetry> SymmetryNamed(std::string_view name);
std::string_view NameOf(Symmetry symmetry);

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
  // When set: the puzzle is solved by the techniques up to the difficulty's highest
  // level alone, and needs one of its lowest level or above.
  std::optional<Difficulty> difficulty;
  // Rot4 on a board that is not square raises RangeError.
  Symmetry symmetry = Symmetry::None;
};

struct GenerateResult {
  bool finished = false;   // false when the deadline passed first, or
  bool exhausted = false;  // no puzzle of the difficulty came up in many tries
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
// open, then on the whole board. For a difficulty, instead, cells that its
// techniques leave open are made black so, until they solve the full set of clues.
//
// With a symmetry the whole layout is symmetric, triangles turned or mirrored with
// their cells, so that the search fills one part of the board and the rest follows;
// a cell made black makes its images black, and the layout is redone round each of
// them at once.
//
// Last, clues are taken away one by one, in random order. Each test looks only at
// the square round the clue, so that the work grows with the board and not with its
// square: a clue goes when no filling of that square, whatever lies beyond it, has
// another count of triangles beside it (for a difficulty: when the techniques settle
// the clue's neighbours in that square without it; they then do so on the whole
// board too). Whenever a puzzle of a difficulty does not yet need its lowest level,
// more clues are taken away while its techniques still solve it.
GenerateResult Generate(const GenerateOptions& options);

// Makes count puzzles with the options for the seeds options.seed, options.seed + 1,
// ... on `jobs` threads; each is exactly the puzzle Generate makes for its seed
// alone. onPuzzle sees them in seed order, on the calling thread, as soon as each one
// and those before it are done; when it returns false the rest are abandoned.
void GenerateMany(const GenerateOptions& options, int count, int jobs,
                  const std::function<bool(std::uint64_t seed, const GenerateResult&)>& onPuzzle);

}  // namespace tmb::solver
