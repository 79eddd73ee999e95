#pragma once

#include <string>

#include "files/ShareLink.h"
#include "solver/Generator.h"

namespace tmb::solver {

// The generator's options for a link's recipe, and the recipe of options (the
// difficulty, symmetry and seed; the limits stay as they are).
GenerateOptions OptionsOf(const Recipe& recipe);
Recipe RecipeOf(const GenerateOptions& options);

// The puzzle a link carries, its recipe's puzzle made when it carries one. Raises as
// ReadLink does, and RangeError when the generator gives up on the recipe.
Puzzle PuzzleOfLink(std::string_view link);

// The text of what a command line names: a file, or, when no file has that name and it
// is a link (IsLink), the puzzle's text as the window writes it. Raises as
// ReadWholeFile does for a file and as PuzzleOfLink for a link.
std::string ReadPuzzleOrLink(const std::string& argument);

}  // namespace tmb::solver
