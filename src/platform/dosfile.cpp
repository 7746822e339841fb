// Record and text files on POSIX descriptors, answering with the PC's error numbers.
#include "platform/dosfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/critical_error.h"
#include "platform/file_calls.h"
#include "platform/home_folder.h"
#include "platform/program_end.h"

namespace tabian {

using file_calls::DosErrorOf;
using file_calls::Inspect;
using file_calls::ReadOnlyAttribute;
using file_calls::Refusal;
using file_calls::Step;

std::string ResolveFileName(const std::string& name) {
  struct stat status;
  if (name.empty() || ::lstat(name.c_str(), &status) == 0) return name;
  if (name.find('/') != std::string::npos) return name;
  DIR* directory = ::opendir(".");
  if (directory == nullptr) return name;
  std::vector<std::string> matches;
  while (const dirent* entry = ::readdir(directory)) {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) matches.emplace_back(entry->d_name);
  }
  ::closedir(directory);
  if (matches.empty()) return name;
  // Two files that differ only in case cannot come from a DOS disk; take one the same way each
  // time.
  return *std::min_element(matches.begin(), matches.end());
}

std::int64_t DiskFree() {
  struct statvfs status;
  if (::statvfs(".", &status) != 0) return -1;
  return static_cast<std::int64_t>(status.f_bavail) * static_cast<std::int64_t>(status.f_frsize);
}

RecordFile::~RecordFile() {
  if (IsOpen()) CloseDescriptor();
}

void RecordFile::Assign(const std::string& name) { name_ = name; }

int RecordFile::Fail(int dosError, int systemError, IoMode mode) {
  if (mode == IoMode::Stopping)
    throw RunTimeError(dosError, name_, file_calls::Reason(dosError, systemError));
  return dosError;
}

int RecordFile::CloseDescriptor() {
  int error = 0;
  if (written_ && file_calls::Sync(descriptor_) != 0) error = errno;
  if (file_calls::CloseDescriptor(descriptor_, written_) != 0 && error == 0) error = errno;
  descriptor_ = -1;
  written_ = false;
  protectedMedium_ = false;
  readAhead_.clear();
  return error;
}

int RecordFile::Reset(int recordSize, IoMode mode) {
  if (IsOpen()) CloseDescriptor();
  const std::string path = ResolveFileName(name_);
  if (const Refusal refused = Inspect(path, true); refused.dosError != 0)
    return Fail(refused.dosError, refused.systemError, mode);
  // O_NOFOLLOW: a link put in the file's place after the look above is refused all the same.
  int descriptor = file_calls::Open(path, O_RDWR | O_NOFOLLOW | O_NONBLOCK);
  bool protectedMedium = false;
  if (descriptor < 0 && errno == EROFS) {
    // Departure: a read-only medium refuses a read-write open on Linux; a write-protected
    // diskette opened fine on the PC and only a write to it failed (with the disk-error prompt),
    // so the file is opened read-only and only writing fails.
    descriptor = file_calls::Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    protectedMedium = true;
  }
  if (descriptor < 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Open, path), error, mode);
  }
  return Adopt(descriptor, path, recordSize, false, protectedMedium);
}

int RecordFile::ResetShipped(int recordSize, IoMode mode) {
  if (IsOpen()) CloseDescriptor();
  struct stat status;
  const std::string own = ResolveFileName(name_);
  if (::lstat(own.c_str(), &status) == 0 || file_calls::OutsideCurrentDirectory(name_))
    return Reset(recordSize, mode);
  const std::string folder = InstalledDataFolder();
  if (folder.empty()) return Reset(recordSize, mode);
  const std::string path = folder + "/" + name_;
  const int descriptor = file_calls::Open(path, O_RDONLY | O_NONBLOCK);
  if (descriptor < 0) return Reset(recordSize, mode);
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return Reset(recordSize, mode);
  }
  // The installed copy is the system's, never the program's to change: a write fails as on a
  // write-protected disk.
  return Adopt(descriptor, path, recordSize, false, true);
}

