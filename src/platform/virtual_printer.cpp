// The virtual printer's jobs: a PDF per job, written safely into the printout folder.
#include "platform/virtual_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "platform/outside_file.h"

namespace tabian {

namespace {

constexpr std::uint8_t Ready = 0x90;  // selected, not busy
constexpr std::uint8_t IoError = 0x08;

// A lone "/" is kept, so the root never becomes an empty path: "out//" gives "out", "//" gives
// "/".
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string Joined(const std::string& folder, const std::string& name) {
  const std::string trimmed = WithoutTrailingSlashes(folder);
  return trimmed == "/" ? "/" + name : trimmed + "/" + name;
}

// A file written under a temporary name in its final directory, and put in place only whole
// and synced.
class TemporaryFile {
 public:
  // Creates DIRECTORY/STEM-XXXXXX.partial.
  bool Create(const std::string& directory, const std::string& stem) {
    path_ = Joined(directory, stem + "-XXXXXX.partial");
    // The 8 is the length of ".partial", which mkostemps must skip to find the six X's. It fills
    // them in within path_ itself, so path_ then holds the real name for the later rename or
    // unlink.
    descriptor_ = ::mkostemps(path_.data(), 8, O_CLOEXEC);
    if (descriptor_ < 0) return false;
    // A temporary file is made private; the printout is an ordinary file like any other.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor_, 0666 & ~mask);
    return true;
  }
  ~TemporaryFile() { Abandon(); }
  bool Write(const std::uint8_t* bytes, std::size_t count) {
    return descriptor_ >= 0 && WriteAll(descriptor_, bytes, count);
  }
  // Does nothing once the descriptor is -1, so the destructor can call it after a successful
  // Commit without removing anything.
  void Abandon() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
      ::unlink(path_.c_str());
      descriptor_ = -1;
    }
  }
  // Syncs the file and renames it to `target`. With `replace` false a taken name is never
  // overwritten: false is answered with errno EEXIST.
  bool Commit(const std::string& target, bool replace) {
    if (descriptor_ < 0) return false;
    // EndJob may call Commit again under another name; the contents have not changed since, so one
    // sync is enough.
    if (!synced_) {
      if (::fsync(descriptor_) != 0) return false;
      synced_ = true;
    }
    int result = 0;
    if (replace) {
      result = ::rename(path_.c_str(), target.c_str());
    } else {
      // The kernel checks the name and renames in one step, so a file created meanwhile by another
      // process is not overwritten, as it could be after a separate check.
      result = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
      if (result != 0 && errno == EINVAL) {
        // A file system without the no-replace rename: a hard link fails on a taken name too.
        result = ::link(path_.c_str(), target.c_str());
        // The link leaves the file under two names; only the temporary one is dropped.
        if (result == 0) ::unlink(path_.c_str());
      }
    }
    // The descriptor stays open on failure, so the caller can try another name, or let the
    // destructor remove the temporary file.
    if (result != 0) return false;
    ::close(descriptor_);
    descriptor_ = -1;
    SyncFolder(FolderOf(target));
    return true;
  }

 private:
  std::string path_;
  int descriptor_ = -1;
  bool synced_ = false;
};

}  // namespace

// Bytes fed to interpreter_ are drawn on raster_, whose finished pages go to pdf_ and from there
// to `output`. The page callback holds `this`, so the object must not move while in use.
VirtualPrinter::VirtualPrinter(PdfWriter::Output output)
    : pdf_(std::move(output)),
      raster_([this](const PageBitmap& page) { pdf_.AddPage(page); }),
      interpreter_(raster_) {}

bool VirtualPrinter::EndJob() {
  // The interpreter ends first, so that a last unfinished page can still reach pdf_ before Finish
  // closes the document.
  interpreter_.EndJob();
  return pdf_.Finish();
}

std::string LocalJobStamp() {
  DosDate date;
  DosTime time;
  bool fromClock = false;
  try {
    if (Clock* clock = Platform().clock) {
      date = clock->GetDate();
      time = clock->GetTime();
      fromClock = true;
    }
  } catch (const std::logic_error&) {
    // No backend: a print file rendered on its own.
  }
  if (!fromClock) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
    date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
    time = {local.tm_hour, local.tm_min, local.tm_sec, 0};
  }
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", date.year, date.month,
                date.day, time.hour, time.minute, time.second);
  return stamp;
}

// The printer writes through `file`, so `file` is declared first and destroyed last. The callback
// holds the Job's address, which stays the same when the unique_ptr owning it is moved.
struct VirtualPrinterPort::Job {
  std::string stamp;
  TemporaryFile file;
  VirtualPrinter printer{[this](const std::uint8_t* bytes, std::size_t count) {
    return file.Write(bytes, count);
  }};
};

