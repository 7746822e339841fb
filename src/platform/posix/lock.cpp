// The folder lock's system calls: a lock owned by the open file (fcntl F_OFD_SETLK), which the
// kernel drops with the file's last descriptor, and which NFS (through its lock service) and SMB
// mounts carry to the server.
#include "platform/host/lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tabian::host {

namespace {

bool Unwritable(int error) { return error == EROFS || error == EACCES || error == EPERM; }

int LockCall(int descriptor, bool exclusive, bool ownedByFile) {
  struct flock request {};
  request.l_type = static_cast<short>(exclusive ? F_WRLCK : F_RDLCK);
  request.l_whence = SEEK_SET;
  request.l_start = 0;
  request.l_len = 0;
#ifdef F_OFD_SETLK
  if (ownedByFile) return ::fcntl(descriptor, F_OFD_SETLK, &request);
#else
  (void)ownedByFile;
#endif
  return ::fcntl(descriptor, F_SETLK, &request);
}

}  // namespace

LockOpening OpenLockFile(const std::string& name, LockFile& file, std::string& reason) {
  file = LockFile{};
  int descriptor =
      ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
  const bool writable = descriptor >= 0;
  if (descriptor < 0 && Unwritable(errno)) {
    descriptor = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0 && errno == ENOENT) return LockOpening::Unwritable;
  }
  if (descriptor < 0) {
    reason = errno == ELOOP ? "a symbolic link" : std::strerror(errno);
    return LockOpening::Failed;
  }
  struct stat status;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    reason = "not a regular file";
    ::close(descriptor);
    return LockOpening::Failed;
  }
  file.handle = descriptor;
  file.writable = writable;
  return LockOpening::Opened;
}

Locking TryLock(const LockFile& file, bool exclusive, std::string& reason) {
  const int descriptor = static_cast<int>(file.handle);
  int result = LockCall(descriptor, exclusive, true);
  // A kernel or file system without locks owned by the open file gets the classic ones: the
  // program opens its lock file once, so closing another descriptor never drops them.
  if (result != 0 && errno == EINVAL) result = LockCall(descriptor, exclusive, false);
  if (result == 0) return Locking::Taken;
  if (errno == EAGAIN || errno == EACCES) return Locking::Busy;
  reason = std::strerror(errno);
  if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return Locking::Unsupported;
  return Locking::Failed;
}

bool StillNamed(const LockFile& file, const std::string& name) {
  struct stat open;
  struct stat named;
  if (::fstat(static_cast<int>(file.handle), &open) != 0) return false;
  if (::lstat(name.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void CloseLockFile(LockFile& file) {
  if (file.Open()) ::close(static_cast<int>(file.handle));
  file = LockFile{};
}

}  // namespace tabian::host
