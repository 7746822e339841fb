// The register folder and the installed data folder on Windows: the Documents known folder and
// the folder of tabian.exe.
#include <windows.h>
// shlobj.h needs windows.h before it.
#include <shlobj.h>

#include <cctype>

#include "platform/host/home_folder.h"
#include "platform/host/environment.h"
#include "platform/windows/wide.h"

namespace tabian {

namespace {

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string Separated(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

}  // namespace

bool RegisterHomeFolder(std::string& folder, std::string& error) {
  if (const auto chosen = host::Variable("TABIAN_HOME"); chosen && !chosen->empty()) {
    // A ~ means nothing to Windows; a relative path would name another folder for every folder
    // the program is started from. (A path from the root, \x, keeps to its drive.)
    const std::string& value = *chosen;
    const auto slash = [](char c) { return c == '\\' || c == '/'; };
    const bool drive = value.size() >= 3 && std::isalpha(static_cast<unsigned char>(value[0])) &&
                       value[1] == ':' && slash(value[2]);
    if (value[0] == '~') {
      error = "TABIAN_HOME=" + value + ": a leading ~ is not expanded; give the whole path, as C:\\Users\\...";
      return false;
    }
    if (!drive && !slash(value[0])) {
      error = "TABIAN_HOME=" + value + ": a relative path; give the whole path, as C:\\Users\\...";
      return false;
    }
    folder = value;
    return true;
  }
  // The known-folder API, not %USERPROFILE%\Documents: the folder may be moved, redirected to a
  // server or named in the user's language.
  wchar_t* documents = nullptr;
  const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &documents);
  if (FAILED(result) || documents == nullptr) {
    if (documents != nullptr) ::CoTaskMemFree(documents);
    error = "no register folder: Windows names no Documents folder; set TABIAN_HOME to the folder to work in";
    return false;
  }
  folder = host::Narrow(documents) + "\\Tabian";
  ::CoTaskMemFree(documents);
  return true;
}

bool EnterWorkFolder(const std::string& folder, std::string& error) {
  const std::wstring wide = host::WidePath(folder);
  // Each missing folder on the way is made, the register's own last.
  for (std::size_t slash = wide.find(L'\\', 1);; slash = wide.find(L'\\', slash + 1)) {
    const std::wstring step = wide.substr(0, slash);
    const bool drive = step.size() == 2 && step[1] == L':';
    if (!step.empty() && !drive && step != L"\\\\" && !IsFolder(step) &&
        !::CreateDirectoryW(step.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
      error = "the register folder " + folder + " cannot be made: " + host::Narrow(step) + ": " +
              host::SystemWords(::GetLastError());
      return false;
    }
    if (slash == std::wstring::npos) break;
  }
  if (!::SetCurrentDirectoryW(wide.c_str())) {
    error = "the register folder " + folder + " cannot be entered: " +
            host::SystemWords(::GetLastError());
    return false;
  }
  return true;
}

std::string InstalledDataFolder() {
  if (const auto chosen = host::Variable("TABIAN_DATA")) return *chosen;
  // The installer puts LOGO.PIC and HELP.VGA beside tabian.exe.
  std::wstring binary(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = ::GetModuleFileNameW(nullptr, binary.data(), static_cast<DWORD>(binary.size()));
    if (length == 0) return {};
    if (length < binary.size()) {
      binary.resize(length);
      break;
    }
    binary.resize(binary.size() * 2);
  }
  const std::size_t slash = binary.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return {};
  binary.erase(slash);
  return IsFolder(binary) ? host::Narrow(binary) : std::string();
}

std::string CurrentFolder() {
  const DWORD length = ::GetCurrentDirectoryW(0, nullptr);
  if (length == 0) return {};
  std::wstring folder(length, L'\0');
  const DWORD got = ::GetCurrentDirectoryW(length, folder.data());
  folder.resize(got);
  return host::Narrow(folder);
}

std::string PathFrom(const std::string& base, const std::string& path) {
  if (path.empty()) return path;
  const std::string separated = Separated(path);
  // A drive's own path (C:\x, or C:x on that drive) or a server's share (\\server\share).
  if ((separated.size() >= 2 && separated[1] == ':') || separated.rfind("\\\\", 0) == 0)
    return path;
  // From the root of the current drive: the drive base is on.
  if (separated[0] == '\\') {
    const std::string drive = base.size() >= 2 && base[1] == ':' ? base.substr(0, 2) : "";
    return drive + separated;
  }
  return base + "\\" + separated;
}

}  // namespace tabian
