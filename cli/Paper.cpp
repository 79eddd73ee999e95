/*
 * Prepares the sheets that pages are drawn from, together with the page settings and grade words.
 * A sheet read from a file starts with just a puzzle and a name, and AnswerSheet has to solve it
 * before it has an answer; generated sheets arrive with theirs. Bad options and failed generation
 * are told by false and a message, an unsuitable puzzle by its Proof, and an unreadable file by an
 * exception.
 */
#include "cli/Paper.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "cli/Say.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "solver/Reasoner.h"
#include "solver/Recipe.h"
#include "solver/Solver.h"
#include "solver/Techniques.h"

namespace tmb::cli {

bool ReadPageOptions(const CommandLine& line, print::PageOptions& options, std::string& error) {
  // An option that isn't given counts as fine and leaves second untouched, so the caller's default
  // stands. Otherwise second tells whether the value was b.
  const auto oneOf = [&](const char* name, const char* a, const char* b, bool& second) {
    const auto value = line.Option(name);
    if (!value) return true;
    if (*value != a && *value != b) {
      error = Wants(name, std::string(a) + " or " + b, std::string(a) + " か " + b + " ", *value);
      return false;
    }
    second = *value == b;
    return true;
  };
  bool letter = false, english = false;
  if (!oneOf("--paper", "a4", "letter", letter) ||
      !oneOf("--orientation", "portrait", "landscape", options.landscape) ||
      !oneOf("--lang", "ja", "en", english)) {
    return false;
  }
  options.paper = letter ? print::Paper::Letter : print::Paper::A4;
  options.language = english ? print::Language::English : print::Language::Japanese;
  if (const auto margin = line.Option("--margin")) {
    char* end = nullptr;
    const double mm = std::strtod(margin->c_str(), &end);
    // end must reach the end of the text, so "10mm" is refused. isfinite is needed for "nan",
    // which strtod accepts and which would pass both range comparisons.
    if (margin->empty() || end != margin->c_str() + margin->size() || !std::isfinite(mm) ||
        mm < 0 || mm > 50) {
      error = Wants("--margin", "millimetres from 0 to 50", "0〜50 のミリ数", *margin);
      return false;
    }
    options.marginMm = mm;
  }
  return true;
}

print::Sheet SheetOfFile(const std::string& path) {
  print::Sheet sheet;
  sheet.puzzle = ParsePuzzleText(solver::ReadPuzzleOrLink(path), false).puzzle;
  // stem drops the folder and the last extension alone: "puzzles/a.b.txt" becomes "a.b".
  sheet.name = std::filesystem::path(path).stem().string();
  return sheet;
}

const char* ProofWord(Proof proof) {
  switch (proof) {
    case Proof::Unique:
      return "unique";
    case Proof::Multiple:
      return "multiple";
    case Proof::None:
      return "none";
    case Proof::Unknown:
      break;
  }
  return "unknown";
}

std::string GradeText(solver::Difficulty difficulty, print::Language language) {
  const solver::DifficultyInfo& info = solver::InfoOf(difficulty);
  if (language == print::Language::Japanese) return std::string(info.japanese);
  std::string name(info.name);
  // toupper is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char first.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string GradeText(int level, print::Language language) {
  if (level < 1) return language == print::Language::English ? "Needs search" : "探索が必要";
  return GradeText(solver::DifficultyOfLevel(level).difficulty, language);
}

Proof AnswerSheet(print::Sheet& sheet, print::Language language,
                  std::chrono::steady_clock::time_point deadline) {
  solver::SolveOptions options;
  // A second solution already proves that the answer isn't unique, so there is no need to look for
  // more.
  options.limit = 2;
  options.deadline = deadline;
  solver::SolveResult result = solver::Solve(sheet.puzzle, options);
  switch (result.count()) {
    case solver::Count::Unique:
      break;
    case solver::Count::Multiple:
      return Proof::Multiple;
    case solver::Count::None:
      return Proof::None;
    case solver::Count::Unknown:
      return Proof::Unknown;
  }
  sheet.answer = std::move(result.solutions.front());
  // Grading shares the deadline with solving and gets whatever time is left. If it runs late the
  // grade stays unset, but the answer is proved and the result is still Unique. Level 0 stands for
  // a puzzle that grading could not solve.
  const solver::GradeResult grade = solver::Grade(sheet.puzzle, solver::kTopLevel, deadline);
  if (!grade.late) sheet.grade = GradeText(grade.solved ? grade.level : 0, language);
  return Proof::Unique;
}

bool GenerateSheets(const solver::GenerateOptions& options, int count, int jobs,
                    print::Language language, std::vector<print::Sheet>& sheets,
                    std::string& error) {
  sheets.reserve(sheets.size() + static_cast<std::size_t>(count));
  // The callback reports a failure by filling error and returning false. Sheets added before that
  // stay in the vector, so a caller that gets false should not take it as unchanged.
  solver::GenerateMany(
      options, count, jobs, [&](std::uint64_t seed, const solver::GenerateResult& result) {
        if (result.exhausted) {
          const std::string name(solver::InfoOf(*options.difficulty).name);
          const std::string size =
              std::to_string(options.rows) + 'x' + std::to_string(options.cols);
          error = ToolLanguage() == Language::English
                      ? "no " + name + " puzzle found for " + size
                      : name + " の問題は見つかりませんでした: " + size;
          return false;
        }
        if (!result.finished) {
          error = Say("the puzzles were not made in time", "時間内に問題を作れませんでした");
          return false;
        }
        print::Sheet sheet;
        sheet.puzzle = result.puzzle;
        sheet.answer = result.solution;
        sheet.seed = seed;
        if (options.difficulty) sheet.grade = GradeText(*options.difficulty, language);
        sheets.push_back(std::move(sheet));
        return true;
      });
  // error doubles as the result, so the caller must pass it in empty; old text in it would turn a
  // success into false.
  return error.empty();
}

}  // namespace tmb::cli
