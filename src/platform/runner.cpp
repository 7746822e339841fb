// Running an outside program from the current directory, without a shell.
#include "platform/runner.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/dosfile.h"
#include "platform/printer.h"
#include "platform/services.h"

extern char** environ;

namespace tabian {

namespace {

constexpr int ExecFailed = 127;

// The child's environment: the parent's, with LPT1 naming where the printer output goes.
std::vector<std::string> ChildEnvironment(const std::string& printerDestination) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "LPT1=", 5) != 0) entries.emplace_back(*entry);
  }
  entries.push_back("LPT1=" + printerDestination);
  return entries;
}

}  // namespace

void RunProgram(const std::string& name, const std::string& argument) {
  const std::string fileName = ResolveFileName(name);
  if (fileName.find('/') != std::string::npos) return;
  struct stat status;
  if (::stat(fileName.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      (status.st_mode & 0111) == 0) {
    return;
  }
  // The program may print too: what this program sent must reach the printer first.
  PrinterFlush();
  const PrinterPort* printer = Platform().printer;
  const std::vector<std::string> environment =
      ChildEnvironment(printer != nullptr ? printer->Destination() : std::string("LPT1.PRN"));

  // Everything the child needs is built before the fork: after it, only exec and _exit.
  const std::string path = "./" + fileName;
  std::vector<char*> arguments{const_cast<char*>(path.c_str()),
                               const_cast<char*>(argument.c_str()), nullptr};
  std::vector<char*> variables;
  for (const std::string& entry : environment) variables.push_back(const_cast<char*>(entry.c_str()));
  variables.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) return;
  if (child == 0) {
    ::execve(path.c_str(), arguments.data(), variables.data());
    ::_exit(ExecFailed);
  }
  int outcome = 0;
  while (::waitpid(child, &outcome, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace tabian
