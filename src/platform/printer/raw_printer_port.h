// LPT1 as a queue of the system's print service whose printer is the dot-matrix printer itself
// (`--printer raw:QUEUE`): the ESC/P bytes go to the queue unchanged, as one raw job per print
// job, for an office that has such a printer on the spooler (a USB or network printer).
//
// A job is delimited as on the virtual printer: it begins with its first byte and ends when the
// operation that printed returns to the main menu, when the printer has had no byte for 15
// seconds, or when the program ends; only then does the queue print it. It is a printer, so the
// program's Thai set is loaded into it (printer_port.h). The printer-ready prompt asks the
// service: a queue that is missing, stopped or not accepting jobs (and on Windows one that is
// offline, out of paper or in error) is not ready.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/print_service.h"
#include "platform/printer/virtual_printer.h"

namespace tabian {

// The queue `--printer` names: "raw:QUEUE" QUEUE; "raw" alone names none (""), which the start
// refuses; nullopt for any other destination.
std::optional<std::string> RawQueueOf(const std::string& destination);

// A raw queue must be named, and known to the service, at start: false with the line to say.
bool CheckRawQueue(PrintService& service, const std::string& queue, std::string& error);

class RawPrinterPort : public PrinterPort {
 public:
  RawPrinterPort(std::string queue, std::unique_ptr<PrintService> service,
                 JobStamp stamp = LocalJobStamp, RunClock clock = RunClockNow);
  ~RawPrinterPort() override { EndJob(); }
  bool Open() override { return true; }
  // Begins the job with its first bytes; false when the queue does not take them, which the
  // program meets as a printer that failed during output.
  bool Write(const std::uint8_t* bytes, std::size_t count) override;
  // The service holds the bytes already: nothing is kept back here.
  void Flush() override {}
  std::uint8_t Status() override;
  std::uint8_t Initialise() override { return Status(); }
  std::string Destination() const override { return "raw:" + queue_; }
  std::optional<std::string> Queue() const override { return queue_; }
  // The job is whole: the queue prints it. One the service refuses at the end is said.
  void EndJob() override;
  bool IsPrinter() const override { return true; }
  std::string TakeNotice() override;
  std::string NotReadyReason() override;
  void Drain() override { EndJob(); }
  std::optional<std::int64_t> JobEndDue() const override;

 private:
  std::string queue_;
  std::unique_ptr<PrintService> service_;
  JobStamp stamp_;
  RunClock clock_;
  std::unique_ptr<RawJob> job_;
  std::int64_t lastByteAt_ = 0;
  std::string notice_;
};

}  // namespace tabian
