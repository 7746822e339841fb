// Files the operator names on the command line, anywhere on the machine: a spreadsheet file read
// whole, or written whole in place of the old one.
//
// The program's own files stay in the current directory (dosfile.h); these are the operator's,
// so a folder in the name is taken as given. Only regular files are read (a FIFO or a device
// would block or never end). A file is written under a temporary name beside it, synced and
// renamed over the name, so an interrupted write leaves the old file as it was.
#pragma once

#include <cstdint>
#include <string>

namespace tabian {

// The whole file into bytes; false with a message naming the file when it is missing, not a
// regular file, larger than maxBytes or unreadable.
bool ReadOutsideFile(const std::string& path, std::int64_t maxBytes, std::string& bytes,
                     std::string& message);
// bytes as the whole new content of path; false with a message, the old file untouched.
bool ReplaceOutsideFile(const std::string& path, const std::string& bytes, std::string& message);

}  // namespace tabian
