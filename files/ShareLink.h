#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "board/Puzzle.h"

namespace tmb {

// A puzzle carried in an address's fragment (the part after '#', which browsers never
// send to a server): "p1." and the puzzle's size and cells packed, with a checksum, in
// the letters an address keeps as they are (A-Z a-z 0-9 - _). The cells go as runs of
// white cells between black ones, or three bits a cell where that is shorter; a
// 50 × 64 puzzle takes about a thousand letters. The puzzle read back is the one
// written, so its text is the same byte for byte.
std::string PuzzleLink(const Puzzle& puzzle);

// A generated puzzle by its recipe: "g1.ROWSxCOLS.DIFFICULTY.SYMMETRY.SEED", the words
// being those of the generator (any, easy, medium, hard; none, rot2, rot4, mirror)
// and the seed a whole number of up to 64 bits. The generator makes the same puzzle
// from it wherever it runs.
struct Recipe {
  int rows = 10;
  int cols = 10;
  std::string difficulty = "any";
  std::string symmetry = "none";
  std::uint64_t seed = 1;
  bool operator==(const Recipe&) const = default;
};
// Raises AppError (LinkBad) for a size outside 1..252, an unknown word, or a quarter
// turn of a board that is not square.
std::string RecipeLink(const Recipe& recipe);

// What a link carries. The link may be the fragment alone, with or without its '#',
// or a whole address; blanks round it (as a copy may bring) are passed over. Raises
// AppError: LinkBad for text that is no link, LinkVersion for a link of a later
// version, LinkDamaged for one whose check fails or whose cells don't fit its size.
// Nothing is trusted before it is checked: a hostile link costs no more than its
// length.
using LinkContent = std::variant<Puzzle, Recipe>;
LinkContent ReadLink(std::string_view link);

// The name a puzzle opened from a link keeps its best time under (no file names it):
// "TembariloxL" and its link's check in hexadecimal, the same for the same puzzle.
std::string LinkedPuzzleName(const Puzzle& puzzle);

// Whether a command-line argument names a link rather than a file: it begins with
// "p1." or "g1." (or another version of them), with '#', or is an address with a
// fragment ("https://...#...").
bool IsLink(std::string_view argument);

}  // namespace tmb
