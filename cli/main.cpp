/*
 * Passes the arguments, without the program name, to Main and returns its result; a standard
 * exception that escapes is printed and gives exit code 2.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"

#ifdef TEMBARILOX_HAVE_RENDER
#include "cli/Render.h"
#endif

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef TEMBARILOX_HAVE_RENDER
    tmb::cli::PaperCommands() = [program = argv[0]](const std::vector<std::string>& line) {
      // A copy, since the char* array needs writable characters; it must stay unchanged while
      // pointers refers into it.
      std::vector<std::string> words = line;
      std::vector<char*> pointers{program};
      for (std::string& w : words) pointers.push_back(w.data());
      const int count = static_cast<int>(pointers.size());
      return line[0] == "render" ? tmb::cli::RunRender(count, pointers.data())
                                 : tmb::cli::RunBooklet(count, pointers.data());
    };
#endif
    return tmb::cli::Main(args);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 2;
  }
}
