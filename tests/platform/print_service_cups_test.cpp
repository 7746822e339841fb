// The CUPS print service against a private CUPS server: queues, their states, a PDF sent as a job.
// Skipped, with the reason, where cupsd is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/host/print_service.h"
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
  ASSERT_TRUE(service->SendPdf("", path, "2026-03-05_09-00-04.pdf", reason)) << reason;
  const auto jobs = cups.Jobs(1, 10000);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "2026-03-05_09-00-04.pdf");
  EXPECT_EQ(jobs[0].bytes, pdf);

  EXPECT_FALSE(service->SendPdf("spare", path, "refused.pdf", reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(service->SendPdf("nowhere", path, "missing.pdf", reason));
  EXPECT_EQ(cups.Jobs(2, 300).size(), 1u) << "a refused job prints nothing";
}

}  // namespace
}  // namespace tabian
