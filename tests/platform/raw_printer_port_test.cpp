// The dot-matrix printer on a spooler's queue (`--printer raw:QUEUE`), against a print service of
// the test's own: when a raw job begins and ends, what the prompt is told, what a refusal does,
// and the Thai set going to it as to any printer.
#include "platform/printer/raw_printer_port.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/printer/printer_font.h"
#include "platform/printer/printer_port.h"

namespace tabian {
namespace {

// Status() and Initialise() are both compared with these two values, so the port must answer the
// same from either call.
constexpr std::uint8_t Ready = 0x90;
constexpr std::uint8_t NotReady = 0x08;

// One entry for each job the service agreed to begin. The two flags are never both true: Finish
// sets finished even when it reports a refusal, and the destructor of Job sets cancelled only
// where finished is still false.
struct RecordedJob {
  std::string queue, title, bytes;
  bool finished = false;
  bool cancelled = false;
};

// A print service that records instead of printing. Tests change its public fields while a port is
// in use, and the next call to the service or to a job sees the new value.
class RawService : public PrintService {
 public:
  std::map<std::string, QueueState> queues;
  std::string startRefusal, finishRefusal;  // non-empty: StartRawJob / Finish refuse with it
  std::size_t takesBytes = SIZE_MAX;        // a job takes this many bytes, then refuses
  // Kept apart from the service, which goes with its port.
  std::shared_ptr<std::vector<RecordedJob>> log = std::make_shared<std::vector<RecordedJob>>();
  // Shorthand for the shared log. It is bound when the service is built, so it must stay declared
  // after log, and it must not be used once the service is gone; a test that outlives the port
  // copies log instead.
  std::vector<RecordedJob>& jobs = *log;

  std::vector<std::string> Queues() override {
    std::vector<std::string> names;
    for (const auto& [name, state] : queues) names.push_back(name);
    return names;
  }
  std::string DefaultQueue() override { return {}; }
  QueueState StateOf(const std::string& queue) override {
    const auto found = queues.find(queue);
    return found == queues.end() ? QueueState::Missing : found->second;
  }
  bool SendJob(const std::string&, const FinishedJob&, std::string&) override { return false; }
  std::unique_ptr<RawJob> StartRawJob(const std::string& queue, const std::string& title,
                                      std::string& reason) override;
};

// Shares the log with the service but only refers to the service itself, so Write and Finish need
// the service alive while the destructor needs nothing but the log.
class Job : public RawJob {
 public:
  Job(RawService& service, std::size_t index)
      : service_(service), log_(service.log), index_(index) {}
  // A job let go without Finish counts as cancelled, which is how the tests see that a port
  // dropped a half-sent job.
  ~Job() override {
    if (!Recorded().finished) Recorded().cancelled = true;
  }
  // A write is taken whole or not at all. With takesBytes at 3, "AB" is recorded, then "CD" would
  // make 4 bytes and is refused, leaving "AB" in the record.
  bool Write(const std::uint8_t* bytes, std::size_t count, std::string& reason) override {
    if (Recorded().bytes.size() + count > service_.takesBytes) {
      reason = "the queue stopped taking bytes";
      return false;
    }
    Recorded().bytes.append(reinterpret_cast<const char*>(bytes), count);
    return true;
  }
  bool Finish(std::string& reason) override {
    // Set before the refusal is looked at, so a job refused at its end is recorded as finished,
    // not as cancelled.
    Recorded().finished = true;
    reason = service_.finishRefusal;
    return reason.empty();
  }

