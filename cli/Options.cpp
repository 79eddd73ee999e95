/*
 * Checks a command line against the shape its command gives and turns option values into numbers.
 * The parser goes through the words once and throws UsageError at the first that doesn't fit;
 * missing arguments and required options can show only after the last word, so they are checked
 * there. The number readers return false instead of throwing, which leaves the wording of the
 * message to the caller.
 */
#include "cli/Options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "cli/Say.h"

namespace tmb::cli {

std::optional<std::string> CommandLine::Option(const std::string& name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, const CommandShape& shape) {
  CommandLine out;
  out.command = args.empty() ? std::string() : args[0];
  bool optionsEnded = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--" && !optionsEnded) {
      optionsEnded = true;  // the words after it are arguments, whatever they look like
    } else if (!optionsEnded && word.size() > 2 && word.rfind("--", 0) == 0) {
      // "--name=value" is "--name value".
      const std::size_t equals = word.find('=');
      // Without '=' equals is npos, and substr then takes the whole word. "--seed=5" gives
      // "--seed" here and "5" below.
      const std::string a = word.substr(0, equals);
      const bool joined = equals != std::string::npos;
      const auto twice = [&] {
        return UsageError{Say("option '", "オプション '") + a +
                          Say("' given twice", "' が二度指定されています")};
      };
      if (std::find(shape.flags.begin(), shape.flags.end(), a) != shape.flags.end()) {
        if (joined) {
          throw UsageError{Say("option '", "オプション '") + a +
                           Say("' takes no value", "' は値を取りません")};
        }
        // A flag is stored with an empty value so that Has finds it; emplace refuses a name
        // already there, which shows the repeat.
        if (!out.options.emplace(a, std::string()).second) throw twice();
        continue;
      }
      if (std::find(shape.options.begin(), shape.options.end(), a) == shape.options.end()) {
        throw UsageError{Say("unknown option '", "不明なオプション '") + a + "'"};
      }
      if (!joined && i + 1 == args.size()) {
        throw UsageError{Say("option '", "オプション '") + a +
                         Say("' needs a value", "' には値が必要です")};
      }
      if (out.options.count(a)) throw twice();
      // The next word is taken as the value whatever it looks like, so "--margin -5" reads "-5".
      // The check above keeps ++i inside args.
      const std::string value = joined ? word.substr(equals + 1) : args[++i];
      if (value.empty()) {
        throw UsageError{Say("option '", "オプション '") + a +
                         Say("' needs a value", "' には値が必要です")};
      }
      out.options[a] = value;
    } else if (out.arguments.size() < shape.maxArguments) {
      out.arguments.push_back(word);
    } else {
      throw UsageError{Say("unexpected argument '", "余分な引数 '") + word + "'"};
    }
  }
  if (out.arguments.size() < shape.minArguments) {
    throw UsageError{Say("FILE is missing", "FILE がありません")};
  }
  for (const std::string& name : shape.required) {
    if (!out.Has(name)) {
      throw UsageError{Say("option '", "オプション '") + name + Say("' is needed", "' が必要です")};
    }
  }
  return out;
}

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& value) {
  // from_chars stops at the first character that doesn't fit, so ptr must reach the end: "12x" and
  // "1.5" fail, as do a leading space or '+'. Overflow shows in ec.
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

// Use value only after true: for "12x" it already holds 12 when false comes back. A minus sign is
// refused.
bool ParseUnsigned(const std::string& text, std::uint64_t& value) {
  return ParseNumber(std::string_view(text), value);
}

bool ParseSize(const std::string& text, int high, int& rows, int& cols) {
  // The first x splits the text: "9x12" gives 9 and 12, while "9x12x3" leaves "12x3" for the
  // columns, which ParseWhole refuses.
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
