// The font: which codes draw, each glyph within its band, and the placement of marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "furniture_fixture.h"
#include "platform/pc/graph.h"
#include "text/display_code.h"
#include "screen/font.h"

namespace tabian::testing {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Expands a glyph's runs into pixel offsets, checking on the way that each run is ordered and one
// pixel thick. The set holds a pixel covered by two runs just once, which
// RunsAreLongestFirstWithoutOverlap depends on.
PixelSet GlyphPixels(std::uint8_t code) {
  PixelSet pixels;
  for (const GlyphRun& run : GlyphRuns(code)) {
    EXPECT_LE(run.x1, run.x2);
    EXPECT_LE(run.y1, run.y2);
    if (run.kind == GlyphRun::Kind::Horizontal) {
      EXPECT_EQ(run.y1, run.y2) << int{code};
    } else {
      EXPECT_EQ(run.x1, run.x2) << int{code};
    }
    for (int x = run.x1; x <= run.x2; ++x)
      for (int y = run.y1; y <= run.y2; ++y) pixels.insert({x, y});
  }
  return pixels;
}

// Every lit pixel of the active page.
PixelSet LitPixels() {
  // Any non-zero value counts as lit, so a test has to draw in a colour other than 0.
  PixelSet lit;
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x)
      if (GetPixel(x, y) != 0) lit.insert({x, y});
  return lit;
}

PixelSet Moved(const PixelSet& pixels, int dx, int dy) {
  PixelSet moved;
  for (auto [x, y] : pixels) moved.insert({x + dx, y + dy});
  return moved;
}

struct Box {
  int left, right, top, bottom;
  friend bool operator==(const Box&, const Box&) = default;
};

std::string Show(const Box& b) {
  return "columns " + std::to_string(b.left) + ".." + std::to_string(b.right) + ", rows " +
         std::to_string(b.top) + ".." + std::to_string(b.bottom);
}

Box Bounds(const PixelSet& pixels) {
  // The limits start inverted so that the first pixel replaces all four. An empty set keeps the
  // inverted box, which satisfies one-sided limits such as b.right <= 7; whether a glyph exists at
  // all is settled by ExactlyTheDrawnCodesHaveGlyphs.
  Box b{99, -99, 99, -99};
  for (auto [x, y] : pixels) {
    b.left = std::min(b.left, x);
    b.right = std::max(b.right, x);
    b.top = std::min(b.top, y);
    b.bottom = std::max(b.bottom, y);
  }
  return b;
}

// Takes the expected answer from the code's class, not from the font, so the glyphs and ClassOf
// are checked against each other.
bool Drawn(int code) {
  const CodeClass c = ClassOf(static_cast<std::uint8_t>(code));
  return c != CodeClass::Empty && c != CodeClass::Space && c != CodeClass::NoGlyph;
}

TEST(Font, ExactlyTheDrawnCodesHaveGlyphs) {
  // The 179 drawn codes less the 162 spacing ones leave 17 marks, as many as MarksFillTheirBands
  // covers: 12 with exact boxes and the five codes 217 to 221.
  EXPECT_EQ(DrawnCodeCount(), 179);
  int spacing = 0;
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(!GlyphRuns(static_cast<std::uint8_t>(code)).empty(), Drawn(code)) << code;
    if (Drawn(code) && !IsMarkCode(static_cast<std::uint8_t>(code))) ++spacing;
  }
  EXPECT_EQ(spacing, 162);
}

// Offsets are from the pen for spacing glyphs and from the pen less 8 for marks, as drawn.
TEST(Font, SpacingGlyphsStayInTheirCell) {
  for (int code = 0; code < 256; ++code) {
    if (!Drawn(code) || IsMarkCode(static_cast<std::uint8_t>(code))) continue;
    const Box b = Bounds(GlyphPixels(static_cast<std::uint8_t>(code)));
    const int top = code == 207 ? -3 : (code == 143 || code == 144) ? -1 : 0;
    const int left = code == 207 ? -5 : 0;
    EXPECT_GE(b.left, left) << code << ": " << Show(b);
    EXPECT_LE(b.right, 7) << code << ": " << Show(b);
    EXPECT_GE(b.top, top) << code << ": " << Show(b);
    EXPECT_LE(b.bottom, 13) << code << ": " << Show(b);
  }
  EXPECT_LT(Bounds(GlyphPixels(207)).left, 0);
  EXPECT_EQ(Bounds(GlyphPixels(143)).top, -1);
  EXPECT_EQ(Bounds(GlyphPixels(144)).top, -1);
}

