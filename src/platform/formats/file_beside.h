// A picture or a recording written whole beside its name and renamed over it: a link under the
// name (a hard link to a year, a symbolic link anywhere) is replaced, never written through, and
// an interrupted write leaves the old file as it was. A device or a folder under the name is
// refused. The formats stand below the PC's file layer, so this speaks to the host alone.
#pragma once

#include <cstddef>
#include <string>

#include "platform/host/files.h"

namespace tabian {

class FileBeside {
 public:
  FileBeside() = default;
  FileBeside(const FileBeside&) = delete;
  FileBeside& operator=(const FileBeside&) = delete;
  // A temporary not put in place is removed.
  ~FileBeside();

  // The hidden temporary beside path.
  bool Begin(const std::string& path);
  bool Write(const void* bytes, std::size_t count);
  // Synced, closed and renamed over the name; false when any step failed (the old file stays).
  bool Finish();

 private:
  std::string path_;
  std::string folder_;
  std::string temporary_;
  host::Handle handle_ = host::NoHandle;
  bool failed_ = false;
};

}  // namespace tabian
