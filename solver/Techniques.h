#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tmb::solver {

// The deductions of the human-style solver, from the simplest to the hardest. Each
// rules marks out of a cell; a cell is settled when one mark is left. Guessing with
// backtracking is not among them: a puzzle they do not finish "needs search".
//
//   level 1  clue count   A clue with all its triangles in place leaves its other
//                         neighbours without one, and a clue with just as many free
//                         neighbours as triangles still missing puts one in each.
//   level 1  grid point   Where four cells meet, the white area must turn a right
//                         angle, run straight on or fill the point; a mark that cannot
//                         do that with anything the other three cells may still hold is
//                         ruled out (this includes the placement rules between
//                         neighbours).
//   level 2  pair         A grid point taken together with the next grid point or with
//                         a clue beside it (or two clues sharing two neighbours) rules
//                         out a mark that fits no way of filling both.
//   level 3  small area   A mark is ruled out when, with it, the cells right round it
//                         (one cell away) could no longer keep their clues and grid
//                         points.
//   level 4  what-if      A mark is ruled out when following what it forces, step by
//                         step within three cells of it, ends in a contradiction.
enum class Technique : std::uint8_t { ClueCount, GridPoint, Pair, SmallArea, WhatIf };
constexpr int kTechniqueCount = 5;
constexpr int kTopLevel = 4;

struct TechniqueInfo {
  Technique technique;
  int level;
  std::string_view name;      // English, as the command-line tool prints it
  std::string_view japanese;  // short, for the window
  std::string_view sentence;  // what it does, in one sentence
};

extern const std::array<TechniqueInfo, kTechniqueCount> kTechniques;

inline const TechniqueInfo& InfoOf(Technique t) { return kTechniques[static_cast<int>(t)]; }

// What the player asks of a new puzzle: the puzzle is solved by the techniques up to
// the difficulty's highest level alone, and needs one of its lowest level or above.
//
//   easy    level 1     clue counts and grid points only
//   medium  levels 2-3  pairs or small areas needed
//   hard    level 4     what-if chains needed
enum class Difficulty : std::uint8_t { Easy, Medium, Hard };

struct DifficultyInfo {
  Difficulty difficulty;
  std::string_view name;
  std::string_view japanese;
  int lowest;
  int highest;
};

extern const std::array<DifficultyInfo, 3> kDifficulties;

std::optional<Difficulty> DifficultyNamed(std::string_view name);
inline const DifficultyInfo& InfoOf(Difficulty d) { return kDifficulties[static_cast<int>(d)]; }
// The difficulty whose levels hold the level.
const DifficultyInfo& DifficultyOfLevel(int level);

}  // namespace tmb::solver
