// The page raster and the character generator: dots where the pins fire, Thai marks clear of
// their letters when the three rows of a line are printed 19/180 in apart.
#include "platform/printer/page_raster.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tabian {
namespace {

// Boxes and regions are in dots of the paper, two to each of the printer's positions.
constexpr int P = PaperDotsPerPosition;
// From the last dot of ink to the next: a blank 1/360 in between.
constexpr int Clear = P + 1;

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
};

Box PaperInkBox(const PageBitmap& page, int x0, int y0, int x1, int y1) {
  Box box;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (page.Ink(x, y)) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

// The ink inside a region given in the printer's positions.
Box InkBox(const PageBitmap& page, int x0, int y0, int x1, int y1) {
  return PaperInkBox(page, x0 * P, y0 * P, x1 * P, y1 * P);
}

// Prints the glyphs and gives back the page.
PageBitmap Printed(const std::vector<PlacedGlyph>& glyphs) {
  std::optional<PageBitmap> done;
  PageRaster raster([&done](const PageBitmap& page) { done = page; });
  for (const PlacedGlyph& glyph : glyphs) raster.Glyph(glyph);
  raster.EndPage();
  return *done;
}

GlyphStyle TwelvePitch() {
  GlyphStyle style;
  style.design = GlyphDesign::TwelvePitch;
  style.columns = 30;
  return style;
}

constexpr int X = 300, Y = 600, RowPitch = 38;  // 19/180 in

TEST(PageRasterTest, AGlyphIsInkInsideItsCellOnly) {
  const PageBitmap page = Printed({{X, Y, 0, 'H', 30, TwelvePitch()}});
  const Box ink = InkBox(page, 0, 0, SheetWidthDots, SheetHeightDots);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.left, (X - 1) * P);
  EXPECT_LE(ink.right, (X + 30) * P);
  EXPECT_GE(ink.top, (Y - 1) * P);
  EXPECT_LE(ink.bottom, (Y + 48) * P);
  // A space and a control code's cell print nothing.
  const PageBitmap blank = Printed({{X, Y, 0, ' ', 30, TwelvePitch()}, {X, Y, 1, 10, 30, {}}});
  EXPECT_TRUE(InkBox(blank, 0, 0, SheetWidthDots, SheetHeightDots).Empty());
}

TEST(PageRasterTest, StylesWidenDeepenAndUnderline) {
  const GlyphStyle plain = TwelvePitch();
  const Box base = InkBox(Printed({{X, Y, 0, 'I', 30, plain}}), 0, 0, SheetWidthDots, SheetHeightDots);
  GlyphStyle style = plain;
  style.emphasised = true;
  const Box bold = InkBox(Printed({{X, Y, 0, 'I', 30, style}}), 0, 0, SheetWidthDots, SheetHeightDots);
  EXPECT_EQ(bold.right, base.right + P) << "a second pass one dot to the right";
  style = plain;
  style.doubleStrike = true;
  const Box strike = InkBox(Printed({{X, Y, 0, 'I', 30, style}}), 0, 0, SheetWidthDots, SheetHeightDots);
  EXPECT_EQ(strike.bottom, base.bottom + P) << "a second pass one dot lower";
  style = plain;
  style.doubleHeight = true;
  style.doubleWidth = true;
  const Box big = InkBox(Printed({{X, Y, 0, 'I', 60, style}}), 0, 0, SheetWidthDots, SheetHeightDots);
  EXPECT_NEAR(big.bottom - big.top, 2 * (base.bottom - base.top), 3 * P);
  EXPECT_NEAR(big.right - big.left, 2 * (base.right - base.left), 3 * P);
  style = plain;
  style.underline = true;
  const PageBitmap underlined = Printed({{X, Y, 0, ' ', 30, style}});
  for (int x = X * P; x < (X + 30) * P; ++x) EXPECT_TRUE(underlined.Ink(x, (Y + 46) * P)) << x;
}

TEST(PageRasterTest, APinPrintsARoundDotTheSizeOfThePin) {
  UserCharacter one{{0, 1u << (PrinterPins - 1 - 10), 0}, 1};
  PlacedGlyph glyph{X, Y, 2, 65, 3, TwelvePitch(), &one};
  glyph.style.columns = 3;
  const PageBitmap page = Printed({glyph});
  const Box dot = InkBox(page, X - 4, Y, X + 8, Y + 30);
  ASSERT_FALSE(dot.Empty());
  const int across = dot.right - dot.left + 1, down = dot.bottom - dot.top + 1;
  EXPECT_EQ(across, down);
  // 0.2 mm, in dots of the paper.
  EXPECT_NEAR(across, 0.2 / 25.4 * PaperDotsPerInch, 1.0);
  // Round: the corners of the square around it are paper.
  EXPECT_FALSE(page.Ink(dot.left, dot.top));
  EXPECT_FALSE(page.Ink(dot.right, dot.bottom));
  EXPECT_TRUE(page.Ink((dot.left + dot.right) / 2, dot.top));
  EXPECT_TRUE(page.Ink(dot.left, (dot.top + dot.bottom) / 2));
}

// Thai letters and their marks, printed as the line output prints them: the upper row, the base
// row 19/180 in lower, the lower row 19/180 in lower again, the mark in its letter's column (moved
// left by its shift over a tall stem, and SARA U lowered under a tail).
struct ClusterCase {
  const char* what;
  std::uint8_t letter;
  std::uint8_t upper;  // 0: none
  std::uint8_t lower;  // 0: none
};

