// Writing a whole file beside its name, then renaming it over the name.
#include "platform/formats/file_beside.h"

namespace tabian {

FileBeside::~FileBeside() {
  if (handle_ != host::NoHandle) host::Close(handle_);
  if (!temporary_.empty()) host::Remove(temporary_);
}

bool FileBeside::Begin(const std::string& path) {
  path_ = path;
  const host::Kind kind = host::LookThrough(path).kind;
  // Links were followed, so a link to a folder or device is refused too. Missing and Unknown pass
  // on to CreateTemporary. The return sets failed_ and yields false.
  if (kind != host::Kind::Missing && kind != host::Kind::Unknown && kind != host::Kind::Regular)
    return !(failed_ = true);
  std::size_t slash = std::string::npos;
  for (std::size_t k = path.size(); k > 0 && slash == std::string::npos; --k)
    if (host::IsSeparator(path[k - 1])) slash = k - 1;
  // The temporary shares the target's folder, so the rename stays within one folder: "shots/a.png"
  // gives "shots" and prefix ".a.png.", "/a.png" gives "/", "a.png" gives ".".
  folder_ = slash == std::string::npos ? "." : (slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  failed_ = host::CreateTemporary(folder_, "." + name + ".", "", handle_, temporary_).Failed();
  return !failed_;
}

bool FileBeside::Write(const void* bytes, std::size_t count) {
  if (!failed_ && count > 0) failed_ = host::WriteAll(handle_, bytes, count).Failed();
  return !failed_;
}

bool FileBeside::Finish() {
  if (handle_ == host::NoHandle) return false;
  if (!failed_) failed_ = host::Sync(handle_).Failed();
  if (host::Close(handle_).Failed()) failed_ = true;
  // Close gives the handle back even when it fails, so the destructor must not close it again.
  handle_ = host::NoHandle;
  // On failure temporary_ stays set, and the destructor removes that file.
  if (failed_ || host::Rename(temporary_, path_).Failed()) return false;
  temporary_.clear();
  // The new file is already in place, so a failed folder sync doesn't change the result.
  host::SyncFolder(folder_);
  return true;
}

}  // namespace tabian
