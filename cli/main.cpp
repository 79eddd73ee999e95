#include <cstring>
#include <exception>
#include <iostream>

#include "cli/Commands.h"

#ifdef TEMBARILOX_HAVE_RENDER
#include "cli/Render.h"
#endif

int main(int argc, char** argv) {
  try {
#ifdef TEMBARILOX_HAVE_RENDER
    if (argc >= 2 && std::strcmp(argv[1], "render") == 0) return tmb::cli::RunRender(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "booklet") == 0) return tmb::cli::RunBooklet(argc, argv);
#endif
    return tmb::cli::Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 2;
  }
}
