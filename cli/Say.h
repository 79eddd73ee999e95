#pragma once

#include <string>

#include "platform/Errors.h"
#include "platform/Language.h"

namespace tmb::cli {

// The language of the tool's messages on standard error: the locale's, or --lang's.
// Standard output never changes with it: scripts read it.
Language& ToolLanguage();

// The text in the tool's language.
std::string Say(const char* english, const char* japanese);

// A refused option value: "OPTION wants WHAT, not 'VALUE'" in the tool's language,
// WHAT given in both.
std::string Wants(const std::string& option, const std::string& english,
                  const std::string& japanese, const std::string& value);

// A core message in the tool's language.
std::string Words(const Message& message);

// The text on one line: a control character (a line break in a name the user typed)
// shown as an escape (\n, \t, \x1b), so that a message stays one line.
std::string OneLine(const std::string& text);

// An error about the file at path: the message alone when it names the file itself
// (a file that can't be opened or read), else "path: message"; on one line.
std::string FileProblem(const std::string& path, const AppError& error);

// The time the solver's commands may take (--timeout), in seconds.
double& TimeoutSeconds();

// Prints "unknown" on standard output, as scripts expect, and on standard error that
// the time ran out and after how long; returns the exit code for it, 3.
int TimedOut();

// One line on standard error for a command line the tool refuses: what is wrong, and
// where the help is. Returns the exit code for bad arguments, 2.
int UsageFailure(const std::string& command, const std::string& what);

}  // namespace tmb::cli
