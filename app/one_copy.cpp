// Taking the folder's lock for a run.
#include "one_copy.h"

#include <iostream>

#include "platform/backends/backend.h"
#include "start_failure.h"

namespace tabian {

// Tries the lock once and turns the outcome into the run's exit code; only a failed lock leaves
// the switch, to be reported with its reason and the Thai text.
int LockFolder(FolderLock& lock, FolderLockKind kind) {
  switch (lock.Take(kind)) {
    case FolderLockOutcome::Taken:
      return 0;
    case FolderLockOutcome::InUse:
      std::cerr << "tabian: " << FolderInUseMessage() << "\n";
      return FolderInUseExitCode;
    case FolderLockOutcome::Failed:
      break;
  }
  ReportBeforeRun("the folder cannot be locked: " + lock.Reason(), LockProblemThai());
  return 1;
}

}  // namespace tabian