int RecordFile::Rewrite(int recordSize, IoMode mode) {
  if (IsOpen()) CloseDescriptor();
  if (const int injected = TakeInjectedWriteFault(); injected != 0) {
    return Fail(DosErrorOf(injected, Step::Open), injected, mode);
  }
  // An existing file of the name in another case is the one DOS would have truncated.
  const std::string path = ResolveFileName(name_);
  if (const Refusal refused = Inspect(path, false); refused.dosError != 0)
    return Fail(refused.dosError, refused.systemError, mode);
  const int descriptor =
      file_calls::Open(path, O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (descriptor < 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Open, path), error, mode);
  }
  // A new or emptied file is a change to the disk that Close must flush.
  return Adopt(descriptor, path, recordSize, true, false);
}

int RecordFile::Adopt(int descriptor, const std::string& path, int recordSize, bool written,
                      bool protectedMedium) {
  descriptor_ = descriptor;
  openedPath_ = path;
  recordSize_ = recordSize;
  position_ = 0;
  written_ = written;
  protectedMedium_ = protectedMedium;
  readAhead_.clear();
  return DosError::None;
}

int RecordFile::Seek(std::int32_t record, IoMode mode) {
  if (!IsOpen()) return Fail(DosError::FileNotOpen, 0, mode);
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
  if (!IsOpen()) return Fail(DosError::FileNotOpen, 0, mode);
  if (position_ < 0) return Fail(DosError::ReadPastEnd, 0, mode);
  if (!ReadAheadHolds(recordSize_)) {
    // A whole block from the position, so the records after it come without asking the disk.
    constexpr std::int64_t ReadAheadBytes = 64 * 1024;
    readAhead_.resize(static_cast<std::size_t>(std::max<std::int64_t>(ReadAheadBytes, recordSize_)));
    readAheadStart_ = position_;
    std::int64_t done = 0;
    while (done < recordSize_) {
      const ssize_t got = file_calls::ReadAt(descriptor_, readAhead_.data() + done,
                                             readAhead_.size() - done, position_ + done);
      if (got < 0) {
        const int error = errno;
        readAhead_.clear();
        return Fail(DosErrorOf(error, Step::Read), error, mode);
      }
      if (got == 0) break;
      done += got;
    }
    readAhead_.resize(static_cast<std::size_t>(done));
    if (done < recordSize_) return Fail(DosError::ReadPastEnd, 0, mode);
  }
  const auto from = readAhead_.begin() + (position_ - readAheadStart_);
  std::copy(from, from + recordSize_, static_cast<std::uint8_t*>(record));
  position_ += recordSize_;
  return DosError::None;
}

int RecordFile::Write(const void* record, IoMode mode) { return WriteBytes(record, recordSize_, mode); }

int RecordFile::WriteBytes(const void* data, std::int64_t count, IoMode mode) {
  if (!IsOpen()) return Fail(DosError::FileNotOpen, 0, mode);
  if (const int injected = TakeInjectedWriteFault(); injected != 0) {
    return Fail(DosErrorOf(injected, Step::Write), injected, mode);
  }
  if (protectedMedium_) return Fail(DosErrorOf(EROFS, Step::Write), EROFS, mode);
  readAhead_.clear();
  // The offset DOS made of a negative position lay far beyond any disk.
  if (position_ < 0) return Fail(DosError::DiskWriteFailed, ENOSPC, mode);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::int64_t done = 0;
  while (done < count) {
    const ssize_t put =
        file_calls::WriteAt(descriptor_, bytes + done, count - done, position_ + done);
    if (put < 0) {
      const int error = errno;
      if (done > 0) written_ = true;
      return Fail(DosErrorOf(error, Step::Write), error, mode);
    }
    if (put == 0) return Fail(DosError::DiskWriteFailed, ENOSPC, mode);
    done += put;
  }
  written_ = true;
  position_ += count;
  return DosError::None;
}

int RecordFile::FileSize(std::int32_t& records, IoMode mode) {
  if (!IsOpen()) return Fail(DosError::FileNotOpen, 0, mode);
  struct stat status;
  if (::fstat(descriptor_, &status) != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Other), error, mode);
  }
  const std::int64_t count = recordSize_ > 0 ? status.st_size / recordSize_ : 0;
  records = static_cast<std::int32_t>(
      std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
  return DosError::None;
}