class ThaiClusterTest : public ::testing::TestWithParam<ClusterCase> {};

TEST_P(ThaiClusterTest, MarksStandJustOverOrUnderTheirLetterWithoutTouchingIt) {
  const ClusterCase& c = GetParam();
  const GlyphStyle style = TwelvePitch();
  const int letterY = Y + RowPitch;
  const PageBitmap letter = Printed({{X, letterY, 0, c.letter, 30, style}});
  const Box body = InkBox(letter, X - 2, Y, X + 32, Y + 4 * RowPitch);
  ASSERT_FALSE(body.Empty());
  auto check = [&](std::uint8_t mark, int markY, bool above) {
    const int markX = X - 2 * PrinterMarkShift(mark, c.letter);
    const PageBitmap marked = Printed({{markX, markY, 0, mark, 30, style}});
    const Box ink = InkBox(marked, markX - 2, markY - 2, markX + 32, markY + 52);
    ASSERT_FALSE(ink.Empty()) << c.what;
    EXPECT_GT(ink.right, body.left) << c.what << ": over or under the letter, not beside it";
    EXPECT_LT(ink.left, body.right) << c.what;
    // In every column the mark holds, it stands clear of the letter's ink there, and close to
    // the letter's edge on its side.
    for (int x = ink.left; x <= ink.right; ++x) {
      const Box markColumn = PaperInkBox(marked, x, (markY - 2) * P, x + 1, (markY + 52) * P);
      const Box letterColumn = PaperInkBox(letter, x, Y * P, x + 1, (Y + 4 * RowPitch) * P);
      if (markColumn.Empty() || letterColumn.Empty()) continue;
      if (above) {
        EXPECT_GE(letterColumn.top - markColumn.bottom, Clear) << c.what << ", column " << x;
      } else {
        EXPECT_GE(markColumn.top - letterColumn.bottom, Clear) << c.what << ", column " << x;
      }
    }
    if (above) {
      EXPECT_LT(body.top - ink.bottom, 16 * P) << c.what << ": close enough to belong to it";
    } else {
      EXPECT_LT(ink.top - body.bottom, 12 * P) << c.what << ": close enough to belong to it";
    }
    // Not even the edges of the round dots touch.
    for (int y = ink.top; y <= ink.bottom; ++y) {
      for (int x = ink.left; x <= ink.right; ++x) {
        if (!marked.Ink(x, y)) continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            ASSERT_FALSE(letter.Ink(x + dx, y + dy)) << c.what << " touches at " << x << "," << y;
      }
    }
  };
  if (c.upper) check(c.upper, Y, true);
  if (c.lower) {
    const bool lowered = c.lower == 215 && HasTail(c.letter);
    check(lowered ? PrinterLowSaraU : c.lower, Y + 2 * RowPitch, false);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clusters, ThaiClusterTest,
    ::testing::Values(ClusterCase{"KO KAI with MAI EK", 161, 224, 0},
                      ClusterCase{"NO NU with MAI THO", 183, 225, 0},
                      ClusterCase{"TO TAO with SARA I", 179, 217, 0},
                      ClusterCase{"SO SUA with SARA UEE and MAI EK", 198, 251, 0},
                      ClusterCase{"TO TAO with MAI HAN AKAT and MAI THO", 179, 235, 0},
                      ClusterCase{"NO NU with NIKHAHIT and MAI THO (of SARA AM)", 183, 231, 0},
                      ClusterCase{"SO SUA with THANTHAKHAT", 198, 228, 0},
                      ClusterCase{"PHO PHAN with SARA U", 188, 0, 215},
                      ClusterCase{"PO PLA with SARA II, beside its tall stem", 185, 218, 0},
                      ClusterCase{"FO FAN with MAI EK, beside its tall stem", 189, 224, 0},
                      ClusterCase{"PO PLA with SARA UEE and MAI THO", 185, 252, 0},
                      ClusterCase{"PHO PHU with SARA UU and MAI EK", 186, 224, 216},
                      ClusterCase{"FO FA with MAI HAN AKAT and MAI THO", 187, 235, 0},
                      ClusterCase{"LO CHULA with SARA I", 200, 217, 0},
                      ClusterCase{"PO PLA with MAI TRI", 185, 226, 0},
                      ClusterCase{"DO CHADA with SARA U, below its tail", 172, 0, 215},
                      ClusterCase{"TO PATAK with SARA U", 173, 0, 215},
                      ClusterCase{"YO YING with SARA U", 171, 0, 215},
                      ClusterCase{"THO THAN with SARA U", 174, 0, 215}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PageRasterTest, CombinedMarksStackTheVowelUnderTheTone) {
  // 238 is SARA I with MAI EK: both marks' ink, the vowel nearer the letter.
  const GlyphStyle style = TwelvePitch();
  const Box vowel = InkBox(Printed({{X, Y, 0, 217, 30, style}}), 0, 0, SheetWidthDots, SheetHeightDots);
  const Box tone = InkBox(Printed({{X, Y, 0, 224, 30, style}}), 0, 0, SheetWidthDots, SheetHeightDots);
  const Box both = InkBox(Printed({{X, Y, 0, 238, 30, style}}), 0, 0, SheetWidthDots, SheetHeightDots);
  EXPECT_EQ(both.bottom, vowel.bottom);
  EXPECT_LT(both.top, vowel.top - (tone.bottom - tone.top));
}

}  // namespace
}  // namespace tabian
