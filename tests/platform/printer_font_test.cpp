// The Thai set's download against the ESC/P command formats: the sequences, the counts, each
// character's spacing bytes and columns, and that it gives back the glyph table exactly; and the
// rules a 24-pin printer sets for what it can print in letter quality.
#include "platform/printer/printer_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabian {
namespace {

// One character of an ESC & command as the bytes give it.
struct Defined {
  int left = 0, body = 0, right = 0;
  std::vector<std::uint32_t> columns;  // the body's
};

struct Definition {
  int first = 0, last = 0;
  std::vector<Defined> characters;
};

// Reads "ESC & 0 n m" and its characters at `at`, moving `at` past them; fails the test on a byte
// out of place.
Definition ReadDefinition(const std::string& bytes, std::size_t& at) {
  Definition definition;
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes.at(i)); };
  EXPECT_EQ(bytes.substr(at, 3), std::string("\x1b&\0", 3));
  definition.first = byte(at + 3);
  definition.last = byte(at + 4);
  at += 5;
  for (int code = definition.first; code <= definition.last; ++code) {
    Defined c;
    c.left = byte(at);
    c.body = byte(at + 1);
    c.right = byte(at + 2);
    at += 3;
    for (int i = 0; i < c.body; ++i, at += 3)
      c.columns.push_back(byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2));
    definition.characters.push_back(c);
  }
  return definition;
}

struct Design {
  GlyphDesign design;
  const char* pitch;  // the sequence selecting it
  int cell;           // columns of a character
  int widest;         // the printer's limit for a character's body in letter quality
};
constexpr Design Designs[] = {{GlyphDesign::TenPitch, "\x1bP", 36, 29},
                              {GlyphDesign::TwelvePitch, "\x1bM", 30, 23}};

TEST(ThaiSetDownloadTest, IsLetterQualityDefinitionsOfBothPitchesThenTheUpperHalfSelected) {
  for (const bool tenLast : {true, false}) {
    SCOPED_TRACE(tenLast ? "ending at 10 cpi" : "ending at 12 cpi");
    const std::string& download =
        ThaiSetDownload(tenLast ? GlyphDesign::TenPitch : GlyphDesign::TwelvePitch);
    std::size_t at = 0;
    EXPECT_EQ(download.substr(at, 3), "\x1bx\x01");
    at += 3;
    // The pitch it leaves in force is the one defined last.
    for (const Design& d : {Designs[tenLast ? 1 : 0], Designs[tenLast ? 0 : 1]}) {
      SCOPED_TRACE(d.cell);
      EXPECT_EQ(download.substr(at, 2), d.pitch);
      at += 2;
      const Definition definition = ReadDefinition(download, at);
      // A 24-pin printer defines codes 0-127; these stand for the Thai codes 161-255.
      EXPECT_EQ(definition.first, 33);
      EXPECT_EQ(definition.last, 127);
      ASSERT_EQ(definition.characters.size(), 95u);
      for (std::size_t i = 0; i < definition.characters.size(); ++i) {
        const Defined& c = definition.characters[i];
        const int code = 161 + static_cast<int>(i);
        SCOPED_TRACE(code);
        EXPECT_EQ(c.left + c.body + c.right, d.cell) << "a fixed-pitch character fills its cell";
        EXPECT_GE(c.body, 1);
        // Put back into its cell, the character is the glyph the virtual printer prints.
        std::vector<std::uint32_t> cell(static_cast<std::size_t>(c.left), 0);
        cell.insert(cell.end(), c.columns.begin(), c.columns.end());
        cell.resize(static_cast<std::size_t>(d.cell), 0);
        const auto glyph = PrinterGlyph(d.design, 0, static_cast<std::uint8_t>(code));
        EXPECT_EQ(cell, std::vector<std::uint32_t>(glyph.begin(), glyph.end()));
        // The body is the ink, not blank columns around it (a blank glyph keeps one column).
        if (c.body > 1 || c.columns[0] != 0) {
          EXPECT_NE(c.columns.front(), 0u);
          EXPECT_NE(c.columns.back(), 0u);
        }
      }
    }
    EXPECT_EQ(download.substr(at), std::string("\x1bt\x02\x1b%\0", 6))
        << "ESC t 2 copies the characters to 161-255, ESC % 0 keeps 0-127 the ROM's";
    EXPECT_LT(download.size(), 20000u);
  }
}

TEST(ThaiSetDownloadTest, EveryCharacterIsOneA24PinPrinterPrintsInLetterQuality) {
  int tooWide = 0, neighbouringDots = 0;
  std::string report;
  for (const Design& d : Designs) {
    for (int code = 161; code <= 255; ++code) {
      const auto glyph = PrinterGlyph(d.design, 0, static_cast<std::uint8_t>(code));
      int first = d.cell, last = -1;
      bool neighbours = false;
      for (int c = 0; c < d.cell; ++c) {
        if (glyph[c] == 0) continue;
        first = std::min(first, c);
        last = std::max(last, c);
        // The head cannot fire a pin again one column on: such dots are dropped or refused.
        if (c > 0 && (glyph[c] & glyph[c - 1]) != 0) neighbours = true;
      }
      const bool wide = last - first + 1 > d.widest;
      tooWide += wide;
      neighbouringDots += neighbours;
      if (wide) report += " " + std::to_string(code) + " at " + std::to_string(d.cell) + ",";
    }
  }
  EXPECT_EQ(tooWide, 0) << report;
  EXPECT_EQ(neighbouringDots, 0) << report;
}

}  // namespace
}  // namespace tabian
