/*
 * Holds the tables of solving techniques and difficulties, and finds a difficulty by its name or
 * by a technique level.
 */
#include "solver/Techniques.h"

namespace tmb::solver {

// Entries must stay in the order of the Technique enum, because InfoOf uses the enum value as the
// index.
const std::array<TechniqueInfo, kTechniqueCount> kTechniques = {{
    {Technique::ClueCount, 1, "clue count", "数字の数",
     "A clue with all its triangles in place leaves its other neighbours without one, and a "
     "clue with just as many free neighbours as triangles still missing puts one in each."},
    {Technique::GridPoint, 1, "grid point", "格子点",
     "Where four cells meet, the white area must turn a right angle, run straight on or fill "
     "the point, so a mark that cannot do that with anything the other three cells may still "
     "hold is ruled out."},
    {Technique::Pair, 2, "pair", "二つ合わせ",
     "A grid point taken together with the next grid point or with a clue beside it rules out "
     "a mark that fits no way of filling both."},
    {Technique::SmallArea, 3, "small area", "小さな範囲",
     "A mark is ruled out when, with it, the cells right round it could no longer keep their "
     "clues and grid points."},
    {Technique::WhatIf, 4, "what-if", "仮定の連鎖",
     "A mark is ruled out when following what it forces, step by step within three cells of "
     "it, ends in a contradiction."},
}};

// Also indexed by enum value. The highest levels must rise from entry to entry, since
// DifficultyOfLevel takes the first that is high enough.
const std::array<DifficultyInfo, 3> kDifficulties = {{
    {Difficulty::Easy, "easy", "やさしい", 1, 1},
    {Difficulty::Medium, "medium", "ふつう", 2, 3},
    {Difficulty::Hard, "hard", "むずかしい", 4, 4},
}};

// The match is exact, so "Easy" with a capital finds nothing.
std::optional<Difficulty> DifficultyNamed(std::string_view name) {
  for (const DifficultyInfo& d : kDifficulties) {
    if (d.name == name) return d.difficulty;
  }
  return std::nullopt;
}

const DifficultyInfo& DifficultyOfLevel(int level) {
  for (const DifficultyInfo& d : kDifficulties) {
    // Level 3 passes over easy, whose highest is 1, and stops at medium. A level below 1 gives
    // easy.
    if (level <= d.highest) return d;
  }
  // Levels above the last entry's highest count as hard.
  return kDifficulties.back();
}

}  // namespace tmb::solver
