// The program's own files, which no path the operator gives on the command line may name: a
// slip of the fingers must not print over a year, export over the names or record a tune over
// the logo.
#pragma once

#include <string>

#include "command_line.h"

namespace tabian {

// True when name (without a folder) is one of the program's own, in any letter case: NAME.DAT,
// LOGO.PIC, HELP.VGA, YEAR.DAT, TEMP.NME, the lock file, a year's .DTA and .IDX and an index kept
// aside (.IX1 to .IX9).
bool IsOwnFileName(const std::string& name);

// True when path names one of the program's own files in the working folder, however it is
// spelled: with the folder's name or dots on the way, or through a link.
bool NamesOwnFile(const std::string& path);

// The first path of the command line that would write over one of the program's own files (or,
// for --print-file, over its own input), said as one line; empty when there is none.
std::string OutputPathSlip(const CommandLine& line);

}  // namespace tabian
