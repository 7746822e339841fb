// The host's file locks, for the folder's lock (platform/pc/folder_lock.h): each call small and in
// the program's own terms, so another system gives the same few functions.
#pragma once

#include <string>

#include "platform/host/files.h"

namespace tabian::host {

// An open lock file; a Handle of NoHandle is none.
struct LockFile {
  Handle handle = NoHandle;
  bool writable = false;
  bool Open() const { return handle != NoHandle; }
};

enum class LockOpening {
  Opened,
  // The folder or the file cannot be written here (a read-only medium, no permission), and
  // there is no lock file to open for reading.
  Unwritable,
  // Anything else: a link, a folder or a device under the name, an I/O error (reason says).
  Failed,
};

// Opens the lock file of the current folder for writing, made if missing, never through a link;
// where that is not allowed, an existing one for reading only. Only a regular file is taken.
LockOpening OpenLockFile(const std::string& name, LockFile& file, std::string& reason);

enum class Locking {
  Taken,
  // Another process holds a lock that conflicts.
  Busy,
  // The file system keeps no locks (a network folder without a lock service).
  Unsupported,
  Failed,
};

// Takes (or converts to) a lock on the whole file without waiting: exclusive, or shared with
// other shared holders. The system drops it when the process ends, however it ends.
Locking TryLock(const LockFile& file, bool exclusive, std::string& reason);

// True when the name still stands for the open file (the same file of the same drive): a copy
// that locked a file another copy removed meanwhile must take it again.
bool StillNamed(const LockFile& file, const std::string& name);

void CloseLockFile(LockFile& file);

}  // namespace tabian::host
