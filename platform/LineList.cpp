/*
 * Splits a text into lines, keeps them as an editable list and joins them again. SetText drains a
 * LineReader and copies each view it hands out; Text writes CR LF whatever line ends were read.
 */
#include "platform/LineList.h"

#include "platform/Errors.h"

namespace tmb {

namespace {
// Line returns a reference, so its empty answer needs a string that outlives the call.
const std::string kEmpty;
}

bool LineReader::Next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  const std::size_t end = text_.find_first_of("\r\n", pos_);
  if (end == std::string_view::npos) {
    line = text_.substr(pos_);
    pos_ = text_.size();
    return true;
  }
  line = text_.substr(pos_, end - pos_);
  // In "a\r\nb" end is 1 and pos_ becomes 3; a lone CR or LF there would move it to 2.
  pos_ = end + (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1);
  return true;
}

void LineList::SetText(std::string_view text) {
  // The old lines go first, so text must not be a view into them.
  lines_.clear();
  LineReader reader(text);
  for (std::string_view line; reader.Next(line);) lines_.emplace_back(line);
}

std::string LineList::Text() const {
  std::size_t size = 0;
  for (const auto& line : lines_) size += line.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

const std::string& LineList::Line(std::size_t i) const {
  return i < lines_.size() ? lines_[i] : kEmpty;
}

void LineList::SetLine(std::size_t i, std::string text) {
  if (i >= lines_.size()) throw RangeError();
  lines_[i] = std::move(text);
}

void LineList::Insert(std::size_t i, std::string text) {
  if (i > lines_.size()) throw RangeError();
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i), std::move(text));
}

void LineList::Delete(std::size_t i) {
  if (i >= lines_.size()) throw RangeError();
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace tmb
