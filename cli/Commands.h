#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "play/Session.h"

namespace tmb::cli {

// The verdict line of the final check: "solved", "wrong R C" or "incomplete".
std::string VerdictLine(const Board& board);

// The state block printed by `dump`: sizes, counters, id pool and every interior cell.
void DumpState(const Session& session, std::ostream& out);

// Loads a puzzle or saved game as the playing panel's Open does (moves replayed),
// printing notes about skipped moves to err. Returns false, with the message on err,
// when the file can't be read or is not a puzzle.
bool LoadForPlay(Session& session, const std::string& path, std::ostream& err);

// Runs script commands (move, undo, start, check, dump, save, comments) against game.
// Returns false when a command failed; each failure is named on err with its line.
bool RunScript(Session& session, std::istream& script, std::ostream& out, std::ostream& err);

// The tool's commands: check, run, render, booklet, solve, hint, grade, generate,
// suggest, minimize.
bool IsCommand(const std::string& name);

// The usage of one command alone, for COMMAND --help.
std::string CommandUsage(const std::string& command);

// render and booklet, where the tool draws pages (they need Qt's GUI library): the
// command line with the command first. Empty where the tool has no pages.
std::function<int(const std::vector<std::string>&)>& PaperCommands();

// Runs the command line (without the program's name); returns the exit code. Every
// --lang before the "--" that ends the options sets the tool's language and is taken
// out.
int Main(const std::vector<std::string>& args);

}  // namespace tmb::cli
