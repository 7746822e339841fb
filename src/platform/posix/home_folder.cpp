// The register folder and the installed data folder on Linux: the environment, the desktop's
// user-dirs.dirs and /proc/self/exe.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/host/home_folder.h"

namespace tabian {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool IsFolder(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string ReadSmallFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The root and the folders the system keeps for itself (and what lies under its live ones), as
// the path reads once its links and dots are resolved.
bool SystemFolder(const std::string& path) {
  char resolved[PATH_MAX];
  const std::string real = ::realpath(path.c_str(), resolved) != nullptr ? resolved : path;
  for (const char* system : {"/", "/bin", "/boot", "/etc", "/lib", "/lib32", "/lib64", "/libx32",
                             "/sbin", "/usr", "/var", "/opt", "/srv", "/mnt", "/media", "/home"})
    if (real == system) return true;
  for (const char* live : {"/dev", "/proc", "/sys", "/run"})
    if (real == live || real.starts_with(std::string(live) + "/")) return true;
  return false;
}

}  // namespace

bool RegisterHomeFolder(std::string& folder, std::string& error) {
  if (const std::string chosen = Environment("TABIAN_HOME"); !chosen.empty()) {
    // A ~ is the shell's to expand, and a launcher's environment has no shell; a relative path
    // would name another folder for every folder the program is started from.
    if (chosen[0] == '~') {
      error = "TABIAN_HOME=" + chosen + ": a leading ~ is not expanded here; give the whole path (" +
              Environment("HOME") + chosen.substr(1) + ")";
      return false;
    }
    if (chosen[0] != '/') {
      error = "TABIAN_HOME=" + chosen + ": a relative path; give the whole path, from /";
      return false;
    }
    // The register's files are written there: the root or a folder of the system is no place
    // for them, however it is spelled.
    if (SystemFolder(chosen)) {
      error = "TABIAN_HOME=" + chosen +
              " is the root or a folder of the system, not a place for the register; name a "
              "folder of your own";
      return false;
    }
    folder = chosen;
    return true;
  }
  const std::string home = Environment("HOME");
  if (home.empty() || home[0] != '/') {
    error = home.empty()
                ? "no register folder: HOME is not set; set TABIAN_HOME to the folder to work in"
                : "no register folder: HOME (" + home +
                      ") is not a path from the root; set TABIAN_HOME to the folder to work in";
    return false;
  }
  std::string configuration = Environment("XDG_CONFIG_HOME");
  if (configuration.empty() || configuration[0] != '/') configuration = home + "/.config";
  const std::optional<std::string> documents =
      DocumentsFolderOf(ReadSmallFile(configuration + "/user-dirs.dirs"), home);
  folder = documents.value_or(home + "/Documents") + "/Tabian";
  return true;
}

bool EnterWorkFolder(const std::string& folder, std::string& error) {
  // Each missing folder on the way is made, the register's own last: a fresh account may have no
  // documents folder yet. The register holds persons' data, so what is made is the user's alone.
  for (std::size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
    const std::string step = folder.substr(0, slash);
    if (!step.empty() && !IsFolder(step) && ::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "the register folder " + folder + " cannot be made: " + step + ": " +
              std::strerror(errno);
      return false;
    }
    if (slash == std::string::npos) break;
  }
  if (::chdir(folder.c_str()) != 0) {
    error = "the register folder " + folder + " cannot be entered: " + std::strerror(errno);
    return false;
  }
  return true;
}

std::string InstalledDataFolder() {
  if (const char* chosen = std::getenv("TABIAN_DATA"); chosen != nullptr) return chosen;
  char binary[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", binary, sizeof binary - 1);
  if (length <= 0) return {};
  std::string path(binary, static_cast<std::size_t>(length));
  // The binary's folder, then the folder above it.
  for (int up = 0; up < 2; ++up) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    path.erase(slash);
  }
  path += "/share/tabian";
  return IsFolder(path) ? path : std::string();
}

std::string PathFrom(const std::string& base, const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  return base + "/" + path;
}

std::string CurrentFolder() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

}  // namespace tabian
