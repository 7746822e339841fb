// The virtual printer where only POSIX can set the scene: a FIFO as the printer, a symbolic link
// in PRINTOUT's place.
#include "platform/printer/virtual_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/printer/printer_port.h"
#include "support/scratch_directory.h"

namespace tabian {
namespace {

namespace fs = std::filesystem;

class VirtualPrinterPosixTest : public ScratchDirectoryTest {};

TEST_F(VirtualPrinterPosixTest, AFifoWithNoReaderIsAPrinterSwitchedOffAndOpeningDoesNotWait) {
  ASSERT_EQ(::mkfifo("LPT1.FIFO", 0600), 0);
  auto port = MakePrinterPort("LPT1.FIFO");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(port->Open());
  EXPECT_NE(port->Status() & 0x08, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  // Switched on: a reader takes the bytes.
  const int reader = ::open("LPT1.FIFO", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(port->Status(), 144);
  const std::string bytes = "\x1b@AB";
  ASSERT_TRUE(port->Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 4);
  EXPECT_EQ(std::string(got, 4), bytes);
  ::close(reader);
}

// A printout the disk cannot take (a small file system of its own, which only root can make):
// the print run goes on, the notice says the disk is full, and what was written stays.
TEST_F(VirtualPrinterPosixTest, AFullDiskIsSaidAndTheRunGoesOn) {
  fs::create_directory("PRINTOUT");
  if (::geteuid() != 0 || ::mount("tabian", "PRINTOUT", "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "a small file system needs root";
  {
    VirtualPrinterPort port(DefaultPrintoutFolder, [] { return std::string("stamp"); });
    std::string pages;
    for (int k = 0; k < 200; ++k) pages += "Certificate number " + std::to_string(k) + "\r\n\f";
    EXPECT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(pages.data()), pages.size()));
    EXPECT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(pages.data()), pages.size()));
    port.EndJob();
    const std::string notice = port.TakeNotice();
    EXPECT_NE(notice.find("No space left on device"), std::string::npos) << notice;
    EXPECT_NE(notice.find(".unfinished"), std::string::npos) << notice;
    EXPECT_EQ(port.TakeNotice(), "") << "said once";
    EXPECT_EQ(port.LastPrintout(), "");
  }
  ::umount("PRINTOUT");
}

// The program's own PRINTOUT is never followed through a link: the printer is then not ready,
// and nothing lands where the link leads. A folder the operator names is taken as given.
TEST_F(VirtualPrinterPosixTest, PrintoutIsNeverFollowedThroughALink) {
  fs::create_directory("elsewhere");
  ASSERT_EQ(::symlink("elsewhere", "PRINTOUT"), 0);
  VirtualPrinterPort port(DefaultPrintoutFolder, [] { return std::string("stamp"); });
  EXPECT_NE(port.Status() & 0x08, 0);
  const std::string page = "Certificate\r\n\f";
  EXPECT_FALSE(port.Write(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
  port.EndJob();
  EXPECT_TRUE(fs::is_empty("elsewhere"));
  EXPECT_EQ(port.LastPrintout(), "");

  VirtualPrinterPort chosen("PRINTOUT/pdfs/", [] { return std::string("stamp"); });
  EXPECT_EQ(chosen.Status(), 0x90);
}

}  // namespace
}  // namespace tabian
