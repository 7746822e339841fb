// The print service of the POSIX host: CUPS through libcups (the server CUPS_SERVER names, else
// the system's; the default destination as lpstat -d shows it). A finished job goes as its PDF,
// which the queue's own filters make into what its printer takes; a raw job goes as
// application/vnd.cups-raw, which no filter touches.
#include <cups/cups.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/host/print_service.h"

namespace tabian {

namespace {

class CupsPrintService : public PrintService {
 public:
  std::vector<std::string> Queues() override {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
      if (dests[i].instance == nullptr) names.emplace_back(dests[i].name);
    cupsFreeDests(count, dests);
    return names;
  }

  std::string DefaultQueue() override {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    std::string name = dest != nullptr ? dest->name : "";
    cupsFreeDests(dest != nullptr ? 1 : 0, dest);
    return name;
  }

  QueueState StateOf(const std::string& queue) override {
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr);
    if (dest == nullptr) return QueueState::Missing;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    QueueState answer = QueueState::Ready;
    // IPP printer-state 5 is stopped; 3 idle and 4 processing both take jobs.
    if (state != nullptr && std::strcmp(state, "5") == 0)
      answer = QueueState::Stopped;
    else if (accepting != nullptr && std::strcmp(accepting, "false") == 0)
      answer = QueueState::NotAccepting;
    cupsFreeDests(1, dest);
    return answer;
  }

  bool TakesRawOnly(const std::string& queue) override {
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr);
    if (dest == nullptr) return false;
    const char* model = cupsGetOption("printer-make-and-model", dest->num_options, dest->options);
    // lpadmin without a driver makes a queue of this model; CUPS passes its jobs on unchanged.
    const bool raw = model != nullptr && std::strcmp(model, "Local Raw Printer") == 0;
    cupsFreeDests(1, dest);
    return raw;
  }

  bool SendJob(const std::string& queue, const FinishedJob& finished,
               std::string& reason) override {
    const std::string& pdfPath = finished.pdfPath;
    const std::string& title = finished.title;
    std::ifstream in(pdfPath, std::ios::binary);
    if (!in) {
      reason = pdfPath + ": " + std::strerror(errno);
      return false;
    }
    std::string name = queue;
    if (name.empty() && (name = DefaultQueue()).empty()) {
      reason = "no default printer is set";
      return false;
    }
    // Typed as PDF, so the queue's own filters make of it what its printer takes.
    // At its own size: a queue that fitted the page to its paper would shrink it (to 96% as a
    // rule) and move every line off the school's printed form.
    cups_option_t* options = nullptr;
    int optionCount = cupsAddOption("print-scaling", "none", 0, &options);
    optionCount = cupsAddOption("fit-to-page", "false", optionCount, &options);
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), title.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0) {
      reason = cupsLastErrorString();
      return false;
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), job, title.c_str(), CUPS_FORMAT_PDF,
                          1) != HTTP_STATUS_CONTINUE) {
      reason = cupsLastErrorString();
      cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
      return false;
    }
    char buffer[65536];
    bool written = true;
    while (written && in.read(buffer, sizeof buffer).gcount() > 0)
      written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer,
                                     static_cast<std::size_t>(in.gcount())) == HTTP_STATUS_CONTINUE;
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str()) != IPP_STATUS_OK || !written) {
      reason = cupsLastErrorString();
      cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
      return false;
    }
    return true;
  }

  std::unique_ptr<RawJob> StartRawJob(const std::string& queue, const std::string& title,
                                      std::string& reason) override;
};

// A raw job streams on a connection of its own: the program's thread asks the queue's state
// on the default connection while the job is open, and two requests cannot share one.
class CupsRawJob : public RawJob {
 public:
  CupsRawJob(http_t* http, std::string queue, int job)
      : http_(http), queue_(std::move(queue)), job_(job) {}
  ~CupsRawJob() override {
    if (http_ == nullptr) return;
    // Closing the connection cuts the document short; the job is then cancelled so that it is
    // not left waiting for the rest.
    httpClose(http_);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0);
  }

  bool Write(const std::uint8_t* bytes, std::size_t count, std::string& reason) override {
    if (http_ == nullptr) {
      reason = "the job is over";
      return false;
    }
    if (cupsWriteRequestData(http_, reinterpret_cast<const char*>(bytes), count) ==
        HTTP_STATUS_CONTINUE)
      return true;
    reason = cupsLastErrorString();
    return false;
  }

  bool Finish(std::string& reason) override {
    if (http_ == nullptr) {
      reason = "the job is over";
      return false;
    }
    const bool finished = cupsFinishDocument(http_, queue_.c_str()) == IPP_STATUS_OK;
    if (!finished) reason = cupsLastErrorString();
    httpClose(http_);
    http_ = nullptr;
    if (!finished) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0);
    return finished;
  }

 private:
  http_t* http_;
  std::string queue_;
  int job_;
};

std::unique_ptr<RawJob> CupsPrintService::StartRawJob(const std::string& queue,
                                                      const std::string& title,
                                                      std::string& reason) {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              30000, nullptr);
  if (http == nullptr) {
    reason = std::string("cannot reach the print service at ") + cupsServer();
    return nullptr;
  }
  const int job = cupsCreateJob(http, queue.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) {
    reason = cupsLastErrorString();
    httpClose(http);
    return nullptr;
  }
  if (cupsStartDocument(http, queue.c_str(), job, title.c_str(), CUPS_FORMAT_RAW, 1) !=
      HTTP_STATUS_CONTINUE) {
    reason = cupsLastErrorString();
    httpClose(http);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
    return nullptr;
  }
  return std::make_unique<CupsRawJob>(http, queue, job);
}

}  // namespace

std::unique_ptr<PrintService> CreatePrintService() { return std::make_unique<CupsPrintService>(); }

}  // namespace tabian
