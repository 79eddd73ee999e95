#include "play/Records.h"

#include <cstdio>

#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/LineReader.h"

namespace tmb {

const char* const kRecordsFileName = "RecTembarilox.txt";

namespace {

constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kTimeWidth = 10;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

const char* const kRecordsOff = "最高記録を使えません: ";
const char* const kCannotStore = "最高記録を保存できません: ";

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

// Whether a line whose first `width` characters are a name's field belongs to a longer
// name that begins the same way: the name goes on in column width + 1 (a character
// that is not a blank), and a time field written after it ends the line or is followed
// by the blanks of a date field.
bool IsLongerNamesLine(std::string_view line, std::size_t width) {
  if (line.size() <= width || line[width] == ' ') return false;
  for (std::size_t at = width + 1; at + kTimeWidth <= line.size(); ++at) {
    if (line[at] == ' ' && IsTimeField(line.substr(at, kTimeWidth)) &&
        (at + kTimeWidth == line.size() || line[at + kTimeWidth] == ' ')) {
      return true;
    }
  }
  return false;
}

}  // namespace

void Records::Load() {
  loaded_ = true;
  text_.clear();
  fileProblem_.clear();
  try {
    text_ = ReadFileIfPresent(fileName_).value_or(std::string());
  } catch (const AppError& e) {
    fileProblem_ = std::string(kRecordsOff) + e.what();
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
  if (const std::size_t p = position(s, "_"); p != std::string::npos) s.erase(p, 99);
  if (const std::size_t p = position(s, "."); p != std::string::npos) s.erase(p, 99);
  return s;
}

Records::Place Records::Find(std::string_view text) const {
  // The lines stay in byte order of their first 20 characters: the scan stops at the
  // first line that does not sort below the name, which is where a new line goes. A
  // name of up to 20 characters owns the line of its field there, or one right after
  // it with the same field; lines of longer names that begin the same way are passed
  // over. A longer name owns the line that begins with it, wherever it is.
  const std::string padded = PaddedName(name_);
  const bool longName = name_.size() > kNameWidth;
  Place place;
  bool placed = false;
  LineReader reader(text);
  std::size_t index = 0;
  for (std::string_view line; reader.Next(line); ++index) {
    const std::string_view field = line.substr(0, kNameWidth);
    if (!placed && !(field < std::string_view(name_))) {
      place.index = index;
      placed = true;
    }
    if (!placed && !longName) continue;
    if (line.substr(0, padded.size()) == padded && !IsLongerNamesLine(line, padded.size())) {
      place.index = index;
      place.found = true;
      const std::string_view time = line.substr(padded.size(), kTimeWidth);
      if (!ReadTimeField(time, place.seconds)) {
        place.seconds = kNoTime;
        place.broken = ConvertError(std::string(time)).what();
      }
      return place;
    }
    if (!longName && field != std::string_view(padded)) break;
  }
  if (!placed) place.index = index;
  return place;
}

std::string Records::LineProblem(const Place& place) const {
  return fileName_ + " " + std::to_string(place.index + 1) + " 行目: " + place.broken;
}

void Records::Lookup() {
  bestTime_ = kNoTime;
  problem_.clear();
  if (!nameProblem_.empty()) {
    problem_ = nameProblem_;
  } else if (!fileProblem_.empty()) {
    problem_ = fileProblem_;
  } else {
    std::string_view text = text_;
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
    const Place place = Find(text);
    if (place.broken.empty()) {
      bestTime_ = place.seconds;
    } else {
      problem_ = kRecordsOff + LineProblem(place);
    }
  }
}

void Records::Select(const std::string& name) {
  name_ = name;
  selected_ = true;
  nameProblem_.clear();
  // The name is the key of a line: it must not break the line, and a short name's
  // trailing blanks would make it the name without them.
  if (name.find_first_of("\r\n") != std::string::npos) {
    nameProblem_ = std::string(kRecordsOff) + "問題の名前に改行が入っています";
  } else if (!name.empty() && name.back() == ' ' && name.size() < kNameWidth) {
    nameProblem_ = std::string(kRecordsOff) + "問題の名前が空白で終わっています (" + name + ")";
  }
  if (loaded_) {
    Lookup();
  } else {
    Load();
  }
}

void Records::Deselect(std::string why) {
  selected_ = false;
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

bool Records::Store(std::int32_t seconds, const std::string& date, const std::string& answerText) {
  if (!selected_ || !nameProblem_.empty()) return false;
  // The file is read again as it stands now, so that the time lands on this puzzle's
  // own line and every other line is written back as it is, whatever happened to the
  // file since it was last read.
  std::string text;
  try {
    text = ReadFileIfPresent(fileName_).value_or(std::string());
  } catch (const AppError& e) {
    throw FileError(kCannotStore + std::string(e.what()));
  }
  std::string_view lines = text;
  const bool marked = lines.substr(0, kUtf8Mark.size()) == kUtf8Mark;
  if (marked) lines.remove_prefix(kUtf8Mark.size());
  const Place place = Find(lines);
  if (!place.broken.empty()) throw AppError(kCannotStore + LineProblem(place));
  if (seconds >= place.seconds) {
    bestTime_ = place.seconds;
    return false;
  }

  std::string updated;
  updated.reserve(text.size() + 64);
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
    throw FileError(kCannotStore + std::string(e.what()));
  }
  text_ = std::move(updated);
  loaded_ = true;
  fileProblem_.clear();
  problem_.clear();
  bestTime_ = seconds;
  return true;
}

}  // namespace tmb
