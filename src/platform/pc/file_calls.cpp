// The counted host calls of the file layer and the PC's error numbers for their failures.
#include "platform/pc/file_calls.h"

#include <algorithm>

#include "platform/pc/critical_error.h"
#include "platform/pc/dosfile.h"
#include "platform/pc/file_steps.h"
#include "platform/pc/folder_lock.h"

namespace tabian::file_calls {

namespace {

// True when the armed fault takes this step; error then holds the fault's failure.
bool Faulted(FileStepKind kind, Step step, HostError& error) {
  if (const DiskFailure failure = FileStep(kind); failure != DiskFailure::None) {
    error = ErrorOfFailure(failure, step);
    return true;
  }
  return false;
}

}  // namespace

HostError Open(const std::string& path, Opening opening, Handle& handle) {
  HostError error;
  const bool reading = opening == Opening::ReadOnly || opening == Opening::ReadOutside;
  if (!reading && Faulted(FileStepKind::Open, Step::Open, error)) {
    handle = host::NoHandle;
    return error;
  }
  return host::Open(path, opening, handle);
}

HostError ReadAt(Handle handle, void* bytes, std::size_t count, std::int64_t offset,
                 std::size_t& got) {
  return host::ReadAt(handle, bytes, count, offset, got);
}

HostError WriteAt(Handle handle, const void* bytes, std::size_t count, std::int64_t offset,
                  std::size_t& put) {
  put = 0;
  if (HostError error; Faulted(FileStepKind::Write, Step::Write, error)) return error;
  return host::WriteAt(handle, bytes, count, offset, put);
}

HostError Sync(Handle handle) {
  if (HostError error; Faulted(FileStepKind::Sync, Step::Write, error)) return error;
  return host::Sync(handle);
}

HostError Truncate(Handle handle, std::int64_t length) {
  if (HostError error; Faulted(FileStepKind::Truncate, Step::Write, error)) return error;
  return host::Truncate(handle, length);
}

HostError CloseHandle(Handle handle, bool written) {
  if (HostError error; written && Faulted(FileStepKind::Close, Step::Write, error)) {
    // The handle is given back all the same: only the outcome is the fault's.
    host::Close(handle);
    return error;
  }
  return host::Close(handle);
}

HostError Rename(const std::string& from, const std::string& to) {
  if (HostError error; Faulted(FileStepKind::Rename, Step::Other, error)) return error;
  return host::Rename(from, to);
}

HostError CreateUnique(const std::string& folder, const std::string& prefix,
                       const std::string& suffix, Handle& handle, std::string& path) {
  if (HostError error; Faulted(FileStepKind::Open, Step::Open, error)) return error;
  return host::CreateTemporary(folder, prefix, suffix, handle, path);
}

std::vector<std::string> NamesLike(const std::string& prefix, const std::string& suffix) {
  std::vector<std::string> names;
  std::vector<std::string> like;
  if (host::ListFolder(".", names).Failed()) return like;
  for (const std::string& name : names) {
    if (name.size() >= prefix.size() && name.size() >= suffix.size() &&
        name.compare(0, prefix.size(), prefix) == 0 &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      like.push_back(name);
  }
  return like;
}

HostError Remove(const std::string& path) {
  if (HostError error; Faulted(FileStepKind::Remove, Step::Other, error)) return error;
  return host::Remove(path);
}

HostError SyncFolder(const std::string& folder) {
  if (HostError error; Faulted(FileStepKind::SyncDirectory, Step::Write, error)) return error;
  return host::SyncFolder(folder);
}

int Report(const HostError& error) {
  if (error.criticalCode != host::CriticalCode::None) {
    RaiseCriticalError({false, DriveC, static_cast<std::uint8_t>(error.criticalCode)});
  }
  return error.dosError;
}

std::string Reason(const HostError& error) {
  if (!error.reason.empty()) return error.reason;
  switch (error.dosError) {
    case DosError::ReadPastEnd:
      return "read past the end of the file";
    case DosError::DiskWriteFailed:
      return "disk write failed";
    case DosError::FileNotOpen:
      return "file not open";
    case DosError::AccessDenied:
      return "access denied";
    default:
      return "DOS error " + std::to_string(error.dosError);
  }
}

HostError Refusal(int dosError, const char* words) {
  HostError error;
  error.dosError = dosError;
  error.reason = words;
  return error;
}

HostError FolderLockGuard() {
  if (CheckFolderLock() == FolderLockCheck::Lost) return Refusal(DosError::AccessDenied, Words::LockLost);
  return {};
}

HostError WriteProtectedWrite() {
  HostError error = Refusal(DosError::DiskWriteFailed, "Read-only file system");
  error.criticalCode = host::CriticalCode::WriteProtected;
  return error;
}

bool OutsideCurrentDirectory(const std::string& name) {
  return std::any_of(name.begin(), name.end(), host::IsSeparator);
}

HostError Inspect(const std::string& path, bool mustExist) {
  // Departure: DOS took a path with folders in it; the program only ever names its own files
  // in the current directory, and a name that leads elsewhere is not one of them.
  if (OutsideCurrentDirectory(path)) return Refusal(DosError::PathNotFound, Words::NoSuchFile);
  const host::FileStatus status = host::Look(path);
  if (status.kind == host::Kind::Missing && !mustExist) return {};
  if (status.kind == host::Kind::Missing || status.kind == host::Kind::Unknown) return status.error;
  // Departure: DOS had no links; one here could lead a write out of the current directory, so
  // it is refused as access denied, naming the link.
  if (status.kind == host::Kind::Link) return Refusal(DosError::AccessDenied, Words::Link);
  if (status.kind == host::Kind::Directory) return Refusal(DosError::AccessDenied, Words::Directory);
  if (status.kind != host::Kind::Regular) return Refusal(DosError::AccessDenied, Words::NotRegular);
  if (status.readOnly) return Refusal(DosError::AccessDenied, Words::PermissionDenied);
  return {};
}

}  // namespace tabian::file_calls
