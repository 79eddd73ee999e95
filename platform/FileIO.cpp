#include "platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/Errors.h"

namespace tmb {

namespace {

std::string Reason() { return std::strerror(errno); }

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    throw FileError("ファイルを開けません: " + path + " (フォルダです)");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("ファイルを開けません: " + path + " (" + Reason() + ")");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw FileError("ファイルを読めません: " + path);
  return buffer.str();
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

void WriteFileReplacing(const std::string& path, const std::string& data) {
  if (path.empty()) throw FileError("ファイル名がありません");
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::random_device rd;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = folder + ".tmb-" + std::to_string(rd()) + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw FileError("ファイルを作成できません: " + path + " (" + Reason() + ")");

  std::size_t done = 0;
  bool ok = true;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  std::string why = ok ? std::string() : Reason();
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    why = Reason();
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = Reason();
  }
  if (ok) {
    // Keep the permissions of a file that is being replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) ::chmod(temp.c_str(), st.st_mode & 07777);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
      ok = false;
      why = Reason();
    }
  }
  if (!ok) {
    ::unlink(temp.c_str());
    throw FileError("ファイルに書き込めません: " + path + " (" + why + ")");
  }
}

}  // namespace tmb
