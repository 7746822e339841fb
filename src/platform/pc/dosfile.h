// DOS record, byte and text files in the current directory, answering with the PC's error
// numbers, in stopping or reporting mode.
//
// A name is looked up exactly, then without regard to case (files copied from DOS disks are often
// lower case); a new file gets the name as the program gives it. Every operation returns the DOS
// error number of its outcome, 0 for success. In stopping mode (the default) a failure does not
// return: it throws RunTimeError ("Runtime error N", the file and the system's reason), which ends
// the program with exit code N. In reporting mode the caller reads the number and decides.
// A failure that DOS would have raised as a critical error (read-only file system, I/O error) is
// also recorded for the disk-error prompt (critical_error.h) before the operation returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/dos_error.h"
#include "platform/host/files.h"

namespace tabian {

enum class IoMode { Stopping, Reporting };

// A typed file: fixed-size records, record k at byte k x size. A trailing partial record is
// neither counted nor read. A file written to is flushed to the disk when it is closed.
class RecordFile {
 public:
  RecordFile() = default;
  explicit RecordFile(const std::string& name) : name_(name) {}
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  // Closes a file still open, without reporting.
  ~RecordFile();

  void Assign(const std::string& name);
  const std::string& Name() const { return name_; }
  bool IsOpen() const { return handle_ != host::NoHandle; }

  // Opens an existing file for reading and writing; a file still open is closed first. A file
  // with the read-only attribute (no write permission for anyone) is refused with 5. On a
  // read-only medium the file opens and a write to it fails, as on a write-protected diskette.
  int Reset(int recordSize, IoMode mode = IoMode::Stopping);
  // Creates the file, or truncates an existing one; a file still open is closed first.
  int Rewrite(int recordSize, IoMode mode = IoMode::Stopping);
  // For a file the program ships (the logo, the help): the current folder's own copy when there
  // is one, opened as Reset opens it; else the copy in the installed data folder (home_folder.h),
  // for reading only. Missing from both, it fails as Reset does.
  int ResetShipped(int recordSize, IoMode mode = IoMode::Stopping);
  int Seek(std::int32_t record, IoMode mode = IoMode::Stopping);
  // One record at the current position, which then moves on by one.
  int Read(void* record, IoMode mode = IoMode::Stopping);
  int Write(const void* record, IoMode mode = IoMode::Stopping);
  int FileSize(std::int32_t& records, IoMode mode = IoMode::Stopping);
  int FilePos(std::int32_t& record, IoMode mode = IoMode::Stopping);
  int Eof(bool& atEnd, IoMode mode = IoMode::Stopping);
  int Close(IoMode mode = IoMode::Stopping);
  // Cuts the file at the current position, as Turbo Pascal's Truncate did.
  int Truncate(IoMode mode = IoMode::Stopping);
  // Puts what was written so far on the disk (sync), for a file that stays open.
  int Flush(IoMode mode = IoMode::Stopping);
  // Erase and Rename work on the assigned name of a closed file (an open one gives 5). Rename
  // flushes the file first and replaces a file already under the new name; afterwards the file
  // is assigned the new name.
  int Erase(IoMode mode = IoMode::Stopping);
  int Rename(const std::string& newName, IoMode mode = IoMode::Stopping);

 private:
  friend class TextFile;
  // Reports a failure: returns its DOS number, or throws RunTimeError in stopping mode.
  int Fail(const host::HostError& error, IoMode mode);
  int WriteBytes(const void* bytes, std::int64_t count, IoMode mode);
  // Closes the file, flushing what was written; what failed, if anything.
  host::HostError CloseHandle();
  // Takes an opened file as this one, at record 0.
  int Adopt(host::Handle handle, const std::string& path, int recordSize, bool written,
            bool protectedMedium);

  std::string name_;
  std::string openedPath_;
  host::Handle handle_ = host::NoHandle;
  int recordSize_ = 0;
  std::int64_t position_ = 0;
  bool written_ = false;
  // Opened read-only because the medium refused writing: writes fail as on a protected disk.
  bool protectedMedium_ = false;
  // The bytes read ahead from readAheadStart_: a scan reads whole blocks, not one record per
  // system call. Any write, truncation or reopening drops them.
  std::vector<std::uint8_t> readAhead_;
  std::int64_t readAheadStart_ = 0;
  // True when the read-ahead holds count bytes from position_.
  bool ReadAheadHolds(std::int64_t count) const;
};

// A text file opened for writing (DUMMY.FIL proves the disk writable with one).
class TextFile {
 public:
  TextFile() = default;
  explicit TextFile(const std::string& name) : file_(name) {}
  void Assign(const std::string& name) { file_.Assign(name); }
  int Rewrite(IoMode mode = IoMode::Stopping);
  int Write(const std::string& text, IoMode mode = IoMode::Stopping);
  int Close(IoMode mode = IoMode::Stopping);

 private:
  RecordFile file_;
};

// The name of an existing file in the current directory matching name exactly, else without
// regard to case; name itself when none exists.
std::string ResolveFileName(const std::string& name);

// Bytes available to the user on the current drive.
std::int64_t DiskFree();

}  // namespace tabian
