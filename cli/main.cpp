#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Say.h"

#ifdef TEMBARILOX_HAVE_RENDER
#include "cli/Render.h"
#endif

namespace {

// Takes the language of the messages from --lang (before the command, or anywhere for
// a command without a --lang of its own: render and booklet keep theirs, which sets
// the messages' language too). False for a value other than en or ja.
bool TakeLanguage(std::vector<std::string>& args) {
  std::size_t command = 0;
  while (command < args.size() && args[command].rfind("--lang", 0) == 0) {
    command += args[command] == "--lang" ? 2 : 1;
  }
  const std::string name = command < args.size() ? args[command] : std::string();
  const bool ownLang = name == "render" || name == "booklet";
  for (std::size_t i = 0; i < args.size();) {
    std::string value;
    std::size_t taken = 0;
    if (args[i] == "--lang") {
      taken = 2;
      value = i + 1 < args.size() ? args[i + 1] : std::string();
    } else if (args[i].rfind("--lang=", 0) == 0) {
      taken = 1;
      value = args[i].substr(7);
    } else {
      ++i;
      continue;
    }
    if (value != "en" && value != "ja") return false;
    tmb::cli::ToolLanguage() = value == "en" ? tmb::Language::English : tmb::Language::Japanese;
    if (ownLang && i > command) {
      i += taken;
      continue;
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(std::min(i + taken, args.size())));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!TakeLanguage(args)) {
      return tmb::cli::UsageFailure(
          "", tmb::cli::Say("--lang takes en or ja", "--lang には en か ja を指定します"));
    }
    if (!args.empty() && tmb::cli::IsCommand(args[0])) {
      for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
          std::cout << tmb::cli::CommandUsage(args[0]);
          return 0;
        }
      }
    }
#ifdef TEMBARILOX_HAVE_RENDER
    std::vector<char*> words{argv[0]};
    for (std::string& a : args) words.push_back(a.data());
    const int count = static_cast<int>(words.size());
    if (!args.empty() && args[0] == "render") return tmb::cli::RunRender(count, words.data());
    if (!args.empty() && args[0] == "booklet") return tmb::cli::RunBooklet(count, words.data());
#endif
    return tmb::cli::Main(args);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 2;
  }
}
