// The DOS numbers and critical-error codes for Windows' own error codes.
#include "platform/windows/errors.h"

#include <windows.h>

#include "platform/windows/wide.h"

namespace tabian::host {

namespace {

using namespace DosError;

// "no such file" for a missing folder on the way too; DOS told the two apart.
bool MissingFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  // A bare name, an empty path or a name right under a leading slash has no folder part to look
  // up, so it counts as a missing file.
  if (slash == std::string::npos || slash == 0) return false;
  return ::GetFileAttributesW(WidePath(path.substr(0, slash)).c_str()) == INVALID_FILE_ATTRIBUTES;
}

}  // namespace

// Cases that return have a DOS number of their own; those that break, and codes not listed, take
// the number of the failed step at the end. The system's wording is kept in every case.
HostError ErrorOfSystem(unsigned long code, Step step, const std::string& path) {
  HostError error;
  error.reason = SystemWords(code);
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
      // The lookup makes a Win32 call that can replace the thread's last error; code was passed by
      // value and stays as it was.
      error.dosError = MissingFolder(path) ? PathNotFound : FileNotFound;
      return error;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
      error.dosError = PathNotFound;
      return error;
    case ERROR_TOO_MANY_OPEN_FILES:
      error.dosError = TooManyOpenFiles;
      return error;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      error.dosError = AccessDenied;
      return error;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      error.dosError = DiskWriteFailed;
      return error;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      // The DOS number is the same as for a refused access, so this flag is what tells a taken
      // name apart.
      error.nameTaken = true;
      error.dosError = AccessDenied;
      return error;
    case ERROR_HANDLE_EOF:
      error.dosError = ReadPastEnd;
      return error;
    case ERROR_WRITE_PROTECT:
      error.criticalCode = CriticalCode::WriteProtected;
      break;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
      // For these drive and network faults the critical code depends on the step, not on which
      // error came.
      error.criticalCode = DriveFaultCode(step);
      break;
    default:
      break;
  }
  error.dosError = DosErrorOfStep(step);
  return error;
}

// Call it straight after the failing call, before another Win32 call can replace the last error.
HostError LastError(Step step, const std::string& path) {
  return ErrorOfSystem(::GetLastError(), step, path);
}

}  // namespace tabian::host
