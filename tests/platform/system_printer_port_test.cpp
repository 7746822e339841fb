// The office's printer behind LPT1, against a print service of the test's own: what the prompt
// is told, what is sent and when, what the operator is told when a job cannot go.
#include "platform/printer/system_printer_port.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <mutex>
#include <thread>

#include "support/scratch_directory.h"

namespace tabian {
namespace {

constexpr std::uint8_t Ready = 0x90;
constexpr std::uint8_t NotReady = 0x08;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Sent {
  std::string queue, path, title, pdf;
  std::vector<PagePicture> pages;  // where the service draws them
};

// Queues and their states as the test sets them; what it was sent.
class FakeService : public PrintService {
 public:
  std::map<std::string, QueueState> queues;
  std::string defaultQueue;
  std::string refusal;  // non-empty: every job is refused with it
  std::atomic<bool> hold{false};  // a send waits while set, as a slow server would
  bool drawsPages = false;
  // Guards sent while a job is being recorded. The tests read sent without it, but only before the
  // first job ends or after Drain.
  std::mutex lock;
  std::vector<Sent> sent;
  std::set<std::string> raw;  // queues that take their printer's own bytes only

  std::vector<std::string> Queues() override {
    std::vector<std::string> names;
    for (const auto& [name, state] : queues) names.push_back(name);
    return names;
  }
  std::string DefaultQueue() override { return defaultQueue; }
  // An empty name means the default queue, as in TakesRawOnly. With no default either, the lookup
  // is for an empty name and gives Missing unless a queue is so named.
  QueueState StateOf(const std::string& queue) override {
    const auto found = queues.find(queue.empty() ? defaultQueue : queue);
    return found == queues.end() ? QueueState::Missing : found->second;
  }
  bool SendJob(const std::string& queue, const FinishedJob& job, std::string& reason) override {
    while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!refusal.empty()) {
      reason = refusal;
      return false;
    }
    // Pages are asked for by index from job.page, as many as job.pages says; a count of 0 leaves
    // the vector empty, which is what the test of a service that does not draw expects. One page
    // that cannot be given fails the job with a reason.
    std::vector<PagePicture> pages(static_cast<std::size_t>(job.pages));
    for (int i = 0; i < job.pages; ++i)
      if (!job.page(i, pages[static_cast<std::size_t>(i)])) {
        reason = "no page " + std::to_string(i);
        return false;
      }
    const std::lock_guard<std::mutex> held(lock);
    // The PDF is read now and kept, so the test compares what was on disk when the job was sent,
    // not what is there later.
    sent.push_back({queue, job.pdfPath, job.title, Slurp(job.pdfPath), std::move(pages)});
    return true;
  }
  bool DrawsPages() const override { return drawsPages; }
  bool TakesRawOnly(const std::string& queue) override {
    return raw.count(queue.empty() ? defaultQueue : queue) > 0;
  }
  std::unique_ptr<RawJob> StartRawJob(const std::string&, const std::string&,
                                      std::string& reason) override {
    reason = "this service prints no raw jobs";
    return nullptr;
  }
};

class SystemPrinterPortTest : public ScratchDirectoryTest {
 protected:
  // A port on a fake service the test keeps a hand on; jobs named job-1, job-2 ...
  std::unique_ptr<SystemPrinterPort> Port(const std::string& queue, bool drawsPages = false) {
    auto owned = std::make_unique<FakeService>();
    owned->drawsPages = drawsPages;
    // The port takes ownership; service_ only looks on. It is valid until that port goes, and the
    // next call of Port points it at a new service. jobs_ is not reset, so job numbers run on
    // across the ports of one test.
    service_ = owned.get();
    return std::make_unique<SystemPrinterPort>(queue, std::move(owned), "PRINTOUT/", [this] {
      return "job-" + std::to_string(++jobs_);
    });
  }
  static void PrintPages(PrinterPort& port, int pages) {
    const std::string page = "Certificate\r\n\f";
    // Each form feed ends one page; the job stays open until EndJob or Drain. A failed ASSERT_TRUE
    // leaves only this helper, not the test that called it.
    for (int i = 0; i < pages; ++i)
      ASSERT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
  }
  FakeService* service_ = nullptr;
  int jobs_ = 0;
};

TEST_F(SystemPrinterPortTest, TheQueueStateIsThePromptsAnswer) {
  struct Case {
    const char* queue;
    const char* defaultQueue;
    QueueState state;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {"office", "", QueueState::Ready, Ready},
      {"office", "", QueueState::Stopped, NotReady},
      {"office", "", QueueState::NotAccepting, NotReady},
      {"", "office", QueueState::Ready, Ready},
      {"", "office", QueueState::Stopped, NotReady},
      // No default destination, no printer at all: the PDFs are the printout, and they are ready.
      {"", "", QueueState::Ready, Ready},
  };
  for (const Case& c : cases) {
    auto port = Port(c.queue);
    // The state goes to the named queue, or to the default one when no name is given. The last
    // case has neither, so no queue is made at all.
    if (*c.defaultQueue || *c.queue) service_->queues[*c.queue ? c.queue : c.defaultQueue] = c.state;
    service_->defaultQueue = c.defaultQueue;
    EXPECT_EQ(port->Status(), c.expected) << "queue '" << c.queue << "'";
  }
  // A printout folder that cannot be made is not ready whatever the queue says.
  WriteFile("PRINTOUT", "a file in the folder's place");
  auto port = Port("office");
  // The queue itself is ready here, so NotReady can come only from the folder.
  service_->queues["office"] = QueueState::Ready;
  EXPECT_EQ(port->Status(), NotReady);
}

TEST_F(SystemPrinterPortTest, AFinishedJobIsSentAsItsPdfWhileTheProgramGoesOn) {
  auto port = Port("office");
  service_->queues["office"] = QueueState::Ready;
  service_->hold = true;
  PrintPages(*port, 3);
  EXPECT_TRUE(service_->sent.empty()) << "nothing is sent before the job ends";
  // The job ends while the server is slow: EndJob returns at once all the same.
  const auto start = std::chrono::steady_clock::now();
  port->EndJob();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  // The send is still held at this point, so the PDF's name must be known as soon as the job ends.
  // The hold is cleared before Drain because SendJob loops for as long as it is set.
  EXPECT_EQ(port->LastPrintout(), "PRINTOUT/job-1.pdf");
  service_->hold = false;
  PrintPages(*port, 1);
  // No EndJob precedes this: Drain has to end the open one-page job as well as wait for both
  // sends.
  port->Drain();
  ASSERT_EQ(service_->sent.size(), 2u);
  EXPECT_EQ(service_->sent[0].queue, "office");
  EXPECT_EQ(service_->sent[0].title, "job-1.pdf");
  EXPECT_EQ(service_->sent[0].pdf, ReadFile("PRINTOUT/job-1.pdf"));
  EXPECT_NE(service_->sent[0].pdf.find("/Count 3"), std::string::npos) << "one job of 3 pages";
  EXPECT_EQ(service_->sent[1].title, "job-2.pdf");
  EXPECT_EQ(port->TakeNotice(), "");
  EXPECT_EQ(port->Queue(), "office") << "where the strip says the jobs went";
}

TEST_F(SystemPrinterPortTest, AServiceThatDrawsGetsEveryPageAsPrintedAndOneThatDoesNotNone) {
  // The pages as the virtual printer prints them, from the same bytes.
  std::string bytes;
  // The literal is split after the second \x1b because a hex escape takes every hex digit that
  // follows, and the E of the command would become part of it. The page number makes each page's
  // dots differ, which the last check of this test relies on.
  for (int page = 0; page < 3; ++page)
    bytes += "\x1b@Page " + std::to_string(page + 1) + "\r\n\x1b" "E bold \x1bW1wide\x1bW0\f";
  std::vector<PageBitmap> printed;
  // A reference run outside the port. The first callback drops its bytes and reports success, as
  // only the page bitmaps are wanted.
  VirtualPrinter printer([](const std::uint8_t*, std::size_t) { return true; }, PrinterRom::Thai,
                         [&printed](const PageBitmap& page) { printed.push_back(page); });
  printer.Feed({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  ASSERT_TRUE(printer.EndJob());
  ASSERT_EQ(printed.size(), 3u);

  for (const bool draws : {true, false}) {
    auto port = Port("office", draws);
    service_->queues["office"] = QueueState::Ready;
    ASSERT_TRUE(port->Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    port->Drain();
    ASSERT_EQ(service_->sent.size(), 1u);
    EXPECT_NE(service_->sent[0].pdf.find("/Count 3"), std::string::npos);
    if (!draws) {
      EXPECT_TRUE(service_->sent[0].pages.empty()) << "the PDF is all a CUPS queue needs";
      continue;
    }
    ASSERT_EQ(service_->sent[0].pages.size(), 3u);
    for (std::size_t i = 0; i < printed.size(); ++i) {
      const PagePicture& page = service_->sent[0].pages[i];
      EXPECT_EQ(page.dotsPerInch, PaperDotsPerInch);
      EXPECT_EQ(page.width, printed[i].width);
      EXPECT_EQ(page.height, printed[i].height);
      EXPECT_EQ(page.rowBytes, printed[i].rowBytes);
      // Compared inside EXPECT_TRUE so that a failure prints the page number and not two whole
      // bitmaps.
      EXPECT_TRUE(page.bits == printed[i].bits) << "page " << i + 1 << " dot for dot";
    }
    EXPECT_FALSE(service_->sent[0].pages[0].bits == service_->sent[0].pages[1].bits);
  }
}

TEST_F(SystemPrinterPortTest, ARefusedJobIsSaidAndItsPdfStays) {
  auto port = Port("office");
  service_->queues["office"] = QueueState::Ready;
  service_->refusal = "client-error-not-possible";
  PrintPages(*port, 1);
  port->Drain();
  const std::string notice = port->TakeNotice();
  EXPECT_NE(notice.find("เครื่องพิมพ์ office ไม่รับงานพิมพ์นี้"), std::string::npos) << notice;
  EXPECT_NE(notice.find("client-error-not-possible"), std::string::npos) << notice;
  EXPECT_NE(notice.find("PRINTOUT/job-1.pdf"), std::string::npos) << notice;
  EXPECT_TRUE(Exists("PRINTOUT/job-1.pdf"));
  EXPECT_EQ(port->TakeNotice(), "") << "one notice for one job";
}

// Every job the queue would not print is said, each with its own PDF, and nothing is sent:
// never once a run, never silence.
TEST_F(SystemPrinterPortTest, EveryJobThatIsNotPrintedSaysWhyAndWhereItsPdfIs) {
  struct Case {
    const char* queue;
    std::map<std::string, QueueState> queues;
    const char* defaultQueue;
    bool raw;
    const char* says;
  };
  // Each row is one reason a job is not sent. In the third, the missing office does not fall back
  // to the spare default, though that one is ready. The raw rows have a ready queue, and it is
  // only TakesRawOnly that keeps the job back.
  const Case cases[] = {
      {"", {}, "", false, "เครื่องนี้ยังไม่ได้ติดตั้งเครื่องพิมพ์ใดเลย"},
      {"", {{"office", QueueState::Ready}}, "", false, "ยังไม่ได้ตั้งเครื่องพิมพ์หลัก"},
      {"office", {{"spare", QueueState::Ready}}, "spare", false, "ไม่พบเครื่องพิมพ์ office ในระบบแล้ว"},
      {"office", {{"office", QueueState::Stopped}}, "", false, "เครื่องพิมพ์ office หยุดอยู่ ให้สั่งพิมพ์ต่อในการตั้งค่าเครื่องพิมพ์"},
      {"", {{"office", QueueState::NotAccepting}}, "office", false,
       "เครื่องพิมพ์หลัก (office) ไม่รับงาน"},
      {"office", {{"office", QueueState::Ready}}, "", true, "--printer raw:office"},
      {"", {{"office", QueueState::Ready}}, "office", true, "--printer raw:office"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    auto port = Port(c.queue);
    service_->queues = c.queues;
    service_->defaultQueue = c.defaultQueue;
    if (c.raw) service_->raw.insert("office");
    // jobs_ carries on from the cases before, so this case's two files are numbered from here:
    // job-1 and job-2 in the first case, job-3 and job-4 in the second.
    const int first = jobs_ + 1;
    for (int job = 0; job < 2; ++job) {
      PrintPages(*port, 1);
      port->EndJob();
    }
    port->Drain();
    EXPECT_TRUE(service_->sent.empty());
    // The strip names the PDF, never a queue the job did not reach.
    EXPECT_EQ(port->Queue(), std::nullopt);
    // Notices must come in the order the jobs ended, one for each call, and an empty string once
    // they are used up.
    for (int job = first; job < first + 2; ++job) {
      const std::string notice = port->TakeNotice();
      const std::string pdf = "PRINTOUT/job-" + std::to_string(job) + ".pdf";
      EXPECT_NE(notice.find(c.says), std::string::npos) << notice;
      EXPECT_NE(notice.find("ไม่ได้ส่งไปพิมพ์ งานพิมพ์นี้เก็บไว้เป็นไฟล์ " + pdf), std::string::npos)
          << notice;
      EXPECT_TRUE(Exists(pdf));
    }
    EXPECT_EQ(port->TakeNotice(), "") << "one notice a job";
  }
}

TEST(SystemQueue, TheDestinationNamesAndAMissingQueueAtStart) {
  // Three outcomes: a name, an empty string for the system's default queue, and nullopt for a
  // destination that is not a system queue. A mere prefix is not enough: systemic.prn has neither
  // the end nor a colon after system.
  EXPECT_EQ(SystemQueueOf("system"), "");
  EXPECT_EQ(SystemQueueOf("system:Office_Laser"), "Office_Laser");
  EXPECT_EQ(SystemQueueOf("PRINTOUT/"), std::nullopt);
  EXPECT_EQ(SystemQueueOf("systemic.prn"), std::nullopt);

  FakeService service;
  std::string error;
  EXPECT_TRUE(CheckSystemQueue(service, "", error)) << "the default may be set later";
  EXPECT_FALSE(CheckSystemQueue(service, "office", error));
  EXPECT_EQ(error, "the printer office is not known to the system's print service (it has no "
                   "printers)");
  // Laser is added first but the message lists Ink first: Queues() walks a std::map, which is
  // ordered by name.
  service.queues["Laser"] = QueueState::Stopped;
  service.queues["Ink"] = QueueState::Ready;
  EXPECT_FALSE(CheckSystemQueue(service, "office", error));
  EXPECT_NE(error.find("(its printers: Ink, Laser)"), std::string::npos) << error;
  EXPECT_TRUE(CheckSystemQueue(service, "Laser", error)) << "a stopped queue is the prompt's";
}

}  // namespace
}  // namespace tabian
