// The run-time error report of a file operation in stopping mode.
#include "platform/pc/program_end.h"

namespace tabian {

RunTimeError::RunTimeError(int code, const std::string& file, const std::string& reason)
    : ProgramEnd(code, "Runtime error " + std::to_string(code) + ": " + file + ": " + reason),
      file_(file),
      reason_(reason) {}

}  // namespace tabian
