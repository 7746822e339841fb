// The printer's character generator as a whole: every code that stands for a letter or a mark has
// a glyph of its own, so no letter is lost or printed as another.
#include "platform/printer_glyphs.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tabian {
namespace {

bool Blank(std::span<const std::uint32_t> glyph) {
  for (const std::uint32_t column : glyph)
    if (column != 0) return false;
  return true;
}

struct Range {
  const char* what;
  int table, first, last;
};

TEST(PrinterGlyphsTest, EveryLetterAndMarkHasAGlyphOfItsOwnInBothDesigns) {
  const Range ranges[] = {
      {"ASCII", 0, 33, 126},
      {"the Thai letters, vowels and marks", 0, 161, 228},
      {"the tone marks over NIKHAHIT", 0, 230, 233},
      {"the upper vowels with their tone marks", 0, 234, 255},
      {"the accented Latin letters of the graphics set", 1, 128, 151},
  };
  for (const GlyphDesign design : {GlyphDesign::TenPitch, GlyphDesign::TwelvePitch}) {
    std::map<std::vector<std::uint32_t>, int> seen;
    for (const Range& range : ranges) {
      for (int code = range.first; code <= range.last; ++code) {
        const auto glyph = PrinterGlyph(design, range.table, static_cast<std::uint8_t>(code));
        ASSERT_EQ(glyph.size(), design == GlyphDesign::TenPitch ? 36u : 30u);
        EXPECT_FALSE(Blank(glyph)) << range.what << ": code " << code << " prints nothing";
        const std::vector<std::uint32_t> columns(glyph.begin(), glyph.end());
        const int key = range.table * 256 + code;
        const auto [where, fresh] = seen.emplace(columns, key);
        EXPECT_TRUE(fresh) << range.what << ": code " << code << " prints as code "
                           << where->second % 256 << " of table " << where->second / 256;
      }
    }
  }
}

TEST(PrinterGlyphsTest, SpacesAndControlCodesPrintNothing) {
  for (const int code : {0, 10, 13, 27, 32, 127, 160, 229})
    EXPECT_TRUE(Blank(PrinterGlyph(GlyphDesign::TwelvePitch, 0, static_cast<std::uint8_t>(code))))
        << code;
}

}  // namespace
}  // namespace tabian
