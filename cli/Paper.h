#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "print/Document.h"
#include "solver/Generator.h"

namespace tmb::cli {

// The page options render and booklet share. The page's language is the tool's own
// (--lang anywhere on the command line, else the locale).
inline const std::vector<std::string> kPageOptionNames = {"--paper", "--orientation", "--margin"};

// Reads --paper a4|letter, --orientation portrait|landscape and --margin MM (0..50)
// into options, with the tool's language; false, with the message in error, for a bad
// value.
bool ReadPageOptions(const CommandLine& line, print::PageOptions& options, std::string& error);

// A puzzle file as a sheet: its puzzle (moves of a saved game left aside), named by
// the file's name without folder and extension. Raises AppError when it can't be read.
print::Sheet SheetOfFile(const std::string& path);

// What solving a sheet's puzzle found.
enum class Proof { Unique, Multiple, None, Unknown };
const char* ProofWord(Proof proof);  // "unique", "multiple", "none", "unknown"

// Solves the sheet's puzzle; when it has exactly one solution, puts it in the sheet's
// answer and its grade (in the page's language) in the sheet's grade.
Proof AnswerSheet(print::Sheet& sheet, print::Language language,
                  std::chrono::steady_clock::time_point deadline);

// The grade a page shows for a difficulty or for the level of the hardest technique a
// puzzle needs (0: the techniques are not enough).
std::string GradeText(solver::Difficulty difficulty, print::Language language);
std::string GradeText(int level, print::Language language);

// count puzzles made as `generate --count` makes them (seeds options.seed and on, on
// jobs threads), each with its answer, number and, with a difficulty, its grade.
// False, with the reason in error, when one could not be made in time or at all.
bool GenerateSheets(const solver::GenerateOptions& options, int count, int jobs,
                    print::Language language, std::vector<print::Sheet>& sheets,
                    std::string& error);

}  // namespace tmb::cli
