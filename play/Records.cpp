#include "play/Records.h"

#include <cstdio>

#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/LineReader.h"

namespace tmb {

const char* const kRecordsFileName = "RecTembarilox.txt";

namespace {

constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kTimeWidth = 10;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The name field of a records line padded to 20 bytes (a longer name stands whole).
std::string PaddedName(const std::string& name) {
  std::string padded = name;
  if (padded.size() < kNameWidth) padded.resize(kNameWidth, ' ');
  return padded;
}

// Blanks followed by at least one digit, filling the whole field.
bool IsTimeField(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return false;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
  }
  return true;
}

// The time in a field of ten columns; false when it holds none.
bool ReadTimeField(std::string_view field, std::int32_t& seconds) {
  if (field.size() != kTimeWidth || !IsTimeField(field)) return false;
  std::int64_t value = 0;
  for (char ch : field) {
    if (ch != ' ') value = value * 10 + (ch - '0');
  }
  if (value > 2147483647) return false;
  seconds = static_cast<std::int32_t>(value);
  return true;
}

// Whether the line is a well-formed line of a name longer than width characters: the
// name, its time field, and nothing or a date field of 20 columns after it. A name
// that ends in a blank is not taken for a longer one: the blanks are the shorter
// name's padding and its time field.
bool IsLongerNamesLine(std::string_view line, std::size_t width) {
  for (const std::size_t after : {kTimeWidth, kTimeWidth + kNameWidth}) {
    if (line.size() < after + width + 1) continue;
    const std::size_t nameEnd = line.size() - after;
    if (line[nameEnd - 1] == ' ') continue;
    if (IsTimeField(line.substr(nameEnd, kTimeWidth))) return true;
  }
  return false;
}

// The text without the UTF-8 byte-order mark it may begin with.
std::string_view WithoutMark(std::string_view text) {
  if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
  return text;
}

}  // namespace

void Records::Load() {
  loaded_ = true;
  text_.clear();
  fileProblem_.reset();
  try {
    text_ = ReadFileIfPresent(fileName_).value_or(std::string());
  } catch (const AppError& e) {
    fileProblem_ = Message(MessageId::RecordsUnusable, {e.message()});
  }
  if (selected_) Lookup();
}

std::string Records::ShortName(const std::string& path) {
  // Character positions are held in one byte, as the records format expects short
  // names.
  auto position = [](const std::string& s, const char* chars) {
    const std::size_t p = s.find_first_of(chars);
    if (p != std::string::npos && p + 1 > 255) throw RangeError();
    return p;
  };
  std::string s = path;
  for (std::size_t p; (p = position(s, "/\\")) != std::string::npos;) s.erase(0, p + 1);
  if (const std::size_t p = position(s, "_"); p != std::string::npos) s.erase(p);
  if (const std::size_t p = position(s, "."); p != std::string::npos) s.erase(p);
  return s;
}

Records::Place Records::Find(std::string_view text) const {
  // Every line is compared by the name it holds, so that a line out of order (a file
  // edited by hand) hides no other line. A new line goes where the program would have
  // put it: before the first line whose first 20 characters do not sort below the
  // name.
  const std::string padded = PaddedName(name_);
  Place place;
  bool placed = false;
  LineReader reader(text);
  std::size_t index = 0;
  for (std::string_view line; reader.Next(line); ++index) {
    if (!placed && !(line.substr(0, kNameWidth) < std::string_view(name_))) {
      place.index = index;
      placed = true;
    }
    std::int32_t seconds = kNoTime;
    std::optional<Message> broken;
    if (line.size() < padded.size()) {
      // Blanks at the end lost: the line names the puzzle but has no time.
      if (line.size() < name_.size() || padded.substr(0, line.size()) != line) continue;
      broken = ConvertError("").message();
    } else if (line.substr(0, padded.size()) != padded) {
      continue;
    } else if (const std::string_view time = line.substr(padded.size(), kTimeWidth);
               !ReadTimeField(time, seconds)) {
      if (IsLongerNamesLine(line, padded.size())) continue;
      broken = ConvertError(EscapedText(time)).message();
    }
    place.lines.push_back(index);
    if (broken) {
      if (!place.broken) {
        place.broken = std::move(broken);
        place.brokenIndex = index;
      }
    } else if (!place.found || seconds < place.seconds) {
      place.found = true;
      place.index = index;
      place.seconds = seconds;
    }
  }
  if (!placed && !place.found) place.index = index;
  return place;
}

Message Records::LineProblem(const Place& place) const {
  return Message(MessageId::RecordsLine,
                 {fileName_, static_cast<std::uint64_t>(place.brokenIndex + 1), *place.broken});
}