// SARA AM's overhang is its circle alone: a closed ring on the right shoulder of the letter
// before, a row clear of that letter's body below and of a tone mark raised over it above.
TEST(Font, SaraAmOverhangsOnlyWithItsCircle) {
  PixelSet overhang;
  for (auto [x, y] : GlyphPixels(207))
    if (x < 0) overhang.insert({x, y});
  const Box ring = Bounds(overhang);
  EXPECT_TRUE(ring.left >= -5 && ring.right <= -1 && ring.top >= -4 && ring.bottom <= 1)
      << Show(ring);
  // Closed: its middle is empty and every pixel around the middle is set.
  const int cx = (ring.left + ring.right) / 2;
  const int cy = (ring.top + ring.bottom) / 2;
  EXPECT_FALSE(overhang.contains({cx, cy}));
  for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    EXPECT_TRUE(overhang.contains({cx + dx, cy + dy})) << dx << "," << dy;
  // The tone mark over SARA AM is drawn 5 rows up; the lowest reaches row 0 of its band.
  EXPECT_LT(0 - 5, ring.top - 1);
}

// The letters of the body fill rows 3 to 11; only the letters with a tail go below.
TEST(Font, BodiesSitOnTheSameRows) {
  // A letter in neither set must span exactly rows 3 to 11. A descending one must end on row 13,
  // while an ascending one need only start above row 3.
  const std::set<int> descending = {171, 172, 173, 174, 203};
  const std::set<int> ascending = {168, 169, 185, 187, 189, 196, 197, 198, 200, 202,
                                   210, 211, 212};
  std::vector<int> letters;
  for (int c = '0'; c <= '9'; ++c) letters.push_back(c);
  for (int c = 'A'; c <= 'Z'; ++c) letters.push_back(c);
  for (int c = 161; c <= 203; ++c) letters.push_back(c);
  for (int code : letters) {
    const Box b = Bounds(GlyphPixels(static_cast<std::uint8_t>(code)));
    if (ascending.contains(code))
      EXPECT_LT(b.top, 3) << code;
    else
      EXPECT_EQ(b.top, 3) << code << ": " << Show(b);
    EXPECT_EQ(b.bottom, descending.contains(code) ? 13 : 11) << code << ": " << Show(b);
  }
}

TEST(Font, MarksFillTheirBands) {
  struct Band {
    int code;
    Box box;
  };
  const Band exact[] = {
      {92, {0, 8, 14, 14}},   {205, {6, 7, 13, 14}}, {215, {5, 7, 13, 17}},
      {216, {3, 7, 13, 17}},  {222, {3, 6, -3, 0}},  {223, {2, 7, -6, -1}},
      {225, {2, 8, -4, -1}},  {226, {1, 7, -4, -1}}, {235, {1, 8, -9, -1}},
  };
  for (const Band& band : exact)
    EXPECT_EQ(Bounds(GlyphPixels(static_cast<std::uint8_t>(band.code))), band.box)
        << band.code << ": " << Show(Bounds(GlyphPixels(static_cast<std::uint8_t>(band.code))));
  // The upper vowels, MAI EK, MAI CHATTAWA and THANTHAKHAT are drawn smaller than their bands,
  // as Thai faces draw them at this size, and stay inside.
  const Band within[] = {
      {217, {1, 7, -4, -1}}, {218, {1, 7, -4, -1}}, {219, {1, 7, -4, -1}},
      {220, {1, 7, -4, -1}}, {221, {1, 7, -4, -1}}, {224, {7, 7, -4, -1}},
      {227, {4, 8, -4, 0}},  {228, {3, 7, -4, 0}},
  };
  for (const Band& band : within) {
    const Box b = Bounds(GlyphPixels(static_cast<std::uint8_t>(band.code)));
    EXPECT_TRUE(b.left >= band.box.left && b.right <= band.box.right && b.top >= band.box.top &&
                b.bottom <= band.box.bottom)
        << band.code << ": " << Show(b);
  }
}

