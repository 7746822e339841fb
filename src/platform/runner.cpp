// Running an outside program from the current directory, without a shell.
#include "platform/runner.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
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

// Waits for the child; after the limit its process group is asked to end, and a second later
// made to.
void WaitEnding(pid_t child, std::chrono::milliseconds timeLimit) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timeLimit;
  bool asked = false;
  Clock::time_point forceAt{};
  while (true) {
    int outcome = 0;
    const pid_t done = ::waitpid(child, &outcome, WNOHANG);
    if (done == child || (done < 0 && errno != EINTR)) return;
    const Clock::time_point now = Clock::now();
    if (!asked && now >= deadline) {
      ::kill(-child, SIGTERM);
      asked = true;
      forceAt = now + std::chrono::seconds(1);
    } else if (asked && now >= forceAt) {
      ::kill(-child, SIGKILL);
      while (::waitpid(child, &outcome, 0) < 0 && errno == EINTR) {
      }
      return;
    }
    const timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
  }
}

}  // namespace

void RunProgram(const std::string& name, const std::string& argument,
                int timeLimitMilliseconds) {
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
    // A group of its own, so whatever it starts can be ended with it.
    ::setpgid(0, 0);
    ::execve(path.c_str(), arguments.data(), variables.data());
    ::_exit(ExecFailed);
  }
  // Both sides set the group, so it is in place whichever runs first.
  ::setpgid(child, child);
  // Departure: DOS waited for the program however long it ran; one that hangs (waiting for a
  // printer that is switched off, say) is ended after a minute and the certificate goes on.
  WaitEnding(child, std::chrono::milliseconds(timeLimitMilliseconds));
}

}  // namespace tabian
