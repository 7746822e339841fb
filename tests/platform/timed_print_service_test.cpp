// The print service's time limit: a server that never answers holds no call past it, the calls
// while one is still out are answered at once, and a server that answers again is asked again.
#include "platform/printer/timed_print_service.h"
#include "platform/printer/queue_words.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tabian {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A server that holds every call until it is let go, then answers as a queue Q that is ready.
struct Silence {
  std::mutex lock;
  std::condition_variable letGo;
  bool silent = true;
  void Hold() {
    std::unique_lock<std::mutex> hold(lock);
    letGo.wait(hold, [this] { return !silent; });
  }
  void Answer() {
    {
      const std::lock_guard<std::mutex> hold(lock);
      silent = false;
    }
    letGo.notify_all();
  }
};

class HeldJob : public RawJob {
 public:
  explicit HeldJob(std::shared_ptr<Silence> silence) : silence_(std::move(silence)) {}
  bool Write(const std::uint8_t*, std::size_t, std::string&) override {
    silence_->Hold();
    return true;
  }
  bool Finish(std::string&) override {
    silence_->Hold();
    return true;
  }

 private:
  std::shared_ptr<Silence> silence_;
};

class SilentService : public PrintService {
 public:
  explicit SilentService(std::shared_ptr<Silence> silence) : silence_(std::move(silence)) {}
  std::vector<std::string> Queues() override {
    silence_->Hold();
    return {"Q"};
  }
  std::string DefaultQueue() override {
    silence_->Hold();
    return "Q";
  }
  QueueState StateOf(const std::string&) override {
    silence_->Hold();
    return QueueState::Ready;
  }
  bool SendJob(const std::string&, const FinishedJob&, std::string&) override {
    silence_->Hold();
    return true;
  }
  std::unique_ptr<RawJob> StartRawJob(const std::string&, const std::string&, std::string&) override {
    return std::make_unique<HeldJob>(silence_);
  }

 private:
  std::shared_ptr<Silence> silence_;
};

TEST(TimedPrintService, ASilentServerHoldsNoCallPastTheLimit) {
  auto silence = std::make_shared<Silence>();
  TimedPrintService service(std::make_unique<SilentService>(silence), milliseconds(200),
                            milliseconds(300));
  const auto started = Clock::now();
  EXPECT_EQ(service.StateOf("Q"), QueueState::NotAnswering);
  const auto firstTook = Clock::now() - started;
  EXPECT_GE(firstTook, milliseconds(200));
  EXPECT_LT(firstTook, milliseconds(2000));
  // While that call is out, the next ones are answered at once.
  const auto next = Clock::now();
  EXPECT_TRUE(service.Queues().empty());
  EXPECT_EQ(service.DefaultQueue(), "");
  std::string reason;
  EXPECT_EQ(service.StartRawJob("Q", "job", reason), nullptr);
  EXPECT_EQ(reason, PrintServerSilent);
  EXPECT_LT(Clock::now() - next, milliseconds(100));
  // A finished job has a limit of its own.
  EXPECT_FALSE(service.SendJob("Q", FinishedJob{}, reason));
  EXPECT_EQ(reason, PrintServerSilent);

  // The server answers again: the call still out comes back, and the next is asked anew.
  silence->Answer();
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  QueueState state = QueueState::NotAnswering;
  while (state == QueueState::NotAnswering && Clock::now() < deadline) state = service.StateOf("Q");
  EXPECT_EQ(state, QueueState::Ready);
  EXPECT_EQ(service.Queues(), std::vector<std::string>{"Q"});
}

TEST(TimedPrintService, ARawJobsWriteThatIsNotTakenIsRefusedInTime) {
  auto silence = std::make_shared<Silence>();
  TimedPrintService service(std::make_unique<SilentService>(silence), milliseconds(200));
  std::string reason;
  std::unique_ptr<RawJob> job = service.StartRawJob("Q", "job", reason);
  ASSERT_NE(job, nullptr);
  const std::uint8_t byte = 'x';
  const auto started = Clock::now();
  EXPECT_FALSE(job->Write(&byte, 1, reason));
  EXPECT_EQ(reason, PrintServerSilent);
  EXPECT_FALSE(job->Finish(reason));
  EXPECT_LT(Clock::now() - started, milliseconds(2000));
  job.reset();  // the write still out keeps what it needs
  silence->Answer();
}

// The prompt says what the queue's state is: a server that does not answer has its own words.
TEST(TimedPrintService, NotAnsweringIsSaidAsSuch) {
  const std::string words = QueueStateWords(QueueState::NotAnswering, "office");
  EXPECT_NE(words.find("ไม่ตอบ"), std::string::npos) << words;
  EXPECT_NE(words.find("office"), std::string::npos) << words;
}

}  // namespace
}  // namespace tabian
