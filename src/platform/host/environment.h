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
// Whether the environment names a window system to open a window on; when not, missing says
// what is not set. (X and Wayland are named by variables; a desktop that always has one says
// true.)
bool WindowSystemNamed(std::string& missing);

}  // namespace tabian::host
