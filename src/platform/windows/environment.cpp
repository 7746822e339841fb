// Environment variables through the wide-character calls, and the immediate end.
#include "platform/host/environment.h"

#include <windows.h>

#include "platform/windows/wide.h"

namespace tabian::host {

std::optional<std::string> Variable(const std::string& name) {
  const std::wstring wideName = Wide(name);
  const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (length == 0) {
    // An empty variable answers 0 as well, without an error.
    if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::wstring value(length, L'\0');
  const DWORD got = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), length);
  value.resize(got);
  return Narrow(value);
}

void EndAtOnce(int code) {
  // As when the machine is switched off: no handler, destructor or buffered write runs.
  ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(code));
  ::ExitProcess(static_cast<UINT>(code));
}

bool WindowSystemNamed(std::string&) {
  // A Windows desktop always has its window system.
  return true;
}

}  // namespace tabian::host
