// The virtual printer's jobs: a PDF per job, written safely into the printout folder.
#include "platform/printer/virtual_printer.h"

#include "platform/printer/printer_port.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/host/files.h"
#include "platform/host/local_time.h"
#include "platform/pc/outside_file.h"
#include "platform/pc/staged_file.h"
#include "platform/services/printer_status.h"
#include "platform/printer/typeset_pdf.h"
#include "platform/printer/typeset_raster.h"

namespace tabian {

namespace {

using PrinterStatus::IoError;
using PrinterStatus::Ready;

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && EndsWithSeparator(path)) path.pop_back();
  return path;
}

std::string Joined(const std::string& folder, const std::string& name) {
  const std::string trimmed = WithoutTrailingSlashes(folder);
  return trimmed == "/" ? "/" + name : trimmed + "/" + name;
}

// A printout written as every whole file is, keeping what its last failing step met for the
// message.
struct PrintoutFile {
  StagedFile file{StagedFile::Steps::Uncounted};
  host::HostError error;
  // Creates DIRECTORY/STEM-XXXXXX.partial.
  bool Create(const std::string& directory, const std::string& stem) {
    error = file.CreateUnique(directory, stem + "-", ".partial");
    return !error.Failed();
  }
  bool Write(const std::uint8_t* bytes, std::size_t count) {
    error = file.Write(bytes, count);
    return !error.Failed();
  }
  // With NeverReplace a taken name is never overwritten: the failure then says the name is
  // taken. A folder that cannot be synced after the rename leaves the printout in place.
  bool PutInPlace(const std::string& target, StagedFile::Placing placing) {
    error = file.PutInPlace(target, placing);
    return !error.Failed() || file.Placed();
  }
};

}  // namespace

// A set page moved by the printer offset, as every dot of a printed page is.
SetPage MovedBy(SetPage page, PrintOffset offset) {
  const double x = offset.x * 360 / 254.0, y = offset.y * 360 / 254.0;
  for (SetRun& run : page.runs) run.x += x, run.baseline += y;
  for (SetFrame& frame : page.frames)
    frame.left += x, frame.right += x, frame.top += y, frame.bottom += y;
  return page;
}

PaperShift PaperShiftOf(PrintOffset offset) {
  const auto dots = [](int tenths) {
    return static_cast<int>(std::lround(tenths * PaperDotsPerInch / 254.0));
  };
  return {dots(offset.x), dots(offset.y)};
}

VirtualPrinter::VirtualPrinter(PdfWriter::Output output, PrinterRom rom, PageSeen seen,
                               PrintOffset offset)
    : pdf_(std::move(output)),
      seen_(std::move(seen)),
      raster_(
          [this](const PageBitmap& page) {
            inked_ = inked_ || page.inked;
            pdf_.AddPage(page);
            if (seen_) seen_(page);
          },
          PaperShiftOf(offset)),
      interpreter_(raster_, rom) {}

bool VirtualPrinter::EndJob() {
  interpreter_.EndJob();
  // Blank sheets are no printout: a stream of form feeds and spaces leaves no PDF.
  return pdf_.Finish() && inked_;
}

std::string LocalJobStamp() {
  DosDate date;
  DosTime time;
  bool fromClock = false;
  // Without a backend (a print file rendered on its own) the stamp is the system's time.
  if (Clock* clock = BackendInstalled() ? Platform().clock : nullptr) {
    date = clock->GetDate();
    time = clock->GetTime();
    fromClock = true;
  }
  if (!fromClock) {
    const host::LocalTime now = host::LocalNow();
    date = now.date;
    time = now.time;
  }
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", date.year, date.month,
                date.day, time.hour, time.minute, time.second);
  return stamp;
}

std::int64_t RunClockNow() {
  // Without a backend (a print file rendered on its own) the job ends itself; no clock is asked.
  Clock* clock = BackendInstalled() ? Platform().clock : nullptr;
  return clock != nullptr ? clock->RunMilliseconds() : 0;
}

