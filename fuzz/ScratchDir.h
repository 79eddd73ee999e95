#pragma once

// The folder a fuzz target that writes files runs in: a fresh one under the system's
// temporary folder, entered once at start-up, emptied by Clear.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace tmb::fuzz {

inline void EnterScratchDir(const char* prefix) {
  const auto dir = std::filesystem::temp_directory_path() /
                   (std::string(prefix) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
}

// Removes everything in the current (scratch) folder.
inline void ClearScratchDir() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::filesystem::remove_all(entry.path());
  }
}

}  // namespace tmb::fuzz
