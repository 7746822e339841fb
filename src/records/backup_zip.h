// A backup of the register as the bytes of one zip file, and the checks a backup passes before
// it counts or is put back.
//
// The zip is made and read in memory through libzip (deflate, CRC-32 of every file), so the
// files on disk stay the platform's business. A backup holds the program's own files by their
// names in upper case, each whole: every year's two files, NAME.DAT, SCHOOL.DAT, PRINTER.DAT,
// YEAR.DAT, and LOGO.PIC and HELP.VGA where the folder has its own. Its comment says whether the
// clerk asked for it or the program made it on its own (only those are removed in turn).
//
// A backup is whole when every file in it reads back with its CRC, every name is one of the
// program's own (no folder, no other file), no name comes twice, every year has both files, each
// a whole number of records, the index naming at each place what its data file's record does,
// and the fixed files their own sizes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabian {

struct BackupEntry {
  std::string name;
  std::string bytes;
  friend bool operator==(const BackupEntry&, const BackupEntry&) = default;
};

enum class BackupKind {
  Asked,      // the clerk's own, never removed by the program
  Automatic,  // made before an import or a restore and at the end of a run that changed the register
};

// True for a name a backup may hold (in any letter case).
bool IsBackedUpName(const std::string& name);

// The entries as a zip; false with the reason when libzip could not make it.
bool MakeBackupZip(const std::vector<BackupEntry>& entries, BackupKind kind, std::string& zip,
                   std::string& why);

// The entries of a backup's zip, in the zip's order, checked whole (above); false with the first
// reason it is not, in one line, and nothing in entries.
bool ReadBackupZip(std::string_view zip, std::vector<BackupEntry>& entries, BackupKind& kind,
                   std::string& why);

// The index a data file's bytes call for: each record's FirstName and LastName.
std::string IndexOfData(std::string_view data);

// True when the index holds as many records as the data and names at each place what the data's
// record does (the bytes behind the texts aside).
bool IndexAgrees(std::string_view data, std::string_view index);

}  // namespace tabian