struct VirtualPrinterPort::Job {
  Job(bool keepPages, PrintOffset offset)
      : printer(
            [this](const std::uint8_t* bytes, std::size_t count) {
              return file.Write(bytes, count);
            },
            PrinterRom::Thai,
            keepPages ? VirtualPrinter::PageSeen([this](const PageBitmap& page) { pages->Add(page); })
                      : nullptr,
            offset) {}
  std::string stamp;
  PrintoutFile file;
  // The printout could not be written (a full disk): the rest of the job is dropped.
  bool failed = false;
  std::shared_ptr<KeptPages> pages = std::make_shared<KeptPages>();
  VirtualPrinter printer;
  // A job of the typeset style sets its pages in the typeface instead.
  std::unique_ptr<TypesetPdf> typeset;
};

VirtualPrinterPort::VirtualPrinterPort(std::string folder, JobStamp stamp, RunClock clock)
    : folder_(std::move(folder)), stamp_(std::move(stamp)), clock_(std::move(clock)) {}

VirtualPrinterPort::~VirtualPrinterPort() { EndJob(); }

// The program's own PRINTOUT is a folder of the working folder, never a link that would lead
// the printouts elsewhere; a folder the operator names is taken as given.
host::Kind VirtualPrinterPort::FolderKind() const {
  const std::string folder = WithoutTrailingSlashes(folder_);
  if (folder_ == DefaultPrintoutFolder) return host::Look(folder).kind;
  return host::LookThrough(folder).kind;
}

std::uint8_t VirtualPrinterPort::Status() {
  // Ready while the folder can be written, or made where it is missing.
  const std::string folder = WithoutTrailingSlashes(folder_);
  const host::Kind kind = FolderKind();
  if (kind == host::Kind::Missing) return host::FolderWritable(FolderOf(folder)) ? Ready : IoError;
  return kind == host::Kind::Directory && host::FolderWritable(folder) ? Ready : IoError;
}

bool VirtualPrinterPort::BeginJob() {
  const std::string folder = WithoutTrailingSlashes(folder_);
  if (host::MakeFolder(folder).Failed() || FolderKind() != host::Kind::Directory) return false;
  auto job = std::make_unique<Job>(keepPages_, offset_);
  job->stamp = stamp_();
  if (!job->file.Create(folder, job->stamp)) return false;
  job_ = std::move(job);
  return true;
}

bool VirtualPrinterPort::Write(const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) return true;
  // A job is of one style: printer bytes after set pages begin a job of their own.
  if (job_ && job_->typeset) EndJob();
  if (!job_ && !BeginJob()) return false;
  lastByteAt_ = clock_();
  if (job_->failed) return true;
  job_->printer.Feed({bytes, count});
  if (job_->printer.Failed()) {
    // Departure: a printer that failed a write ended the PC's program with a run-time error.
    // A printout the disk cannot take (full, failing) is said, what was written of it is kept,
    // and the program goes on: the operator prints again once there is room.
    job_->failed = true;
    SayFailed(job_->file.error, job_->file.file.Keep());
  }
  return true;
}

void VirtualPrinterPort::SayFailed(const host::HostError& error, std::string kept) {
  // Kept under a name of its own: the next start clears unfinished .partial files as a cut-off
  // run's, and this one the operator was told of.
  const std::string partial = ".partial";
  if (kept.ends_with(partial)) {
    const std::string unfinished = kept.substr(0, kept.size() - partial.size()) + ".unfinished";
    if (!host::RenameNoReplace(kept, unfinished).Failed()) kept = unfinished;
  }
  std::string notice = "the printout could not be written in " + WithoutTrailingSlashes(folder_) +
                       ": " + (error.reason.empty() ? "the disk refused it" : error.reason);
  if (!kept.empty()) notice += "; what was written of it is kept in " + kept;
  notices_.push_back(notice);
}

std::string VirtualPrinterPort::TakeNotice() {
  if (notices_.empty()) return std::string();
  std::string notice = notices_.front();
  notices_.erase(notices_.begin());
  return notice;
}

