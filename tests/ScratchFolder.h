#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// Runs a program directly, without a shell: the command line is split at blanks into
// the program and its arguments (test paths hold no blanks). Returns its exit code,
// with what it wrote to standard output and standard error; input, when given, is
// its standard input. "> PATH" among the words sends standard output to PATH.
struct ToolRun {
  int exitCode = -1;
  std::string out, err;
};
inline ToolRun RunTool(const std::string& command, const ScratchFolder& folder,
                       const std::string& input = {}) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < command.size();) {
    const std::size_t end = std::min(command.find(' ', at), command.size());
    if (end > at) words.push_back(command.substr(at, end - at));
    at = end + 1;
  }
  ToolRun run;
  const std::string errPath = folder / ".stderr", inPath = folder / ".stdin";
  std::string outPath = folder / ".stdout";
  bool redirected = false;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] != ">") continue;
    outPath = words[i + 1];
    redirected = true;
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(i),
                words.begin() + static_cast<std::ptrdiff_t>(i + 2));
    break;
  }
  if (words.empty()) return run;
  {
    std::ofstream in(inPath, std::ios::binary);
    in << input;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    const int in = ::open(inPath.c_str(), O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | (redirected ? 0 : O_TRUNC), 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  auto slurp = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  if (!redirected) run.out = slurp(outPath);
  run.err = slurp(errPath);
  for (const std::string& path : {errPath, inPath}) std::filesystem::remove(path);
  if (!redirected) std::filesystem::remove(outPath);
  return run;
}

}  // namespace tmb::test
