#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/Message.h"

namespace tmb {

// The largest file the program reads. The largest valid file, a 252 x 252 board with
// 65535 moves, is under 1 MB; anything beyond this is refused before it is read.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

// Why a call of the system failed, in the catalogue's words for the common reasons
// (no such file, permission denied, a folder, no space, a read-only file system, too
// many links) and in the system's own for the others.
Message ReasonOfError(int error);

// The whole file as bytes. Raises FileError, naming the file, when it cannot be opened
// or read, is not a regular file (a folder, a device, a pipe) or is larger than
// kMaxFileBytes. Opening never waits: a pipe without a writer is refused at once.
std::string ReadWholeFile(const std::string& path);

// As ReadWholeFile, but a file that does not exist gives nothing instead of an error.
std::optional<std::string> ReadFileIfPresent(const std::string& path);

bool FileExists(const std::string& path);

// Raises the FileError WriteFileReplacing would raise for the file as it stands: a
// folder or other non-regular file in its place, or a file made read-only. Lets a
// caller that writes several files refuse before the first is written.
void CheckReplaceable(const std::string& path);

// Writes data to path so that the old file is replaced only by a complete new one:
// the bytes go to a temporary file in the same folder, which is flushed and then
// renamed over path, and the folder is flushed after the rename. A symbolic link is
// written through to the file it points to. A file whose owner may not write it
// (made read-only) or that the user may not write is refused, and so is anything that
// is not a regular file. On any failure the temporary file is removed, path is left
// as it was and FileError is raised, naming the file, or the folder when no file can
// be created in it.
void WriteFileReplacing(const std::string& path, const std::string& data);

}  // namespace tmb
