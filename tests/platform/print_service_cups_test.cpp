// The CUPS print service against a private CUPS server: queues, their states, a PDF sent as a job,
// raw jobs of a dot-matrix printer's bytes.
// Skipped, with the reason, where cupsd is not installed.
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/host/print_service.h"
#include "platform/printer/printer_font.h"
#include "platform/printer/printer_port.h"
#include "platform/printer/system_printer_port.h"
#include "support/private_cups.h"

namespace tabian {
namespace {

TEST(CupsPrintService, QueuesStatesAndAJob) {
  testing::PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why();
  // Before libcups is first used: it reads the server's name once.
  ::setenv("CUPS_SERVER", cups.Server().c_str(), 1);
  ASSERT_TRUE(cups.AddQueue("office", true));
  ASSERT_TRUE(cups.AddQueue("spare", false));
  const std::unique_ptr<PrintService> service = CreatePrintService();
  EXPECT_EQ(service->Queues(), (std::vector<std::string>{"office", "spare"}));
  EXPECT_EQ(service->DefaultQueue(), "office");
  EXPECT_EQ(service->StateOf(""), QueueState::Ready);
  EXPECT_EQ(service->StateOf("spare"), QueueState::Ready);
  EXPECT_EQ(service->StateOf("nowhere"), QueueState::Missing);
  ASSERT_TRUE(cups.Command({"cupsdisable", "spare"}));
  EXPECT_EQ(service->StateOf("spare"), QueueState::Stopped);
  ASSERT_TRUE(cups.Command({"cupsenable", "spare"}));
  ASSERT_TRUE(cups.Command({"cupsreject", "spare"}));
  EXPECT_EQ(service->StateOf("spare"), QueueState::NotAccepting);

  const std::string pdf = "%PDF-1.4\n% a stand-in: a raw queue passes the bytes as they are\n%%EOF\n";
  const std::string path = ::testing::TempDir() + "/tabian-cups-job.pdf";
  std::ofstream(path, std::ios::binary) << pdf;
  std::string reason;
  ASSERT_TRUE(service->SendJob("", {path, "2026-03-05_09-00-04.pdf", 0, nullptr}, reason)) << reason;
  const auto jobs = cups.Jobs(1, 10000);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "2026-03-05_09-00-04.pdf");
  EXPECT_EQ(jobs[0].bytes, pdf);

