#include "platform/LineList.h"

#include "platform/Errors.h"

namespace tmb {

namespace {
const std::string kEmpty;
}

void LineList::SetText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      lines_.emplace_back(text.substr(start, i - start));
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
    ++i;
  }
  if (start < text.size()) lines_.emplace_back(text.substr(start));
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
