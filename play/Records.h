#pragma once

#include <cstdint>
#include <string>

#include "platform/LineList.h"

namespace tmb {

// Seconds that stand for "no best time yet".
constexpr std::int32_t kNoTime = 3600000;

extern const char* const kRecordsFileName;  // "RecTembarilox.txt"

// The best-time records: one line per puzzle in byte order of the names, "%-20s%10d%20s"
// (name, seconds, the date the time was made). This is the only code that writes the
// records file and the answer files.
class Records {
 public:
  explicit Records(std::string fileName = kRecordsFileName) : fileName_(std::move(fileName)) {}

  // Reads the records file into the list; a missing file is an empty list (it is
  // created only when a record is first written).
  void Load();

  // Makes name the puzzle whose record is kept: its best time is looked up, kNoTime
  // when it has none. A line of that name whose time is not a number raises a
  // conversion error; the name is then taken all the same and its record is off, so a
  // later best time is not written over anything.
  void Select(const std::string& name);

  // Stores seconds as the selected puzzle's best time when it beats the one known:
  // the answer file (the name followed by "_Kotae.txt") gets answerText, the records
  // file the list with the puzzle's line written in its place. The best time changes
  // only when both files were written. Returns true when a best time was stored.
  bool Store(std::int32_t seconds, const std::string& date, const std::string& answerText);

  // The short name of a file path: no folders, nothing from the first "_" or ".".
  static std::string ShortName(const std::string& path);

  const std::string& Name() const { return name_; }
  std::int32_t BestTime() const { return bestTime_; }
  bool Usable() const { return usable_; }
  const std::string& FileName() const { return fileName_; }
  const LineList& Lines() const { return lines_; }

 private:
  struct Place {
    std::size_t index = 0;
    bool found = false;
    std::int32_t seconds = kNoTime;
  };
  // Where the name's line is in the list, or where it would be inserted.
  Place Find(const std::string& name) const;
  std::string RecordLine(std::int32_t seconds, const std::string& date) const;

  std::string fileName_;
  LineList lines_;
  std::string name_ = "Tembarilox000";
  std::int32_t bestTime_ = kNoTime;
  bool usable_ = false;
};

}  // namespace tmb