  EXPECT_FALSE(service->SendJob("spare", {path, "refused.pdf", 0, nullptr}, reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(service->SendJob("nowhere", {path, "missing.pdf", 0, nullptr}, reason));
  EXPECT_EQ(cups.Jobs(2, 300).size(), 1u) << "a refused job prints nothing";
}

// The office's printer on the real service: each state a queue can be in, met by two jobs in a
// row, is said for each of them with its own PDF, and nothing is sent; a queue deleted while the
// program runs too. A queue without a driver is a dot-matrix printer's: no PDF goes there.
TEST(CupsPrintService, EveryQueueStateIsSaidForEachJobAndItsPdfKept) {
  testing::PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why();
  ::setenv("CUPS_SERVER", cups.Server().c_str(), 1);
  ASSERT_TRUE(cups.AddQueue("office", true));
  ASSERT_TRUE(cups.AddQueue("dotmatrix", false, true));
  EXPECT_FALSE(CreatePrintService()->TakesRawOnly("office"));
  EXPECT_TRUE(CreatePrintService()->TakesRawOnly("dotmatrix"));
  const std::string folder = ::testing::TempDir() + "/tabian-cups-states/";
  std::filesystem::remove_all(folder);
  int jobs = 0;
  const auto port = [&](const std::string& queue) {
    return std::make_unique<SystemPrinterPort>(queue, CreatePrintService(), folder,
                                               [&jobs] { return "job-" + std::to_string(++jobs); });
  };
  const std::string page = "Certificate\r\n\f";
  // Two jobs on `printer`; each notice, in turn, must say `says` and name its job's PDF.
  const auto twoJobsSay = [&](SystemPrinterPort& printer, const std::string& says) {
    const int first = jobs + 1;
    for (int job = 0; job < 2; ++job) {
      ASSERT_TRUE(printer.Write(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
      printer.EndJob();
    }
    printer.Drain();
    for (int job = first; job < first + 2; ++job) {
      const std::string notice = printer.TakeNotice();
      const std::string pdf = folder + "job-" + std::to_string(job) + ".pdf";
      EXPECT_NE(notice.find(says), std::string::npos) << notice;
      EXPECT_NE(notice.find(pdf), std::string::npos) << notice;
      EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    }
    EXPECT_EQ(printer.TakeNotice(), "");
  };
  {
    const auto office = port("office");
    ASSERT_TRUE(cups.Command({"cupsdisable", "office"}));
    twoJobsSay(*office, "เครื่องพิมพ์ office หยุดอยู่");
    ASSERT_TRUE(cups.Command({"cupsenable", "office"}));
    ASSERT_TRUE(cups.Command({"cupsreject", "office"}));
    twoJobsSay(*office, "เครื่องพิมพ์ office ไม่รับงาน");
    ASSERT_TRUE(cups.Command({"cupsaccept", "office"}));
    ASSERT_TRUE(office->Write(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
    office->Drain();
    EXPECT_EQ(office->TakeNotice(), "");
    EXPECT_EQ(cups.Jobs(1, 10000).size(), 1u) << "the one job the queue could print";
    ASSERT_TRUE(cups.Command({"lpadmin", "-x", "office"}));
    twoJobsSay(*office, "ไม่พบเครื่องพิมพ์ office ในระบบแล้ว");
  }
  twoJobsSay(*port("dotmatrix"), "--printer raw:dotmatrix");
  EXPECT_EQ(cups.Jobs(2, 300).size(), 1u) << "nothing more was sent";
}

TEST(CupsPrintService, ARawJobPassesEveryByteAndPrintsOnlyWhenFinished) {
  testing::PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why();
  ::setenv("CUPS_SERVER", cups.Server().c_str(), 1);
  // libcups keeps the server it first found for the thread; another test may have run first.
  cupsSetServer(cups.Server().c_str());
  ASSERT_TRUE(cups.AddQueue("dotmatrix", false, true));
  ASSERT_TRUE(cups.AddQueue("closed", false, true));
  ASSERT_TRUE(cups.Command({"cupsreject", "closed"}));
  const std::unique_ptr<PrintService> service = CreatePrintService();

  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += "\x1b@\r\n\x0c";
  std::string reason;
  std::unique_ptr<RawJob> job = service->StartRawJob("dotmatrix", "2026-03-05_09-00-04", reason);
  ASSERT_NE(job, nullptr) << reason;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  ASSERT_TRUE(job->Write(data, 100, reason)) << reason;
  // The prompt asks while the job is open: the job's connection is its own.
  EXPECT_EQ(service->StateOf("dotmatrix"), QueueState::Ready);
  EXPECT_EQ(service->StateOf("closed"), QueueState::NotAccepting);
  ASSERT_TRUE(job->Write(data + 100, bytes.size() - 100, reason)) << reason;
  EXPECT_TRUE(cups.Jobs(1, 300).empty()) << "nothing prints before the job ends";
  ASSERT_TRUE(job->Finish(reason)) << reason;
  auto jobs = cups.Jobs(1, 10000);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "2026-03-05_09-00-04");
  EXPECT_EQ(jobs[0].bytes, bytes) << "no filter touched them";

  // A job given up half way prints nothing.
  job = service->StartRawJob("dotmatrix", "cut", reason);
  ASSERT_NE(job, nullptr) << reason;
  ASSERT_TRUE(job->Write(data, 10, reason));
  job.reset();
  EXPECT_EQ(service->StartRawJob("closed", "refused", reason), nullptr);
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(service->StartRawJob("nowhere", "missing", reason), nullptr);

  // The whole port as the command line makes it: the Thai set first, then the job's bytes.
  auto port = MakePrinterPort("raw:dotmatrix");
  ASSERT_TRUE(port->Write(data, 40));
  port->EndJob();
  jobs = cups.Jobs(2, 10000);
  ASSERT_EQ(jobs.size(), 2u) << "the cut job and the refused ones printed nothing";
  EXPECT_EQ(jobs[1].bytes, ThaiSetDownload(GlyphDesign::TenPitch) + bytes.substr(0, 40));
}

}  // namespace
}  // namespace tabian
