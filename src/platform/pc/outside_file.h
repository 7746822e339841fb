// Files the operator names on the command line, anywhere on the machine: a spreadsheet file read
// whole, or written whole in place of the old one.
//
// The program's own files stay in the current directory (dosfile.h); these are the operator's,
// so a folder in the name is taken as given. Only regular files are read (a FIFO or a device
// would block or never end). A file is written as every whole file is (staged_file.h), so an
// interrupted write leaves the old file as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/staged_file.h"

namespace tabian {

// Why a bounded read of an outside file gave nothing.
struct ReadRefusal {
  enum class Kind { None, Unreadable, Directory, NotRegular, TooLarge, GrewTooLarge };
  Kind kind = Kind::None;
  // The system's words, for Unreadable.
  std::string reason;
};
// The whole regular file into bytes, at most maxBytes of it (a file that grows while it is read
// is held to the same bound); bytes stay empty when refused. The open never waits, so a FIFO
// named by mistake is refused rather than hung on.
ReadRefusal ReadBounded(const std::string& path, std::int64_t maxBytes, std::string& bytes);

// The whole file into bytes; false with a message naming the file when it is missing, not a
// regular file, larger than maxBytes or unreadable.
bool ReadOutsideFile(const std::string& path, std::int64_t maxBytes, std::string& bytes,
                     std::string& message);
// bytes as the whole new content of path; false with a message, the old file untouched.
bool ReplaceOutsideFile(const std::string& path, const std::string& bytes, std::string& message);

// The same for content written as it is made, so that it is never held whole: Begin stages the
// temporary beside path, Write appends to it, Finish puts it in place. Each is false with a
// message naming the file; given up before Finish (or destroyed), the old file stands untouched.
class OutsideFileReplacement {
 public:
  explicit OutsideFileReplacement(std::string path) : path_(std::move(path)) {}
  bool Begin(std::string& message);
  bool Write(std::string_view bytes, std::string& message);
  bool Finish(std::string& message);

 private:
  std::string path_;
  StagedFile staged_{StagedFile::Steps::Uncounted};
};

// Begins a whole new file for path: its temporary, hidden beside it (to be written and put in place
// as staged_file.h says). A link under the name is then replaced, never written through; a
// device or a folder under it is refused.
host::HostError StageBeside(StagedFile& staged, const std::string& path);

// bytes as a new file under path, never over a file already there (taken is then true); false
// with a message, nothing left behind.
bool WriteNewOutsideFile(const std::string& path, const std::string& bytes, bool& taken,
                         std::string& message);

// A folder of the operator's (in the register folder, on a USB stick), made when it is missing;
// its parent must be there. False with a message.
bool MakeOutsideFolder(const std::string& path, std::string& message);

// The names of the regular files in folder, in no order; empty when it cannot be listed.
std::vector<std::string> OutsideFolderNames(const std::string& folder);

// False with a message when the file is there and cannot be removed.
bool RemoveOutsideFile(const std::string& path, std::string& message);

// name in folder: joined by the system's separator unless the folder ends with one.
std::string PathIn(const std::string& folder, const std::string& name);

// The paths the operator gives are split by "/" and, on Windows, by "\\" as well: a path that
// ends with either names a folder.
bool EndsWithSeparator(const std::string& path);
// The last part of a path, its folders left off.
std::string NameOf(const std::string& path);

// The folder a path names its file in ("." when none; "/" for the root), trailing slashes aside.
std::string FolderOf(const std::string& path);

}  // namespace tabian
