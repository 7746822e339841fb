// The printer's character generator as a whole: every code that stands for a letter or a mark has
// a glyph of its own, so no letter is lost or printed as another.
#include "platform/printer/printer_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <map>
#include <span>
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
      {"the Thai letters, vowels and marks, YO YING without its tail, SARA U and SARA UU lowered",
       0, 161, 229},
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
  for (const int code : {0, 10, 13, 27, 32, 127, 160})
    EXPECT_TRUE(Blank(PrinterGlyph(GlyphDesign::TwelvePitch, 0, static_cast<std::uint8_t>(code))))
        << code;
}

// A 24-pin printer takes a downloaded letter-quality character of at most 23 printing columns at
// 12 cpi (29 at 10), and fires no pin in two neighbouring columns: table 0's upper half is what the
// program loads into a real printer, and every glyph keeps the second rule.
TEST(PrinterGlyphsTest, EveryGlyphIsOneALetterQualityPrinterCanPrint) {
  for (const GlyphDesign design : {GlyphDesign::TenPitch, GlyphDesign::TwelvePitch}) {
    const int limit = design == GlyphDesign::TenPitch ? 29 : 23;
    for (int table = 0; table < 2; ++table) {
      for (int code = 0; code < 256; ++code) {
        const auto glyph = PrinterGlyph(design, table, static_cast<std::uint8_t>(code));
        int first = -1, last = -1;
        for (std::size_t c = 0; c < glyph.size(); ++c) {
          if (glyph[c] == 0) continue;
          if (first < 0) first = static_cast<int>(c);
          last = static_cast<int>(c);
          if (c > 0) {
            EXPECT_EQ(glyph[c] & glyph[c - 1], 0u)
                << "table " << table << " code " << code << " fires a pin in columns " << c - 1
                << " and " << c;
          }
        }
        if (table == 0 && code >= 128 && first >= 0) {
          EXPECT_LE(last - first + 1, limit) << "code " << code << " at " << glyph.size();
        }
      }
    }
  }
}

// Over the tall stems of PO PLA, FO FA, FO FAN and LO CHULA an upper mark, moved left by its
// shift, ends at least four columns (two dot widths) short of the first column the letter raises
// into the marks' row; over other letters no mark moves.
TEST(PrinterGlyphsTest, MarksMovedOverATallStemEndShortOfIt) {
  const std::uint32_t marksRow = ~0u << (PrinterPins - 5);  // pins 0-4: where the marks' row ends
  for (const GlyphDesign design : {GlyphDesign::TenPitch, GlyphDesign::TwelvePitch}) {
    for (const int letter : {185, 187, 189, 200}) {
      const auto tall = PrinterGlyph(design, 0, static_cast<std::uint8_t>(letter));
      int stem = -1;
      for (std::size_t c = 0; c < tall.size() && stem < 0; ++c)
        if (tall[c] & marksRow) stem = static_cast<int>(c);
      ASSERT_GE(stem, 0) << letter << " has no tall stem";
      for (int mark = 217; mark <= 255; ++mark) {
        if (mark == PrinterLowSaraU || mark == PrinterLowSaraUu) continue;
        const auto glyph = PrinterGlyph(design, 0, static_cast<std::uint8_t>(mark));
        int last = -1;
        for (std::size_t c = 0; c < glyph.size(); ++c)
          if (glyph[c]) last = static_cast<int>(c);
        if (last < 0) continue;
        const int moved = last - 2 * PrinterMarkShift(static_cast<std::uint8_t>(mark),
                                                      static_cast<std::uint8_t>(letter));
        EXPECT_LE(moved, stem - 4) << "mark " << mark << " over " << letter;
      }
    }
  }
  for (const int letter : {161, 183, 186, 188, 206})
    for (int mark = 217; mark <= 255; ++mark)
      EXPECT_EQ(PrinterMarkShift(static_cast<std::uint8_t>(mark), static_cast<std::uint8_t>(letter)),
                0) << mark << " over " << letter;
}

