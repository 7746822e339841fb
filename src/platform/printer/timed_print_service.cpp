// Each call to the print service on a thread of its own, waited for a bounded time.
#include "platform/printer/timed_print_service.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace tabian {

namespace {

// What one call brings back, shared by the caller and the call's thread, which may outlive the
// caller's wait.
template <typename Result>
struct Answer {
  std::mutex lock;
  std::condition_variable came;
  std::optional<Result> result;
};

// Runs call on a thread of its own through gate; the result, or nullopt when the gate was still
// held by a call that never came back or this one did not come back within limit.
template <typename Result>
std::optional<Result> Timed(const std::shared_ptr<TimedPrintService::Gate>& gate,
                            std::chrono::milliseconds limit, std::function<Result()> call) {
  bool expected = false;
  if (!gate->out.compare_exchange_strong(expected, true)) return std::nullopt;
  auto answer = std::make_shared<Answer<Result>>();
  std::thread([gate, answer, call = std::move(call)] {
    Result result = call();
    // The gate opens before the caller hears: its next call must find it open.
    gate->out = false;
    {
      const std::lock_guard<std::mutex> hold(answer->lock);
      answer->result = std::move(result);
    }
    answer->came.notify_all();
  }).detach();
  std::unique_lock<std::mutex> hold(answer->lock);
  if (!answer->came.wait_for(hold, limit, [&] { return answer->result.has_value(); }))
    return std::nullopt;
  return std::move(answer->result);
}

// A raw job whose writes and end are timed as the questions are; the job itself is kept alive by
// a call still out.
class TimedRawJob : public RawJob {
 public:
  TimedRawJob(std::shared_ptr<RawJob> job, std::shared_ptr<TimedPrintService::Gate> gate,
              std::chrono::milliseconds limit)
      : job_(std::move(job)), gate_(std::move(gate)), limit_(limit) {}

  bool Write(const std::uint8_t* bytes, std::size_t count, std::string& reason) override {
    std::vector<std::uint8_t> copy(bytes, bytes + count);
    const auto done = Timed<std::pair<bool, std::string>>(gate_, limit_, [job = job_, copy] {
      std::string why;
      const bool written = job->Write(copy.data(), copy.size(), why);
      return std::make_pair(written, why);
    });
    return Outcome(done, reason);
  }
  bool Finish(std::string& reason) override {
    const auto done = Timed<std::pair<bool, std::string>>(gate_, limit_, [job = job_] {
      std::string why;
      const bool finished = job->Finish(why);
      return std::make_pair(finished, why);
    });
    return Outcome(done, reason);
  }

 private:
  static bool Outcome(const std::optional<std::pair<bool, std::string>>& done, std::string& reason) {
    if (!done) {
      reason = PrintServerSilent;
      return false;
    }
    if (!done->first) reason = done->second;
    return done->first;
  }

  std::shared_ptr<RawJob> job_;
  std::shared_ptr<TimedPrintService::Gate> gate_;
  std::chrono::milliseconds limit_;
};

}  // namespace

TimedPrintService::TimedPrintService(std::unique_ptr<PrintService> service,
                                     std::chrono::milliseconds limit,
                                     std::chrono::milliseconds jobLimit)
    : service_(std::move(service)),
      limit_(limit),
      jobLimit_(jobLimit),
      drawsPages_(service_->DrawsPages()) {}

std::vector<std::string> TimedPrintService::Queues() {
  return Timed<std::vector<std::string>>(questions_, limit_, [service = service_] {
           return service->Queues();
         }).value_or(std::vector<std::string>());
}

std::string TimedPrintService::DefaultQueue() {
  return Timed<std::string>(questions_, limit_, [service = service_] {
           return service->DefaultQueue();
         }).value_or(std::string());
}

QueueState TimedPrintService::StateOf(const std::string& queue) {
  return Timed<QueueState>(questions_, limit_, [service = service_, queue] {
           return service->StateOf(queue);
         }).value_or(QueueState::NotAnswering);
}

bool TimedPrintService::SendJob(const std::string& queue, const FinishedJob& job,
                                std::string& reason) {
  const auto done = Timed<std::pair<bool, std::string>>(jobs_, jobLimit_, [service = service_, queue, job] {
    std::string why;
    const bool sent = service->SendJob(queue, job, why);
    return std::make_pair(sent, why);
  });
  if (!done) {
    reason = PrintServerSilent;
    return false;
  }
  if (!done->first) reason = done->second;
  return done->first;
}

std::unique_ptr<RawJob> TimedPrintService::StartRawJob(const std::string& queue,
                                                       const std::string& title,
                                                       std::string& reason) {
  const auto started = Timed<std::pair<std::shared_ptr<RawJob>, std::string>>(
      questions_, limit_, [service = service_, queue, title] {
        std::string why;
        std::shared_ptr<RawJob> job = service->StartRawJob(queue, title, why);
        return std::make_pair(job, why);
      });
  if (!started) {
    reason = PrintServerSilent;
    return nullptr;
  }
  if (started->first == nullptr) {
    reason = started->second;
    return nullptr;
  }
  return std::make_unique<TimedRawJob>(started->first, questions_, limit_);
}

std::unique_ptr<PrintService> CreateTimedPrintService() {
  return std::make_unique<TimedPrintService>(CreatePrintService());
}

}  // namespace tabian
