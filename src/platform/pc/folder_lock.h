// One copy of the program at a time in a folder.
//
// Two copies working on the same year would each count the records when the year is opened and
// never again, so one would write over what the other added. Every run that reads or writes the
// program's files therefore takes a lock on the file TABIAN.LCK in the current folder first and
// holds it to its end: exclusive for the screens and an import, shared for an export (several
// exports may read at once while nobody writes). The lock is the system's advisory file lock,
// which it drops when the process ends however it ends, so a crash or a power cut never leaves
// the folder locked; the file itself is removed again by the last copy to leave.
//
// A copy that will write holds the lock exclusively or does not write. Where the folder and its
// files cannot be written at all (a read-only medium, read-only files in a read-only folder),
// nobody can change them, and the lock is taken shared on a lock file that is there, or not at
// all. A lock that could only be shared (a lock file without write permission) or none at all
// where the register's files can be written (a folder that cannot be written, with files that
// can) is refused, saying why and what to do. Where the file system keeps no locks (a network
// folder without a lock service), the run goes on without one.
//
// Someone may remove TABIAN.LCK while a copy holds it; the next copy would then lock a new file
// of that name and both would write. So before each operation that writes, the copy checks that
// the lock it holds is still on the file named TABIAN.LCK (the same device and file number);
// when that file was removed or replaced it takes the lock on the new one again, and when
// another copy holds that, the operation writes nothing (CheckFolderLock, and the file layer's
// own check before every write).
//
// Test seam, in the builds made for the tests only (TABIAN_TEST_SEAMS): TABIAN_SKIP_FOLDER_LOCK=1
// in the environment lets every copy past the lock, so the tests can show what two copies at
// once do to the files.
#pragma once

#include <string>

#include "platform/host/lock.h"

namespace tabian {

constexpr const char* FolderLockName = "TABIAN.LCK";

enum class FolderLockKind { Exclusive, Shared };

enum class FolderLockOutcome {
  // The run may go on: the lock is held, or cannot be had and is not needed (see above).
  Taken,
  // Another copy works in this folder.
  InUse,
  // The lock file cannot be opened (a link or a folder in its place); reason says why.
  Failed,
};

class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { Release(); }

  FolderLockOutcome Take(FolderLockKind kind);
  // Lets the lock go; the last holder removes the file.
  void Release();

  const std::string& Reason() const { return reason_; }

  // Whether the lock is still on the file named TABIAN.LCK; when it is not, it is taken again
  // on the file under the name (false when another copy holds that one).
  bool StillHeld(bool& retaken);

 private:
  host::LockFile handle_;
  bool exclusive_ = false;
  std::string reason_;
};

enum class FolderLockCheck {
  // The lock this copy holds is the folder's (or this copy holds none, and needs none).
  Held,
  // The lock file had been removed or replaced and the lock is taken again: another copy may
  // have changed the files meanwhile, so what was read before is not to be trusted.
  Retaken,
  // Another copy holds the folder's lock now: nothing may be written.
  Lost,
};

// Before an operation that writes: the exclusive lock this copy holds, checked and taken again
// where its file was removed or replaced.
FolderLockCheck CheckFolderLock();

// True while this process holds the folder's lock exclusively: no other copy works here, so what
// is left of an earlier run's temporary files is a crash's and may go.
bool FolderLockedByThisCopy();

// The one line a copy that finds the folder in use says.
std::string FolderInUseMessage();

}  // namespace tabian
