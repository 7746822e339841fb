// The system's print service with a time limit on every call.
//
// A print server that accepts a connection and never answers held each call for a minute or more,
// and the screen with it. Here every call runs on a thread of its own and is waited for at most
// a few seconds: one that has not answered by then is answered for it (no queues, no default, the
// state NotAnswering, a job or a raw write refused with "the print server does not answer"). While
// such a call is still out, the calls after it are answered so at once, without asking the
// server again; the first call after it came back asks again. The thread of a call that never
// comes back is left to end with the program.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/print_service.h"

namespace tabian {

// The reason a refused job or raw write gives when the server did not answer in time.
inline constexpr const char* PrintServerSilent = "the print server does not answer";

class TimedPrintService : public PrintService {
 public:
  // `limit` for the questions and a raw job's writes, `jobLimit` for sending a finished job.
  explicit TimedPrintService(std::unique_ptr<PrintService> service,
                             std::chrono::milliseconds limit = std::chrono::seconds(4),
                             std::chrono::milliseconds jobLimit = std::chrono::seconds(60));

  std::vector<std::string> Queues() override;
  std::string DefaultQueue() override;
  QueueState StateOf(const std::string& queue) override;
  bool DrawsPages() const override { return drawsPages_; }
  bool SendJob(const std::string& queue, const FinishedJob& job, std::string& reason) override;
  std::unique_ptr<RawJob> StartRawJob(const std::string& queue, const std::string& title,
                                      std::string& reason) override;

  // A call of one kind at a time: the questions and raw writes, or the finished jobs.
  struct Gate {
    std::atomic<bool> out{false};
  };

 private:
  std::shared_ptr<PrintService> service_;
  std::chrono::milliseconds limit_;
  std::chrono::milliseconds jobLimit_;
  bool drawsPages_;
  std::shared_ptr<Gate> questions_ = std::make_shared<Gate>();
  std::shared_ptr<Gate> jobs_ = std::make_shared<Gate>();
};

// The service of this system, every call of it with its time limit.
std::unique_ptr<PrintService> CreateTimedPrintService();

}  // namespace tabian
