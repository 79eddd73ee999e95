// The command-line tool's argument parsing: any list of arguments. Oracles: the exit
// status is 0, 1, 2 or (out of time) 3; a refused command line (2) says so in exactly
// one line on standard error. The input is the arguments separated by NUL bytes; the
// solver's commands get a short --timeout so that an input is about parsing, not
// search, and nothing is written outside the scratch folder.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ScratchDir.h"
#include "cli/Commands.h"
#include "cli/Say.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tmb::fuzz::EnterScratchDir("tmb-cli-args-fuzz");
  return 0;
}

namespace {

// Swaps a standard stream's buffer for a string's while it lives.
class Captured {
 public:
  Captured(std::ios& stream, std::streambuf* buffer)
      : stream_(stream), old_(stream.rdbuf(buffer)) {}
  ~Captured() { stream_.rdbuf(old_); }
  Captured(const Captured&) = delete;
  Captured& operator=(const Captured&) = delete;

 private:
  std::ios& stream_;
  std::streambuf* old_;
};

bool IsSolverWork(const std::string& command) {
  for (const char* name : {"solve", "hint", "grade", "generate", "suggest", "minimize"}) {
    if (command == name) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tmb;
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  if (args.size() > 12) return 0;
  for (const std::string& a : args) {
    // Paths stay in the scratch folder; the time is ours to give.
    if (a.find('/') != std::string::npos || a.rfind("--timeout", 0) == 0) return 0;
  }
  // A board as large as the tool allows takes seconds to make even before the deadline
  // is looked at: sizes beyond a small one are not what this target is about.
  for (const std::string& a : args) {
    if (a.size() > 2 && a.find_first_not_of("0123456789xX") == std::string::npos &&
        a.find_first_of("xX") != std::string::npos && a.size() > 5) {
      return 0;
    }
  }
  std::size_t command = 0;
  while (command < args.size() && args[command].rfind("--lang", 0) == 0) ++command;
  if (command < args.size() && IsSolverWork(args[command])) {
    args.insert(args.begin() + static_cast<std::ptrdiff_t>(command) + 1, "--timeout=0.05");
  }
  cli::ToolLanguage() = Language::English;
  std::ostringstream out, err;
  std::istringstream in;
  int code = 0;
  {
    const Captured o(std::cout, out.rdbuf()), e(std::cerr, err.rdbuf());
    const Captured i(std::cin, in.rdbuf());
    code = cli::Main(args);
  }
  std::cout.clear();
  std::cerr.clear();
  std::cin.clear();
  fuzz::ClearScratchDir();
  const std::string said = err.str();
  fuzz::Expect(code >= 0 && code <= 3, "the exit status is 0, 1, 2 or 3", std::to_string(code));
  if (code == 2) {
    const bool oneLine = !said.empty() && said.back() == '\n' && said.find('\n') == said.size() - 1;
    fuzz::Expect(oneLine, "a refusal is one line on standard error", said);
  }
  return 0;
}
