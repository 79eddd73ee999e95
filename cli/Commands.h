#pragma once

#include <iosfwd>
#include <string>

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

int Main(int argc, char** argv);

}  // namespace tmb::cli