 private:
  // Looked up by index at each call, since a later job may make the vector move its entries and a
  // kept reference would dangle.
  RecordedJob& Recorded() { return (*log_)[index_]; }
  RawService& service_;
  std::shared_ptr<std::vector<RecordedJob>> log_;
  std::size_t index_;
};

std::unique_ptr<RawJob> RawService::StartRawJob(const std::string& queue, const std::string& title,
                                                std::string& reason) {
  // A refused start leaves no entry in the log, so an empty log means that no job was begun.
  if (!startRefusal.empty()) {
    reason = startRefusal;
    return nullptr;
  }
  jobs.push_back({queue, title, ""});
  return std::make_unique<Job>(*this, jobs.size() - 1);
}

class RawPrinterPortTest : public ::testing::Test {
 protected:
  // A port on a service the test keeps a hand on, its jobs titled job-1, job-2 ..., its clock the
  // test's.
  std::unique_ptr<RawPrinterPort> Port(const std::string& queue = "Dot") {
    auto owned = std::make_unique<RawService>();
    // The port takes ownership of the service, so this pointer is good only while that port lives,
    // and another call of Port() turns it to the newer service.
    service_ = owned.get();
    service_->queues[queue] = QueueState::Ready;
    return std::make_unique<RawPrinterPort>(
        queue, std::move(owned), [this] { return "job-" + std::to_string(++stamps_); },
        [this] { return now_; });
  }
  static bool Send(PrinterPort& port, const std::string& bytes) {
    return port.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  RawService* service_ = nullptr;
  int stamps_ = 0;
  std::int64_t now_ = 0;
};

TEST_F(RawPrinterPortTest, TheQueueStateIsThePromptsAnswer) {
  auto port = Port();
  const std::pair<QueueState, std::uint8_t> cases[] = {{QueueState::Ready, Ready},
                                                       {QueueState::Stopped, NotReady},
                                                       {QueueState::NotAccepting, NotReady},
                                                       {QueueState::Missing, NotReady}};
  // The same port is asked after each change, so an answer remembered from an earlier state would
  // fail here.
  for (const auto& [state, status] : cases) {
    service_->queues["Dot"] = state;
    EXPECT_EQ(port->Status(), status) << static_cast<int>(state);
    EXPECT_EQ(port->Initialise(), status);
  }
  EXPECT_TRUE(port->IsPrinter());
  EXPECT_EQ(port->Destination(), "raw:Dot");
  EXPECT_TRUE(service_->jobs.empty()) << "asking begins no job";
}

TEST_F(RawPrinterPortTest, AJobEndsAtTheMenuAfterFifteenIdleSecondsAndAtTheProgramsEnd) {
  std::shared_ptr<std::vector<RecordedJob>> jobs;
  {
    auto port = Port();
    EXPECT_TRUE(Send(*port, "")) << "no bytes begin no job";
    EXPECT_EQ(port->JobEndDue(), std::nullopt);
    now_ = 1000;
    ASSERT_TRUE(Send(*port, "AB"));
    now_ = 5000;
    // The length is given because the text holds a zero byte, which would otherwise end it after
    // "C".
    ASSERT_TRUE(Send(*port, std::string("C\0\xff", 3)));
    ASSERT_EQ(service_->jobs.size(), 1u);
    EXPECT_EQ(service_->jobs[0].queue, "Dot");
    EXPECT_EQ(service_->jobs[0].title, "job-1");
    EXPECT_EQ(port->JobEndDue(), 5000 + 15000) << "idle from the last byte";
    // The moment is passed in, while now_ stays at 5000. The last byte came at 5000, so the job is
    // due at 20000, and 19999 is one too early.
    EndPrintJobWhenIdle(*port, 19999);
    EXPECT_FALSE(service_->jobs[0].finished);
    EndPrintJobWhenIdle(*port, 20000);
    EXPECT_TRUE(service_->jobs[0].finished);
    EXPECT_EQ(service_->jobs[0].bytes, std::string("ABC\0\xff", 5)) << "the bytes as they were";
    EXPECT_EQ(port->JobEndDue(), std::nullopt);

    ASSERT_TRUE(Send(*port, "D"));
    port->EndJob();  // the operation returned to the menu
    // Ending again with no job open must do nothing; the count of three below would show an extra
    // one.
    port->EndJob();
    ASSERT_TRUE(Send(*port, "E"));
    ASSERT_EQ(service_->jobs.size(), 3u) << "each end begins a new job with the next byte";
    EXPECT_EQ(service_->jobs[1].bytes, "D");
    EXPECT_TRUE(service_->jobs[1].finished);
    EXPECT_FALSE(service_->jobs[2].finished);
    EXPECT_EQ(port->TakeNotice(), "");
    // Keeps the log alive past the closing brace, where the port and its service are destroyed.
    jobs = service_->log;
  }
  // The port goes with the program: its last job is printed, not lost.
  EXPECT_TRUE((*jobs)[2].finished);
  EXPECT_FALSE((*jobs)[2].cancelled);
}

TEST_F(RawPrinterPortTest, AQueueThatRefusesIsAWriteThatFailedOrANotice) {
  auto port = Port();
  service_->startRefusal = "client-error-not-accepting-jobs";
  EXPECT_FALSE(Send(*port, "A")) << "the program meets a printer failing during output";
  EXPECT_TRUE(service_->jobs.empty());

  service_->startRefusal.clear();
  service_->takesBytes = 3;
  EXPECT_TRUE(Send(*port, "AB"));
  // The refused write also makes the port give the job up: the entry is cancelled and no end is
  // due any more.
  EXPECT_FALSE(Send(*port, "CD"));
  ASSERT_EQ(service_->jobs.size(), 1u);
  EXPECT_TRUE(service_->jobs[0].cancelled) << "half a job never prints";
  EXPECT_EQ(port->JobEndDue(), std::nullopt);

  service_->takesBytes = SIZE_MAX;
  // This refusal comes when the job ends, with no write left to fail, so it is kept as a notice.
  // Taking the notice clears it.
  service_->finishRefusal = "server-error-internal-error";
  EXPECT_TRUE(Send(*port, "E"));
  port->Drain();
  EXPECT_EQ(port->TakeNotice(),
            "the printer Dot refused the print job (server-error-internal-error)");
  EXPECT_EQ(port->TakeNotice(), "");
}

TEST_F(RawPrinterPortTest, TheThaiSetGoesToTheQueueBeforeEveryJobUnlessThePrinterHasItsOwn) {
  const std::string& download = ThaiSetDownload(GlyphDesign::TenPitch);
  auto loading = WithPrinterFont(Port(), PrinterFont::Automatic);
  // Kept aside because the second Port() below points service_ at another service.
  RawService* service = service_;
  EXPECT_TRUE(loading->LoadsThaiSet());
  ASSERT_TRUE(Send(*loading, "AB"));
  loading->EndJob();
  ASSERT_TRUE(Send(*loading, "C"));
  loading->EndJob();
  ASSERT_EQ(service->jobs.size(), 2u);
  // The download stands before the bytes of both jobs, so it is sent again for each new job and
  // not once for each port.
  EXPECT_EQ(service->jobs[0].bytes, download + "AB");
  EXPECT_EQ(service->jobs[1].bytes, download + "C");

  auto rom = WithPrinterFont(Port(), PrinterFont::Rom);
  EXPECT_FALSE(rom->LoadsThaiSet());
  ASSERT_TRUE(Send(*rom, "AB"));
  rom->EndJob();
  EXPECT_EQ(service_->jobs[0].bytes, "AB");

  // As the command line makes it, on this system's own service.
  const auto made = MakePrinterPort("raw:Dot Matrix");
  EXPECT_TRUE(made->IsPrinter());
  EXPECT_TRUE(made->LoadsThaiSet());
  EXPECT_EQ(made->Destination(), "raw:Dot Matrix");
}

TEST(RawQueue, TheDestinationNamesAQueueWhichMustBeKnownAtStart) {
  // An empty name and nullopt differ: "raw" and "raw:" ask for a raw queue without naming it,
  // which CheckRawQueue then refuses, while "rawfile.prn" is no raw destination at all.
  EXPECT_EQ(RawQueueOf("raw:LQ-300"), "LQ-300");
  EXPECT_EQ(RawQueueOf("raw:"), "");
  EXPECT_EQ(RawQueueOf("raw"), "");
  EXPECT_EQ(RawQueueOf("rawfile.prn"), std::nullopt);
  EXPECT_EQ(RawQueueOf("system:raw"), std::nullopt);
  EXPECT_EQ(RawQueueOf("PRINTOUT/"), std::nullopt);

  RawService service;
  std::string error;
  EXPECT_FALSE(CheckRawQueue(service, "", error));
  EXPECT_EQ(error, "--printer raw needs the name of the dot-matrix printer's queue: raw:NAME");
  service.queues["Laser"] = QueueState::Ready;
  EXPECT_FALSE(CheckRawQueue(service, "LQ-300", error));
  EXPECT_EQ(error, "the printer LQ-300 is not known to the system's print service (its printers: "
                   "Laser)");
  service.queues["LQ-300"] = QueueState::Stopped;
  EXPECT_TRUE(CheckRawQueue(service, "LQ-300", error)) << "a stopped queue is the prompt's";
}

}  // namespace
}  // namespace tabian
