#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "play/Session.h"

namespace tmb {

// A recovery copy: what is on the board, kept by the window outside the user's files
// so that a game or an edit survives a crash, a killed process or a power cut. Its
// bytes are a short header, then the saved-game text exactly as Save writes it (the
// grid, the moves, the clock's seconds and the helped mark): cut off the header, and
// what is left opens as any saved game.
//
//   Tembarilox recovery 1
//   mode playing            (or editing: the panel that was shown)
//   name Tembarilox101      (the puzzle's short name: caption and records)
//   file /home/me/Tembarilox101.txt   (left out for a puzzle never opened or saved)
//   (an empty line, then the saved-game text)
//
// Every header line ends with CR LF, as the text's lines do.
struct RecoveryCopy {
  bool playing = true;  // the playing panel; false: the editing panel
  std::string name;
  std::string file;
  std::string text;
};

// What the session has on its board; file is where the puzzle was last opened from or
// saved to, kept only when it still names the puzzle on the board.
RecoveryCopy TakeRecoveryCopy(const Session& session, const std::string& file);

// The copy's bytes. A name or file holding a line break is left out (it could not be
// read back): the name is written empty, and then comes from the file or stays empty.
std::string FormatRecovery(const RecoveryCopy& copy);

// Reads a copy back. Raises LoadError, naming the line, for bytes that are not a
// recovery copy, and for a saved-game text that does not load.
RecoveryCopy ParseRecovery(std::string_view bytes);

// What the window names when it offers a copy.
struct RecoverySummary {
  std::string name;
  bool playing = true;
  std::size_t moves = 0;
  std::int32_t seconds = 0;
  bool helped = false;
};
RecoverySummary Summarize(const RecoveryCopy& copy);

// Puts the copy on the session's board as Open puts a saved game there: the moves
// replayed through the rules, the clock stopped at the copy's seconds, the helped mark
// as it was. A game is then paused: Save keeps it, Continue goes on from its time. The board then
// counts as unsaved, and the puzzle is named after the file, or the name when there is none. The
// caller shows the copy's panel first. Returns the notes about moves that were skipped.
std::vector<Message> TakeUpRecovery(Session& session, const RecoveryCopy& copy);

}  // namespace tmb
