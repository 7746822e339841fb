// The dot-matrix printer on a spooler's queue: the printer's own bytes as raw jobs.
#include "platform/printer/raw_printer_port.h"

#include <utility>

#include "platform/printer/queue_words.h"
#include "platform/printer/system_printer_port.h"
#include "platform/services/printer_status.h"

namespace tabian {

namespace {

using PrinterStatus::IoError;
using PrinterStatus::Ready;
using PrinterStatus::TimeOut;

}  // namespace

std::optional<std::string> RawQueueOf(const std::string& destination) {
  if (destination == "raw") return std::string();
  if (destination.rfind("raw:", 0) == 0) return destination.substr(4);
  return std::nullopt;
}

bool CheckRawQueue(PrintService& service, const std::string& queue, std::string& error) {
  // A spooler's default printer is seldom the dot-matrix one: the raw bytes would print as
  // pages of codes on it. The queue is always named.
  if (queue.empty()) {
    error = "--printer raw needs the name of the dot-matrix printer's queue: raw:NAME";
    return false;
  }
  return CheckSystemQueue(service, queue, error);
}

RawPrinterPort::RawPrinterPort(std::string queue, std::unique_ptr<PrintService> service,
                               JobStamp stamp, RunClock clock)
    : queue_(std::move(queue)),
      service_(std::move(service)),
      stamp_(std::move(stamp)),
      clock_(std::move(clock)) {}

std::string RawPrinterPort::NotReadyReason() {
  return QueueStateWords(service_->StateOf(queue_), "เครื่องพิมพ์ " + queue_);
}

std::uint8_t RawPrinterPort::Status() {
  const QueueState state = service_->StateOf(queue_);
  if (state == QueueState::NotAnswering) return IoError | TimeOut;
  return state == QueueState::Ready ? Ready : IoError;
}

bool RawPrinterPort::Write(const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) return true;
  std::string reason;
  if (job_ == nullptr && (job_ = service_->StartRawJob(queue_, stamp_(), reason)) == nullptr)
    return false;
  lastByteAt_ = clock_();
  if (job_->Write(bytes, count, reason)) return true;
  // A job the queue stopped taking is dropped whole: half a certificate is no printout.
  job_.reset();
  return false;
}

std::optional<std::int64_t> RawPrinterPort::JobEndDue() const {
  if (job_ == nullptr) return std::nullopt;
  return lastByteAt_ + JobIdleMilliseconds;
}

void RawPrinterPort::EndJob() {
  if (job_ == nullptr) return;
  std::unique_ptr<RawJob> job = std::move(job_);
  if (std::string reason; !job->Finish(reason))
    notice_ = "the printer " + queue_ + " refused the print job (" + reason + ")";
}

std::string RawPrinterPort::TakeNotice() { return std::exchange(notice_, std::string()); }

}  // namespace tabian
