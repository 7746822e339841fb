// Taking and letting go of the folder's lock.
#include "platform/pc/folder_lock.h"

#include <optional>

#include "platform/host/environment.h"

namespace tabian {

namespace {

int exclusiveHolders = 0;

// The test seam: the environment lets every copy past the lock.
bool BypassRequested() {
  const std::optional<std::string> value = host::Variable("TABIAN_SKIP_FOLDER_LOCK");
  return value && !value->empty() && *value != "0";
}

// A copy that opened the file just before the copy holding it removed it and left locks a file
// nobody else will see; it then opens the file anew. Each round means another copy came and
// went in between, so a few rounds are plenty.
constexpr int Rounds = 8;

}  // namespace

FolderLockOutcome FolderLock::Take(FolderLockKind kind) {
  Release();
  reason_.clear();
  if (BypassRequested()) return FolderLockOutcome::Taken;
  const bool exclusive = kind == FolderLockKind::Exclusive;
  for (int round = 0; round < Rounds; ++round) {
    switch (host::OpenLockFile(FolderLockName, handle_, reason_)) {
      case host::LockOpening::Unwritable:
        return FolderLockOutcome::Taken;
      case host::LockOpening::Failed:
        reason_ = std::string(FolderLockName) + ": " + reason_;
        return FolderLockOutcome::Failed;
      case host::LockOpening::Opened:
        break;
    }
    // A lock file that can only be read is on a folder nobody here can write: a shared lock
    // still keeps this copy from reading while another writes.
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
      if (exclusive_) ++exclusiveHolders;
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
  exclusive_ = false;
  host::CloseLockFile(handle_);
}

bool FolderLockedByThisCopy() { return exclusiveHolders > 0; }

std::string FolderInUseMessage() {
  return std::string("this folder is in use by another copy of tabian (") + FolderLockName +
         " is locked); end that copy first, or work in another folder";
}

}  // namespace tabian
