// LPT1 destinations: where they are, the file port's appending and status, BIOS status bytes.
#include "platform/printer/printer_port.h"
#include "platform/posix/printer_status.h"

#include <gtest/gtest.h>
#include <linux/lp.h>
#include <stdlib.h>
#include <unistd.h>

#include "support/scratch_directory.h"
#include "platform/pc/printer.h"

namespace tabian {
namespace {

// Puts LPT1 back after each test, because tests here change it for the whole process and a later
// test or port would otherwise see the change.
class PrinterPortTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    // The value is copied at once, since a later setenv or unsetenv may invalidate the pointer
    // getenv returned. hadValue_ tells a variable set to nothing from one not set at all; saved_
    // is empty in both cases.
    if (const char* value = ::getenv("LPT1")) saved_ = value, hadValue_ = true;
  }
  void TearDown() override {
    if (hadValue_) {
      ::setenv("LPT1", saved_.c_str(), 1);
    } else {
      ::unsetenv("LPT1");
    }
    ScratchDirectoryTest::TearDown();
  }
  std::string saved_;
  bool hadValue_ = false;
};

TEST_F(PrinterPortTest, DestinationIsThePathElseTheEnvironmentElseTheVirtualPrinter) {
  ::unsetenv("LPT1");
  EXPECT_EQ(PrinterDestination(""), "PRINTOUT/");
  ::setenv("LPT1", "", 1);
  // An empty variable counts as no variable, so the default still applies.
  EXPECT_EQ(PrinterDestination(""), "PRINTOUT/");
  ::setenv("LPT1", "/dev/usb/lp0", 1);
  EXPECT_EQ(PrinterDestination(""), "/dev/usb/lp0");
  // LPT1 still names the device here, which shows that a path given outright wins over the
  // environment.
  EXPECT_EQ(PrinterDestination("out.prn"), "out.prn");
}

