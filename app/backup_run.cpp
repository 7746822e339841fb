// The backup and restore commands: the folder locked, the outcome said in a line.
#include "backup_run.h"

#include <iostream>

#include "one_copy.h"
#include "platform/pc/program_end.h"
#include "records/backup.h"

namespace tabian {

int RunBackup(const std::string& folder) {
  // A backup only reads the program's files: it may run beside an export, never beside a copy
  // that writes.
  FolderLock lock;
  if (const int refused = LockFolder(lock, FolderLockKind::Shared); refused != 0) return refused;
  BackupMade made;
  std::string message;
  if (!MakeBackup(folder.empty() ? BackupFolderName : folder, BackupKind::Asked, made, message)) {
    std::cerr << "tabian: " << message << "\n" << "tabian: no backup made\n";
    return 1;
  }
  std::cout << "tabian: " << made.files << (made.files == 1 ? " file" : " files")
            << " of the register backed up into " << made.path << " (" << made.bytes
            << " bytes), read back and checked\n";
  return 0;
}

int RunRestore(const std::string& zip) {
  FolderLock lock;
  if (const int refused = LockFolder(lock, FolderLockKind::Exclusive); refused != 0) return refused;
  int restored = 0;
  BackupMade before;
  std::string message;
  try {
    if (!RestoreBackup(zip, BackupFolderName, restored, before, message)) {
      std::cerr << "tabian: " << message << "\n";
      if (restored == 0) std::cerr << "tabian: nothing restored; the register is as it was\n";
      return 1;
    }
  } catch (const ProgramEnd& end) {
    std::cerr << "tabian: " << end.what() << "\n";
    return end.ExitCode();
  }
  std::cout << "tabian: " << restored << (restored == 1 ? " file" : " files") << " restored from "
            << zip << "; the files as they were are in " << before.path << "\n";
  return 0;
}

}  // namespace tabian
