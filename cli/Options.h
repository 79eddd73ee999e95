#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tmb::cli {

// A command line taken apart: the command, its plain arguments in order and its
// "--name value" options. Every command of the tool is parsed here.
struct CommandLine {
  std::string command;
  std::vector<std::string> arguments;
  std::map<std::string, std::string> options;

  bool Has(const std::string& name) const { return options.count(name) != 0; }
  std::optional<std::string> Option(const std::string& name) const;
};

// What a command accepts: how many plain arguments, and which options.
struct CommandShape {
  std::size_t minArguments = 0;
  std::size_t maxArguments = 0;
  std::vector<std::string> options;  // each takes one value
  std::vector<std::string> required;
  std::vector<std::string> flags = {};  // options without a value; Has tells them
};

// Splits args (without the program name; args[0] is the command) by the shape. Raises
// UsageError with a message for an unknown or repeated option, an option without a
// value (or with an empty one), or the wrong number of arguments. "--" ends the
// options: every word after it is a plain argument.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const CommandShape& shape);

struct UsageError {
  std::string message;
};

// Whole numbers and sizes in option values; false when the text is not one, or is
// outside [low, high].
bool ParseWhole(const std::string& text, long long low, long long high, long long& value);
bool ParseUnsigned(const std::string& text, std::uint64_t& value);
// "ROWSxCOLS", each from 1 to high.
bool ParseSize(const std::string& text, int high, int& rows, int& cols);

}  // namespace tmb::cli
