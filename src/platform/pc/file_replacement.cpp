// A whole file replaced through a synced temporary and one rename.
#include "platform/pc/file_replacement.h"

#include "platform/pc/critical_error.h"
#include "platform/pc/file_calls.h"
#include "platform/pc/file_steps.h"
#include "platform/pc/folder_lock.h"
#include "platform/pc/program_end.h"

namespace tabian {

using file_calls::HostError;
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
  staged_.Abandon();
  pending_.clear();
  prepared_ = false;
}

int FileReplacement::Begin(IoMode mode) {
  Abandon();
  renamed_ = false;
  if (const DiskFailure injected = WriteOperationStep(); injected != DiskFailure::None)
    return Fail(ErrorOfFailure(injected, Step::Open), mode);
  if (const HostError lost = file_calls::FolderLockGuard(); lost.Failed()) return Fail(lost, mode);
  target_ = ResolveFileName(name_);
  if (const HostError refused = file_calls::Inspect(target_, false); refused.Failed())
    return Fail(refused, mode);
  const host::FileStatus old = host::Look(target_);
  const bool replacing = old.kind != host::Kind::Missing && old.kind != host::Kind::Unknown;

  std::string temporary;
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
    if (const HostError error = staged_.CreateUnique(".", prefix, TemporarySuffix);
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
    if (const HostError error = staged_.Create(temporary); error.Failed()) return Fail(error, mode);
  }
  // The file keeps the permissions it had; a new one gets the usual ones.
  if (replacing) staged_.SetPermissions(old.permissions);
  return DosError::None;
}

int FileReplacement::Write(const void* record, IoMode mode) {
  return WriteBytes(record, recordSize_, mode);
}

int FileReplacement::WriteBytes(const void* bytes, std::int64_t count, IoMode mode) {
  if (!staged_.IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (const DiskFailure injected = WriteOperationStep(); injected != DiskFailure::None)
    return Fail(ErrorOfFailure(injected, Step::Write), mode);
  constexpr std::size_t BlockBytes = 64 * 1024;
  // A whole file's bytes in one piece go to the temporary as they are: copied first, they would
  // be held twice.
  if (pending_.empty() && static_cast<std::size_t>(count) >= BlockBytes) {
    if (const HostError error = staged_.Write(bytes, static_cast<std::size_t>(count)); error.Failed())
      return Fail(error, mode);
    return DosError::None;
  }
  const auto* data = static_cast<const std::uint8_t*>(bytes);
  pending_.insert(pending_.end(), data, data + count);
  if (pending_.size() >= BlockBytes) return WritePending(mode);
  return DosError::None;
}

int FileReplacement::WritePending(IoMode mode) {
  if (const HostError error = staged_.Write(pending_.data(), pending_.size()); error.Failed())
    return Fail(error, mode);
  pending_.clear();
  return DosError::None;
}

int FileReplacement::Prepare(IoMode mode) {
  if (!staged_.IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (const int error = WritePending(mode); error != DosError::None) return error;
  if (const HostError error = staged_.Finish(); error.Failed()) return Fail(error, mode);
  prepared_ = true;
  return DosError::None;
}

int FileReplacement::Commit(IoMode mode) {
  if (!prepared_) {
    if (const int error = Prepare(mode); error != DosError::None) return error;
  }
  if (!staged_.Staged()) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (const DiskFailure injected = WriteOperationStep(); injected != DiskFailure::None)
    return Fail(ErrorOfFailure(injected, Step::Other), mode);
  if (const HostError lost = file_calls::FolderLockGuard(); lost.Failed()) return Fail(lost, mode);
  const HostError error = staged_.PutInPlace(target_);
  prepared_ = false;
  renamed_ = staged_.Placed();
  if (error.Failed()) return Fail(error, mode);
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
