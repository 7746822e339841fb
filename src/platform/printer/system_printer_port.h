// LPT1 as the office's printer (`--printer system` or `system:QUEUE`): the virtual printer keeps
// every job as a PDF in PRINTOUT, and each finished job is also sent, as one job titled with its
// PDF's file name, to the system's print service (print_service.h): the PDF, or the pages as
// pictures where the service draws them itself; on a thread of its own so the operator never
// waits for it.
//
// The printer-ready prompt asks the service: a queue that is missing, stopped or not accepting
// jobs is not ready. Every job that is not printed stays a PDF and the operator is told, in
// Thai, why and where the PDF is (a notice for each job): no printer at all, no default one, a
// named queue deleted, a queue stopped or refusing jobs, a raw queue (a PDF would print there
// as junk: `raw:QUEUE` is its way), a job the service refused.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/host/print_service.h"
#include "platform/printer/printer_port.h"
#include "platform/printer/virtual_printer.h"

namespace tabian {

// The queue `--printer` names: "system" is the default destination (""), "system:QUEUE" QUEUE;
// nullopt for any other destination.
std::optional<std::string> SystemQueueOf(const std::string& destination);

// A destination that names a queue the service does not have is refused at start: false with
// the line to say.
bool CheckSystemQueue(PrintService& service, const std::string& queue, std::string& error);

class SystemPrinterPort : public PrinterPort {
 public:
  SystemPrinterPort(std::string queue, std::unique_ptr<PrintService> service,
                    std::string folder = DefaultPrintoutFolder, JobStamp stamp = LocalJobStamp);
  ~SystemPrinterPort() override;
  bool Open() override { return printout_.Open(); }
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    return printout_.Write(bytes, count);
  }
  void Flush() override { printout_.Flush(); }
  std::uint8_t Status() override;
  std::uint8_t Initialise() override { return Status(); }
  std::string Destination() const override { return printout_.Destination(); }
  void EndJob() override;
  std::string LastPrintout() const override { return printout_.LastPrintout(); }
  // A job held back (no printer, a stopped queue, a raw one) went nowhere but its PDF, and that is
  // where the operator is told it went.
  std::optional<std::string> Queue() const override {
    if (lastJobHeld_) return std::nullopt;
    return queue_;
  }
  // A job the printer has had no bytes for ends, and is sent, as on the virtual printer.
  std::optional<std::int64_t> JobEndDue() const override { return printout_.JobEndDue(); }
  bool Sending() const override { return sending_; }
  bool WriteSetPage(const SetPage& page) override { return printout_.WriteSetPage(page); }
  bool DrawsPages() const override { return true; }
  void SetPrintOffset(PrintOffset offset) override { printout_.SetPrintOffset(offset); }
  std::string TakeNotice() override;
  void Drain() override;
  std::string NotReadyReason() override;

 private:
  // True when the system has somewhere to print: the named queue exists, or there is a default.
  bool HasPrinter();
  // The printer's name as the clerk is told it.
  std::string Named();
  // Why a finished job cannot be printed, in Thai; empty when it is sent.
  std::string Hindrance();
  void Tell(const std::string& notice);
  void Send(const std::string& pdfPath, std::shared_ptr<const KeptPages> pages);

  std::string queue_;
  std::unique_ptr<PrintService> service_;
  VirtualPrinterPort printout_;
  std::thread sender_;
  std::atomic<bool> sending_{false};
  std::atomic<bool> lastJobHeld_{false};
  std::mutex noticesLock_;
  std::deque<std::string> notices_;
};

}  // namespace tabian
