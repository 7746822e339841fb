// Backups of the register folder: one zip of every file the program keeps (backup_zip.h), written
// into a folder of backups, read back and checked before it counts; the automatic ones kept to the
// last 30; and a backup put back, checked whole first.
//
// A backup is named TABIAN-<yyyy-mm-dd>-<hhmmss>.zip after the moment it was made, so the names
// sort as the backups were made. It is written under a hidden temporary name and renamed, never
// over another file: a second backup in the same second takes the next second's name.
#pragma once

#include <string>
#include <vector>

#include "records/backup_zip.h"

namespace tabian {

// The folder of backups in the register folder, when no other is named.
inline constexpr const char* BackupFolderName = "BACKUP";
inline constexpr int AutomaticBackupsKept = 30;

struct BackupMade {
  std::string path;
  int files = 0;
  std::int64_t bytes = 0;
};

// True for a name of the form TABIAN-<yyyy-mm-dd>-<hhmmss>.zip (in any letter case).
bool IsBackupFileName(const std::string& name);

// The program's files of the current folder as a backup holds them: each year's pair with its
// index mended from its data (as the next opening would mend it) and its data cut to whole
// records, a data file without its index given the index made from it, an index without its data
// file left out; the single files as they are. A file that cannot be read: false with a message.
bool ProgramFilesHere(std::vector<BackupEntry>& entries, std::string& message);

// A backup of the current folder into folder (made when missing): written, read back and checked;
// an automatic one then removes the automatic ones beyond the newest AutomaticBackupsKept of the
// folder. False with a message, no backup left behind. A folder without any of the program's
// files needs no automatic backup (true, made.path empty); one asked for there is refused.
bool MakeBackup(const std::string& folder, BackupKind kind, BackupMade& made, std::string& message);

// The backups in folder, newest first.
std::vector<std::string> BackupsIn(const std::string& folder);

// Removes the automatic backups of folder beyond the newest `kept`; the clerk's own stay.
void RotateAutomaticBackups(const std::string& folder, int kept = AutomaticBackupsKept);

// Puts the backup zipPath back into the current folder: read and checked whole first (a backup
// that fails any check changes nothing and says why), then an automatic backup of the files as
// they are into backupFolder, then each file replaced safely, a year's data file before its
// index. restored counts the files put back; before is the backup made first.
bool RestoreBackup(const std::string& zipPath, const std::string& backupFolder, int& restored,
                   BackupMade& before, std::string& message);

// What the program's files hold now, to tell at the end of a run whether it changed them.
std::string RegisterFingerprint();

}  // namespace tabian