// Under a letter whose tail reaches below the baseline, SARA U and SARA UU take their low
// pictures: inside their own bands, and no pixel on or next to one of the letter's.
TEST(Font, MarksBelowStandClearOfATail) {
  std::set<int> tailed;
  for (int code = 161; code <= 214; ++code)
    if (HasTailUnderMarks(static_cast<std::uint8_t>(code))) tailed.insert(code);
  EXPECT_EQ(tailed, (std::set<int>{171, 172, 173, 174, 203, 213}));
  for (const std::uint8_t mark : {215, 216}) {
    const Box band = Bounds(GlyphPixels(mark));
    for (const int letter : tailed) {
      OpenGraphics graphics;
      int x = 200;
      int y = 100;
      DrawGlyph(static_cast<std::uint8_t>(letter), 32, x, y);
      const PixelSet drawnLetter = LitPixels();
      ClearViewPort();
      x = 208;
      DrawGlyph(mark, static_cast<std::uint8_t>(letter), x, y);
      const PixelSet drawnMark = LitPixels();
      EXPECT_FALSE(drawnMark.empty()) << int{mark} << " under " << letter;
      const Box b = Bounds(Moved(drawnMark, -200, -100));
      EXPECT_TRUE(b.left >= band.left && b.right <= band.right && b.top >= band.top &&
                  b.bottom <= band.bottom)
          << int{mark} << " under " << letter << ": " << Show(b);
      for (auto [mx, my] : drawnMark)
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            EXPECT_FALSE(drawnLetter.contains({mx + dx, my + dy}))
                << int{mark} << " under " << letter << " touches it at " << mx << "," << my;
    }
    // Under a letter without a tail the mark keeps its full picture.
    OpenGraphics graphics;
    int x = 208;
    int y = 100;
    DrawGlyph(mark, 161, x, y);
    EXPECT_EQ(LitPixels(), Moved(GlyphPixels(mark), 200, 100)) << int{mark};
  }
}

TEST(Font, RunsAreLongestFirstWithoutOverlap) {
  // A stem is one vertical run, not nine pixels; no pixel is set twice.
  for (int code = 0; code < 256; ++code) {
    // Sums the areas of the runs, where a pixel covered twice counts twice, to compare with the
    // set, where it counts once.
    std::size_t count = 0;
    for (const GlyphRun& run : GlyphRuns(static_cast<std::uint8_t>(code)))
      count += static_cast<std::size_t>((run.x2 - run.x1 + 1) * (run.y2 - run.y1 + 1));
    EXPECT_EQ(count, GlyphPixels(static_cast<std::uint8_t>(code)).size()) << code;
  }
  const std::vector<GlyphRun>& bar = GlyphRuns('|');
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].kind, GlyphRun::Kind::Vertical);
}

TEST(Font, CodesWithoutGlyphDrawNothingAndKeepThePen) {
  OpenGraphics graphics;
  for (const std::uint8_t code : {32, 0, 134, 240, 96}) {
    int x = 100;
    int y = 50;
    DrawGlyph(code, 65, x, y);
    EXPECT_EQ(x, 100) << int{code};
    EXPECT_EQ(y, 50) << int{code};
  }
  EXPECT_TRUE(LitPixels().empty());
}

TEST(Font, LowLineIsOneRunOnTheLowestRow) {
  OpenGraphics graphics;
  SetColor(4);
  int x = 100;
  int y = 50;
  DrawGlyph(95, 32, x, y);
  PixelSet want;
  // Row 63 is the pen's 50 plus 13, the cell's last row. The check on x below shows that DrawGlyph
  // does not advance the pen past a spacing glyph.
  for (int i = 0; i < 8; ++i) want.insert({100 + i, 63});
  EXPECT_EQ(LitPixels(), want);
  EXPECT_EQ(GetPixel(100, 63), 4);
  EXPECT_EQ(x, 100);
}

