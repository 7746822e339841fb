// Starting and stopping the tests' own CUPS server, and reading what its queues printed.
#include "support/private_cups.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace tabian::testing {

namespace fs = std::filesystem;

namespace {

// The constructor tests both paths with X_OK before it creates anything, so a machine without the
// server gets a reason in why_ and no scratch folder.
constexpr const char* Daemon = "/usr/sbin/cupsd";
constexpr const char* DaemonHelpers = "/usr/lib/cups/daemon";

// Copies the job (a file argument, else standard input), its title and its options beside it,
// whole before it is seen: the name comes last.
constexpr const char* Backend = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
out=${DEVICE_URI#tabiantest:}
printf '%s' "$3" > "$out/.title-$1"
printf '%s' "$5" > "$out/options-$1"
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$out/.job-$1"
mv "$out/.title-$1" "$out/title-$1" && mv "$out/.job-$1" "$out/job-$1"
)";

// A printer that takes PDF as it is (no filter runs): what an office's laser printer is to the
// program. A queue without a driver is the "Local Raw Printer", a dot-matrix printer's queue.
constexpr const char* PdfPrinter = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TABIANT.PPD"
*Manufacturer: "Tabian"
*Product: "(Tabian test printer)"
*ModelName: "Tabian test printer"
*ShortNickName: "Tabian test printer"
*NickName: "Tabian test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

// A file that cannot be opened reads as an empty string, so a log that was never written adds
// nothing to a message. Binary mode keeps job bytes unchanged.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns the child's pid without waiting; the caller must collect it with waitpid. CUPS_SERVER is
// set after the fork, so the test process keeps its own environment. The log is opened for
// appending, so the output of successive commands adds up.
int Spawn(const std::vector<std::string>& command, const std::string& server,
          const std::string& log) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("CUPS_SERVER", server.c_str(), 1);
    FILE* out = std::fopen(log.c_str(), "a");
    if (out != nullptr) {
      dup2(fileno(out), 1);
      dup2(fileno(out), 2);
    }
    std::vector<char*> argv;
    for (const auto& item : command) argv.push_back(const_cast<char*>(item.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process, and 127 makes Command return false.
    _exit(127);
  }
  return child;
}

}  // namespace