int RecordFile::FilePos(std::int32_t& record, IoMode mode) {
  if (!IsOpen()) return Fail(DosError::FileNotOpen, 0, mode);
  record = recordSize_ > 0 ? static_cast<std::int32_t>(position_ / recordSize_) : 0;
  return DosError::None;
}

int RecordFile::Eof(bool& atEnd, IoMode mode) {
  if (!IsOpen()) return Fail(DosError::FileNotOpen, 0, mode);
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
  if (!IsOpen()) return Fail(DosError::FileNotOpen, 0, mode);
  if (const int error = CloseDescriptor(); error != 0) {
    return Fail(DosErrorOf(error, Step::Write), error, mode);
  }
  return DosError::None;
}

int RecordFile::Truncate(IoMode mode) {
  if (!IsOpen()) return Fail(DosError::FileNotOpen, 0, mode);
  if (protectedMedium_) return Fail(DosErrorOf(EROFS, Step::Write), EROFS, mode);
  if (position_ < 0) return Fail(DosError::DiskWriteFailed, EINVAL, mode);
  readAhead_.clear();
  if (file_calls::Truncate(descriptor_, position_) != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Write), error, mode);
  }
  written_ = true;
  return DosError::None;
}

int RecordFile::Flush(IoMode mode) {
  if (!IsOpen()) return Fail(DosError::FileNotOpen, 0, mode);
  if (!written_) return DosError::None;
  if (file_calls::Sync(descriptor_) != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Write), error, mode);
  }
  written_ = false;
  return DosError::None;
}

int RecordFile::Erase(IoMode mode) {
  if (IsOpen()) return Fail(DosError::AccessDenied, EBUSY, mode);
  if (file_calls::OutsideCurrentDirectory(name_)) return Fail(DosError::PathNotFound, ENOENT, mode);
  const std::string path = ResolveFileName(name_);
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Other, path), error, mode);
  }
  if (S_ISDIR(status.st_mode)) return Fail(DosError::AccessDenied, EISDIR, mode);
  if (ReadOnlyAttribute(status.st_mode)) return Fail(DosError::AccessDenied, EACCES, mode);
  if (file_calls::Unlink(path) != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Other), error, mode);
  }
  return DosError::None;
}

int RecordFile::Rename(const std::string& newName, IoMode mode) {
  if (IsOpen()) return Fail(DosError::AccessDenied, EBUSY, mode);
  if (const int injected = TakeInjectedWriteFault(); injected != 0) {
    return Fail(DosErrorOf(injected, Step::Other), injected, mode);
  }
  if (file_calls::OutsideCurrentDirectory(name_) || file_calls::OutsideCurrentDirectory(newName))
    return Fail(DosError::PathNotFound, ENOENT, mode);
  const std::string path = ResolveFileName(name_);
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Other, path), error, mode);
  }
  // The file that takes the place of another is complete on the disk before the name moves.
  if (S_ISREG(status.st_mode)) {
    const int descriptor = file_calls::Open(path, O_RDONLY | O_NOFOLLOW);
    if (descriptor >= 0) {
      const int flushed = file_calls::Sync(descriptor);
      const int error = errno;
      file_calls::CloseDescriptor(descriptor, false);
      if (flushed != 0 && error != EROFS) {
        return Fail(DosErrorOf(error, Step::Write), error, mode);
      }
    }
  }
  const std::string replaced = ResolveFileName(newName);
  // Departure: DOS refused a new name that was taken (access denied); the file replaces it here
  // in one step, so the name never stands empty.
  if (file_calls::Rename(path, newName) != 0) {
    const int error = errno;
    return Fail(DosErrorOf(error, Step::Other, newName), error, mode);
  }
  // The old file under the new name, spelt in another case, is replaced as well: DOS knew one
  // name regardless of case.
  if (replaced != newName && replaced != path) file_calls::Unlink(replaced);
  file_calls::SyncDirectory();
  name_ = newName;
  return DosError::None;
}

int TextFile::Rewrite(IoMode mode) { return file_.Rewrite(1, mode); }

int TextFile::Write(const std::string& text, IoMode mode) {
  return file_.WriteBytes(text.data(), static_cast<std::int64_t>(text.size()), mode);
}

int TextFile::Close(IoMode mode) { return file_.Close(mode); }

}  // namespace tabian