TEST_F(PrinterPortTest, FilePortAppendsRawBytesAndIsAlwaysReady) {
  WriteFile("PRINTER.PRN", "earlier run|");
  auto port = MakePrinterPort("PRINTER.PRN");
  ASSERT_TRUE(port->Open());
  // The length is spelled out because the fifth byte is NUL: built from the literal alone, the
  // string would end after four bytes and the test would miss the NUL, 0xFF and 0x1A.
  const std::string bytes("\x1b@\r\n\x00\xff\x1a", 7);
  EXPECT_TRUE(port->Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  port->Flush();
  EXPECT_EQ(ReadFile("PRINTER.PRN"), "earlier run|" + bytes);
  // 144 is 0x90: the not-busy bit 0x80 and the selected bit 0x10, with the error bit 0x08 clear.
  EXPECT_EQ(port->Status(), 144);
  EXPECT_EQ(port->Initialise(), 144);
  EXPECT_EQ(port->Destination(), "PRINTER.PRN");
}

// A run that prints nothing leaves no file: opening LPT1 at start and asking for its status
// only look whether the file could be written.
TEST_F(PrinterPortTest, NothingIsCreatedBeforeTheFirstByte) {
  auto port = MakePrinterPort("LATER.PRN");
  ASSERT_TRUE(port->Open());
  EXPECT_EQ(port->Status(), 144);
  EXPECT_EQ(port->Initialise(), 144);
  EXPECT_FALSE(Exists("LATER.PRN"));
  const std::uint8_t byte = 'x';
  ASSERT_TRUE(port->Write(&byte, 1));
  // Read without a Flush and with the port still open, so the byte must have reached the file by
  // the time Write returns.
  EXPECT_EQ(ReadFile("LATER.PRN"), "x");
}

// A link made to one of the register's files after the command line was checked is caught on
// the open file: nothing is appended to it, and the printer is in error.
TEST_F(PrinterPortTest, AFileThatIsOneOfTheRegistersIsNeverAppendedTo) {
  WriteFile("NAME.DAT", std::string(216, 'n'));
  auto port = MakePrinterPort("lp.out");
  // A hard link is a second name for the same file, so comparing paths cannot reveal it. It is
  // made after the port, so the refusal has to come at the write.
  ASSERT_EQ(::link("NAME.DAT", "lp.out"), 0);
  const std::uint8_t byte = 'x';
  EXPECT_FALSE(port->Write(&byte, 1));
  EXPECT_EQ(port->Status() & 0x08, 0x08);
  EXPECT_EQ(ReadFile("NAME.DAT"), std::string(216, 'n'));
  // Nor through a link that leads to nothing: it would make the year it names.
  ASSERT_EQ(::symlink("M3Y2541.DTA", "dangling.out"), 0);
  auto dangling = MakePrinterPort("dangling.out");
  EXPECT_FALSE(dangling->Write(&byte, 1));
  EXPECT_EQ(dangling->Status() & 0x08, 0x08);
  // Opening a dangling symbolic link for creation would create its target, so the absence of that
  // file matters as much as the failed write.
  EXPECT_FALSE(Exists("M3Y2541.DTA"));
}

TEST_F(PrinterPortTest, DestinationThatCannotBeOpenedIsNotReady) {
  auto port = MakePrinterPort("no-such-directory/PRINTER.PRN");
  EXPECT_FALSE(port->Open());
  const std::uint8_t byte = 'x';
  EXPECT_FALSE(port->Write(&byte, 1));
  // A braced list is evaluated left to right, so Status is asked first and Initialise second;
  // initialising must not clear the error left by a missing directory.
  for (const std::uint8_t status : {port->Status(), port->Initialise()}) {
    EXPECT_NE(status & 0x08, 0) << "error bit";
    EXPECT_EQ(status & 0x10, 0) << "not selected";
  }
}

TEST_F(PrinterPortTest, CharacterDeviceThatIsNoPrinterTakesBytesButReportsAnError) {
  auto port = MakePrinterPort("/dev/null");
  ASSERT_TRUE(port->Open());
  const std::uint8_t byte = 'x';
  EXPECT_TRUE(port->Write(&byte, 1));
  // The whole byte is compared: the error bit alone, neither selected (0x10) nor not busy (0x80),
  // although the write just before succeeded.
  EXPECT_EQ(port->Status(), 0x08) << "no printer status to be had";
  EXPECT_EQ(port->Initialise(), 0x08);
}

TEST_F(PrinterPortTest, TheThaiSetIsLoadedIntoPrinterDevicesOrWhereverAskedAndNeverWithRom) {
  const struct {
    const char* destination;
    PrinterFont font;
    bool loads;
  } cases[] = {
      {"/dev/null", PrinterFont::Automatic, true},  {"/dev/null", PrinterFont::Rom, false},
      {"PRINTER.PRN", PrinterFont::Automatic, false},  {"PRINTER.PRN", PrinterFont::Load, true},
      {"PRINTOUT/", PrinterFont::Automatic, false}, {"PRINTOUT/", PrinterFont::Load, true},
  };
  // Automatic loads the set just where IsPrinter is true, Load forces it for a file or the virtual
  // printer, and Rom stops it even on a device. IsPrinter itself follows the destination, whatever
  // the font choice.
  for (const auto& c : cases) {
    auto port = MakePrinterPort(c.destination, c.font);
    EXPECT_EQ(port->LoadsThaiSet(), c.loads) << c.destination << " " << static_cast<int>(c.font);
    EXPECT_EQ(port->IsPrinter(), std::string(c.destination) == "/dev/null");
    EXPECT_EQ(port->Destination(), c.destination);
  }
}

TEST_F(PrinterPortTest, TheThaiSetGoesBeforeTheFirstBytesOfEveryJob) {
  auto port = MakePrinterPort("PRINTER.PRN", PrinterFont::Load);
  const std::uint8_t a[] = {'A', 'B'}, b[] = {'C'};
  EXPECT_TRUE(port->Write(a, 0)) << "no bytes begin no job";
  EXPECT_TRUE(port->Write(a, 2));
  EXPECT_TRUE(port->Write(b, 1));
  port->EndJob();
  EXPECT_TRUE(port->Write(b, 1));
  const std::string& download = ThaiSetDownload(GlyphDesign::TenPitch);
  // The first two non-empty writes share one job, so one download precedes "ABC"; EndJob makes the
  // next write start another job, with a download of its own before "C".
  EXPECT_EQ(ReadFile("PRINTER.PRN"), download + "ABC" + download + "C");

  auto refusing = MakePrinterPort("no-such-directory/PRINTER.PRN", PrinterFont::Load);
  EXPECT_FALSE(refusing->Write(b, 1)) << "a download not taken is a write that failed";
}

TEST(BiosPrinterStatus, MapsTheKernelsStatusLinesToTheBiosByte) {
  struct Case {
    int kernel;
    int bios;
  } cases[] = {
      // Ready: not busy, selected, no error, acknowledge line idle.
      {LP_PBUSY | LP_PACK | LP_PSELECD | LP_PERRORP, 0x90},
      // Busy printing.
      {LP_PACK | LP_PSELECD | LP_PERRORP, 0x10},
      // Off line: not selected, error line active.
      {LP_PBUSY | LP_PACK, 0x88},
      // Out of paper.
      {LP_PBUSY | LP_PACK | LP_POUTPA | LP_PSELECD, 0xB8},
      // Acknowledging.
      {LP_PBUSY | LP_PSELECD | LP_PERRORP, 0xD0},
      // Nothing connected: every line low.
      {0, 0x48},
      // The low bits of the port are not status.
      {LP_PBUSY | LP_PACK | LP_PSELECD | LP_PERRORP | 0x07, 0x90},
  };
  // Every expected byte is the kernel's with the low three bits dropped and the acknowledge (0x40)
  // and error (0x08) bits inverted, as both lines are active low. Ready, for example, is 0x80 +
  // 0x40 + 0x10 + 0x08 = 0xD8, and flipping 0x48 gives 0x90.
  for (const Case& c : cases) EXPECT_EQ(host::BiosPrinterStatus(c.kernel), c.bios) << c.kernel;
}

// Keeps what it is sent in memory and counts flushes and initialisations. Status and Initialise
// return different bytes, so a test can tell which of them a BIOS call reached.
class RecordingPort : public PrinterPort {
 public:
  bool Open() override { return true; }
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    // Appending by count keeps NUL bytes, which printer sequences contain.
    written.append(reinterpret_cast<const char*>(bytes), count);
    return true;
  }
  void Flush() override { ++flushes; }
  std::uint8_t Status() override { return 0x90; }
  std::uint8_t Initialise() override {
    ++initialisations;
    return 0x10;
  }
  std::string Destination() const override { return "x"; }
  std::string written;
  int flushes = 0;
  int initialisations = 0;
};

class NoKeys : public Keyboard {
 public:
  KeyPair ReadKey() override { return {}; }
  bool KeyWaiting() override { return false; }
};

TEST(BiosPrinter, CallsReachLpt1Only) {
  RecordingPort port;
  NoKeys keys;
  Services services;
  services.keyboard = &keys;
  services.printer = &port;
  // The services hold plain pointers to the locals above, so they must be removed before this test
  // returns.
  InstallServices(services);
  PrinterWrite(std::string("\x1bK\x00", 3));
  PrinterFlush();
  EXPECT_EQ(port.written, std::string("\x1bK\x00", 3));
  EXPECT_EQ(port.flushes, 1);
  // The first argument picks the function, 2 for status and 1 for initialise; the second is the
  // printer's number, counted from 0 for LPT1.
  EXPECT_EQ(BiosPrinter(2, 0), 0x90);
  EXPECT_EQ(BiosPrinter(1, 0), 0x10);
  EXPECT_EQ(port.initialisations, 1);
  // The port would have answered 0x90, so 0x08 shows that the call never got to it.
  EXPECT_EQ(BiosPrinter(2, 1), 0x08) << "there is no LPT2";
  RemoveServices();
}

}  // namespace
}  // namespace tabian