// The same in the double-size headings, whose rows are 36/180 in apart (the stem rises into pins
// 0-11 of a mark's cell), with the move in columns: a mark ends four columns short of the stem and
// no further, moved as far as the double-size glyphs need. The body's moves doubled left twice
// that, and a tone then stood apart over the stem like a stroke of the vowel (ปิ่น read as ปืน).
TEST(PrinterGlyphsTest, DoubleSizeMarksMovedOverATallStemEndJustShortOfIt) {
  const auto column = [](std::uint8_t code, std::size_t c) {
    return std::uint64_t{DoubleSizeGlyph(code, 0)[c]} << PrinterPins | DoubleSizeGlyph(code, 1)[c];
  };
  const std::uint64_t marksRow = ~std::uint64_t{0} << (DoubleSizePins - 12);
  for (const int letter : {185, 187, 189, 200}) {
    int stem = -1;
    for (std::size_t c = 0; c < DoubleSizeColumns && stem < 0; ++c)
      if (column(static_cast<std::uint8_t>(letter), c) & marksRow) stem = static_cast<int>(c);
    ASSERT_GE(stem, 0) << letter << " has no tall stem";
    for (int mark = 217; mark <= 255; ++mark) {
      if (mark == PrinterLowSaraU || mark == PrinterLowSaraUu) continue;
      int last = -1;
      for (std::size_t c = 0; c < DoubleSizeColumns; ++c)
        if (column(static_cast<std::uint8_t>(mark), c)) last = static_cast<int>(c);
      if (last < 0) continue;
      const int shift = DoubleSizeMarkShift(static_cast<std::uint8_t>(mark),
                                            static_cast<std::uint8_t>(letter));
      EXPECT_LE(last - shift, stem - 4) << "mark " << mark << " over " << letter;
      if (shift > 0) {
        EXPECT_EQ(last - shift, stem - 4) << "mark " << mark << " over " << letter;
      }
    }
  }
  for (const int letter : {161, 183, 186, 188, 206})
    for (int mark = 217; mark <= 255; ++mark)
      EXPECT_EQ(DoubleSizeMarkShift(static_cast<std::uint8_t>(mark), static_cast<std::uint8_t>(letter)),
                0) << mark << " over " << letter;
}

int InkSpan(std::span<const std::uint32_t> glyph) {
  int first = -1, last = -1;
  for (std::size_t c = 0; c < glyph.size(); ++c)
    if (glyph[c] != 0) {
      if (first < 0) first = static_cast<int>(c);
      last = static_cast<int>(c);
    }
  return first < 0 ? 0 : last - first + 1;
}

std::uint32_t Rows(std::span<const std::uint32_t> glyph) {
  std::uint32_t rows = 0;
  for (const std::uint32_t column : glyph) rows |= column;
  return rows;
}

// The Thai set keeps nearly the face's proportions at both pitches: at 10 cpi each letter and
// mark stands in the same pins as at 12 cpi, and is at most two columns wider (a thirtieth wider,
// and the dots along a pin two columns apart), not stretched to fill the wider cell (a fifth
// wider: three or four columns more). What 12 cpi had to draw narrower to fit its 23 columns keeps
// more of its width at 10.
TEST(PrinterGlyphsTest, TheThaiSetKeepsTheFacesProportionsAtBothPitches) {
  for (int code = 161; code <= 255; ++code) {
    const auto ten = PrinterGlyph(GlyphDesign::TenPitch, 0, static_cast<std::uint8_t>(code));
    const auto twelve = PrinterGlyph(GlyphDesign::TwelvePitch, 0, static_cast<std::uint8_t>(code));
    EXPECT_EQ(Rows(ten), Rows(twelve)) << "code " << code;
    if (InkSpan(twelve) == 23) {
      EXPECT_GE(InkSpan(ten), 23) << "code " << code;
      continue;
    }
    EXPECT_GE(InkSpan(ten), InkSpan(twelve) - 1) << "code " << code;
    EXPECT_LE(InkSpan(ten), InkSpan(twelve) + 2) << "code " << code;
  }
}

// The glyphs a lower vowel prints with under a tail, drawn as the line output stacks them (the
// lower row one row, 19/180 in, under the base row) at the paper's 720 dpi: no dot of one touches
// a dot of the other. A round dot is 0.2 mm across, a little under three positions of 1/360 in.
TEST(PrinterGlyphsTest, LowerVowelsUnderATailTouchNothing) {
  struct Dot {
    double x, y;  // in 1/360 in
  };
  auto dots = [](std::span<const std::uint32_t> glyph, double down) {
    std::vector<Dot> out;
    for (std::size_t c = 0; c < glyph.size(); ++c)
      for (int pin = 0; pin < PrinterPins; ++pin)
        if ((glyph[c] >> (PrinterPins - 1 - pin)) & 1)
          out.push_back({static_cast<double>(c), 2.0 * pin + down});
    return out;
  };
  constexpr double DotAcross = 0.2 / 25.4 * 360;
  const std::pair<int, int> pairs[] = {{172, PrinterLowSaraU}, {172, PrinterLowSaraUu},
                                       {173, PrinterLowSaraU}, {173, PrinterLowSaraUu},
                                       {174, PrinterLowSaraU}, {174, PrinterLowSaraUu},
                                       {PrinterTaillessYoYing, 215}, {PrinterTaillessYoYing, 216}};
  for (const GlyphDesign design : {GlyphDesign::TenPitch, GlyphDesign::TwelvePitch})
    for (const auto& [letter, vowel] : pairs) {
      const auto above = dots(PrinterGlyph(design, 0, static_cast<std::uint8_t>(letter)), 0);
      const auto below = dots(PrinterGlyph(design, 0, static_cast<std::uint8_t>(vowel)), 2 * 19);
      ASSERT_FALSE(above.empty() || below.empty()) << letter << " " << vowel;
      double nearest = 1e9;
      for (const Dot& a : above)
        for (const Dot& b : below)
          nearest = std::min(nearest, std::hypot(a.x - b.x, a.y - b.y));
      EXPECT_GT(nearest, DotAcross + 0.5) << vowel << " under " << letter;
    }
  // YO YING without its tail is YO YING's body, dot for dot, and nothing below its baseline.
  for (const GlyphDesign design : {GlyphDesign::TenPitch, GlyphDesign::TwelvePitch}) {
    const auto whole = PrinterGlyph(design, 0, 171);
    const auto tailless = PrinterGlyph(design, 0, PrinterTaillessYoYing);
    std::uint32_t lost = 0;
    for (std::size_t c = 0; c < whole.size(); ++c) {
      EXPECT_EQ(tailless[c] & ~whole[c], 0u) << c;
      lost |= whole[c] & ~tailless[c];
    }
    EXPECT_NE(lost, 0u) << "the tail is still there";
    EXPECT_LT(lost, 1u << (PrinterPins - 1 - 18)) << "more than the tail went";
  }
}

