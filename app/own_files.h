// The program's own files, which no path the operator gives on the command line may name: a
// slip of the fingers must not print over a year, export over the names or record a tune over
// the logo.
#pragma once

#include <string>

#include "command_line.h"
#include "platform/pc/own_files.h"

namespace tabian {

// The first path of the command line that would write over one of the program's own files (or,
// for --print-file, over its own input), said as one line; empty when there is none.
std::string OutputPathSlip(const CommandLine& line);

}  // namespace tabian
