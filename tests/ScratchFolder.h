#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tmb::test {

// A fresh folder for the running test, removed with everything in it afterwards.
// With enter set, it is also the current folder for the test's lifetime (the
// program keeps its records and answer files in the current folder).
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix, bool enter = false) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                       "-" + info->name();
    for (char& ch : name) {
      if (ch == '/') ch = '_';  // parameterised tests have slashes in their names
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    if (enter) {
      previous_ = std::filesystem::current_path();
      std::filesystem::current_path(path_);
    }
  }
  ~ScratchFolder() {
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// While it lives, no file this process writes can grow beyond `bytes`: a write past
// the limit fails as it would on a full disk (the signal it would also raise is
// ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// Runs a command line through the shell; returns its exit code, with what it wrote
// to standard output and standard error.
struct ToolRun {
  int exitCode = -1;
  std::string out, err;
};
inline ToolRun RunTool(const std::string& command, const ScratchFolder& folder) {
  const std::string errPath = folder / ".stderr";
  ToolRun run;
  FILE* pipe = ::popen((command + " 2>'" + errPath + "'").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    run.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* errFile = std::fopen(errPath.c_str(), "rb")) {
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), errFile)) > 0;)
      run.err.append(buffer.data(), n);
    std::fclose(errFile);
  }
  std::filesystem::remove(errPath);
  return run;
}

}  // namespace tmb::test
