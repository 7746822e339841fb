// Files through the Win32 wide-character calls, answering in the program's own terms. A Handle is
// the file's HANDLE; INVALID_HANDLE_VALUE is NoHandle.
#include "platform/host/files.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <random>

#include "platform/windows/errors.h"
#include "platform/windows/wide.h"

namespace tabian::host {

namespace {

HANDLE Native(Handle handle) { return reinterpret_cast<HANDLE>(handle); }
Handle Own(HANDLE handle) { return reinterpret_cast<Handle>(handle); }

// Every file is opened so that others may read, write, rename and remove it while it is open, as
// on the PC and under POSIX: the record files are renamed over while a year is open elsewhere.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 are devices in every folder and with any extension.
bool IsDeviceName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\:");
  std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
  base = base.substr(0, base.find('.'));
  while (!base.empty() && (base.back() == ' ')) base.pop_back();
  std::transform(base.begin(), base.end(), base.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.rfind("COM", 0) == 0 || base.rfind("LPT", 0) == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

bool IsLinkAttribute(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

FileStatus StatusOfAttributes(DWORD attributes, std::int64_t size) {
  FileStatus file;
  file.kind = IsLinkAttribute(attributes)                  ? Kind::Link
              : (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Kind::Directory
                                                             : Kind::Regular;
  file.size = size;
  file.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  file.permissions = attributes & FILE_ATTRIBUTE_READONLY;
  return file;
}

FileStatus Unlookable(DWORD code, const std::string& path) {
  FileStatus file;
  file.kind = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? Kind::Missing
                                                                          : Kind::Unknown;
  file.error = ErrorOfSystem(code, Step::Other, path);
  return file;
}

std::string Joined(std::string folder, const std::string& name) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder + "\\" + name;
}

bool ExecutableName(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension = path.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return extension == ".EXE" || extension == ".COM" || extension == ".BAT" || extension == ".CMD";
}

// A handle opened with FILE_FLAG_OPEN_REPARSE_POINT that is a link, a folder or a device, where
// the program asked for one of its own files.
HostError NotAnOwnFile(HANDLE file, const std::string& path) {
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    HostError error = ErrorOfSystem(ERROR_ACCESS_DENIED, Step::Open, path);
    error.reason = "not a regular file";
    return error;
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (::GetFileInformationByHandle(file, &information) && IsLinkAttribute(information.dwFileAttributes)) {
    HostError error = ErrorOfSystem(ERROR_ACCESS_DENIED, Step::Open, path);
    error.reason = "a symbolic link, which the program does not follow";
    return error;
  }
  return {};
}

}  // namespace

HostError Open(const std::string& path, Opening opening, Handle& handle) {
  handle = NoHandle;
  DWORD access = GENERIC_READ;
  DWORD disposition = OPEN_EXISTING;
  DWORD flags = FILE_ATTRIBUTE_NORMAL;
  bool own = true;
  switch (opening) {
    case Opening::ReadWrite:
      access = GENERIC_READ | GENERIC_WRITE;
      break;
    case Opening::ReadOnly:
      break;
    case Opening::CreateOrTruncate:
      access = GENERIC_READ | GENERIC_WRITE;
      disposition = CREATE_ALWAYS;
      break;
    case Opening::CreateNew:
      access = GENERIC_WRITE;
      disposition = CREATE_NEW;
      break;
    case Opening::ReadOutside:
      own = false;
      break;
    case Opening::AppendOutside:
      access = FILE_APPEND_DATA | SYNCHRONIZE;
      disposition = OPEN_ALWAYS;
      own = false;
      break;
    case Opening::WriteDevice:
      access = GENERIC_WRITE;
      own = false;
      break;
  }
  // The program's own files are never a device, whatever their name says, nor a link followed.
  if (own && IsDeviceName(path)) {
    HostError error = ErrorOfSystem(ERROR_ACCESS_DENIED, Step::Open, path);
    error.reason = "a device name on Windows";
    return error;
  }
  if (own) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
  const HANDLE file =
      ::CreateFileW(WidePath(path).c_str(), access, ShareAll, nullptr, disposition, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = ::GetLastError();
    HostError error = ErrorOfSystem(code, Step::Open, path);
    // A folder cannot be opened as a file at all; POSIX opens it and the look after says why.
    if (code == ERROR_ACCESS_DENIED) {
      const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        error.reason = "not a regular file";
    }
    return error;
  }
  if (own) {
    if (HostError refused = NotAnOwnFile(file, path); refused.Failed()) {
      ::CloseHandle(file);
      return refused;
    }
  }
  handle = Own(file);
  return {};
}

HostError ReadAt(Handle handle, void* bytes, std::size_t count, std::int64_t offset,
                 std::size_t& got) {
  got = 0;
  auto* at = static_cast<std::uint8_t*>(bytes);
  while (count > 0) {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    if (!::ReadFile(Native(handle), at, asked, &read, &place)) {
      const DWORD code = ::GetLastError();
      if (code == ERROR_HANDLE_EOF) return {};
      return ErrorOfSystem(code, Step::Read);
    }
    if (read == 0) return {};
    got += read;
    at += read;
    offset += read;
    count -= read;
  }
  return {};
}

HostError WriteAt(Handle handle, const void* bytes, std::size_t count, std::int64_t offset,
                  std::size_t& put) {
  put = 0;
  const auto* at = static_cast<const std::uint8_t*>(bytes);
  while (count > 0) {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD written = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    if (!::WriteFile(Native(handle), at, asked, &written, &place)) {
      // Part of it on the disk, then full: the write came back short.
      if (put > 0) return {};
      return LastError(Step::Write);
    }
    if (written == 0) return {};
    put += written;
    at += written;
    offset += written;
    count -= written;
  }
  return {};
}

HostError WriteAll(Handle handle, const void* bytes, std::size_t count) {
  const auto* at = static_cast<const std::uint8_t*>(bytes);
  while (count > 0) {
    DWORD written = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    if (!::WriteFile(Native(handle), at, asked, &written, nullptr)) return LastError(Step::Write);
    if (written == 0) return ErrorOfSystem(ERROR_WRITE_FAULT, Step::Write);
    at += written;
    count -= written;
  }
  return {};
}

HostError Sync(Handle handle) {
  if (::FlushFileBuffers(Native(handle))) return {};
  DWORD code = ::GetLastError();
  if (code == ERROR_ACCESS_DENIED) {
    // Windows flushes only through a handle that may write; the file's cached data is the same
    // whichever handle wrote it.
    const HANDLE writable = ::ReOpenFile(Native(handle), GENERIC_WRITE, ShareAll, 0);
    if (writable != INVALID_HANDLE_VALUE) {
      const bool flushed = ::FlushFileBuffers(writable);
      code = ::GetLastError();
      ::CloseHandle(writable);
      if (flushed) return {};
    }
  }
  // A console, a pipe or a device without buffers of its own has nothing to put on a disk.
  if (code == ERROR_INVALID_HANDLE || code == ERROR_INVALID_FUNCTION ||
      ::GetFileType(Native(handle)) != FILE_TYPE_DISK)
    return {};
  return ErrorOfSystem(code, Step::Write);
}

HostError Close(Handle handle) {
  if (!::CloseHandle(Native(handle))) return LastError(Step::Write);
  return {};
}

HostError Truncate(Handle handle, std::int64_t length) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = length;
  if (!::SetFileInformationByHandle(Native(handle), FileEndOfFileInfo, &end, sizeof end))
    return LastError(Step::Write);
  return {};
}

HostError CreateTemporary(const std::string& folder, const std::string& prefix,
                          const std::string& suffix, Handle& handle, std::string& path) {
  handle = NoHandle;
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device seed;
  std::mt19937 draw(seed() ^ ::GetCurrentProcessId());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string unique;
    for (int i = 0; i < 6; ++i) unique += letters[draw() % (sizeof letters - 1)];
    path = Joined(folder, prefix + unique + suffix);
    const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      handle = Own(file);
      return {};
    }
    const DWORD code = ::GetLastError();
    if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
      return ErrorOfSystem(code, Step::Open, path);
  }
  return ErrorOfSystem(ERROR_FILE_EXISTS, Step::Open, path);
}

