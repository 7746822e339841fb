// The register folder's own files, and the outputs that must never be written over them.
//
// Every output the operator names (a sound file, a printer file, a spreadsheet, a picture, a
// printout, a backup) is checked here before it is written: by name in the register folder (a
// file not made yet) and by device and file number against every one of the folder's own files,
// so a hard link or a symbolic link to a year under another name is caught as the year itself.
// The register folder is the current directory.
#pragma once

#include <string>

#include "platform/host/files.h"

namespace tabian {

// True when name (without a folder) is one of the program's own, in any letter case: NAME.DAT,
// LOGO.PIC, HELP.VGA, YEAR.DAT, TEMP.NME, PRINTER.DAT, SCHOOL.DAT, the lock file, a year's .DTA and .IDX and an index kept
// aside (.IX1 to .IX9).
bool IsOwnFileName(const std::string& name);

// The own file of the register folder that path would write over, however it is spelled (a
// folder's name or dots on the way, a link, a hard link under another name); empty when none.
std::string OwnFileUnder(const std::string& path);
bool NamesOwnFile(const std::string& path);

// The own file of the register folder that an open output file is; empty when none. Checked on
// the open file itself, so a link swapped in between a check and the open is caught as well.
std::string OwnFileOpened(host::Handle handle);

}  // namespace tabian
