// The print style kept in PRINTER.DAT beside the offset: six bytes once a style is chosen, four
// while it is the dot style; the command line's choice for one run stands over the file's.
#include <gtest/gtest.h>

#include "platform/pc/printer.h"
#include "print/print_settings.h"
#include "print/printer_capture.h"
#include "print/printer_file.h"
#include "support/scratch_directory.h"

namespace tabian::testing {
namespace {

class PrintStyleFileTest : public ScratchDirectoryTest {};

// Declared after the capture, so the style and the offset are put back while its printer is
// still there.
struct NoStyleAfterwards {
  ~NoStyleAfterwards() {
    PrintStyle = CertificateStyle::Dots;
    ThaiDigits = false;
    PrintStyleChosen = false;
    SetPrintOffset({});
  }
};

TEST_F(PrintStyleFileTest, TheStyleIsKeptBesideTheOffsetAndReadBack) {
  PrinterCapture capture;
  NoStyleAfterwards reset;
  SavePrintOffset({50, -30});
  EXPECT_EQ(ReadFile("PRINTER.DAT").size(), 4u) << "the dot style: the offset alone";
  PrintStyle = CertificateStyle::Typeset;
  ThaiDigits = true;
  SavePrintStyle();
  EXPECT_EQ(ReadFile("PRINTER.DAT"), std::string("\x32\x00\xE2\xFF\x01\x01", 6));
  // The offset saved later keeps the style beside it.
  SavePrintOffset({0, 10});
  EXPECT_EQ(ReadFile("PRINTER.DAT"), std::string("\x00\x00\x0A\x00\x01\x01", 6));

  PrintStyle = CertificateStyle::Dots;
  ThaiDigits = false;
  LoadPrintOffset();
  EXPECT_EQ(PrintStyle, CertificateStyle::Typeset);
  EXPECT_TRUE(ThaiDigits);
  EXPECT_EQ(PrintOffsetInForce(), (PrintOffset{0, 10}));

  // The command line's style for this run is not read over.
  PrintStyle = CertificateStyle::Dots;
  ThaiDigits = false;
  PrintStyleChosen = true;
  LoadPrintOffset();
  EXPECT_EQ(PrintStyle, CertificateStyle::Dots);
  EXPECT_FALSE(ThaiDigits);
  EXPECT_EQ(PrintOffsetInForce(), (PrintOffset{0, 10}));
}

TEST_F(PrintStyleFileTest, AStyleByteNotOfTheProgramCountsAsNoSettingAndIsLeftAlone) {
  PrinterCapture capture;
  NoStyleAfterwards reset;
  for (const std::string& bad : {std::string("\x32\x00\xE2\xFF\x02\x00", 6),
                                 std::string("\x32\x00\xE2\xFF\x01\x07", 6),
                                 std::string("\x32\x00\xE2\xFF\x01\x00\x00", 7)}) {
    WriteFile("PRINTER.DAT", bad);
    PrintStyle = CertificateStyle::Typeset;
    LoadPrintOffset();
    EXPECT_EQ(PrintStyle, CertificateStyle::Dots) << bad.size();
    EXPECT_EQ(PrintOffsetInForce(), PrintOffset{}) << bad.size();
    EXPECT_EQ(ReadFile("PRINTER.DAT"), bad) << "left as it was";
  }
}

}  // namespace
}  // namespace tabian::testing
