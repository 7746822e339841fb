// On POSIX the arguments are bytes already, and the streams are binary.
#include "platform/host/process_start.h"

namespace tabian {

std::vector<std::string> StartProcess(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

// A desktop's launcher keeps what its programs write there in its log.
bool StandardErrorSeen() { return true; }

}  // namespace tabian