HostError Rename(const std::string& from, const std::string& to) {
  // Another program (an indexer, an antivirus scanner, a backup) may hold the old file open for a
  // moment: the replacement is tried again for about two seconds, then reported. MoveFileEx
  // replaces in one step or not at all, so the old file is never half replaced.
  const std::wstring source = WidePath(from);
  const std::wstring target = WidePath(to);
  DWORD code = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (::MoveFileExW(source.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return {};
    code = ::GetLastError();
    if (code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED &&
        code != ERROR_LOCK_VIOLATION)
      break;
    // A folder, or a read-only file, refuses at once and for good.
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
      break;
    ::Sleep(50);
  }
  return ErrorOfSystem(code, Step::Other, to);
}

HostError RenameNoReplace(const std::string& from, const std::string& to) {
  if (!::MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_WRITE_THROUGH))
    return LastError(Step::Other, to);
  return {};
}

HostError Remove(const std::string& path) {
  if (!::DeleteFileW(WidePath(path).c_str())) return LastError(Step::Other, path);
  return {};
}

char PathSeparator() { return '\\'; }

HostError SyncFolder(const std::string&) {
  // NTFS keeps a rename in its journal: there is no folder to sync. The renames themselves are
  // written through (MOVEFILE_WRITE_THROUGH).
  return {};
}

HostError MakeFolder(const std::string& path) {
  if (!::CreateDirectoryW(WidePath(path).c_str(), nullptr) &&
      ::GetLastError() != ERROR_ALREADY_EXISTS)
    return LastError(Step::Other, path);
  return {};
}

