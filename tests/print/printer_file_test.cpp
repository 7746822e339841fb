// The printer offset: PRINTER.DAT's bytes, the offset typed on the command line, and a real
// printer's certificate stream moved by it and by nothing else.
#include "print/printer_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/pc/printer.h"
#include "print/certificate.h"
#include "print/printer_capture.h"
#include "records/globals.h"
#include "support/scratch_directory.h"
#include "text/display_code.h"

namespace tabian {
namespace {

using testing::PrinterCapture;

TEST(PrinterFileTest, TheFileHoldsXThenYAsSignedLittleEndianTenths) {
  struct Case {
    PrintOffset offset;
    PrinterFileBytes bytes;
  };
  const Case cases[] = {
      {{50, -30}, {0x32, 0x00, 0xE2, 0xFF}},
      {{0, 0}, {0, 0, 0, 0}},
      {{-300, 300}, {0xD4, 0xFE, 0x2C, 0x01}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodePrintOffset(c.offset), c.bytes);
    EXPECT_EQ(DecodePrintOffset(c.bytes), c.offset);
  }
  EXPECT_EQ(DecodePrintOffset({0x2D, 0x01, 0, 0}), std::nullopt) << "30.1 mm";
  EXPECT_EQ(DecodePrintOffset({0, 0, 0xD3, 0xFE}), std::nullopt) << "-30.1 mm";
}

TEST(PrinterFileTest, TheCommandLineTakesMillimetresToATenth) {
  struct Case {
    const char* text;
    std::optional<PrintOffset> offset;
  };
  const Case cases[] = {
      {"5,-3", PrintOffset{50, -30}},   {"5.0,-3.0", PrintOffset{50, -30}},
      {"2.25,0.04", PrintOffset{23, 0}}, {"+30,-30", PrintOffset{300, -300}},
      {"-.5,1.", PrintOffset{-5, 10}},   {"30.04,0", PrintOffset{300, 0}},
      {"30.05,0", std::nullopt},         {"5", std::nullopt},
      {"5;3", std::nullopt},             {"5,", std::nullopt},
      {",3", std::nullopt},              {"a,b", std::nullopt},
      {"1.2.3,0", std::nullopt},         {"5 ,3", std::nullopt},
      {"99999999999999,0", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_EQ(ParsePrintOffset(c.text, problem), c.offset) << c.text;
    EXPECT_EQ(problem.empty(), c.offset.has_value()) << c.text;
  }
  EXPECT_EQ(OffsetText({50, -30}), "+5.0,-3.0 mm");
  EXPECT_EQ(OffsetText({-5, 0}), "-0.5,+0.0 mm");
}

class PrinterFileFolderTest : public ScratchDirectoryTest {};

// Declared after the capture, so the offset is put back while its printer is still there.
struct NoOffsetAfterwards {
  ~NoOffsetAfterwards() { SetPrintOffset({}); }
};

TEST_F(PrinterFileFolderTest, TheOffsetIsKeptAndAFileNotOfTheProgramCountsAsNone) {
  PrinterCapture capture;
  NoOffsetAfterwards reset;
  SavePrintOffset({50, -30});
  EXPECT_EQ(ReadFile("PRINTER.DAT"), std::string("\x32\x00\xE2\xFF", 4));
  SetPrintOffset({});
  LoadPrintOffset();
  EXPECT_EQ(PrintOffsetInForce(), (PrintOffset{50, -30}));
  for (const std::string& bad : {std::string("\x32\x00\xE2\xFF\x00", 5), std::string("\x2D\x01\0\0", 4),
                                 std::string()}) {
    WriteFile("PRINTER.DAT", bad);
    LoadPrintOffset();
    EXPECT_EQ(PrintOffsetInForce(), PrintOffset{}) << bad.size() << " bytes";
    EXPECT_EQ(ReadFile("PRINTER.DAT"), bad) << "left as it was";
  }
}

// Every occurrence of `from` in `text` replaced by `to`, counted.
int ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  int count = 0;
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size(), ++count)
    text.replace(at, from.size(), to);
  return count;
}

TEST_F(PrinterFileFolderTest, ARealPrintersStreamMovesByItsMarginAndAPaperFeedAlone) {
  PersonRecord record;
  record.FirstName = FromUtf8(u8"สมชาย");
  record.LastName = FromUtf8(u8"ใจดี");
  PrinterCapture capture;
  NoOffsetAfterwards reset;
  const auto printed = [&](CertificateKind kind, PrintOffset offset) {
    SetPrintOffset(offset);
    PrintCertificate(record, kind);
    return capture.Take();
  };
  const std::string sixEmptyLines = "\x1b" "3\x13\x1bx\x01\x1bM\r\n\r\n\r\n\r\n\r\n\r\n";
  struct Case {
    PrintOffset offset;
    char margin10, margin12;  // ESC l 10 and 12 become
    std::string topLines;     // the six empty lines at the top become
  };
  const Case cases[] = {
      // +5.0 mm: 2.36 columns of 12 cpi; -3.0 mm: 21.3/180 in less of 114.
      {{50, -30}, 12, 14, "\x1b" "3\x13\x1bx\x01\x1bM\r\x1bJ\x5d"},
      {{-30, 30}, 9, 11, "\x1b" "3\x13\x1bx\x01\x1bM\r\x1bJ\x87"},
      // 30 mm down: more than one ESC J holds; 30 mm up: more than the top lines, none.
      {{0, 300}, 10, 12, "\x1b" "3\x13\x1bx\x01\x1bM\r\x1bJ\xff\x1bJ\x48"},
      {{0, -300}, 10, 12, "\x1b" "3\x13\x1bx\x01\x1bM\r"},
  };
  for (const CertificateKind kind : {CertificateKind::P, CertificateKind::Q}) {
    const std::string unmoved = printed(kind, {});
    for (const Case& c : cases) {
      std::string expected = unmoved;
      ReplaceAll(expected, "\x1bl\x0c", std::string("\x1bl") + '\x01');  // P's body margin, aside
      ReplaceAll(expected, "\x1bl\x0a", std::string("\x1bl") + c.margin10);
      ReplaceAll(expected, std::string("\x1bl") + '\x01', std::string("\x1bl") + c.margin12);
      ASSERT_EQ(expected.find(sixEmptyLines), expected.find("\x1b" "3"));
      expected.replace(expected.find(sixEmptyLines), sixEmptyLines.size(), c.topLines);
      EXPECT_EQ(printed(kind, c.offset), expected) << OffsetText(c.offset);
    }
  }
}

}  // namespace
}  // namespace tabian
