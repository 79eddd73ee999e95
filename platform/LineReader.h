#pragma once

#include <cstddef>
#include <string_view>

namespace tmb {

// Walks the lines of a text one at a time, without copying them, by the reading rules
// of the program's text files: CR LF, a lone LF and a lone CR each end a line; a line
// end at the very end of the text starts no extra line. Lines are bytes; nothing is
// converted. Readers of large texts use it so that no string is made per line.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // The next line; false when the text has no more.
  bool Next(std::string_view& line);
  // Where the next line starts, in bytes from the start of the text.
  std::size_t Offset() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace tmb
