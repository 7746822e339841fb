// Taking and letting go of the folder's lock.
#include "platform/pc/folder_lock.h"

#include <optional>
#include <vector>

#include "platform/host/environment.h"
#include "platform/pc/own_files.h"

namespace tabian {

namespace {

int exclusiveHolders = 0;
// The lock that CheckFolderLock keeps: the last one taken exclusively and not let go.
FolderLock* writersLock = nullptr;

// The test seam: the environment lets every copy past the lock (in builds for the tests only).
bool BypassRequested() {
#if TABIAN_TEST_SEAMS
  const std::optional<std::string> value = host::Variable("TABIAN_SKIP_FOLDER_LOCK");
  return value && !value->empty() && *value != "0";
#else
  return false;
#endif
}

// A copy that opened the file just before the copy holding it removed it and left locks a file
// nobody else will see; it then opens the file anew. Each round means another copy came and
// went in between, so a few rounds are plenty.
constexpr int Rounds = 8;

// True when one of the register's files here can be written: a copy that will write must then
// hold the lock alone.
bool SomeOwnFileWritable() {
  std::vector<std::string> names;
  if (host::ListFolder(".", names).Failed()) return true;
  for (const std::string& name : names)
    if (IsOwnFileName(name) && host::Look(name).kind == host::Kind::Regular &&
        host::FileWritable(name))
      return true;
  return false;
}

std::string ReadOnlyLockFile() {
  return std::string(FolderLockName) +
         " cannot be written, so this copy cannot hold the folder alone; give it write "
         "permission, or remove it while no copy of tabian runs here";
}

std::string FolderNotWritable() {
  return std::string("the folder cannot be written, so no ") + FolderLockName +
         " can be made here, yet the register's files can be changed; make the folder "
         "writable, or make its files read-only to only read them";
}

}  // namespace

FolderLockOutcome FolderLock::Take(FolderLockKind kind) {
  Release();
  reason_.clear();
  if (BypassRequested()) return FolderLockOutcome::Taken;
  const bool exclusive = kind == FolderLockKind::Exclusive;
  for (int round = 0; round < Rounds; ++round) {
    switch (host::OpenLockFile(FolderLockName, handle_, reason_)) {
      case host::LockOpening::Unwritable:
        // Departure: a folder nobody may write was taken as one nobody could change, even where
        // its files could be written; two copies then wrote at once.
        if (exclusive && SomeOwnFileWritable()) {
          reason_ = FolderNotWritable();
          return FolderLockOutcome::Failed;
        }
        return FolderLockOutcome::Taken;
      case host::LockOpening::Failed:
        reason_ = std::string(FolderLockName) + ": " + reason_;
        return FolderLockOutcome::Failed;
      case host::LockOpening::Opened:
        break;
    }
    // A lock file that can only be read allows only a shared lock, which keeps no other writer
    // out: it serves only where nothing here can be written, and keeps this copy from reading
    // while another writes.
    if (exclusive && !handle_.writable && SomeOwnFileWritable()) {
      host::CloseLockFile(handle_);
      reason_ = ReadOnlyLockFile();
      return FolderLockOutcome::Failed;
    }
    const bool takeExclusive = exclusive && handle_.writable;
    switch (host::TryLock(handle_, takeExclusive, reason_)) {
      case host::Locking::Taken:
        break;
      case host::Locking::Busy:
        host::CloseLockFile(handle_);
        return FolderLockOutcome::InUse;
      case host::Locking::Unsupported:
        host::CloseLockFile(handle_);
        return FolderLockOutcome::Taken;
      case host::Locking::Failed:
        host::CloseLockFile(handle_);
        reason_ = std::string(FolderLockName) + ": " + reason_;
        return FolderLockOutcome::Failed;
    }
    if (host::StillNamed(handle_, FolderLockName)) {
      exclusive_ = takeExclusive;
      if (exclusive_) {
        ++exclusiveHolders;
        writersLock = this;
      }
      return FolderLockOutcome::Taken;
    }
    host::CloseLockFile(handle_);
  }
  reason_ = std::string(FolderLockName) + ": other copies keep starting and ending";
  return FolderLockOutcome::InUse;
}

void FolderLock::Release() {
  if (!handle_.Open()) return;
  // The file is removed only by a holder that is alone: a shared holder first makes its lock
  // exclusive, which fails while another copy still reads.
  std::string ignored;
  const bool alone =
      handle_.writable &&
      (exclusive_ || host::TryLock(handle_, true, ignored) == host::Locking::Taken);
  if (alone && host::StillNamed(handle_, FolderLockName))
    host::Remove(FolderLockName);
  if (exclusive_) --exclusiveHolders;
  if (writersLock == this) writersLock = nullptr;
  exclusive_ = false;
  host::CloseLockFile(handle_);
}

bool FolderLock::StillHeld(bool& retaken) {
  retaken = false;
  if (!exclusive_ || host::StillNamed(handle_, FolderLockName)) return true;
  // The old lock is kept until the new one is held: a copy that cannot take it again keeps
  // writing nothing, and tries again before its next write.
  host::LockFile fresh;
  std::string ignored;
  if (host::OpenLockFile(FolderLockName, fresh, ignored) != host::LockOpening::Opened) return false;
  if (!fresh.writable || host::TryLock(fresh, true, ignored) != host::Locking::Taken ||
      !host::StillNamed(fresh, FolderLockName)) {
    host::CloseLockFile(fresh);
    return false;
  }
  host::CloseLockFile(handle_);
  handle_ = fresh;
  retaken = true;
  return true;
}

FolderLockCheck CheckFolderLock() {
  if (writersLock == nullptr) return FolderLockCheck::Held;
  bool retaken = false;
  if (!writersLock->StillHeld(retaken)) return FolderLockCheck::Lost;
  return retaken ? FolderLockCheck::Retaken : FolderLockCheck::Held;
}

bool FolderLockedByThisCopy() { return exclusiveHolders > 0; }

std::string FolderInUseMessage() {
  return std::string("this folder is in use by another copy of tabian (") + FolderLockName +
         " is locked); end that copy first, or work in another folder";
}

}  // namespace tabian
