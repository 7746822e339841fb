// One copy at a time in the folder: the run takes the folder's lock (platform/pc/folder_lock.h)
// before it touches any of the program's files, or ends saying why.
#pragma once

#include "platform/pc/folder_lock.h"

namespace tabian {

// The exit code of a copy that finds another copy working in the folder.
constexpr int FolderInUseExitCode = 3;

// 0 when the run may go on with the lock held; otherwise the run's exit code, said in one line
// on standard error: FolderInUseExitCode, or 1 when the lock file cannot be used.
int LockFolder(FolderLock& lock, FolderLockKind kind);

}  // namespace tabian