Message Records::RepeatedNote(const Place& place) const {
  std::string lines;
  for (const std::size_t index : place.lines) {
    lines += (lines.empty() ? "" : ", ") + std::to_string(index + 1);
  }
  return Message(MessageId::RecordsRepeated, {fileName_, lines});
}

void Records::Lookup() {
  bestTime_ = kNoTime;
  problem_.reset();
  usable_ = false;
  if (nameProblem_) {
    problem_ = nameProblem_;
  } else if (fileProblem_) {
    problem_ = fileProblem_;
  } else {
    const Place place = Find(WithoutMark(text_));
    if (!place.broken) {
      bestTime_ = place.seconds;
      usable_ = true;
      if (place.lines.size() > 1) problem_ = RepeatedNote(place);
    } else {
      problem_ = Message(MessageId::RecordsUnusable, {LineProblem(place)});
    }
  }
}

void Records::Select(const std::string& name) {
  name_ = name;
  selected_ = true;
  nameProblem_.reset();
  // The name is the key of a line: it must not break the line, and a short name's
  // trailing blanks would make it the name without them.
  if (name.find_first_of("\r\n") != std::string::npos) {
    nameProblem_ = Message(MessageId::RecordsUnusable, {Message(MessageId::NameHasLineBreak)});
  } else if (!name.empty() && name.back() == ' ' && name.size() < kNameWidth) {
    nameProblem_ = Message(MessageId::RecordsUnusable,
                           {Message(MessageId::NameEndsInBlank, {EscapedText(name)})});
  }
  if (loaded_) {
    Lookup();
  } else {
    Load();
  }
}

void Records::Deselect(Message why) {
  selected_ = false;
  usable_ = false;
  bestTime_ = kNoTime;
  problem_ = std::move(why);
}

std::string Records::RecordLine(std::int32_t seconds, const std::string& date) const {
  char time[32];
  std::snprintf(time, sizeof time, "%10d", static_cast<int>(seconds));
  std::string line = PaddedName(name_) + time;
  if (!date.empty() || seconds != kNoTime) {
    std::string when = date;
    if (when.size() < kNameWidth) when.insert(0, kNameWidth - when.size(), ' ');
    line += when;
  }
  return line;
}

void Records::SelectNone() {
  name_.clear();
  selected_ = false;
  usable_ = false;
  bestTime_ = kNoTime;
  problem_.reset();
  nameProblem_.reset();
}

bool Records::Store(std::int32_t seconds, const std::string& date, const std::string& answerText) {
  if (!selected_ || nameProblem_) return false;
  // The file is read again as it stands now, so that the time lands on this puzzle's
  // own line and every other line is written back as it is, whatever happened to the
  // file since it was last read.
  std::string text;
  try {
    text = ReadFileIfPresent(fileName_).value_or(std::string());
  } catch (const AppError& e) {
    throw FileError(Message(MessageId::RecordsNotStored, {e.message()}));
  }
  const std::string_view lines = WithoutMark(text);
  const Place place = Find(lines);
  if (place.broken) throw AppError(Message(MessageId::RecordsNotStored, {LineProblem(place)}));
  if (seconds >= place.seconds) {
    bestTime_ = place.seconds;
    return false;
  }

  std::string updated;
  updated.reserve(text.size() + 64);
  // A name that begins with the bytes of the mark, on the first line, gets a mark in
  // front of it: readers take one mark away, and the name reads back whole.
  const bool marked = lines.size() != text.size() ||
                      (place.index == 0 && name_.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0);
  if (marked) updated += kUtf8Mark;
  LineReader reader(lines);
  std::size_t index = 0;
  for (std::string_view line; reader.Next(line); ++index) {
    if (index == place.index) {
      updated += RecordLine(seconds, date);
      updated += "\r\n";
      if (place.found) continue;
    }
    updated += line;
    updated += "\r\n";
  }
  if (index <= place.index) updated += RecordLine(seconds, date) + "\r\n";

  const std::string answerFile = name_ + "_Kotae.txt";
  try {
    CheckReplaceable(answerFile);
    CheckReplaceable(fileName_);
    WriteFileReplacing(answerFile, answerText);
    WriteFileReplacing(fileName_, updated);
  } catch (const AppError& e) {
    throw FileError(Message(MessageId::RecordsNotStored, {e.message()}));
  }
  text_ = std::move(updated);
  loaded_ = true;
  fileProblem_.reset();
  problem_.reset();
  if (place.lines.size() > 1) problem_ = RepeatedNote(place);
  usable_ = true;
  bestTime_ = seconds;
  return true;
}

}  // namespace tmb
