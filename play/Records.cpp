#include "play/Records.h"

#include <cstdio>
#include <string_view>

#include "platform/Errors.h"
#include "platform/FileIO.h"

namespace tmb {

const char* const kRecordsFileName = "RecTembarilox.txt";

namespace {

constexpr std::size_t kNameWidth = 20;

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

std::int32_t ReadTimeField(std::string_view field) {
  if (!IsTimeField(field) || field.size() != 10) throw ConvertError(std::string(field));
  std::int64_t value = 0;
  for (char ch : field) {
    if (ch != ' ') value = value * 10 + (ch - '0');
  }
  if (value > 2147483647) throw ConvertError(std::string(field));
  return static_cast<std::int32_t>(value);
}

}  // namespace

void Records::Load() {
  lines_.Clear();
  if (FileExists(fileName_)) lines_.SetText(ReadWholeFile(fileName_));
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

Records::Place Records::Find(const std::string& name) const {
  Place place;
  const std::size_t count = lines_.Count();
  if (name.size() > kNameWidth) {
    // A long name stands whole in front of its time: the line begins with the name
    // and the ten columns after it hold the time.
    for (std::size_t j = 0; j < count; ++j) {
      const std::string& line = lines_.Line(j);
      if (line.size() >= name.size() + 10 && line.compare(0, name.size(), name) == 0 &&
          IsTimeField(std::string_view(line).substr(name.size(), 10))) {
        place.index = j;
        place.found = true;
        place.seconds = ReadTimeField(std::string_view(line).substr(name.size(), 10));
        return place;
      }
    }
  }
  std::size_t i = 0;
  while (i < count) {
    const std::string_view field = std::string_view(lines_.Line(i)).substr(0, kNameWidth);
    if (!(field < std::string_view(name))) break;
    ++i;
  }
  place.index = i;
  if (i < count && name.size() <= kNameWidth &&
      std::string_view(lines_.Line(i)).substr(0, kNameWidth) == PaddedName(name)) {
    const std::string& line = lines_.Line(i);
    const std::string_view field = line.size() > kNameWidth
                                       ? std::string_view(line).substr(kNameWidth, 10)
                                       : std::string_view();
    place.found = true;
    place.seconds = ReadTimeField(field);
  }
  return place;
}

void Records::Select(const std::string& name) {
  name_ = name;
  bestTime_ = kNoTime;
  usable_ = false;
  bestTime_ = Find(name).seconds;
  usable_ = true;
}

std::string Records::RecordLine(std::int32_t seconds, const std::string& date) const {
  char time[32];
  std::snprintf(time, sizeof time, "%10d", seconds);
  std::string line = PaddedName(name_) + time;
  if (!date.empty() || seconds != kNoTime) {
    char when[64];
    std::snprintf(when, sizeof when, "%20s", date.c_str());
    line += when;
  }
  return line;
}

bool Records::Store(std::int32_t seconds, const std::string& date, const std::string& answerText) {
  if (!usable_ || seconds >= bestTime_) return false;
  // The line is looked up again in the list as it stands now, so the time lands on
  // this puzzle's own line whatever was read since the puzzle was chosen.
  const Place place = Find(name_);
  LineList updated = lines_;
  if (place.found) {
    updated.SetLine(place.index, RecordLine(seconds, date));
  } else {
    updated.Insert(place.index, RecordLine(seconds, date));
  }
  WriteFileReplacing(name_ + "_Kotae.txt", answerText);
  WriteFileReplacing(fileName_, updated.Text());
  lines_ = std::move(updated);
  bestTime_ = seconds;
  return true;
}

}  // namespace tmb
