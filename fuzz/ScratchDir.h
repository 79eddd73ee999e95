#pragma once

// The folder a fuzz target that writes files runs in: a fresh one in memory where the
// system has /dev/shm (the program syncs every file it writes), else under the
// temporary folder; entered once at start-up, emptied by ClearScratchDir.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tmb::fuzz {

inline void EnterScratchDir(const char* prefix) {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  const auto dir = base / (std::string(prefix) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  static const std::filesystem::path made = dir;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
  });
}

// Removes everything in the current (scratch) folder.
inline void ClearScratchDir() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::filesystem::remove_all(entry.path());
  }
}

}  // namespace tmb::fuzz
