#include "play/Recovery.h"

#include "files/PuzzleText.h"
#include "platform/Errors.h"

namespace tmb {

namespace {

constexpr std::string_view kFirstLine = "Tembarilox recovery 1";
constexpr std::string_view kEnd = "\r\n";

bool OneLine(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

}  // namespace

RecoveryCopy TakeRecoveryCopy(const Session& session, const std::string& file) {
  RecoveryCopy copy;
  copy.playing = session.phase() != Phase::Editing;
  copy.name = session.puzzleName();
  try {
    if (!file.empty() && Records::ShortName(file) == copy.name) copy.file = file;
  } catch (const AppError&) {
    // A path whose name can't be taken apart names no puzzle.
  }
  copy.text = session.PuzzleText(true);
  return copy;
}

std::string FormatRecovery(const RecoveryCopy& copy) {
  std::string out;
  out.reserve(copy.text.size() + copy.name.size() + copy.file.size() + 64);
  out.append(kFirstLine).append(kEnd);
  out.append(copy.playing ? "mode playing" : "mode editing").append(kEnd);
  // A name that would break the line is written empty, as it reads back.
  out.append("name ").append(OneLine(copy.name) ? copy.name : std::string()).append(kEnd);
  if (!copy.file.empty() && OneLine(copy.file)) out.append("file ").append(copy.file).append(kEnd);
  out.append(kEnd);
  out.append(copy.text);
  return out;
}

RecoveryCopy ParseRecovery(std::string_view bytes) {
  RecoveryCopy copy;
  int line = 0;
  bool sawMode = false;
  for (;;) {
    ++line;
    const std::size_t end = bytes.find(kEnd);
    if (end == std::string_view::npos) throw LoadError(line, MessageId::RecoveryCut);
    const std::string_view text = bytes.substr(0, end);
    bytes.remove_prefix(end + kEnd.size());
    if (line == 1) {
      if (text != kFirstLine) throw LoadError(line, MessageId::RecoveryNotCopy);
      continue;
    }
    if (text.empty()) break;
    const std::size_t blank = text.find(' ');
    const std::string_view key = text.substr(0, blank);
    const std::string_view value =
        blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    if (key == "mode" && (value == "playing" || value == "editing")) {
      copy.playing = value == "playing";
      sawMode = true;
    } else if (key == "name") {
      copy.name = value;
    } else if (key == "file") {
      copy.file = value;
    }
    // Other lines are for later versions of the program: passed over.
  }
  if (!sawMode) throw LoadError(line, MessageId::RecoveryNoMode);
  copy.text = bytes;
  // The text is checked now, so that a copy that can't be taken up is never offered.
  ParsePuzzleText(copy.text, true);
  return copy;
}

RecoverySummary Summarize(const RecoveryCopy& copy) {
  const ParsedPuzzle parsed = ParsePuzzleText(copy.text, true);
  RecoverySummary summary;
  summary.name = copy.name;
  summary.playing = copy.playing;
  summary.moves = parsed.moves.size();
  summary.seconds = parsed.seconds;
  summary.helped = parsed.helped;
  return summary;
}

std::vector<Message> TakeUpRecovery(Session& session, const RecoveryCopy& copy) {
  // A loaded game lands on the playing panel; the editing panel is chosen after it.
  if (copy.playing) session.ChoosePanel(1);
  std::vector<Message> notes = session.LoadText(copy.text, true);
  // A game comes back as a paused one: Save keeps it, Continue goes on with its clock.
  if (copy.playing) session.Pause();
  if (!copy.playing) session.ChoosePanel(0);
  session.MarkUnsaved();
  // The puzzle's name is the one it had, an empty one too: a name kept from the puzzle
  // on the board before would file a best time under another puzzle.
  try {
    if (!copy.file.empty()) {
      session.SetPuzzleName(copy.file);
      return notes;
    }
  } catch (const AppError&) {
    // The name, then.
  }
  try {
    session.SetPuzzleName(copy.name);
  } catch (const AppError&) {
    session.ClearPuzzleName();
  }
  return notes;
}

}  // namespace tmb
