// What a failing system call means in the PC's terms: the DOS number, the critical error DOS
// raised first, and the system's words.
#include "platform/posix/errors.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tabian::host {

namespace {

using namespace DosError;

// Linux says "no such file" for a missing folder on the way too; DOS told the two apart.
bool MissingFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return false;
  struct stat status;
  return ::stat(path.substr(0, slash).c_str(), &status) != 0;
}

std::string Words(int code) {
  if (code == ELOOP) return "a symbolic link, which the program does not follow";
  if (code == ENODEV) return "not a regular file";
  return std::strerror(code);
}

}  // namespace

// A failure DOS would have sent through INT 24h carries its code; the handler answered "ignore",
// so the call then failed with the number of its step (DosErrorOfStep).
HostError ErrorOfCode(int code, Step step, const std::string& path) {
  HostError error;
  error.reason = Words(code);
  if (code == EROFS) {
    error.criticalCode = CriticalCode::WriteProtected;
  } else if (code == EIO) {
    error.criticalCode = DriveFaultCode(step);
  }
  error.nameTaken = code == EEXIST;
  switch (code) {
    case ENOENT:
      error.dosError = MissingFolder(path) ? PathNotFound : FileNotFound;
      return error;
    case ENOTDIR:
    case ENAMETOOLONG:
      error.dosError = PathNotFound;
      return error;
    case EMFILE:
    case ENFILE:
      error.dosError = TooManyOpenFiles;
      return error;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      error.dosError = DiskWriteFailed;
      return error;
    default:
      break;
  }
  error.dosError = DosErrorOfStep(step);
  return error;
}

}  // namespace tabian::host
