#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// An ordered list of text lines, read with the rules of LineReader and written with
// CR LF after every line; a line past the last reads as empty.
class LineList {
 public:
  LineList() = default;
  explicit LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // Replaces every line with the lines of text.
  void SetText(std::string_view text);
  // Every line followed by CR LF.
  std::string Text() const;

  std::size_t Count() const { return lines_.size(); }
  // Line i, counted from 0; empty past the last line.
  const std::string& Line(std::size_t i) const;
  void SetLine(std::size_t i, std::string text);
  // Inserts before line i (at the end when i equals Count()).
  void Insert(std::size_t i, std::string text);
  void Delete(std::size_t i);
  void Clear() { lines_.clear(); }

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace tmb
