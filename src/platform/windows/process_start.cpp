// tabian.exe is a GUI program (no console window opens when it is started from Explorer or a
// shortcut), so its standard output and error go nowhere unless it finds them: redirected ones
// are kept, else the console of the program that started it is attached.
#include "platform/host/process_start.h"

#include <windows.h>
// shellapi.h needs windows.h before it.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/windows/wide.h"

namespace tabian {

namespace {

bool errorSeen = false;

bool Redirected(DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void FindConsole() {
  const bool output = Redirected(STD_OUTPUT_HANDLE);
  const bool error = Redirected(STD_ERROR_HANDLE);
  errorSeen = error;
  if (output && error) return;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  errorSeen = true;
  // The console shows the program's UTF-8 as Thai.
  ::SetConsoleOutputCP(CP_UTF8);
  if (!output) std::freopen("CONOUT$", "w", stdout);
  if (!error) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace

std::vector<std::string> StartProcess(int, char**) {
  FindConsole();
  // The CSV's CR LF stays CR LF: the C runtime's text mode would write CR CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);

  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(host::Narrow(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

bool StandardErrorSeen() { return errorSeen; }

}  // namespace tabian
