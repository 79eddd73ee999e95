#include <cstring>
#include <iostream>

#include "platform/Version.h"
#include "window/Application.h"
#include "window/MainWindow.h"

namespace {

const char* const kHelp =
    "usage: tembarilox [--help | --version] [Qt options]\n"
    "  Opens the window to edit and play Tembarilox puzzles.\n"
    "  --help     print this text\n"
    "  --version  print the program's name and version\n"
    "  Qt's own options are understood too, e.g. -platform offscreen.\n"
    "  The command-line tool is tembarilox-cli; see also man tembarilox.\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before the window exists, so that they work without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << "tembarilox " << tmb::kVersion << '\n';
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << kHelp;
      return 0;
    }
  }
  tmb::Application app(argc, argv);
  tmb::MainWindow window;
  window.show();
  return app.exec();
}