bool VirtualPrinterPort::WriteSetPage(const SetPage& page) {
  if (!typeface_) {
    const std::string path = findTypeface_();
    std::string error;
    if (!path.empty()) typeface_ = Typeface::Load(path, error);
    if (!typeface_) {
      const std::string notice =
          "ไม่พบแบบอักษร Laksaman: ใบรับรองพิมพ์แบบจุด (the Laksaman typeface was not found: printed in the dot style)";
      // Said once, however many pages come.
      if (notices_.empty() || notices_.back() != notice) notices_.push_back(notice);
      return false;
    }
  }
  if (job_ && !job_->typeset) EndJob();
  if (!job_ && !BeginJob()) return false;
  Job& job = *job_;
  if (!job.typeset)
    job.typeset = std::make_unique<TypesetPdf>(
        [&job](const std::uint8_t* bytes, std::size_t count) { return job.file.Write(bytes, count); },
        typeface_);
  lastByteAt_ = clock_();
  const SetPage moved = MovedBy(page, offset_);
  if (keepPages_) {
    PageBitmap bitmap;
    if (!DrawSetPage(*typeface_, moved, bitmap)) return false;
    job.pages->Add(bitmap);
  }
  return job.typeset->AddPage(moved) && !job.typeset->Failed();
}

std::optional<std::int64_t> VirtualPrinterPort::JobEndDue() const {
  // Departure: the PC's printer printed as the bytes came; a PDF is only whole when its job ends,
  // and the operation that printed may keep the operator at its screen for long.
  if (!job_) return std::nullopt;
  return lastByteAt_ + JobIdleMilliseconds;
}

void VirtualPrinterPort::EndJob() {
  if (!job_) return;
  std::unique_ptr<Job> job = std::move(job_);
  if (job->failed) return;
  // A job that put nothing on paper leaves no file.
  const bool finished = job->typeset ? job->typeset->Finish() : job->printer.EndJob();
  if (!finished) {
    if (!job->typeset && job->printer.Failed()) SayFailed(job->file.error, job->file.file.Keep());
    return;
  }
  for (int attempt = 1; attempt < 1000; ++attempt) {
    std::string name = job->stamp;
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    name.append(".pdf");
    const std::string target = Joined(folder_, name);
    if (job->file.PutInPlace(target, StagedFile::Placing::NeverReplace)) {
      lastPrintout_ = target;
      lastPages_ = keepPages_ ? std::move(job->pages) : nullptr;
      return;
    }
    if (!job->file.error.nameTaken) break;
  }
  // The finished printout stays whole under its temporary name, and the operator is told.
  SayFailed(job->file.error, job->file.file.Keep());
}

int PrintFileToPdf(const std::string& in, const std::string& out, std::string& message,
                   PrinterRom rom) {
  host::Handle input = host::NoHandle;
  const host::HostError opened = host::Open(in, host::Opening::ReadOutside, input);
  if (opened.Failed() || host::LookAt(input).kind != host::Kind::Regular) {
    message = "cannot read the print file " + in +
              (opened.Failed() ? ": " + opened.reason : std::string(": not a regular file"));
    if (!opened.Failed()) host::Close(input);
    return 2;
  }
  PrintoutFile file;
  if (!file.Create(FolderOf(out), "print-file")) {
    message = "cannot write " + out + ": " + file.error.reason;
    host::Close(input);
    return 2;
  }
  VirtualPrinter printer(
      [&file](const std::uint8_t* bytes, std::size_t count) { return file.Write(bytes, count); },
      rom);
  std::vector<std::uint8_t> buffer(1 << 16);
  std::int64_t offset = 0;
  host::HostError readError;
  for (;;) {
    std::size_t got = 0;
    readError = host::ReadAt(input, buffer.data(), buffer.size(), offset, got);
    if (readError.Failed() || got == 0) break;
    offset += static_cast<std::int64_t>(got);
    printer.Feed({buffer.data(), got});
    if (printer.Failed()) break;
  }
  host::Close(input);
  if (readError.Failed()) {
    message = "cannot read the print file " + in + ": " + readError.reason;
    return 2;
  }
  const bool printed = printer.EndJob();
  if (printer.Failed()) {
    message = "cannot write " + out + ": " + file.error.reason;
    return 2;
  }
  if (!printed) {
    message = "the print file " + in + " puts nothing on paper";
    return 1;
  }
  if (!file.PutInPlace(out, StagedFile::Placing::Replace)) {
    message = "cannot write " + out + ": " + file.error.reason;
    return 2;
  }
  return 0;
}

}  // namespace tabian
