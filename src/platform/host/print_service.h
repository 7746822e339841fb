// The system's print service: the office's printers as the desktop knows them (CUPS on Linux).
//
// The program never talks to a printer through it directly: every job is first a finished PDF of
// the virtual printer, and that file is what the service gets, as one job. A queue is named as
// the service names it; "" is the service's default destination. Another system gives its own
// service behind the same class.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tabian {

enum class QueueState {
  Ready,         // takes jobs and prints them (idle or printing)
  Missing,       // no such queue, or no default destination
  Stopped,       // held by the administrator (cupsdisable)
  NotAccepting,  // refuses new jobs (cupsreject)
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The queues the service knows; empty when it has none or cannot be reached.
  virtual std::vector<std::string> Queues() = 0;
  // The default destination's name; empty when none is set.
  virtual std::string DefaultQueue() = 0;
  virtual QueueState StateOf(const std::string& queue) = 0;
  // Sends the finished PDF at pdfPath to queue as one job titled `title`; false with the
  // service's reason when it refuses. Runs on a thread of its own, one job at a time, while the
  // other calls may be made from the program's thread.
  virtual bool SendPdf(const std::string& queue, const std::string& pdfPath,
                       const std::string& title, std::string& reason) = 0;
};

// The service of this system.
std::unique_ptr<PrintService> CreatePrintService();

}  // namespace tabian
