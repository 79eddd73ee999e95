#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Message.h"

namespace tmb::web {

// The engine answers the page in JSON: small pieces of JSON text put together. Each
// function returns a value's text, ready to go into an object or an array.

// A string, with what JSON must escape escaped. Bytes that are no valid UTF-8 (quoted
// from a damaged file) are shown as \xNN, as the core's messages show them.
std::string Quote(std::string_view text);
inline std::string Number(std::int64_t value) { return std::to_string(value); }
// A number that need not be whole, in as few digits as give it back exactly.
std::string Decimal(double value);
inline std::string Bool(bool value) { return value ? "true" : "false"; }
inline const char* Null() { return "null"; }

// {"key": value, ...}, the values already JSON.
std::string Object(std::initializer_list<std::pair<std::string_view, std::string>> members);
// [value, ...]
std::string Array(const std::vector<std::string>& values);
// [n, ...] of whole numbers.
template <class Range>
std::string Numbers(const Range& values) {
  std::string out = "[";
  for (const auto& v : values) {
    if (out.size() > 1) out += ',';
    out += std::to_string(v);
  }
  return out + "]";
}

// [x, ...] of such numbers.
std::string Decimals(const std::vector<double>& values);

// {"id": "AtLine", "args": ["3", {...}]}: a message by its identifier's name.
std::string MessageJson(const Message& message);
// The name of a message identifier, as the catalogue's keys have it.
std::string_view NameOf(MessageId id);

}  // namespace tmb::web
