// The counted system calls of the file layer and the PC's error numbers for their failures.
#include "platform/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/critical_error.h"
#include "platform/dosfile.h"
#include "platform/file_steps.h"

namespace tabian::file_calls {

namespace {

constexpr std::uint8_t WriteProtected = 0;
constexpr std::uint8_t WriteFault = 10;
constexpr std::uint8_t ReadFault = 11;
constexpr std::uint8_t GeneralFailure = 12;

// True when the armed fault takes this step; errno then holds the fault's error.
bool Faulted(FileStepKind kind) {
  if (const int injected = FileStep(kind); injected != 0) {
    errno = injected;
    return true;
  }
  return false;
}

// Linux says "no such file" for a missing folder on the way too; DOS told the two apart.
bool MissingFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return false;
  struct stat status;
  return ::stat(path.substr(0, slash).c_str(), &status) != 0;
}

}  // namespace

int Open(const std::string& path, int flags, mode_t permissions) {
  if ((flags & O_ACCMODE) != O_RDONLY && Faulted(FileStepKind::Open)) return -1;
  int descriptor;
  do {
    descriptor = ::open(path.c_str(), flags | O_CLOEXEC, permissions);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

ssize_t ReadAt(int descriptor, void* bytes, std::size_t count, std::int64_t offset) {
  ssize_t got;
  do {
    got = ::pread(descriptor, bytes, count, offset);
  } while (got < 0 && errno == EINTR);
  return got;
}

ssize_t WriteAt(int descriptor, const void* bytes, std::size_t count, std::int64_t offset) {
  if (Faulted(FileStepKind::Write)) return -1;
  ssize_t put;
  do {
    put = ::pwrite(descriptor, bytes, count, offset);
  } while (put < 0 && errno == EINTR);
  return put;
}

int Sync(int descriptor) {
  if (Faulted(FileStepKind::Sync)) return -1;
  if (::fsync(descriptor) != 0 && errno != EINVAL) return -1;
  return 0;
}

int Truncate(int descriptor, std::int64_t length) {
  if (Faulted(FileStepKind::Truncate)) return -1;
  int result;
  do {
    result = ::ftruncate(descriptor, static_cast<off_t>(length));
  } while (result != 0 && errno == EINTR);
  return result;
}

int CloseDescriptor(int descriptor, bool written) {
  if (written && Faulted(FileStepKind::Close)) {
    // The descriptor is given back all the same: only the outcome is the fault's.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return -1;
  }
  // Linux frees the descriptor even when close is interrupted: it is never closed twice.
  if (::close(descriptor) != 0 && errno != EINTR) return -1;
  return 0;
}

int Rename(const std::string& from, const std::string& to) {
  if (Faulted(FileStepKind::Rename)) return -1;
  return ::rename(from.c_str(), to.c_str());
}

int Unlink(const std::string& path) {
  if (Faulted(FileStepKind::Remove)) return -1;
  return ::unlink(path.c_str());
}

int SyncDirectory() {
  if (Faulted(FileStepKind::SyncDirectory)) return -1;
  int directory;
  do {
    directory = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (directory < 0 && errno == EINTR);
  if (directory < 0) return -1;
  const bool synced = ::fsync(directory) == 0 || errno == EINVAL || errno == EROFS;
  const int error = errno;
  ::close(directory);
  errno = error;
  return synced ? 0 : -1;
}

// A failure DOS would have sent through INT 24h is recorded first; the handler answers "ignore",
// so the call then fails with the number DOS gave the program for it: a write that was ignored
// came back short (101), a read short (100), anything else was refused (5).
int DosErrorOf(int systemError, Step step, const std::string& path) {
  if (systemError == EROFS) {
    RaiseCriticalError({false, 2, WriteProtected});
  } else if (systemError == EIO) {
    const std::uint8_t code = step == Step::Write  ? WriteFault
                              : step == Step::Read ? ReadFault
                                                   : GeneralFailure;
    RaiseCriticalError({false, 2, code});
  }
  switch (systemError) {
    case ENOENT:
      return MissingFolder(path) ? DosError::PathNotFound : DosError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return DosError::PathNotFound;
    case EMFILE:
    case ENFILE:
      return DosError::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DosError::DiskWriteFailed;
    default:
      break;
  }
  if (step == Step::Write) return DosError::DiskWriteFailed;
  if (step == Step::Read) return DosError::ReadPastEnd;
  return DosError::AccessDenied;
}

std::string Reason(int dosError, int systemError) {
  if (systemError == ELOOP) return "a symbolic link, which the program does not follow";
  if (systemError == ENODEV) return "not a regular file";
  if (systemError != 0) return std::strerror(systemError);
  switch (dosError) {
    case DosError::ReadPastEnd:
      return "read past the end of the file";
    case DosError::DiskWriteFailed:
      return "disk write failed";
    case DosError::FileNotOpen:
      return "file not open";
    case DosError::AccessDenied:
      return "access denied";
    default:
      return "DOS error " + std::to_string(dosError);
  }
}

// No write permission for anyone: it refuses writing even to root, as it refused everyone on
// the PC.
bool ReadOnlyAttribute(mode_t mode) { return (mode & 0222) == 0; }

bool OutsideCurrentDirectory(const std::string& name) {
  return name.find('/') != std::string::npos;
}

// A folder in the name, a link, a directory or a device is refused before anything is opened
// (a FIFO would block the open): the program's files are regular files of the current
// directory. A name that does not exist yet passes unless it must exist.
Refusal Inspect(const std::string& path, bool mustExist) {
  // Departure: DOS took a path with folders in it; the program only ever names its own files
  // in the current directory, and a name that leads elsewhere is not one of them.
  if (OutsideCurrentDirectory(path)) return {DosError::PathNotFound, ENOENT};
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0) {
    const int error = errno;
    if (error == ENOENT && !mustExist) return {};
    return {DosErrorOf(error, Step::Open, path), error};
  }
  // Departure: DOS had no links; one here could lead a write out of the current directory, so
  // it is refused as access denied, naming the link.
  if (S_ISLNK(status.st_mode)) return {DosError::AccessDenied, ELOOP};
  if (S_ISDIR(status.st_mode)) return {DosError::AccessDenied, EISDIR};
  if (!S_ISREG(status.st_mode)) return {DosError::AccessDenied, ENODEV};
  if (ReadOnlyAttribute(status.st_mode)) return {DosError::AccessDenied, EACCES};
  return {};
}

}  // namespace tabian::file_calls