// Every early return leaves running_ false and a reason in why_. folder_ is set only once mkdtemp
// has succeeded, which tells the destructor whether there is anything to remove.
PrivateCups::PrivateCups() {
  if (::access(Daemon, X_OK) != 0 || ::access(DaemonHelpers, X_OK) != 0) {
    why_ = "cupsd is not installed (Debian: cups-daemon cups-client)";
    return;
  }
  std::string pattern = "/tmp/tabian-cups-XXXXXX";  // short: the socket's path has a limit
  if (::mkdtemp(pattern.data()) == nullptr) {
    why_ = "no scratch folder";
    return;
  }
  folder_ = pattern;
  for (const char* sub : {"root", "spool", "cache", "state", "log", "tmp", "jobs", "bin/backend"})
    fs::create_directories(folder_ + "/" + sub);
  // ServerBin will point at this bin folder, so the system's helpers and filters are linked in
  // beside the one backend written here.
  fs::create_directory_symlink(DaemonHelpers, folder_ + "/bin/daemon");
  fs::create_directory_symlink("/usr/lib/cups/filter", folder_ + "/bin/filter");
  const std::string backend = folder_ + "/bin/backend/tabiantest";
  // The temporary stream closes at the end of the statement, so the file is complete before its
  // mode is changed and cupsd starts. The files below rely on the same.
  std::ofstream(backend) << Backend;
  std::ofstream(folder_ + "/pdf-printer.ppd") << PdfPrinter;
  // Only the owner may run it: cupsd then runs it as the owner, who can write the job folder.
  ::chmod(backend.c_str(), 0700);
  std::ofstream(folder_ + "/cups-files.conf")
      << "ServerRoot " << folder_ << "/root\nRequestRoot " << folder_ << "/spool\nCacheDir "
      << folder_ << "/cache\nStateDir " << folder_ << "/state\nServerBin " << folder_
      << "/bin\nTempDir " << folder_ << "/tmp\nAccessLog " << folder_
      << "/log/access_log\nErrorLog " << folder_ << "/log/error_log\nPageLog " << folder_
      << "/log/page_log\nSandboxing Relaxed\nFileDevice Yes\n";
  std::ofstream(folder_ + "/cupsd.conf")
      << "Listen " << Server() << "\nLogLevel warn\nBrowsing Off\nWebInterface No\n"
      << "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
      << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
  // -f keeps cupsd in the foreground, so daemon_ is the server's own pid, which the polling below
  // and the destructor need.
  daemon_ = Spawn({Daemon, "-f", "-c", folder_ + "/cupsd.conf", "-s", folder_ + "/cups-files.conf"},
                  Server(), folder_ + "/log/daemon.txt");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (Command({"lpstat", "-r"})) {
      running_ = true;
      return;
    }
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the server runs. Once it returns the pid, the child is
    // collected and the number may be reused, so daemon_ goes back to -1 and the destructor sends
    // no signal.
    if (waitpid(daemon_, &status, WNOHANG) == daemon_) {
      daemon_ = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Reached after an early exit or after ten seconds. In the second case daemon_ still holds the
  // pid, and the destructor stops the server.
  why_ = "cupsd did not start: " + Slurp(folder_ + "/log/daemon.txt") +
         Slurp(folder_ + "/log/error_log");
}

// The server is stopped and waited for before its folder goes, since it writes there while it
// runs. The error_code overload keeps a failed removal from throwing out of the destructor.
PrivateCups::~PrivateCups() {
  if (daemon_ > 0) {
    kill(daemon_, SIGTERM);
    int status = 0;
    waitpid(daemon_, &status, 0);
  }
  std::error_code ignored;
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

// Blocks until the command ends. Death by a signal counts as failure, like a nonzero exit.
bool PrivateCups::Command(const std::vector<std::string>& command) const {
  const int child = Spawn(command, Server(), folder_ + "/log/commands.txt");
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PrivateCups::AddQueue(const std::string& name, bool makeDefault, bool raw) {
  // The part before the colon selects the backend script of that name; the script strips it from
  // the URI and writes to the folder that remains.
  std::vector<std::string> command = {"lpadmin", "-p", name, "-E", "-v",
                                      "tabiantest:" + folder_ + "/jobs"};
  if (!raw) command.insert(command.end(), {"-P", folder_ + "/pdf-printer.ppd"});
  // A server that has only just started, on a busy machine, may turn the first request away.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (Command(command))
      return !makeDefault || Command({"lpadmin", "-d", name});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Fifty refusals with 100 ms pauses take at least five seconds. A failure to set the default
  // queue is returned as false without a retry or this report.
  ADD_FAILURE() << "lpadmin: " << Slurp(folder_ + "/log/commands.txt")
                << Slurp(folder_ + "/log/error_log");
  return false;
}

// Rescans the folder each round and returns once count is reached or time is up, so the result may
// hold fewer or more jobs than asked for. A timeout of 0 still gives one scan.
std::vector<PrivateCups::Job> PrivateCups::Jobs(std::size_t count, int timeoutMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    std::vector<std::pair<int, Job>> found;
    for (const auto& entry : fs::directory_iterator(folder_ + "/jobs")) {
      const std::string name = entry.path().filename();
      // The script renames the job file last, so a visible job-12 means title-12 and options-12
      // are already there. Its unfinished .job-12 does not match.
      if (name.rfind("job-", 0) != 0) continue;
      const std::string id = name.substr(4);
      found.push_back({std::stoi(id), {Slurp(folder_ + "/jobs/title-" + id), Slurp(entry.path()),
                                       Slurp(folder_ + "/jobs/options-" + id)}});
    }
    if (found.size() >= count || std::chrono::steady_clock::now() >= deadline) {
      // Directory order is unspecified, and ids are compared as numbers: job 9 comes before job
      // 10, which a sort by name would reverse.
      std::sort(found.begin(), found.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<Job> jobs;
      for (auto& [id, job] : found) jobs.push_back(std::move(job));
      return jobs;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace tabian::testing
