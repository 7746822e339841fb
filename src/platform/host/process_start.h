// What the program does first, before it reads its command line or writes a byte: the arguments
// in UTF-8 and standard output and error ready for it.
#pragma once

#include <string>
#include <vector>

namespace tabian {

// The arguments after the program's name, in UTF-8 (Windows: from the wide command line, never
// the ANSI code page). Also makes standard output and error write bytes as they are (no CR added
// before LF) and, for a program without a console of its own started from one, writes them to
// that console.
std::vector<std::string> StartProcess(int argc, char** argv);

// Whether what the program writes to its standard error reaches anyone, as StartProcess found it:
// a terminal, a console, a file or a pipe. A Windows program started from Explorer or a shortcut
// has none of them.
bool StandardErrorSeen();

}  // namespace tabian