// A glyph's dots as pins of 1/180 in down and columns of 1/360 in across, whatever its height.
struct Pin {
  int column, row;
};
using Pins = std::vector<Pin>;

Pins DotsOf(std::span<const std::uint32_t> upper, std::span<const std::uint32_t> lower = {}) {
  Pins dots;
  for (std::size_t c = 0; c < upper.size(); ++c)
    for (int pin = 0; pin < PrinterPins; ++pin) {
      if ((upper[c] >> (PrinterPins - 1 - pin)) & 1) dots.push_back({static_cast<int>(c), pin});
      if (c < lower.size() && (lower[c] >> (PrinterPins - 1 - pin)) & 1)
        dots.push_back({static_cast<int>(c), PrinterPins + pin});
    }
  return dots;
}

// Every combined mark (a tone over SARA I, SARA II, SARA UE, SARA UEE or MAI HAN-AKAT, or over
// SARA AM's NIKHAHIT) in each design, the double-size headings' among them, drawn at the paper's
// 720 dpi: the mark nearer the letter and the one over it are two marks with white between, and
// no dot of one touches a dot of the other (a dot is 0.2 mm across, under three columns).
TEST(PrinterGlyphsTest, AToneOverAnUpperVowelTouchesItNowhere) {
  constexpr double DotAcross = 0.2 / 25.4 * 360;
  struct Design {
    const char* what;
    std::function<Pins(std::uint8_t)> dots;
  };
  const Design designs[] = {
      {"10 cpi", [](std::uint8_t code) { return DotsOf(PrinterGlyph(GlyphDesign::TenPitch, 0, code)); }},
      {"12 cpi", [](std::uint8_t code) { return DotsOf(PrinterGlyph(GlyphDesign::TwelvePitch, 0, code)); }},
      {"double size", [](std::uint8_t code) {
         return DotsOf(DoubleSizeGlyph(code, 0), DoubleSizeGlyph(code, 1));
       }},
  };
  for (const Design& design : designs)
    for (int code = 230; code <= 255; ++code) {
      if (code == 235) continue;  // YAMAKKAN, a mark alone
      SCOPED_TRACE(std::string(design.what) + " code " + std::to_string(code));
      const Pins dots = design.dots(static_cast<std::uint8_t>(code));
      ASSERT_FALSE(dots.empty());
      // The nearer mark: the rows of ink from the lowest up to the first row without any.
      std::vector<bool> inked(2 * PrinterPins, false);
      int lowest = 0;
      for (const Pin& dot : dots) inked[dot.row] = true, lowest = std::max(lowest, dot.row);
      int gap = lowest;
      while (gap >= 0 && inked[gap]) --gap;
      ASSERT_GE(gap, 0);
      Pins nearer, over;
      for (const Pin& dot : dots) (dot.row > gap ? nearer : over).push_back(dot);
      ASSERT_FALSE(over.empty()) << "one mark where two belong";
      double nearest = 1e9;
      for (const Pin& a : nearer)
        for (const Pin& b : over)
          nearest = std::min(nearest, std::hypot(a.column - b.column, 2.0 * (a.row - b.row)));
      EXPECT_GT(nearest, DotAcross + 0.5);
    }
}

TEST(PrinterGlyphsTest, TheLettersWithATailAreTheFourWhoseTailMeetsSaraU) {
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(HasTail(static_cast<std::uint8_t>(code)), code >= 171 && code <= 174) << code;
}

}  // namespace
}  // namespace tabian
