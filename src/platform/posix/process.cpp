// Running a child program with fork and execve, and ending its process group at the time limit.
#include "platform/host/process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

extern char** environ;

namespace tabian::host {

namespace {

constexpr int ExecFailed = 127;

// The parent's environment with variable set to value.
std::vector<std::string> ChildEnvironment(const std::string& variable, const std::string& value) {
  const std::string prefix = variable + "=";
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) entries.emplace_back(*entry);
  }
  entries.push_back(prefix + value);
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

void RunChild(const std::string& path, const std::string& argument, const std::string& variable,
              const std::string& value, int timeLimitMilliseconds) {
  const std::vector<std::string> environment = ChildEnvironment(variable, value);
  // Everything the child needs is built before the fork: after it, only exec and _exit.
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
  WaitEnding(child, std::chrono::milliseconds(timeLimitMilliseconds));
}

}  // namespace tabian::host
