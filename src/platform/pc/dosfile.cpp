// Record and text files on the host's files, answering with the PC's error numbers.
#include "platform/pc/dosfile.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "platform/pc/critical_error.h"
#include "platform/pc/file_calls.h"
#include "platform/pc/file_steps.h"
#include "platform/host/home_folder.h"
#include "platform/pc/program_end.h"

namespace tabian {

using file_calls::HostError;
using file_calls::Inspect;
using file_calls::Opening;
using file_calls::Refusal;
using file_calls::Step;
namespace Words = file_calls::Words;

namespace {

bool SameWithoutCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string ResolveFileName(const std::string& name) {
  if (name.empty()) return name;
  const host::Kind kind = host::Look(name).kind;
  if (kind != host::Kind::Missing && kind != host::Kind::Unknown) return name;
  if (std::any_of(name.begin(), name.end(), host::IsSeparator)) return name;
  std::vector<std::string> names;
  if (host::ListFolder(".", names).Failed()) return name;
  std::vector<std::string> matches;
  for (const std::string& entry : names) {
    if (SameWithoutCase(entry, name)) matches.push_back(entry);
  }
  if (matches.empty()) return name;
  // Two files that differ only in case cannot come from a DOS disk; take one the same way each
  // time.
  return *std::min_element(matches.begin(), matches.end());
}

std::int64_t DiskFree() { return host::FreeSpace("."); }

RecordFile::~RecordFile() {
  if (IsOpen()) CloseHandle();
}

void RecordFile::Assign(const std::string& name) { name_ = name; }

int RecordFile::Fail(const HostError& error, IoMode mode) {
  const int dosError = file_calls::Report(error);
  if (mode == IoMode::Stopping) throw RunTimeError(dosError, name_, file_calls::Reason(error));
  return dosError;
}

HostError RecordFile::CloseHandle() {
  HostError error;
  if (written_) error = file_calls::Sync(handle_);
  if (HostError closed = file_calls::CloseHandle(handle_, written_);
      closed.Failed() && !error.Failed()) {
    error = std::move(closed);
  }
  handle_ = host::NoHandle;
  written_ = false;
  protectedMedium_ = false;
  readAhead_.clear();
  return error;
}

int RecordFile::Reset(int recordSize, IoMode mode) {
  if (IsOpen()) CloseHandle();
  const std::string path = ResolveFileName(name_);
  if (const HostError refused = Inspect(path, true); refused.Failed()) return Fail(refused, mode);
  // A link put in the file's place after the look above is refused all the same.
  host::Handle handle = host::NoHandle;
  HostError error = file_calls::Open(path, Opening::ReadWrite, handle);
  bool protectedMedium = false;
  if (error.WriteProtected()) {
    // Departure: a read-only medium refuses a read-write open on Linux; a write-protected
    // diskette opened fine on the PC and only a write to it failed (with the disk-error prompt),
    // so the file is opened read-only and only writing fails.
    error = file_calls::Open(path, Opening::ReadOnly, handle);
    protectedMedium = true;
  }
  if (error.Failed()) return Fail(error, mode);
  return Adopt(handle, path, recordSize, false, protectedMedium);
}

int RecordFile::ResetShipped(int recordSize, IoMode mode) {
  if (IsOpen()) CloseHandle();
  const std::string own = ResolveFileName(name_);
  const host::Kind kind = host::Look(own).kind;
  if ((kind != host::Kind::Missing && kind != host::Kind::Unknown) ||
      file_calls::OutsideCurrentDirectory(name_))
    return Reset(recordSize, mode);
  const std::string folder = InstalledDataFolder();
  if (folder.empty()) return Reset(recordSize, mode);
  const std::string path = folder + "/" + name_;
  host::Handle handle = host::NoHandle;
  if (file_calls::Open(path, Opening::ReadOutside, handle).Failed()) return Reset(recordSize, mode);
  if (host::LookAt(handle).kind != host::Kind::Regular) {
    file_calls::CloseHandle(handle, false);
    return Reset(recordSize, mode);
  }
  // The installed copy is the system's, never the program's to change: a write fails as on a
  // write-protected disk.
  return Adopt(handle, path, recordSize, false, true);
}

int RecordFile::Rewrite(int recordSize, IoMode mode) {
  if (IsOpen()) CloseHandle();
  if (const DiskFailure injected = WriteOperationStep(); injected != DiskFailure::None) {
    return Fail(ErrorOfFailure(injected, Step::Open), mode);
  }
  if (const HostError lost = file_calls::FolderLockGuard(); lost.Failed()) return Fail(lost, mode);
  // An existing file of the name in another case is the one DOS would have truncated.
  const std::string path = ResolveFileName(name_);
  if (const HostError refused = Inspect(path, false); refused.Failed()) return Fail(refused, mode);
  host::Handle handle = host::NoHandle;
  if (const HostError error = file_calls::Open(path, Opening::CreateOrTruncate, handle);
      error.Failed()) {
    return Fail(error, mode);
  }
  // A new or emptied file is a change to the disk that Close must flush.
  return Adopt(handle, path, recordSize, true, false);
}

int RecordFile::Adopt(host::Handle handle, const std::string& path, int recordSize, bool written,
                      bool protectedMedium) {
  handle_ = handle;
  openedPath_ = path;
  recordSize_ = recordSize;
  position_ = 0;
  written_ = written;
  protectedMedium_ = protectedMedium;
  readAhead_.clear();
  return DosError::None;
}

int RecordFile::Seek(std::int32_t record, IoMode mode) {
  if (!IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  // DOS took any position, even a negative one (as a huge unsigned offset): only a later read
  // or write found out.
  position_ = static_cast<std::int64_t>(record) * recordSize_;
  return DosError::None;
}

bool RecordFile::ReadAheadHolds(std::int64_t count) const {
  return position_ >= readAheadStart_ &&
         position_ + count <= readAheadStart_ + static_cast<std::int64_t>(readAhead_.size());
}

int RecordFile::Read(void* record, IoMode mode) {
  if (!IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (position_ < 0) return Fail(Refusal(DosError::ReadPastEnd), mode);
  if (!ReadAheadHolds(recordSize_)) {
    // A whole block from the position, so the records after it come without asking the disk.
    constexpr std::int64_t ReadAheadBytes = 64 * 1024;
    readAhead_.resize(static_cast<std::size_t>(std::max<std::int64_t>(ReadAheadBytes, recordSize_)));
    readAheadStart_ = position_;
    std::int64_t done = 0;
    while (done < recordSize_) {
      std::size_t got = 0;
      if (const HostError error =
              file_calls::ReadAt(handle_, readAhead_.data() + done, readAhead_.size() - done,
                                 position_ + done, got);
          error.Failed()) {
        readAhead_.clear();
        return Fail(error, mode);
      }
      if (got == 0) break;
      done += static_cast<std::int64_t>(got);
    }
    readAhead_.resize(static_cast<std::size_t>(done));
    if (done < recordSize_) return Fail(Refusal(DosError::ReadPastEnd), mode);
  }
  const auto from = readAhead_.begin() + (position_ - readAheadStart_);
  std::copy(from, from + recordSize_, static_cast<std::uint8_t*>(record));
  position_ += recordSize_;
  return DosError::None;
}

int RecordFile::Write(const void* record, IoMode mode) { return WriteBytes(record, recordSize_, mode); }

int RecordFile::WriteBytes(const void* data, std::int64_t count, IoMode mode) {
  if (!IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (const DiskFailure injected = WriteOperationStep(); injected != DiskFailure::None) {
    return Fail(ErrorOfFailure(injected, Step::Write), mode);
  }
  if (const HostError lost = file_calls::FolderLockGuard(); lost.Failed()) return Fail(lost, mode);
  if (protectedMedium_) return Fail(file_calls::WriteProtectedWrite(), mode);
  readAhead_.clear();
  // The offset DOS made of a negative position lay far beyond any disk.
  if (position_ < 0) return Fail(Refusal(DosError::DiskWriteFailed, Words::NoSpace), mode);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::int64_t done = 0;
  while (done < count) {
    std::size_t put = 0;
    if (const HostError error = file_calls::WriteAt(handle_, bytes + done,
                                                    static_cast<std::size_t>(count - done),
                                                    position_ + done, put);
        error.Failed()) {
      if (done > 0) written_ = true;
      return Fail(error, mode);
    }
    if (put == 0) return Fail(Refusal(DosError::DiskWriteFailed, Words::NoSpace), mode);
    done += static_cast<std::int64_t>(put);
  }
  written_ = true;
  position_ += count;
  return DosError::None;
}

int RecordFile::FileSize(std::int32_t& records, IoMode mode) {
  if (!IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  const host::FileStatus status = host::LookAt(handle_);
  if (status.kind == host::Kind::Unknown || status.kind == host::Kind::Missing)
    return Fail(status.error, mode);
  const std::int64_t count = recordSize_ > 0 ? status.size / recordSize_ : 0;
  records = static_cast<std::int32_t>(
      std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
  return DosError::None;
}

int RecordFile::FilePos(std::int32_t& record, IoMode mode) {
  if (!IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  record = recordSize_ > 0 ? static_cast<std::int32_t>(position_ / recordSize_) : 0;
  return DosError::None;
}

int RecordFile::Eof(bool& atEnd, IoMode mode) {
  if (!IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  // A record already read ahead is there: a scan asks the disk once a block, not once a record.
  if (position_ >= 0 && recordSize_ > 0 && ReadAheadHolds(recordSize_)) {
    atEnd = false;
    return DosError::None;
  }
  std::int32_t records = 0;
  if (const int error = FileSize(records, mode); error != DosError::None) return error;
  std::int32_t current = 0;
  FilePos(current, mode);
  atEnd = position_ < 0 || current >= records;
  return DosError::None;
}

int RecordFile::Close(IoMode mode) {
  if (!IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (const HostError error = CloseHandle(); error.Failed()) return Fail(error, mode);
  return DosError::None;
}

int RecordFile::Truncate(IoMode mode) {
  if (!IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (protectedMedium_) return Fail(file_calls::WriteProtectedWrite(), mode);
  if (const HostError lost = file_calls::FolderLockGuard(); lost.Failed()) return Fail(lost, mode);
  if (position_ < 0) return Fail(Refusal(DosError::DiskWriteFailed, Words::Invalid), mode);
  readAhead_.clear();
  if (const HostError error = file_calls::Truncate(handle_, position_); error.Failed())
    return Fail(error, mode);
  written_ = true;
  return DosError::None;
}

int RecordFile::Flush(IoMode mode) {
  if (!IsOpen()) return Fail(Refusal(DosError::FileNotOpen), mode);
  if (!written_) return DosError::None;
  if (const HostError error = file_calls::Sync(handle_); error.Failed()) return Fail(error, mode);
  written_ = false;
  return DosError::None;
}

int RecordFile::Erase(IoMode mode) {
  if (IsOpen()) return Fail(Refusal(DosError::AccessDenied, Words::Busy), mode);
  if (file_calls::OutsideCurrentDirectory(name_))
    return Fail(Refusal(DosError::PathNotFound, Words::NoSuchFile), mode);
  const std::string path = ResolveFileName(name_);
  const host::FileStatus status = host::Look(path);
  if (status.kind == host::Kind::Missing || status.kind == host::Kind::Unknown)
    return Fail(status.error, mode);
  if (status.kind == host::Kind::Directory)
    return Fail(Refusal(DosError::AccessDenied, Words::Directory), mode);
  if (status.readOnly) return Fail(Refusal(DosError::AccessDenied, Words::PermissionDenied), mode);
  if (const HostError lost = file_calls::FolderLockGuard(); lost.Failed()) return Fail(lost, mode);
  if (const HostError error = file_calls::Remove(path); error.Failed()) return Fail(error, mode);
  return DosError::None;
}

int RecordFile::Rename(const std::string& newName, IoMode mode) {
  if (IsOpen()) return Fail(Refusal(DosError::AccessDenied, Words::Busy), mode);
  if (const DiskFailure injected = WriteOperationStep(); injected != DiskFailure::None) {
    return Fail(ErrorOfFailure(injected, Step::Other), mode);
  }
  if (const HostError lost = file_calls::FolderLockGuard(); lost.Failed()) return Fail(lost, mode);
  if (file_calls::OutsideCurrentDirectory(name_) || file_calls::OutsideCurrentDirectory(newName))
    return Fail(Refusal(DosError::PathNotFound, Words::NoSuchFile), mode);
  const std::string path = ResolveFileName(name_);
  const host::FileStatus status = host::Look(path);
  if (status.kind == host::Kind::Missing || status.kind == host::Kind::Unknown)
    return Fail(status.error, mode);
  // The file that takes the place of another is complete on the disk before the name moves.
  if (status.kind == host::Kind::Regular) {
    host::Handle handle = host::NoHandle;
    if (!file_calls::Open(path, Opening::ReadOnly, handle).Failed()) {
      const HostError flushed = file_calls::Sync(handle);
      file_calls::CloseHandle(handle, false);
      if (flushed.Failed() && !flushed.WriteProtected()) return Fail(flushed, mode);
    }
  }
  const std::string replaced = ResolveFileName(newName);
  // Departure: DOS refused a new name that was taken (access denied); the file replaces it here
  // in one step, so the name never stands empty.
  if (const HostError error = file_calls::Rename(path, newName); error.Failed())
    return Fail(error, mode);
  // The old file under the new name, spelt in another case, is replaced as well: DOS knew one
  // name regardless of case.
  if (replaced != newName && replaced != path) file_calls::Remove(replaced);
  file_calls::SyncFolder(".");
  name_ = newName;
  return DosError::None;
}

int TextFile::Rewrite(IoMode mode) { return file_.Rewrite(1, mode); }

int TextFile::Write(const std::string& text, IoMode mode) {
  return file_.WriteBytes(text.data(), static_cast<std::int64_t>(text.size()), mode);
}

int TextFile::Close(IoMode mode) { return file_.Close(mode); }

}  // namespace tabian
