#include "platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/Errors.h"

namespace tmb {

Message ReasonOfError(int error) {
  switch (error) {
    case ENOENT:
      return Message(MessageId::NoSuchFile);
    case EACCES:
    case EPERM:
      return Message(MessageId::PermissionDenied);
    case EISDIR:
      return Message(MessageId::IsFolder);
    case ENOSPC:
      return Message(MessageId::NoSpace);
    case EROFS:
      return Message(MessageId::ReadOnlyFileSystem);
    case ELOOP:
      return Message(MessageId::TooManyLinks);
    default:
      break;
  }
  return Message(MessageId::SystemReason, {std::strerror(error)});
}

namespace {

Message Reason() { return ReasonOfError(errno); }

// Closes a file descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false (errno set) when the close reported an error.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

Message OpenError(const std::string& path, Message why) {
  return Message(MessageId::CannotOpen, {path, std::move(why)});
}

Message CreateError(const std::string& path, Message why) {
  return Message(MessageId::CannotCreate, {path, std::move(why)});
}

// Refuses anything but a regular file of a size the program reads.
void CheckReadable(const std::string& path, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) throw FileError(OpenError(path, MessageId::IsFolder));
  if (!S_ISREG(st.st_mode)) throw FileError(OpenError(path, MessageId::NotRegularFile));
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
    throw FileError(Message(MessageId::FileTooLarge, {path, static_cast<std::int64_t>(st.st_size),
                                                      static_cast<std::uint64_t>(kMaxFileBytes)}));
  }
}

std::optional<std::string> ReadFile(const std::string& path, bool missingIsNothing) {
  // The kind of file is known before it is opened, so a device or a pipe is never
  // opened at all; the check is made again on what was opened.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (missingIsNothing && errno == ENOENT) return std::nullopt;
    throw FileError(OpenError(path, Reason()));
  }
  CheckReadable(path, st);
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (missingIsNothing && errno == ENOENT) return std::nullopt;
    throw FileError(OpenError(path, Reason()));
  }
  if (::fstat(fd.get(), &st) != 0)
    throw FileError(Message(MessageId::CannotRead, {path, Reason()}));
  CheckReadable(path, st);

  std::string data;
  data.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError(Message(MessageId::CannotRead, {path, Reason()}));
    }
    data.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (data.size() > kMaxFileBytes) {
      throw FileError(
          Message(MessageId::FileGrewTooLarge, {path, static_cast<std::uint64_t>(kMaxFileBytes)}));
    }
  }
  return data;
}

// The file a path names once symbolic links are followed; the path itself when it is
// no link or names nothing yet. A dangling link gives the file it would point to.
std::string LinkTarget(const std::string& path) {
  std::string target = path;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    if (hops == 40) throw FileError(CreateError(path, MessageId::TooManyLinks));
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096), '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) throw FileError(CreateError(path, Reason()));
    link.resize(static_cast<std::size_t>(n));
    if (!link.empty() && link[0] == '/') {
      target = link;
    } else {
      const auto slash = target.find_last_of('/');
      target.erase(slash == std::string::npos ? 0 : slash + 1);
      target += link;
    }
  }
}

// The checks made on the file about to be replaced (target, with links followed);
// path is the name the user gave. Fills st when the file exists.
bool CheckTarget(const std::string& path, const std::string& target, struct stat& st) {
  if (::stat(target.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) throw FileError(CreateError(path, MessageId::IsFolder));
  if (!S_ISREG(st.st_mode)) throw FileError(CreateError(path, MessageId::NotRegularFile));
  // A file its owner may not write was made read-only on purpose; it is not replaced,
  // whoever runs the program.
  if ((st.st_mode & S_IWUSR) == 0) throw FileError(CreateError(path, MessageId::ReadOnly));
  if (::access(target.c_str(), W_OK) != 0) throw FileError(CreateError(path, Reason()));
  return true;
}

std::string FolderName(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path absolute =
      std::filesystem::absolute(folder.empty() ? std::string(".") : folder, ec);
  if (ec) return folder;
  std::string name = absolute.lexically_normal().string();
  if (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) { return *ReadFile(path, false); }

std::optional<std::string> ReadFileIfPresent(const std::string& path) {
  return ReadFile(path, true);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

void CheckReplaceable(const std::string& path) {
  if (path.empty()) throw FileError(MessageId::NoFileName);
  struct stat st {};
  CheckTarget(path, LinkTarget(path), st);
}

void WriteFileReplacing(const std::string& path, const std::string& data) {
  if (path.empty()) throw FileError(MessageId::NoFileName);
  const std::string target = LinkTarget(path);
  struct stat old {};
  const bool replacing = CheckTarget(path, target, old);

  const auto slash = target.find_last_of('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::random_device rd;
  std::string temp;
  int created = -1;
  for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
    temp = folder + ".tmb-" + std::to_string(rd()) + ".tmp";
    created = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (created < 0 && errno != EEXIST) break;
  }
  if (created < 0) {
    // Nothing can be created beside the file, so it cannot be replaced safely. A folder
    // that is missing or is a file is the file's problem; any other is the folder's.
    if (errno == ENOENT || errno == ENOTDIR) throw FileError(CreateError(path, Reason()));
    throw FileError(Message(MessageId::CannotCreateInFolder, {FolderName(folder), Reason()}));
  }
  Descriptor fd(created);

  bool ok = true;
  Message why;
  auto fail = [&] {
    if (ok) why = Reason();
    ok = false;
  };
  std::size_t done = 0;
  while (ok && done < data.size()) {
    const ssize_t n = ::write(fd.get(), data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno != EINTR) fail();
      continue;
    }
    done += static_cast<std::size_t>(n);
  }
  if (ok && replacing) {
    // The new file keeps the old one's permissions and, where allowed, its owner.
    if (::fchmod(fd.get(), old.st_mode & 07777) != 0) fail();
    if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
      [[maybe_unused]] const int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
    }
  }
  if (ok && ::fsync(fd.get()) != 0) fail();
  if (!fd.Close()) fail();
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) fail();
  if (!ok) {
    ::unlink(temp.c_str());
    throw FileError(Message(MessageId::CannotWrite, {path, why}));
  }
  // The rename itself is made lasting too. A file system that can't flush a folder
  // has already made the rename as lasting as it can; the file is complete either way.
  const Descriptor dir(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace tmb
