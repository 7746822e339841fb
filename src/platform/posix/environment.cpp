// Environment variables and the immediate end, from the C library.
#include "platform/host/environment.h"

#include <unistd.h>

#include <cstdlib>

namespace tabian::host {

// Reads environment variables and ends the process; a variable set to nothing is a value to
// Variable but counts as unset in WindowSystemNamed.
std::optional<std::string> Variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// No destructors or atexit handlers run, and buffered stdio output is not flushed.
void EndAtOnce(int code) { ::_exit(code); }

bool WindowSystemNamed(std::string& missing) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') return true;
  }
  missing = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  return false;
}

}  // namespace tabian::host
