// The system's print service: the office's printers as the desktop knows them (CUPS on Linux, the
// spooler on Windows).
//
// Two kinds of job reach it. A finished job of the virtual printer (`--printer system`): its PDF,
// kept in PRINTOUT, and its pages as pictures; one service hands the PDF over (CUPS filters it
// for its printer), another draws the pages on its printer itself (the Windows spooler, which has
// no use for a PDF). And a raw job (`--printer raw:QUEUE`): the printer's own ESC/P bytes, passed
// through unchanged to a queue whose printer is the dot-matrix printer itself, begun with the
// job's first byte and finished when the job ends. A queue is named as the service names it; ""
// is the service's default destination. Another system gives its own service behind the same
// class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tabian {

enum class QueueState {
  Ready,         // takes jobs and prints them (idle or printing)
  Missing,       // no such queue, or no default destination
  Stopped,       // held by the administrator (cupsdisable), or paused
  NotAccepting,  // refuses new jobs (cupsreject), or offline, out of paper, in error
  NotAnswering,  // the print server did not answer in time (printer/timed_print_service.h)
};

// One printed page as the virtual printer made it: the sheet at `dotsPerInch` across and down,
// (0, 0) its top left corner, rows of `rowBytes` bytes, the most significant bit of a byte
// leftmost, a set bit ink.
struct PagePicture {
  int width = 0;
  int height = 0;
  int rowBytes = 0;
  int dotsPerInch = 0;
  std::vector<std::uint8_t> bits;
};

// A job the virtual printer has finished.
struct FinishedJob {
  std::string pdfPath;
  std::string title;
  int pages = 0;
  // Page `index` (0 to pages - 1) unpacked into `page`, one at a time, so that a long job is
  // never held unpacked whole; false when it cannot be had. Empty unless the service draws pages.
  std::function<bool(int index, PagePicture& page)> page;
};

// A raw job under way. Destroyed unfinished, it is cancelled: nothing of it prints.
class RawJob {
 public:
  virtual ~RawJob() = default;
  // False, with the service's reason, when the bytes were not taken.
  virtual bool Write(const std::uint8_t* bytes, std::size_t count, std::string& reason) = 0;
  // The job is whole: the queue prints it. False, with the reason, when the service refused it.
  virtual bool Finish(std::string& reason) = 0;
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The queues the service knows; empty when it has none or cannot be reached.
  virtual std::vector<std::string> Queues() = 0;
  // The default destination's name; empty when none is set.
  virtual std::string DefaultQueue() = 0;
  virtual QueueState StateOf(const std::string& queue) = 0;
  // True when the queue's printer takes its own bytes only (a CUPS queue without a driver, the
  // "Local Raw Printer"; a Windows printer on the "Generic / Text Only" driver): a PDF sent
  // there would print as pages of junk. Such a queue is for `raw:QUEUE`.
  virtual bool TakesRawOnly(const std::string&) { return false; }
  // True when SendJob prints the job's pages from their pictures, which the caller must then
  // give; false when it sends the PDF.
  virtual bool DrawsPages() const { return false; }
  // Prints the finished job on queue as one job titled job.title; false with the service's reason
  // when it refuses. Runs on a thread of its own, one job at a time, while the other calls may
  // be made from the program's thread.
  virtual bool SendJob(const std::string& queue, const FinishedJob& job, std::string& reason) = 0;
  // Begins a raw job titled `title` on queue (never ""); null, with the reason, when the queue
  // does not take it. The job keeps a connection of its own, so the other calls may be made
  // while it is under way.
  virtual std::unique_ptr<RawJob> StartRawJob(const std::string& queue, const std::string& title,
                                              std::string& reason) = 0;
};

// The service of this system.
std::unique_ptr<PrintService> CreatePrintService();

}  // namespace tabian
