// A whole file replaced through a synced temporary and one rename.
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/critical_error.h"
#include "platform/file_calls.h"
#include "platform/program_end.h"

namespace tabian {

using file_calls::DosErrorOf;
using file_calls::Step;

std::string TemporaryNameFor(const std::string& name) { return "." + name + ".new"; }

FileReplacement::FileReplacement(const std::string& name, int recordSize,
                                 std::string temporaryName)
    : name_(name), recordSize_(recordSize), temporaryName_(std::move(temporaryName)) {}

FileReplacement::~FileReplacement() { Abandon(); }

int FileReplacement::Fail(int dosError, int systemError, IoMode mode) {
  Abandon();
  if (mode == IoMode::Stopping)
    throw RunTimeError(dosError, name_, file_calls::Reason(dosError, systemError));
  return dosError;
}

void FileReplacement::Abandon() {
  if (descriptor_ >= 0) file_calls::CloseDescriptor(descriptor_);
  descriptor_ = -1;
  pending_.clear();
  if (!temporary_.empty()) file_calls::Unlink(temporary_);
  temporary_.clear();
  prepared_ = false;
}

int FileReplacement::Begin(IoMode mode) {
  Abandon();
  renamed_ = false;
  if (const int injected = TakeInjectedWriteFault(); injected != 0)
    return Fail(DosErrorOf(injected, Step::Open), injected, mode);
  target_ = ResolveFileName(name_);
  if (const file_calls::Refusal refused = file_calls::Inspect(target_, false);
      refused.dosError != 0) {
    return Fail(refused.dosError, refused.systemError, mode);
  }
  struct stat old;
  const bool replacing = ::lstat(target_.c_str(), &old) == 0;

  const std::string temporary =
      temporaryName_.empty() ? TemporaryNameFor(target_) : ResolveFileName(temporaryName_);
  struct stat left;
  // What a power cut left of an earlier replacement (or anything else under the name, a link
  // included: removing a link never touches what it points to).
  if (::lstat(temporary.c_str(), &left) == 0) {
    if (S_ISDIR(left.st_mode)) return Fail(DosError::AccessDenied, EISDIR, mode);
    if (file_calls::Unlink(temporary) != 0) {
      const int error = errno;
      return Fail(DosErrorOf(error, Step::Other, temporary), error, mode);
    }
  }
  // O_EXCL with O_NOFOLLOW: the temporary is a new file of this directory, never a link's target.
  const int descriptor =
      file_calls::Open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (descriptor < 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Open, temporary), error, mode);
  }
  descriptor_ = descriptor;
  temporary_ = temporary;
  size_ = 0;
  // The file keeps the permissions it had; a new one gets the usual ones.
  if (replacing) ::fchmod(descriptor_, old.st_mode & 07777);
  return DosError::None;
}

int FileReplacement::Write(const void* record, IoMode mode) {
  return WriteBytes(record, recordSize_, mode);
}

int FileReplacement::WriteBytes(const void* bytes, std::int64_t count, IoMode mode) {
  if (descriptor_ < 0) return Fail(DosError::FileNotOpen, 0, mode);
  if (const int injected = TakeInjectedWriteFault(); injected != 0)
    return Fail(DosErrorOf(injected, Step::Write), injected, mode);
  const auto* data = static_cast<const std::uint8_t*>(bytes);
  pending_.insert(pending_.end(), data, data + count);
  constexpr std::size_t BlockBytes = 64 * 1024;
  if (pending_.size() >= BlockBytes) return WritePending(mode);
  return DosError::None;
}

int FileReplacement::WritePending(IoMode mode) {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t put = file_calls::WriteAt(descriptor_, pending_.data() + done,
                                            pending_.size() - done, size_ + done);
    if (put < 0) {
      const int error = errno;
      return Fail(DosErrorOf(error, Step::Write), error, mode);
    }
    if (put == 0) return Fail(DosError::DiskWriteFailed, ENOSPC, mode);
    done += static_cast<std::size_t>(put);
  }
  size_ += static_cast<std::int64_t>(done);
  pending_.clear();
  return DosError::None;
}

int FileReplacement::Prepare(IoMode mode) {
  if (descriptor_ < 0) return Fail(DosError::FileNotOpen, 0, mode);
  if (const int error = WritePending(mode); error != DosError::None) return error;
  if (file_calls::Sync(descriptor_) != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Write), error, mode);
  }
  const int closed = file_calls::CloseDescriptor(descriptor_);
  descriptor_ = -1;
  if (closed != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Write), error, mode);
  }
  prepared_ = true;
  return DosError::None;
}

int FileReplacement::Commit(IoMode mode) {
  if (!prepared_) {
    if (const int error = Prepare(mode); error != DosError::None) return error;
  }
  if (temporary_.empty()) return Fail(DosError::FileNotOpen, 0, mode);
  if (const int injected = TakeInjectedWriteFault(); injected != 0)
    return Fail(DosErrorOf(injected, Step::Other), injected, mode);
  if (file_calls::Rename(temporary_, target_) != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Other, target_), error, mode);
  }
  temporary_.clear();
  prepared_ = false;
  renamed_ = true;
  if (file_calls::SyncDirectory() != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Write), error, mode);
  }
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