TEST(Font, UnderlineSpansTheCellBeforeAndTheNextColumn) {
  OpenGraphics graphics;
  int x = 108;
  int y = 50;
  DrawGlyph(92, 65, x, y);
  PixelSet want;
  // The mark steps the pen back one cell, 108 - 8 = 100, and its columns 0..8 on row 14 land on
  // 100..108 at row 64.
  for (int i = 100; i <= 108; ++i) want.insert({i, 64});
  EXPECT_EQ(LitPixels(), want);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
}

// Where a mark lands after each kind of code before it, against the mark after a consonant.
TEST(Font, MarksAreRaisedAndShiftedByTheCodeBefore) {
  struct Case {
    std::uint8_t mark;
    std::uint8_t prev;
    int dx;
    int dy;
  };
  const Case cases[] = {
      {224, 161, 0, 0},  {224, 217, 0, -5}, {224, 221, 0, -5}, {224, 222, 0, -5},
      {224, 207, -8, -5}, {217, 217, 0, 0}, {222, 222, 0, -5}, {224, 223, 0, 0},
      {224, 228, 0, 0},  {228, 218, 0, -5}, {235, 219, 0, -5}, {205, 207, -8, -5},
      {215, 217, 0, 0},  {223, 207, 0, 0},  {92, 207, 0, 0},
      // A tone mark or THANTHAKHAT over a letter that rises under it stands a column left; the
      // upper vowels, NIKHAHIT and MAITAIKHU do not move, nor a tone raised over a vowel.
      {224, 185, -1, 0}, {225, 189, -1, 0}, {226, 187, -1, 0}, {227, 200, -1, 0},
      {228, 185, -1, 0}, {218, 185, 0, 0},  {221, 189, 0, 0},  {222, 185, 0, 0},
      {223, 187, 0, 0},  {224, 168, 0, 0},
  };
  for (const Case& c : cases) {
    OpenGraphics graphics;
    int x = 208;
    int y = 100;
    DrawGlyph(c.mark, c.prev, x, y);
    EXPECT_EQ(x, 200) << int{c.mark} << " after " << int{c.prev};
    EXPECT_EQ(y, 100) << int{c.mark} << " after " << int{c.prev};
    EXPECT_EQ(LitPixels(), Moved(GlyphPixels(c.mark), 200 + c.dx, 100 + c.dy))
        << int{c.mark} << " after " << int{c.prev};
  }
}

// The letters a tone mark moves left for are found from their pictures: the consonants whose
// ink reaches two rows over the body under the tones, and no other.
TEST(Font, TonesMoveLeftOnlyOverTheLettersThatRiseUnderThem) {
  std::set<int> rising;
  for (int code = 0; code < 256; ++code)
    if (RisesUnderTones(static_cast<std::uint8_t>(code))) rising.insert(code);
  EXPECT_EQ(rising, (std::set<int>{185, 187, 189, 200, 202}));
  // Moved, MAI EK stands clear of ป's stem: no pixel of it in the stem's column.
  OpenGraphics graphics;
  int x = 200;
  int y = 100;
  DrawGlyph(185, 32, x, y);
  x += 8;
  ClearViewPort();
  DrawGlyph(224, 185, x, y);
  for (auto [px, py] : LitPixels()) EXPECT_NE(px, 207) << px << "," << py;
}

TEST(Font, PixelAndRunsUseTheCurrentColour) {
  OpenGraphics graphics;
  SetColor(9);
  // Both ends of a run are drawn, so 10 to 12 gives three pixels. The runs whose end comes before
  // their start draw nothing.
  HRun(10, 12, 5);
  VRun(20, 5, 6);
  HRun(30, 29, 5);
  VRun(40, 6, 5);
  Pixel(50, 7);
  EXPECT_EQ(LitPixels(), (PixelSet{{10, 5}, {11, 5}, {12, 5}, {20, 5}, {20, 6}, {50, 7}}));
  EXPECT_EQ(GetPixel(50, 7), 9);
}

}  // namespace
}  // namespace tabian::testing
