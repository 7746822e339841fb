// The temporary folder and the running copy's window on Windows.
#include "platform/host/desktop.h"

#include <windows.h>

#include <cwctype>

#include "platform/windows/wide.h"

namespace tabian {

namespace {

// Brings a path to one comparable form: C:/Temp/ becomes c:\temp. Both sides of a comparison must
// pass through it.
std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  for (wchar_t& c : text)
    if (c == L'/') c = L'\\';
  while (!text.empty() && text.back() == L'\\') text.pop_back();
  return text;
}

// The folder's own name, the last part of its path: the window's title names it.
std::wstring LastPart(const std::wstring& path) {
  const std::wstring lower = Lower(path);
  const std::size_t slash = lower.find_last_of(L'\\');
  return slash == std::wstring::npos ? lower : lower.substr(slash + 1);
}

struct Search {
  std::wstring folderName;
  HWND found = nullptr;
};

// Called by EnumWindows for each top-level window; TRUE goes on to the next, FALSE ends the search
// at the first match.
BOOL CALLBACK LookAt(HWND window, LPARAM data) {
  Search& search = *reinterpret_cast<Search*>(data);
  wchar_t className[64] = {};
  ::GetClassNameW(window, className, 64);
  // SDL_app is the class name SDL gives its windows by default.
  if (std::wstring(className) != L"SDL_app") return TRUE;
  wchar_t title[1024] = {};
  ::GetWindowTextW(window, title, 1024);
  if (Lower(title).find(search.folderName) == std::wstring::npos) return TRUE;
  search.found = window;
  return FALSE;
}

// The path in its long form: GetTempPath may give a user's folder by its short 8.3 name.
std::wstring LongForm(const std::wstring& path) {
  // With no buffer the call returns the size including the terminating null; on success the second
  // call returns the length without it, so written >= length means the path did not fit.
  const DWORD length = ::GetLongPathNameW(path.c_str(), nullptr, 0);
  if (length == 0) return path;
  std::wstring full(length, L'\0');
  const DWORD written = ::GetLongPathNameW(path.c_str(), full.data(), length);
  if (written == 0 || written >= length) return path;
  full.resize(written);
  return full;
}

}  // namespace

bool InTemporaryFolder(const std::string& folder) {
  wchar_t temporary[MAX_PATH + 1] = {};
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, temporary);
  if (length == 0 || length > MAX_PATH) return false;
  const std::wstring base = Lower(LongForm(std::wstring(temporary, length)));
  const std::wstring here = Lower(LongForm(host::Wide(folder)));
  // The separator check keeps a mere name prefix out: with base c:\temp, c:\temp\x passes, but
  // c:\temp2 and c:\temp itself do not.
  return here.size() > base.size() && here.compare(0, base.size(), base) == 0 &&
         here[base.size()] == L'\\';
}

bool BringWorkingCopyToFront(const std::string& folder) {
  Search search;
  search.folderName = LastPart(host::Wide(folder));
  // An empty name would be found in every title.
  if (search.folderName.empty()) return false;
  ::EnumWindows(&LookAt, reinterpret_cast<LPARAM>(&search));
  // EnumWindows also returns FALSE when the callback stops it, so the result is read from found.
  if (search.found == nullptr) return false;
  if (::IsIconic(search.found)) ::ShowWindow(search.found, SW_RESTORE);
  ::SetForegroundWindow(search.found);
  return true;
}

}  // namespace tabian
