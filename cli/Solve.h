#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "play/Session.h"

namespace tmb::cli {

// Usage of the solve, hint, grade and generate commands.
extern const char* const kSolverUsage;
extern const char* const kSolverUsageJa;

// Whether args (without the program name) name one of those commands.
bool IsSolverCommand(const std::vector<std::string>& args);

// Runs the command; returns the exit code.
int RunSolverCommand(const std::vector<std::string>& args);

// The deadline of a solver command: --timeout SECONDS (default 60) from now; false, with
// the message in error, for a bad value.
bool ParseDeadline(const CommandLine& args, std::chrono::steady_clock::time_point& deadline,
                   std::string& error);

// Loads the puzzle of file, leaving the moves of a saved game aside; false, with the
// reason on standard error, when it can't be read or is not a puzzle.
bool LoadPuzzleOnly(Session& session, const std::string& file);

// The author's commands (cli/Author.cpp): suggest and minimize, and solve --explain.
extern const char* const kAuthorUsage;
extern const char* const kAuthorUsageJa;
bool IsAuthorCommand(const std::vector<std::string>& args);
int RunAuthorCommand(const std::vector<std::string>& args);
int RunExplain(const CommandLine& args, std::chrono::steady_clock::time_point deadline);

}  // namespace tmb::cli
