#pragma once

#include <string>

#include "solver/Hint.h"
#include "solver/Messages.h"

namespace tmb::web {

// The solver's calls for the page, each answering in JSON (see README.md). Puzzle
// texts are read as a file's would be; the timeouts are in milliseconds.
std::string SolveText(const std::string& text, int limit, int timeoutMs);
std::string GradeText(const std::string& text, int timeoutMs);
std::string GenerateJson(int rows, int cols, unsigned seedHigh, unsigned seedLow,
                         const std::string& difficulty, const std::string& symmetry, int timeoutMs);
std::string AuthorStatusText(const std::string& text, int timeoutMs);
std::string SuggestText(const std::string& text, int timeoutMs);
std::string TechniquesJson();

// {"id": "Move", "numbers": [...], "reason": "..."}
std::string SolverMessageJson(const solver::Message& message);
// The members of a hint's answer, without braces.
std::string HintMembers(const solver::Hint& hint);

}  // namespace tmb::web
