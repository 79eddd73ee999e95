/*
 * Builds JSON by joining finished pieces of text. Object and Array put values in as they stand, so
 * a string has to pass through Quote before it is handed to them; keys are quoted by Object
 * itself. MessageJson nests these calls to write a message tree.
 */
#include "web/engine/Json.h"

#include <array>
#include <cstdio>

#include "files/PuzzleText.h"
#include "platform/MessageCatalogue.h"

namespace tmb::web {

std::string_view NameOf(MessageId id) {
  return MessageCatalogue()[static_cast<std::size_t>(id)].name;
}

std::string Quote(std::string_view text) {
  // The text is made printable first, so a backslash written for a bad byte is doubled below and
  // the page reads \xNN as plain characters.
  const std::string shown = EscapedText(text);
  std::string out = "\"";
  for (const char ch : shown) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20) {
      std::array<char, 8> escape{};
      std::snprintf(escape.data(), escape.size(), "\\u%04x", byte);
      out += escape.data();
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string Decimal(double value) {
  std::array<char, 32> text{};
  // Seventeen significant digits bring a finite double back exactly: 0.1 is written as
  // 0.10000000000000001.
  std::snprintf(text.data(), text.size(), "%.17g", value);
  return text.data();
}

std::string Decimals(const std::vector<double>& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const double v : values) texts.push_back(Decimal(v));
  return Array(texts);
}

std::string Object(std::initializer_list<std::pair<std::string_view, std::string>> members) {
  std::string out = "{";
  for (const auto& [key, value] : members) {
    if (out.size() > 1) out += ',';
    out += Quote(key);
    out += ':';
    out += value;
  }
  return out + "}";
}

std::string Array(const std::vector<std::string>& values) {
  std::string out = "[";
  for (const std::string& value : values) {
    if (out.size() > 1) out += ',';
    out += value;
  }
  return out + "]";
}

std::string MessageJson(const Message& message) {
  std::vector<std::string> args;
  for (const Argument& arg : message.args) {
    // A nested message wins over the argument's own text; the recursion ends at plain arguments.
    args.push_back(arg.message.empty() ? Quote(arg.text) : MessageJson(arg.message.front()));
  }
  return Object({{"id", Quote(NameOf(message.id))}, {"args", Array(args)}});
}

}  // namespace tmb::web
