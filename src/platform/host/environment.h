// The host's environment: variables, and ending the process at once.
#pragma once

#include <optional>
#include <string>

namespace tabian::host {

// The variable's value; nullopt when it is not set.
std::optional<std::string> Variable(const std::string& name);
// Ends the process at once with code: no destructor runs and nothing more is written, as when
// the machine is switched off.
[[noreturn]] void EndAtOnce(int code);

}  // namespace tabian::host
