// The office's printer behind LPT1: the virtual printer's PDFs, each sent on to the print service.
#include "platform/printer/system_printer_port.h"

#include <optional>

#include "platform/services/printer_status.h"

namespace tabian {

namespace {

using PrinterStatus::IoError;

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Named(const std::string& queue) {
  return queue.empty() ? "the default printer" : "the printer " + queue;
}

}  // namespace

std::optional<std::string> SystemQueueOf(const std::string& destination) {
  if (destination == "system") return std::string();
  if (destination.rfind("system:", 0) == 0) return destination.substr(7);
  return std::nullopt;
}

bool CheckSystemQueue(PrintService& service, const std::string& queue, std::string& error) {
  if (queue.empty() || service.StateOf(queue) != QueueState::Missing) return true;
  error = "the printer " + queue + " is not known to the system's print service";
  std::string known;
  for (const std::string& name : service.Queues()) known += (known.empty() ? "" : ", ") + name;
  error += known.empty() ? " (it has no printers)" : " (its printers: " + known + ")";
  return false;
}

SystemPrinterPort::SystemPrinterPort(std::string queue, std::unique_ptr<PrintService> service,
                                     std::string folder, JobStamp stamp)
    : queue_(std::move(queue)),
      service_(std::move(service)),
      printout_(std::move(folder), std::move(stamp)) {
  if (service_->DrawsPages()) printout_.KeepPages();
}

SystemPrinterPort::~SystemPrinterPort() { Drain(); }

bool SystemPrinterPort::HasPrinter() {
  return queue_.empty() ? !service_->DefaultQueue().empty()
                        : service_->StateOf(queue_) != QueueState::Missing;
}

std::uint8_t SystemPrinterPort::Status() {
  const std::uint8_t folder = printout_.Status();
  // Without a printer the jobs are PDFs only, and the PDFs are what must be ready.
  if (folder == IoError || !HasPrinter()) return folder;
  return service_->StateOf(queue_) == QueueState::Ready ? folder : IoError;
}

void SystemPrinterPort::EndJob() {
  const std::string before = printout_.LastPrintout();
  printout_.EndJob();
  const std::string printout = printout_.LastPrintout();
  if (printout.empty() || printout == before) return;
  if (HasPrinter()) {
    Send(printout, printout_.LastPages());
  } else if (!toldNoPrinter_) {
    toldNoPrinter_ = true;
    const bool none = service_->Queues().empty();
    Tell(std::string(none ? "No printer is set up on this computer"
                          : "No default printer is set on this computer") +
         ": print jobs are kept as PDF files only (this one is " + printout + ").");
  }
}

void SystemPrinterPort::Send(const std::string& pdfPath,
                             std::shared_ptr<const KeptPages> pages) {
  FinishedJob job{pdfPath, FileNameOf(pdfPath), 0, nullptr};
  if (pages != nullptr) {
    job.pages = pages->Count();
    job.page = [pages](int index, PagePicture& page) {
      return pages->Complete() && pages->Unpack(index, page);
    };
  }
  // One job at a time, in the order they were printed.
  if (sender_.joinable()) sender_.join();
  sending_ = true;
  sender_ = std::thread([this, job = std::move(job)] {
    std::string reason;
    const std::string& pdfPath = job.pdfPath;
    if (!service_->SendJob(queue_, job, reason))
      Tell(Named(queue_) + " refused the print job (" + reason + "); it is kept as " + pdfPath +
           ".");
    sending_ = false;
  });
}

void SystemPrinterPort::Tell(const std::string& notice) {
  const std::lock_guard<std::mutex> hold(noticesLock_);
  notices_.push_back(notice);
}

std::string SystemPrinterPort::TakeNotice() {
  if (std::string own = printout_.TakeNotice(); !own.empty()) return own;
  const std::lock_guard<std::mutex> hold(noticesLock_);
  if (notices_.empty()) return {};
  std::string notice = std::move(notices_.front());
  notices_.pop_front();
  return notice;
}

void SystemPrinterPort::Drain() {
  EndJob();
  if (sender_.joinable()) sender_.join();
}

}  // namespace tabian
