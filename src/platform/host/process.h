// The host's processes: running an outside program with a time limit.
#pragma once

#include <string>

namespace tabian::host {

// Runs the program at path with one argument, without a shell, in the parent's environment with
// variable set to value; waits for it. A program still running after timeLimitMilliseconds is
// asked to end, with everything it started, and made to a second later. Its outcome is not
// looked at.
void RunChild(const std::string& path, const std::string& argument, const std::string& variable,
              const std::string& value, int timeLimitMilliseconds);

}  // namespace tabian::host
