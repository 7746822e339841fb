// Environment variables and the immediate end, from the C library.
#include "platform/host/environment.h"

#include <unistd.h>

#include <cstdlib>

namespace tabian::host {

std::optional<std::string> Variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

void EndAtOnce(int code) { ::_exit(code); }

}  // namespace tabian::host
