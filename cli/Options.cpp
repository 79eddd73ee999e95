#include "cli/Options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tmb::cli {

std::optional<std::string> CommandLine::Option(const std::string& name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, const CommandShape& shape,
                             const std::vector<std::string>& flags) {
  CommandLine out;
  out.command = args.empty() ? std::string() : args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool flag = std::find(flags.begin(), flags.end(), a) != flags.end();
    if (flag && out.options.count(a)) throw UsageError{a + " given twice"};
    if (flag) {
      out.options[a] = std::string();
    } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
      if (std::find(shape.options.begin(), shape.options.end(), a) == shape.options.end()) {
        throw UsageError{"unknown option " + a + " for " + out.command};
      }
      if (i + 1 == args.size()) throw UsageError{a + " needs a value"};
      if (out.options.count(a)) throw UsageError{a + " given twice"};
      out.options[a] = args[++i];
    } else if (out.arguments.size() < shape.maxArguments) {
      out.arguments.push_back(a);
    } else {
      throw UsageError{"unexpected argument " + a};
    }
  }
  if (out.arguments.size() < shape.minArguments) {
    throw UsageError{out.command + " needs a FILE"};
  }
  for (const std::string& name : shape.required) {
    if (!out.Has(name)) throw UsageError{out.command + " needs " + name};
  }
  return out;
}

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

bool ParseWhole(const std::string& text, long long low, long long high, long long& value) {
  long long v = 0;
  if (!ParseNumber(std::string_view(text), v) || v < low || v > high) return false;
  value = v;
  return true;
}

bool ParseUnsigned(const std::string& text, std::uint64_t& value) {
  return ParseNumber(std::string_view(text), value);
}

bool ParseSize(const std::string& text, int high, int& rows, int& cols) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  long long r = 0, c = 0;
  if (!ParseWhole(text.substr(0, x), 1, high, r) || !ParseWhole(text.substr(x + 1), 1, high, c)) {
    return false;
  }
  rows = static_cast<int>(r);
  cols = static_cast<int>(c);
  return true;
}

}  // namespace tmb::cli
