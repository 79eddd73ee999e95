#pragma once

#include <string>
#include <vector>

namespace tmb::cli {

// Usage of the solve, hint, grade and generate commands.
extern const char* const kSolverUsage;

// Whether args (without the program name) name one of those commands.
bool IsSolverCommand(const std::vector<std::string>& args);

// Runs the command; returns the exit code.
int RunSolverCommand(const std::vector<std::string>& args);

}  // namespace tmb::cli
