// A whole file replaced through a synced temporary and one rename.
#include "platform/file_replacement.h"

#include "platform/critical_error.h"
#include "platform/file_calls.h"
#include "platform/folder_lock.h"
#include "platform/program_end.h"

namespace tabian {

using file_calls::HostError;
using file_calls::Opening;
using file_calls::Refusal;
using file_calls::Step;
namespace Words = file_calls::Words;

namespace {
constexpr const char* TemporarySuffix = ".new";
}  // namespace

FileReplacement::FileReplacement(const std::string& name, int recordSize,
                                 std::string temporaryName)
    : name_(name), recordSize_(recordSize), temporaryName_(std::move(temporaryName)) {}

FileReplacement::~FileReplacement() { Abandon(); }

int FileReplacement::Fail(const HostError& error, IoMode mode) {
  const int dosError = file_calls::Report(error);
  Abandon();
  if (mode == IoMode::Stopping) throw RunTimeError(dosError, name_, file_calls::Reason(error));
  return dosError;
}

void FileReplacement::Abandon() {
  if (handle_ != host::NoHandle) file_calls::CloseHandle(handle_);
  handle_ = host::NoHandle;
  pending_.clear();
  if (!temporary_.empty()) file_calls::Remove(temporary_);
  temporary_.clear();
  prepared_ = false;
}

int FileReplacement::Begin(IoMode mode) {
  Abandon();
  renamed_ = false;
  if (const int injected = TakeInjectedWriteFault(); injected != 0)
    return Fail(host::ErrorOfCode(injected, Step::Open), mode);
  target_ = ResolveFileName(name_);
  if (const HostError refused = file_calls::Inspect(target_, false); refused.Failed())
    return Fail(refused, mode);
  const host::FileStatus old = host::Look(target_);
  const bool replacing = old.kind != host::Kind::Missing && old.kind != host::Kind::Unknown;

  std::string temporary;
  host::Handle handle = host::NoHandle;
  if (temporaryName_.empty()) {
    // Hidden, and under a name of its own, so two processes that replace the same file at once
    // (which only the folder's lock prevents) never write into or remove each other's.
    const std::string prefix = "." + target_ + ".";
    if (FolderLockedByThisCopy()) {
      // No other copy works here: what is left is a power cut's, and goes (a link among them
      // is removed, never followed).
      for (const std::string& left : file_calls::NamesLike(prefix, TemporarySuffix))
        file_calls::Remove(left);
    }
    if (const HostError error = file_calls::CreateUnique(prefix, TemporarySuffix, handle, temporary);
        error.Failed()) {
      return Fail(error, mode);
    }
  } else {
    // A named temporary (the removal's TEMP.NME and TEMP.DTA) is only used under the folder's
    // lock: what stands under the name is a power cut's, or anything else under the name, a
    // link included (removing a link never touches what it points to).
    temporary = ResolveFileName(temporaryName_);
    if (const host::Kind left = host::Look(temporary).kind;
        left != host::Kind::Missing && left != host::Kind::Unknown) {
      if (left == host::Kind::Directory)
        return Fail(Refusal(DosError::AccessDenied, Words::Directory), mode);
      if (const HostError error = file_calls::Remove(temporary); error.Failed())
        return Fail(error, mode);
    }
    // The temporary is a new file of this directory, never a link's target.
    if (const HostError error = file_calls::Open(temporary, Opening::CreateNew, handle);
        error.Failed()) {
      return Fail(error, mode);
    }
  }
  handle_ = handle;
  temporary_ = temporary;
  size_ = 0;
  // The file keeps the permissions it had; a new one gets the usual ones.
  if (replacing) host::SetPermissions(handle_, old.permissions);
  return DosError::None;
}

int FileReplacement::Write(const void* record, IoMode mode) {
  return WriteBytes(record, recordSize_, mode);
}

int FileReplacement::WriteBytes(const void* bytes, std::int64_t count, IoMode mode) {
  if (handle_ == host::NoHandle) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (const int injected = TakeInjectedWriteFault(); injected != 0)
    return Fail(host::ErrorOfCode(injected, Step::Write), mode);
  const auto* data = static_cast<const std::uint8_t*>(bytes);
  pending_.insert(pending_.end(), data, data + count);
  constexpr std::size_t BlockBytes = 64 * 1024;
  if (pending_.size() >= BlockBytes) return WritePending(mode);
  return DosError::None;
}

int FileReplacement::WritePending(IoMode mode) {
  std::size_t done = 0;
  while (done < pending_.size()) {
    std::size_t put = 0;
    if (const HostError error = file_calls::WriteAt(handle_, pending_.data() + done,
                                                    pending_.size() - done,
                                                    size_ + static_cast<std::int64_t>(done), put);
        error.Failed()) {
      return Fail(error, mode);
    }
    if (put == 0) return Fail(Refusal(DosError::DiskWriteFailed, Words::NoSpace), mode);
    done += put;
  }
  size_ += static_cast<std::int64_t>(done);
  pending_.clear();
  return DosError::None;
}

int FileReplacement::Prepare(IoMode mode) {
  if (handle_ == host::NoHandle) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (const int error = WritePending(mode); error != DosError::None) return error;
  if (const HostError error = file_calls::Sync(handle_); error.Failed()) return Fail(error, mode);
  const HostError closed = file_calls::CloseHandle(handle_);
  handle_ = host::NoHandle;
  if (closed.Failed()) return Fail(closed, mode);
  prepared_ = true;
  return DosError::None;
}

int FileReplacement::Commit(IoMode mode) {
  if (!prepared_) {
    if (const int error = Prepare(mode); error != DosError::None) return error;
  }
  if (temporary_.empty()) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (const int injected = TakeInjectedWriteFault(); injected != 0)
    return Fail(host::ErrorOfCode(injected, Step::Other), mode);
  if (const HostError error = file_calls::Rename(temporary_, target_); error.Failed())
    return Fail(error, mode);
  temporary_.clear();
  prepared_ = false;
  renamed_ = true;
  if (const HostError error = file_calls::SyncDirectory(); error.Failed()) return Fail(error, mode);
  return DosError::None;
}

int ReplaceFile(const std::string& name, const void* bytes, std::int64_t count, IoMode mode) {
  FileReplacement replacement(name, 1);
  if (const int error = replacement.Begin(mode); error != DosError::None) return error;
  if (count > 0) {
    if (const int error = replacement.WriteBytes(bytes, count, mode); error != DosError::None)
      return error;
  }
  return replacement.Commit(mode);
}

}  // namespace tabian
