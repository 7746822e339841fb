// The virtual dot-matrix printer: every print job becomes one multi-page PDF.
//
// A job begins with the first byte sent to LPT1 and ends when the operation that printed returns
// to the main menu, when the printer has had no byte for 15 seconds (as a spooler ends a job; a
// certificate printed from a found record is then finished while the operator stays there), or
// when the program ends. Its PDF is written under a temporary name in the
// printout folder as the pages come, synced, and renamed to the job's local start time
// (2026-12-23_09-05-07.pdf, then -2, -3 ... if taken) when the job ends, so a run that is killed
// never leaves a broken file under a final name. The folder is made when the first job prints.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/printer/escp_printer.h"
#include "platform/host/files.h"
#include "platform/printer/kept_pages.h"
#include "platform/printer/page_raster.h"
#include "platform/printer/pdf_writer.h"
#include "platform/printer/typeface.h"
#include "platform/services/services.h"
#include "platform/services/set_page.h"

namespace tabian {

// An offset in tenths of a millimetre as the paper's dots, to the nearest: +5.0 mm is 142 dots.
PaperShift PaperShiftOf(PrintOffset offset);

// The printer itself: bytes in, PDF bytes out, every dot moved by `offset`.
class VirtualPrinter {
 public:
  // Each finished page, as it goes into the PDF.
  using PageSeen = std::function<void(const PageBitmap&)>;
  explicit VirtualPrinter(PdfWriter::Output output, PrinterRom rom = PrinterRom::Thai,
                          PageSeen seen = nullptr, PrintOffset offset = {});
  void Feed(std::span<const std::uint8_t> bytes) { interpreter_.Feed(bytes); }
  // Ends the last page and the PDF. False when the output failed or no dot was set on any page
  // (paper moved, nothing printed on it).
  bool EndJob();
  int Pages() const { return pdf_.Pages(); }
  bool Failed() const { return pdf_.Failed(); }

 private:
  PdfWriter pdf_;
  PageSeen seen_;
  bool inked_ = false;
  PageRaster raster_;
  EscpPrinter interpreter_;
};

// The local time a job starts, as its file name's stem: 2026-12-23_09-05-07.
using JobStamp = std::function<std::string()>;
// The run's own clock when a backend is installed (virtual when headless), else the system's.
std::string LocalJobStamp();
// Milliseconds on the run's clock, for the idle end of a job: the backend's; 0 without one.
using RunClock = std::function<std::int64_t()>;
std::int64_t RunClockNow();

// How long a job waits for more bytes before it ends.
inline constexpr std::int64_t JobIdleMilliseconds = 15000;

// LPT1 as the virtual printer, writing into `folder`. Always ready while the folder can be
// written or made.
class VirtualPrinterPort : public PrinterPort {
 public:
  explicit VirtualPrinterPort(std::string folder, JobStamp stamp = LocalJobStamp,
                              RunClock clock = RunClockNow);
  ~VirtualPrinterPort() override;
  bool Open() override { return true; }
  bool Write(const std::uint8_t* bytes, std::size_t count) override;
  void Flush() override {}
  std::uint8_t Status() override;
  std::uint8_t Initialise() override { return Status(); }
  std::string Destination() const override { return folder_; }
  void EndJob() override;
  std::string LastPrintout() const override { return lastPrintout_; }
  std::optional<std::int64_t> JobEndDue() const override;
  // A page of the typeset style: a job of its own, in the typeface found where FindTypeface
  // looks (false, with a notice, when there is none).
  bool WriteSetPage(const SetPage& page) override;
  // Where the typeface is looked for (FindTypeface unless told otherwise).
  void FindTypefaceWith(std::function<std::string()> finder) { findTypeface_ = std::move(finder); }
  // A job that could not be written or put in place, said once each.
  std::string TakeNotice() override;
  // Keeps every job's pages as pictures too, for a print service that draws them itself.
  void KeepPages() { keepPages_ = true; }
  // The pages of the job LastPrintout() holds; null unless kept.
  std::shared_ptr<const KeptPages> LastPages() const { return lastPages_; }
  bool DrawsPages() const override { return true; }
  void SetPrintOffset(PrintOffset offset) override { offset_ = offset; }

 private:
  struct Job;
  bool BeginJob();
  host::Kind FolderKind() const;
  void SayFailed(const host::HostError& error, std::string kept);

  std::string folder_;
  JobStamp stamp_;
  RunClock clock_;
  std::int64_t lastByteAt_ = 0;
  std::unique_ptr<Job> job_;
  std::string lastPrintout_;
  bool keepPages_ = false;
  PrintOffset offset_;
  std::shared_ptr<const KeptPages> lastPages_;
  std::function<std::string()> findTypeface_ = FindTypeface;
  std::shared_ptr<const Typeface> typeface_;
  std::vector<std::string> notices_;
};

// `tabian --print-file IN OUT.pdf [--bare-printer]`: renders a captured raw stream into one PDF,
// on the virtual printer as it is, or on one with a bare ROM (Thai then prints only from what the
// stream loads). Returns 0, or a non-zero exit code with a one-line message; OUT is then left as
// it was.
int PrintFileToPdf(const std::string& in, const std::string& out, std::string& message,
                   PrinterRom rom = PrinterRom::Thai);

}  // namespace tabian
