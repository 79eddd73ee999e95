/*
 * Converts between a link's recipe and the generator's options, and turns a command-line argument
 * into puzzle text, generating the board when a link holds a recipe and not a puzzle.
 */
#include "solver/Recipe.h"

#include <filesystem>

#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"

namespace tmb::solver {

GenerateOptions OptionsOf(const Recipe& recipe) {
  GenerateOptions options;
  options.rows = recipe.rows;
  options.cols = recipe.cols;
  options.seed = recipe.seed;
  // The name "any" matches no table entry and so gives an empty difficulty, which RecipeOf writes
  // back as "any".
  options.difficulty = DifficultyNamed(recipe.difficulty);
  options.symmetry = SymmetryNamed(recipe.symmetry).value_or(Symmetry::None);
  return options;
}

Recipe RecipeOf(const GenerateOptions& options) {
  Recipe recipe;
  recipe.rows = options.rows;
  recipe.cols = options.cols;
  recipe.seed = options.seed;
  recipe.difficulty = options.difficulty ? std::string(InfoOf(*options.difficulty).name) : "any";
  recipe.symmetry = std::string(NameOf(options.symmetry));
  return recipe;
}

Puzzle PuzzleOfLink(std::string_view link) {
  LinkContent content = ReadLink(link);
  if (Puzzle* puzzle = std::get_if<Puzzle>(&content)) return std::move(*puzzle);
  const GenerateResult made = Generate(OptionsOf(std::get<Recipe>(content)));
  if (!made.finished) throw RangeError();
  return made.puzzle;
}

std::string ReadPuzzleOrLink(const std::string& argument) {
  std::error_code error;
  // The error code keeps exists from throwing when the file system rejects a link as a path.
  if (IsLink(argument) && !std::filesystem::exists(argument, error)) {
    return FormatPuzzleText(PuzzleOfLink(argument));
  }
  return ReadWholeFile(argument);
}

}  // namespace tmb::solver
