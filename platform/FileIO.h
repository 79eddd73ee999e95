#pragma once

#include <string>

namespace tmb {

// The whole file as bytes; raises FileError when it cannot be opened or read.
std::string ReadWholeFile(const std::string& path);

bool FileExists(const std::string& path);

// Writes data to path so that the old file is replaced only by a complete new one:
// the bytes go to a temporary file in the same folder, which is flushed and then
// renamed over path. On any failure the temporary file is removed, path is left as
// it was and FileError is raised.
void WriteFileReplacing(const std::string& path, const std::string& data);

}  // namespace tmb
