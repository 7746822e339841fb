// Reading and replacing files named by the operator.
#include "platform/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tabian {

namespace {

std::string Because(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}



}  // namespace

bool ReadOutsideFile(const std::string& path, std::int64_t maxBytes, std::string& bytes,
                     std::string& message) {
  // Non-blocking, so that naming a FIFO cannot hang the open; it is refused below.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    message = Because("cannot read", path, errno);
    return false;
  }
  // The checks look at the opened descriptor, so they describe the very file that is read, even if
  // the name is given to another file meanwhile.
  struct stat status;
  bool ok = ::fstat(descriptor, &status) == 0;
  if (!ok) {
    message = Because("cannot read", path, errno);
  } else if (!S_ISREG(status.st_mode)) {
    message = "cannot read " + path + ": not a regular file";
    ok = false;
  } else if (status.st_size > maxBytes) {
    message = "cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";
    ok = false;
  }
  bytes.clear();
  char buffer[1 << 16];
  // Skipped when a check above failed; every path then still reaches the close.
  while (ok) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      message = Because("cannot read", path, errno);
      ok = false;
    }
    // Zero is the end of the file; a negative count has already set the message and cleared ok.
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // A file that grows while it is read is held to the same bound.
    if (static_cast<std::int64_t>(bytes.size()) > maxBytes) {
      message = "cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";
      ok = false;
    }
  }
  ::close(descriptor);
  // A failure partway leaves no partial content with the caller.
  if (!ok) bytes.clear();
  return ok;
}

bool ReplaceOutsideFile(const std::string& path, const std::string& bytes, std::string& message) {
  struct stat status;
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    message = "cannot write " + path + ": not a regular file";
    return false;
  }
  // Hidden beside the target, so a listing of the folder does not show a half-written file.
  const std::size_t slash = path.rfind('/');
  // For "data/out.csv" nameAt is 5, and the template becomes "data/.out.csv.XXXXXX". Being in the
  // same folder keeps the later rename within one file system.
  const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  std::string temporary = path.substr(0, nameAt);
  temporary += '.';
  temporary.append(path, nameAt, std::string::npos);
  temporary += ".XXXXXX";
  // Replaces the X's in temporary itself, so the rename and unlink below use the real name. The
  // file starts out readable and writable by its owner only, hence the fchmod.
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) {
    message = Because("cannot write", path, errno);
    return false;
  }
  // The new file keeps the old one's permissions, or gets the usual ones for a new file.
  mode_t permissions = 0666;
  if (exists) {
    permissions = status.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022, 0666
    // becomes 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    permissions &= ~mask;
  }
  // The content is synced before the rename, so the name never leads to data that has not been
  // written out.
  bool ok = ::fchmod(descriptor, permissions) == 0 && WriteAll(descriptor, bytes.data(), bytes.size()) &&
            ::fsync(descriptor) == 0;
  // Taken now because close and unlink may change errno; it means something only when ok is false.
  int error = errno;
  // A close error counts only when nothing failed earlier, so the first cause is the one reported.
  if (::close(descriptor) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    message = Because("cannot write", path, error);
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

// Carries on after short writes until count reaches 0; on false, errno holds the reason.
bool WriteAll(int descriptor, const void* bytes, std::size_t count) {
  const auto* at = static_cast<const std::uint8_t*>(bytes);
  while (count > 0) {
    const ssize_t put = ::write(descriptor, at, count);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // A write that takes nothing sets no errno, and the caller's message needs one.
      if (put == 0) errno = EIO;
      return false;
    }
    at += put;
    count -= static_cast<std::size_t>(put);
  }
  return true;
}

// "a/b/" gives "a", "/x" gives "/", and a bare "x" gives ".".
std::string FolderOf(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const std::size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : trimmed.substr(0, slash);
}

// Best effort: the new file is already in place, so a failure here is not reported.
void SyncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace tabian
