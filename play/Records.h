#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"

namespace tmb {

// Seconds that stand for "no best time yet".
constexpr std::int32_t kNoTime = 3600000;

extern const char* const kRecordsFileName;  // "RecTembarilox.txt"

// The best-time records: one line per puzzle in byte order of the names, "%-20s%10d%20s"
// (name, seconds, the date the time was made). A name longer than 20 characters
// stands whole, with its time right after it. This is the only code that writes the
// records file and the answer files.
//
// Every line is found by the name it holds, wherever it stands: a file edited by hand
// (lines out of order, two lines of one puzzle) keeps every record readable. A new
// line goes where the byte order puts it; a store changes only the puzzle's own line.
// A name that begins with the bytes of a UTF-8 byte-order mark is kept like any other:
// when its line comes first, the file gets a mark in front, which reading takes away.
//
// A records problem never stops a puzzle from being played: reading never raises, and
// Problem() says what is wrong. A records file that can't be read turns records off
// until it reads again; a line whose time can't be read is kept as it is, and only the
// puzzle it names has no records. Two lines of one puzzle are reported (naming the
// file and both lines) and the better time counts; a new best time goes on its line.
class Records {
 public:
  explicit Records(std::string fileName = kRecordsFileName) : fileName_(std::move(fileName)) {}

  // Reads the records file for lookups; a missing file is an empty list (it is created
  // only when a record is first written). The selected puzzle is looked up again in
  // the list as it now stands.
  void Load();

  // Makes name the puzzle whose record is kept and looks its best time up (kNoTime when
  // it has none); the records file is read first when it never was.
  void Select(const std::string& name);

  // No puzzle is selected any more: no time is stored until one is, and Problem() says
  // why.
  void Deselect(Message why);
  // The puzzle has no name, as before any was given: nothing is selected, nothing is
  // wrong.
  void SelectNone();

  // Stores seconds as the selected puzzle's best time when it beats the one in the
  // records file: the answer file (the name followed by "_Kotae.txt") gets answerText,
  // then the records file gets its lines as they stand in the file with the puzzle's
  // line written in its place; every other line is kept. Nothing is written when
  // either file is known to be unwritable. The best time changes only when both files
  // were written. Returns true when a best time was stored; raises FileError or
  // AppError, naming the file, when it could not be.
  bool Store(std::int32_t seconds, const std::string& date, const std::string& answerText);

  // The short name of a file path: no folders, nothing from the first "_" or ".".
  static std::string ShortName(const std::string& path);

  const std::string& Name() const { return name_; }
  std::int32_t BestTime() const { return bestTime_; }
  // Whether the selected puzzle's record can be read and a new best time stored.
  bool Usable() const { return selected_ && usable_; }
  // What is wrong with the selected puzzle's records, empty when nothing is: what keeps
  // them from being used, or (when they are Usable) the note about repeated lines.
  const std::optional<Message>& ProblemMessage() const { return problem_; }
  // The same in Japanese, empty when there is none.
  std::string Problem() const { return problem_ ? JapaneseText(*problem_) : std::string(); }
  const std::string& FileName() const { return fileName_; }

 private:
  struct Place {
    std::size_t index = 0;  // the line with the best time, or where one would go, from 0
    bool found = false;     // a line with a readable time was found
    std::int32_t seconds = kNoTime;
    std::vector<std::size_t> lines;  // every line that names the puzzle
    std::optional<Message> broken;   // what is wrong with the first unreadable one
    std::size_t brokenIndex = 0;
  };
  // Where the name's line is in the records text, or where it would be inserted.
  Place Find(std::string_view text) const;
  void Lookup();
  Message LineProblem(const Place& place) const;
  Message RepeatedNote(const Place& place) const;
  std::string RecordLine(std::int32_t seconds, const std::string& date) const;

  std::string fileName_;
  std::string text_;  // the records file as last read or written
  bool loaded_ = false;
  std::optional<Message> fileProblem_;  // why the records file could not be read
  std::string name_ = "Tembarilox000";
  bool selected_ = false;
  std::optional<Message> nameProblem_;  // why the name can't be kept in the records file
  std::int32_t bestTime_ = kNoTime;
  bool usable_ = false;
  std::optional<Message> problem_;
};

}  // namespace tmb