FileStatus Look(const std::string& path) {
  if (IsDeviceName(path)) {
    FileStatus device;
    device.kind = Kind::Device;
    return device;
  }
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data))
    return Unlookable(::GetLastError(), path);
  FileStatus file = StatusOfAttributes(
      data.dwFileAttributes,
      (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
  file.executable = file.kind == Kind::Regular && ExecutableName(path);
  return file;
}

FileStatus LookThrough(const std::string& path) {
  if (IsDeviceName(path)) return Look(path);
  // Opened without asking for its contents (folders need the backup flag), links followed.
  const HANDLE file = ::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Unlookable(::GetLastError(), path);
  FileStatus status = LookAt(Own(file));
  ::CloseHandle(file);
  status.executable = status.kind == Kind::Regular && ExecutableName(path);
  return status;
}

FileStatus LookAt(Handle handle) {
  const DWORD type = ::GetFileType(Native(handle));
  if (type == FILE_TYPE_CHAR) {
    FileStatus device;
    device.kind = Kind::Device;
    return device;
  }
  if (type == FILE_TYPE_PIPE) {
    FileStatus other;
    other.kind = Kind::Other;
    return other;
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (!::GetFileInformationByHandle(Native(handle), &information))
    return Unlookable(::GetLastError(), std::string());
  return StatusOfAttributes(information.dwFileAttributes,
                            (static_cast<std::int64_t>(information.nFileSizeHigh) << 32) |
                                information.nFileSizeLow);
}

namespace {

// The file a name leads to, links followed, opened only to be looked at; folders too.
HANDLE OpenToLook(const std::string& path) {
  return ::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second) {
  const HANDLE one = OpenToLook(first);
  if (one == INVALID_HANDLE_VALUE) return false;
  const HANDLE other = OpenToLook(second);
  bool same = false;
  if (other != INVALID_HANDLE_VALUE) {
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    same = ::GetFileInformationByHandle(one, &a) && ::GetFileInformationByHandle(other, &b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    ::CloseHandle(other);
  }
  ::CloseHandle(one);
  return same;
}

bool SameFileAt(Handle handle, const std::string& path) {
  const HANDLE named = OpenToLook(path);
  if (named == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION a;
  BY_HANDLE_FILE_INFORMATION b;
  const bool same = ::GetFileInformationByHandle(Native(handle), &a) &&
                    ::GetFileInformationByHandle(named, &b) &&
                    a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                    a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
  ::CloseHandle(named);
  return same;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool FileWritable(const std::string& path) {
  // The read-only attribute, then the access rights: a file opened to write and closed at once.
  const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) != 0)
    return false;
  const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, ShareAll, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

std::string ResolvedPath(const std::string& path) {
  const HANDLE file = OpenToLook(path);
  if (file == INVALID_HANDLE_VALUE) return std::string();
  std::wstring resolved(MAX_PATH, L'\0');
  DWORD length = ::GetFinalPathNameByHandleW(file, resolved.data(), static_cast<DWORD>(resolved.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length >= resolved.size()) {
    resolved.resize(length + 1);
    length = ::GetFinalPathNameByHandleW(file, resolved.data(), static_cast<DWORD>(resolved.size()),
                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  ::CloseHandle(file);
  if (length == 0 || length >= resolved.size()) return std::string();
  resolved.resize(length);
  // The long-path prefix the call gives (\\?\C:\..., \\?\UNC\server\...) is not part of the name.
  if (resolved.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    resolved = L"\\\\" + resolved.substr(8);
  } else if (resolved.rfind(L"\\\\?\\", 0) == 0) {
    resolved = resolved.substr(4);
  }
  return Narrow(resolved);
}

HostError SetPermissions(Handle, std::uint32_t) {
  // A new file takes the folder's access rights, as the one it replaces had them; a read-only
  // file is never replaced (the rename refuses it), so there is nothing to carry over.
  return {};
}

HostError ListFolder(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileExW(WidePath(Joined(folder, "*")).c_str(), FindExInfoBasic,
                                           &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD code = ::GetLastError();
    if (code == ERROR_FILE_NOT_FOUND) return {};
    return ErrorOfSystem(code, Step::Other, folder);
  }
  do {
    const std::string name = Narrow(found.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return {};
}

std::int64_t FreeSpace(const std::string& folder) {
  ULARGE_INTEGER available;
  if (!::GetDiskFreeSpaceExW(WidePath(folder).c_str(), &available, nullptr, nullptr)) return -1;
  return static_cast<std::int64_t>(std::min<unsigned long long>(available.QuadPart, INT64_MAX));
}

bool FolderWritable(const std::string& folder) {
  // A folder's read-only attribute means nothing on Windows; its access rights do. A file made
  // and removed at once asks them.
  Handle probe = NoHandle;
  std::string path;
  if (CreateTemporary(folder, "~tabian-", ".tmp", probe, path).Failed()) return false;
  ::CloseHandle(Native(probe));
  ::DeleteFileW(WidePath(path).c_str());
  return true;
}

}  // namespace tabian::host
