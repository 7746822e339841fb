// What a failing system call means in the PC's terms: the DOS number, the critical error DOS
// raised first, and the system's words.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/host/dos_error.h"
#include "platform/host/files.h"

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
// so the call then failed with the number DOS gave the program for it: a write that was ignored
// came back short (101), a read short (100), anything else was refused (5).
HostError ErrorOfCode(int code, Step step, const std::string& path) {
  HostError error;
  error.reason = Words(code);
  if (code == EROFS) {
    error.criticalCode = CriticalCode::WriteProtected;
  } else if (code == EIO) {
    error.criticalCode = step == Step::Write  ? CriticalCode::WriteFault
                         : step == Step::Read ? CriticalCode::ReadFault
                                              : CriticalCode::GeneralFailure;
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
  error.dosError = step == Step::Write  ? DiskWriteFailed
                   : step == Step::Read ? ReadPastEnd
                                        : AccessDenied;
  return error;
}

}  // namespace tabian::host
