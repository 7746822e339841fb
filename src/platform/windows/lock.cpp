// The folder lock's Windows calls: LockFileEx on the whole lock file, which Windows drops when the
// handle closes or the process ends, however it ends; SMB shares carry it to the server.
#include "platform/host/lock.h"

#include <windows.h>

#include "platform/windows/wide.h"

namespace tabian::host {

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Native(Handle handle) { return reinterpret_cast<HANDLE>(handle); }

bool Unwritable(DWORD code) {
  return code == ERROR_ACCESS_DENIED || code == ERROR_WRITE_PROTECT || code == ERROR_NOT_READY;
}

bool SameFile(HANDLE a, HANDLE b) {
  BY_HANDLE_FILE_INFORMATION first;
  BY_HANDLE_FILE_INFORMATION second;
  if (!::GetFileInformationByHandle(a, &first) || !::GetFileInformationByHandle(b, &second))
    return false;
  return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

}  // namespace

LockOpening OpenLockFile(const std::string& name, LockFile& file, std::string& reason) {
  file = LockFile{};
  const std::wstring path = WidePath(name);
  HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  const bool writable = handle != INVALID_HANDLE_VALUE;
  // A folder under the name cannot be opened as a file at all, and is refused as POSIX refuses it
  // rather than taken for a folder the program may not write (which would go on without a lock).
  if (!writable && ::GetLastError() == ERROR_ACCESS_DENIED) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      reason = "not a regular file";
      return LockOpening::Failed;
    }
    ::SetLastError(ERROR_ACCESS_DENIED);
  }
  if (!writable && Unwritable(::GetLastError())) {
    handle = ::CreateFileW(path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD code = ::GetLastError();
      if (code == ERROR_FILE_NOT_FOUND || Unwritable(code)) return LockOpening::Unwritable;
    }
  }
  if (handle == INVALID_HANDLE_VALUE) {
    reason = SystemWords(::GetLastError());
    return LockOpening::Failed;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &information) ||
      (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    reason = (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? "a symbolic link"
                                                                                : "not a regular file";
    ::CloseHandle(handle);
    return LockOpening::Failed;
  }
  file.handle = reinterpret_cast<Handle>(handle);
  file.writable = writable;
  return LockOpening::Opened;
}

Locking TryLock(const LockFile& file, bool exclusive, std::string& reason) {
  const HANDLE handle = Native(file.handle);
  // Windows does not convert a lock: the one this handle holds, if any, is given up first.
  OVERLAPPED whole{};
  ::UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole);
  OVERLAPPED place{};
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  if (::LockFileEx(handle, flags, 0, MAXDWORD, MAXDWORD, &place)) return Locking::Taken;
  const DWORD code = ::GetLastError();
  if (code == ERROR_LOCK_VIOLATION || code == ERROR_SHARING_VIOLATION || code == ERROR_IO_PENDING)
    return Locking::Busy;
  reason = SystemWords(code);
  if (code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION) return Locking::Unsupported;
  return Locking::Failed;
}

bool StillNamed(const LockFile& file, const std::string& name) {
  const HANDLE named = ::CreateFileW(WidePath(name).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (named == INVALID_HANDLE_VALUE) return false;
  const bool same = SameFile(Native(file.handle), named);
  ::CloseHandle(named);
  return same;
}

void CloseLockFile(LockFile& file) {
  if (file.Open()) ::CloseHandle(Native(file.handle));
  file = LockFile{};
}

}  // namespace tabian::host
