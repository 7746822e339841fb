// The double-size headings as pictures: which lines become one, where the picture stands on the
// paper against the characters it replaces, and that a printer can print it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/printer/escp_printer.h"
#include "platform/printer/page_raster.h"
#include "print/print_line.h"
#include "print/printer_capture.h"
#include "text/display_code.h"

namespace tabian::testing {
namespace {

constexpr int HeadingSpacing = 36;

std::string Bytes(std::initializer_list<int> codes) {
  std::string bytes;
  for (const int c : codes) bytes += static_cast<char>(c);
  return bytes;
}

// A heading as the certificate prints it: fillers, then the text at double width.
std::string Heading(const char8_t* text, int fillers = 4) {
  return std::string(static_cast<std::size_t>(fillers), '\xa0') + "\x05" +
         std::string(FromUtf8(text).Bytes()) + "\x05";
}

struct Refusal {
  const char* what;
  std::string codes;
  bool programThaiSet = true;
  std::uint8_t doubleWidthLeftOn = 0;  // the counter of code 5 before the line
};

// Each is printed as characters, as PrintLine prints it: nothing is sent, no mode counted.
TEST(DoubleSizeLine, LinesThatCannotBePicturesAreLeftToPrintLine) {
  const Refusal refusals[] = {
      {"a printer with a Thai set of its own", Heading(u8"กา"), false},
      {"a letter at single width (a long heading)", std::string(FromUtf8(u8"กา").Bytes())},
      {"emphasis inside", Bytes({5, 2, 161, 2, 5})},
      {"an extra glyph of table 1", Bytes({5, 130, 5})},
      {"double width left on: SO ended with the last row, so this letter is single width",
       Bytes({161, 5}), true, 1},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    PrinterCapture capture;
    capture.Printer().programThaiSet = r.programThaiSet;
    ModeToggles.fill(0);
    ModeToggles[3] = r.doubleWidthLeftOn;
    const auto before = ModeToggles;
    EXPECT_FALSE(PrintDoubleSizeLine(r.codes, HeadingSpacing));
    EXPECT_TRUE(capture.Take().empty());
    EXPECT_EQ(ModeToggles, before);
  }
}

struct Printed {
  int bottom = 0;  // the printer's position afterwards, in dots of 1/360 in
  int left = 1 << 30, top = 1 << 30, right = -1, lowest = -1;  // the ink, in dots of the paper
};

// The bytes on the virtual printer at 12 cpi, double height, from the top of a page.
Printed OnPaper(const std::string& bytes) {
  Printed printed;
  PageRaster raster([&printed](const PageBitmap& page) {
    for (int y = 0; y < page.height; ++y)
      for (int x = 0; x < page.width; ++x)
        if (page.Ink(x, y)) {
          printed.left = std::min(printed.left, x);
          printed.right = std::max(printed.right, x);
          printed.top = std::min(printed.top, y);
          printed.lowest = std::max(printed.lowest, y);
        }
  });
  EscpPrinter printer(raster);
  const std::string all = "\x1bM\x1b" "3\x24\x1bw1" + bytes;
  printer.Feed({reinterpret_cast<const std::uint8_t*>(all.data()), all.size()});
  printed.bottom = printer.Y();
  printer.EndJob();
  return printed;
}

// The picture's letters are drawn from the face the characters are, at the same size: its ink
// stands where theirs does, and the paper is left where their three rows leave it.
TEST(DoubleSizeLine, APictureStandsWhereItsCharactersStandAndFeedsAsTheyDo) {
  // Upper stacks over a tall stem, SARA AM with a tone, lowered vowels under tails.
  for (const char8_t* text : {u8"ปี่ น้ำ กตัญญู", u8"ฐูป ฏุ ฟื้น", u8"ABC 123"}) {
    SCOPED_TRACE(reinterpret_cast<const char*>(text));
    PrinterCapture capture;
    ModeToggles.fill(0);
    PrintLine(Heading(text));
    const Printed characters = OnPaper(capture.Take());
    const auto counted = ModeToggles;
    ModeToggles.fill(0);
    ASSERT_TRUE(PrintDoubleSizeLine(Heading(text), HeadingSpacing));
    const Printed picture = OnPaper(capture.Take());
    EXPECT_EQ(ModeToggles, counted) << "double width counted as PrintLine counts it";

    EXPECT_EQ(picture.bottom, characters.bottom);
    // Within a dot of 1/360 in and a little, two of the paper's dots to each.
    constexpr int Near = 2 * PaperDotsPerPosition;
    // A mark over a tall stem (ปี่ first) moves as far as the double-size glyphs need, up to five
    // columns less than the characters' doubled move.
    EXPECT_GE(picture.left, characters.left - Near);
    EXPECT_LE(picture.left, characters.left + 5 * PaperDotsPerPosition + Near);
    EXPECT_NEAR(picture.right, characters.right, 2 * Near);
    EXPECT_NEAR(picture.top, characters.top, 2 * Near);
    // SARA U and SARA UU are drawn taller at this size, down from under the letters; the ink
    // still ends on the paper the three rows feed, clear of the next line.
    EXPECT_GE(picture.lowest, characters.lowest - 2 * Near);
    EXPECT_LT(picture.lowest, picture.bottom * PaperDotsPerPosition);
  }
}

// Every bit image is of 24 pins at 360 columns an inch (ESC * 40), where a printer fires no pin in
// two neighbouring columns; the bands feed the paper by 24 pins and the three rows' spacing in all.
TEST(DoubleSizeLine, ThePictureIsPrintableAndFeedsByWholeBands) {
  std::string codes = "\x05";
  for (int code = 161; code <= 214; code += 2) codes += static_cast<char>(code);
  // Each upper and lower mark and stack, over a letter with a tall stem and one without.
  for (const int letter : {185, 161})
    for (const int mark : {215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228}) {
      codes += static_cast<char>(letter);
      codes += static_cast<char>(mark);
      if (mark >= 217 && mark <= 221) codes += static_cast<char>(224 + (letter + mark) % 4);
    }
  codes += "\x05";
  PrinterCapture capture;
  ModeToggles.fill(0);
  ASSERT_TRUE(PrintDoubleSizeLine(codes, HeadingSpacing));
  const std::string bytes = capture.Take();

  int images = 0, fed = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    if (byte(at) == '\r') {
      ++at;
    } else if (byte(at) == 27 && byte(at + 1) == 'J') {
      EXPECT_LE(byte(at + 2), 24);
      fed += byte(at + 2);
      at += 3;
    } else if (byte(at) == 27 && byte(at + 1) == '$') {
      at += 4;
    } else if (byte(at) == 27 && byte(at + 1) == '*') {
      ASSERT_EQ(byte(at + 2), 40);
      const int columns = byte(at + 3) + 256 * byte(at + 4);
      at += 5;
      ASSERT_LE(at + 3u * columns, bytes.size());
      std::uint32_t previous = 0;
      for (int c = 0; c < columns; ++c, at += 3) {
        const std::uint32_t pins = byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2);
        EXPECT_EQ(pins & previous, 0u) << "image " << images << " column " << c;
        previous = pins;
      }
      ++images;
    } else {
      FAIL() << "byte " << int(byte(at)) << " at " << at;
    }
  }
  // Of the five bands, at least the marks' and the letters' two hold ink; a blank one is fed over.
  EXPECT_GE(images, 3);
  EXPECT_LE(images, 5);
  EXPECT_EQ(fed, 3 * HeadingSpacing);
}

}  // namespace
}  // namespace tabian::testing