VirtualPrinterPort::VirtualPrinterPort(std::string folder, JobStamp stamp)
    : folder_(std::move(folder)), stamp_(std::move(stamp)) {}

// Ending the job here gives an open printout its final name; destroying the Job alone would delete
// its temporary file.
VirtualPrinterPort::~VirtualPrinterPort() { EndJob(); }

std::uint8_t VirtualPrinterPort::Status() {
  // Ready while the folder can be written, or made where it is missing.
  struct stat status;
  const std::string folder = WithoutTrailingSlashes(folder_);
  if (::stat(folder.c_str(), &status) == 0) {
    // Creating a file in a folder takes both write and search permission, hence W_OK with X_OK.
    return S_ISDIR(status.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0 ? Ready : IoError;
  }
  return errno == ENOENT && ::access(FolderOf(folder).c_str(), W_OK | X_OK) == 0 ? Ready : IoError;
}

bool VirtualPrinterPort::BeginJob() {
  const std::string folder = WithoutTrailingSlashes(folder_);
  // An existing folder is fine. A plain file of that name also gives EEXIST, but then Create fails
  // beneath it.
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  auto job = std::make_unique<Job>();
  job->stamp = stamp_();
  if (!job->file.Create(folder, job->stamp)) return false;
  // The job is kept only once its file exists, so after a failed start the next Write tries again
  // from the beginning.
  job_ = std::move(job);
  return true;
}

bool VirtualPrinterPort::Write(const std::uint8_t* bytes, std::size_t count) {
  // An empty write must not begin a job, which would create the folder and a temporary file.
  if (count == 0) return true;
  if (!job_ && !BeginJob()) return false;
  job_->printer.Feed({bytes, count});
  return !job_->printer.Failed();
}

void VirtualPrinterPort::EndJob() {
  if (!job_) return;
  // With job_ emptied first, a later Write begins a new job, and every return below destroys this
  // one, removing its temporary file unless Commit placed it.
  std::unique_ptr<Job> job = std::move(job_);
  // A job that put nothing on paper leaves no file.
  if (!job->printer.EndJob()) return;
  for (int attempt = 1; attempt < 1000; ++attempt) {
    std::string name = job->stamp;
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    name.append(".pdf");
    const std::string target = Joined(folder_, name);
    if (job->file.Commit(target, false)) {
      lastPrintout_ = target;
      return;
    }
    // Only a taken name is worth another attempt; on other errors the loop stops and lastPrintout_
    // keeps its earlier value.
    if (errno != EEXIST) return;
  }
}

int PrintFileToPdf(const std::string& in, const std::string& out, std::string& message) {
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before the regular-file
  // check could refuse it.
  const int input = ::open(in.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat status;
  if (input < 0 || ::fstat(input, &status) != 0 || !S_ISREG(status.st_mode)) {
    message = "cannot read the print file " + in +
              (input < 0 ? std::string(": ") + std::strerror(errno) : ": not a regular file");
    if (input >= 0) ::close(input);
    return 2;
  }
  // The temporary file goes in the folder of `out`, because rename cannot cross file systems. It
  // is declared before the printer that writes to it.
  TemporaryFile file;
  if (!file.Create(FolderOf(out), "print-file")) {
    message = "cannot write " + out + ": " + std::strerror(errno);
    ::close(input);
    return 2;
  }
  VirtualPrinter printer(
      [&file](const std::uint8_t* bytes, std::size_t count) { return file.Write(bytes, count); });
  std::vector<std::uint8_t> buffer(1 << 16);
  bool readFailed = false;
  for (;;) {
    const ssize_t got = ::read(input, buffer.data(), buffer.size());
    // A signal that interrupts the read is no failure; the same read is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) readFailed = true;
    if (got <= 0) break;
    printer.Feed({buffer.data(), static_cast<std::size_t>(got)});
    if (printer.Failed()) break;
  }
  ::close(input);
  if (readFailed) {
    message = "cannot read the print file " + in + ": " + std::strerror(errno);
    return 2;
  }
  const bool printed = printer.EndJob();
  if (printer.Failed()) {
    message = "cannot write " + out + ": " + std::strerror(errno);
    return 2;
  }
  if (!printed) {
    message = "the print file " + in + " puts nothing on paper";
    return 1;
  }
  // Until this rename `out` is untouched, so each earlier return leaves a previous PDF as it was.
  if (!file.Commit(out, true)) {
    message = "cannot write " + out + ": " + std::strerror(errno);
    return 2;
  }
  return 0;
}

}  // namespace tabian
