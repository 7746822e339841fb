// The office's printer behind LPT1: the virtual printer's PDFs, each sent on to the print service.
#include "platform/printer/system_printer_port.h"

#include <optional>

#include "platform/printer/queue_words.h"
#include "platform/services/printer_status.h"
#include "platform/pc/outside_file.h"

namespace tabian {

namespace {

using PrinterStatus::IoError;
using PrinterStatus::TimeOut;

std::string FileNameOf(const std::string& path) { return NameOf(path); }

// The clerk is told in Thai, as the program speaks: a job that is not printed is never silent.
std::string KeptAs(const std::string& pdfPath) {
  return " งานพิมพ์นี้เก็บไว้เป็นไฟล์ " + pdfPath;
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
  // A server that does not answer may have the printer: asked for, it says it does not answer.
  if (queue_.empty())
    return !service_->DefaultQueue().empty() || service_->StateOf("") == QueueState::NotAnswering;
  return service_->StateOf(queue_) != QueueState::Missing;
}

std::string SystemPrinterPort::NotReadyReason() {
  if (printout_.Status() == IoError || !HasPrinter()) return {};
  return QueueStateWords(service_->StateOf(queue_), Named());
}

std::uint8_t SystemPrinterPort::Status() {
  const std::uint8_t folder = printout_.Status();
  // Without a printer the jobs are PDFs only, and the PDFs are what must be ready.
  if (folder == IoError || !HasPrinter()) return folder;
  const QueueState state = service_->StateOf(queue_);
  if (state == QueueState::NotAnswering) return IoError | TimeOut;
  return state == QueueState::Ready ? folder : IoError;
}

std::string SystemPrinterPort::Named() {
  if (!queue_.empty()) return "เครื่องพิมพ์ " + queue_;
  const std::string queue = service_->DefaultQueue();
  return "เครื่องพิมพ์หลัก" + (queue.empty() ? std::string() : " (" + queue + ")");
}

std::string SystemPrinterPort::Hindrance() {
  if (queue_.empty() && service_->DefaultQueue().empty())
    return service_->Queues().empty() ? "เครื่องนี้ยังไม่ได้ติดตั้งเครื่องพิมพ์ใดเลย:"
                                      : "เครื่องนี้ยังไม่ได้ตั้งเครื่องพิมพ์หลัก:";
  if (const std::string words = QueueStateWords(service_->StateOf(queue_), Named()); !words.empty())
    return words + ":";
  if (service_->TakesRawOnly(queue_)) {
    const std::string queue = queue_.empty() ? service_->DefaultQueue() : queue_;
    return Named() + " เป็นเครื่องพิมพ์ที่รับแต่รหัสของตัวเอง (raw) จึงไม่ส่ง PDF ไปให้" +
           " ให้เริ่มโปรแกรมด้วย --printer raw:" + queue + " จะพิมพ์ได้:";
  }
  return {};
}

void SystemPrinterPort::EndJob() {
  const std::string before = printout_.LastPrintout();
  printout_.EndJob();
  const std::string printout = printout_.LastPrintout();
  if (printout.empty() || printout == before) return;
  // Departure: the PC's printer printed or stopped with an error. Each job the queue would not
  // print is said, the job's own PDF named, so no certificate goes unprinted without a word.
  const std::string hindrance = Hindrance();
  lastJobHeld_ = !hindrance.empty();
  if (lastJobHeld_) {
    Tell(hindrance + " งานพิมพ์นี้ไม่ได้ส่งไปพิมพ์" + KeptAs(printout));
    return;
  }
  Send(printout, printout_.LastPages());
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
  const std::string named = Named();
  sender_ = std::thread([this, named, job = std::move(job)] {
    std::string reason;
    const std::string& pdfPath = job.pdfPath;
    if (!service_->SendJob(queue_, job, reason))
      Tell(named + " ไม่รับงานพิมพ์นี้ (" + reason + ")" + KeptAs(pdfPath));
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
