// On POSIX the arguments are bytes already, and the streams are binary.
#include "platform/host/process_start.h"

#include <unistd.h>

namespace tabian {

std::vector<std::string> StartProcess(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

// A program started from the desktop's launcher writes into the session's log (a pipe or
// nothing), which no clerk reads: only a terminal is seen.
bool StandardErrorSeen() { return isatty(STDERR_FILENO) == 1; }

}  // namespace tabian
