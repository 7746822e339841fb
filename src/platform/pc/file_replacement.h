// Replacing a whole file of the current directory so that nothing is ever lost on the way.
//
// The new content goes into a temporary file beside the old one (hidden: ".NAME.XXXXXXXX.new",
// a name no other process shares), put in place as every whole file is (staged_file.h): synced,
// renamed over the old name in one step, the directory synced after. A failure at any step
// before the rename leaves the old
// file untouched and removes the temporary; in stopping mode the program then stops, as a
// failed save always did, with the file intact. A power cut may leave the temporary behind; the
// next replacement of the same file under the folder's lock (folder_lock.h) removes it.
//
// The name is refused with access denied (5) when it is a symbolic link, a directory, a device
// or a file with the read-only attribute, and with path not found (3) when it names a folder;
// an existing file of the name in another case is the one replaced, under its own spelling, and
// the new file keeps its permissions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/dosfile.h"
#include "platform/pc/staged_file.h"

namespace tabian {

class FileReplacement {
 public:
  // `temporaryName`, when given, is the temporary's name instead of the hidden one (a removal
  // copies into TEMP.NME and TEMP.DTA); a file already under it is replaced, and after Commit the
  // name is gone again.
  FileReplacement(const std::string& name, int recordSize, std::string temporaryName = "");
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // A replacement that was begun and not committed is abandoned: the old file stays.
  ~FileReplacement();

  // Creates the temporary file, empty.
  int Begin(IoMode mode = IoMode::Stopping);
  // Appends one record to the temporary file.
  int Write(const void* record, IoMode mode = IoMode::Stopping);
  // Appends count bytes (a record size of 1 writes byte files).
  int WriteBytes(const void* bytes, std::int64_t count, IoMode mode = IoMode::Stopping);
  // Syncs the temporary and closes it, so that a Commit after it only renames: two files can be
  // made ready before either takes its place.
  int Prepare(IoMode mode = IoMode::Stopping);
  // Syncs the temporary (unless prepared), renames it over the name, syncs the directory. A failure to sync the
  // directory comes after the rename: the new file is in place and the failure is reported.
  int Commit(IoMode mode = IoMode::Stopping);
  // Gives the replacement up: the temporary is removed, the old file stays.
  void Abandon();

  const std::string& Name() const { return name_; }
  // True once the new file stands under the name, even when the directory's sync after the
  // rename failed and Commit reported it.
  bool Renamed() const { return renamed_; }
  // The temporary's name while the replacement is under way.
  const std::string& TemporaryName() const { return staged_.TemporaryName(); }

 private:
  int Fail(const host::HostError& error, IoMode mode);
  // Writes what Write has gathered: a copy of many records goes to the disk in whole blocks.
  int WritePending(IoMode mode);

  std::string name_;
  int recordSize_;
  std::string target_;
  std::string temporaryName_;
  StagedFile staged_{StagedFile::Steps::Counted};
  bool prepared_ = false;
  bool renamed_ = false;
  std::vector<std::uint8_t> pending_;
};

// The whole file at once: count bytes, replacing name (or creating it).
int ReplaceFile(const std::string& name, const void* bytes, std::int64_t count,
                IoMode mode = IoMode::Stopping);

}  // namespace tabian
