// Running the outside program CRUT.COM before a certificate.
#pragma once

#include <string>

namespace tabian {

// Runs ./name with the one argument, without a shell, only when an executable file of that name
// is in the current directory; everything sent to the printer so far is flushed first and LPT1 in
// the child's environment names the printer destination. The outcome is ignored. A program still
// running after timeLimit is ended (with everything it started), and the caller goes on.
constexpr int RunTimeLimitMilliseconds = 60000;
void RunProgram(const std::string& name, const std::string& argument,
                int timeLimitMilliseconds = RunTimeLimitMilliseconds);

}  // namespace tabian
