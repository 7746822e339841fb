// Running a child program with CreateProcessW inside a job object, so that the time limit ends it
// with everything it started.
#include "platform/host/process.h"

#include <windows.h>

#include <vector>

#include "platform/windows/wide.h"

namespace tabian::host {

namespace {

// The parent's environment block with variable set to value, sorted as Windows expects it.
std::vector<wchar_t> ChildEnvironment(const std::wstring& variable, const std::wstring& value) {
  std::vector<std::wstring> entries;
  const std::wstring prefix = variable + L"=";
  if (wchar_t* block = ::GetEnvironmentStringsW(); block != nullptr) {
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
      const std::wstring text(entry);
      if (_wcsnicmp(text.c_str(), prefix.c_str(), prefix.size()) != 0) entries.push_back(text);
    }
    ::FreeEnvironmentStringsW(block);
  }
  entries.push_back(prefix + value);
  std::vector<wchar_t> result;
  for (const std::wstring& entry : entries) {
    result.insert(result.end(), entry.begin(), entry.end());
    result.push_back(L'\0');
  }
  result.push_back(L'\0');
  return result;
}

// One argument of a command line, quoted as the C runtime's parser reads it back.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

}  // namespace

void RunChild(const std::string& path, const std::string& argument, const std::string& variable,
              const std::string& value, int timeLimitMilliseconds) {
  const std::wstring program = WidePath(path);
  std::wstring commandLine = Quoted(program) + L" " + Quoted(Wide(argument));
  std::vector<wchar_t> environment = ChildEnvironment(Wide(variable), Wide(value));

  const HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  // A DOS program (CRUT.COM) cannot run on 64-bit Windows: the start fails and nothing changes.
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED | CREATE_NO_WINDOW,
                        environment.data(), nullptr, &startup, &child)) {
    if (job != nullptr) ::CloseHandle(job);
    return;
  }
  if (job != nullptr) ::AssignProcessToJobObject(job, child.hProcess);
  ::ResumeThread(child.hThread);
  if (::WaitForSingleObject(child.hProcess, static_cast<DWORD>(timeLimitMilliseconds)) ==
      WAIT_TIMEOUT) {
    // Windows has no polite request to a program without a window: it is ended, with its
    // children.
    if (job != nullptr) {
      ::TerminateJobObject(job, 1);
    } else {
      ::TerminateProcess(child.hProcess, 1);
    }
    ::WaitForSingleObject(child.hProcess, 1000);
  }
  ::CloseHandle(child.hThread);
  ::CloseHandle(child.hProcess);
  if (job != nullptr) ::CloseHandle(job);
}

}  // namespace tabian::host
