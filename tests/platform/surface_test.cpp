// Pixel-exact checks of the two-page surface: bars, outlines, lines, polygons, patterns, images,
// clipping, the background colour and the version counter the window redraws by.
#include "platform/services/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tabian {
namespace {

// A region of a page in absolute pixels, one string per row: '.' for value 0, else the value as a
// hex digit. Pictures keep the hand-computed expectations readable.
std::vector<std::string> Picture(const Surface& surface, int page, int x1, int y1, int x2, int y2) {
  const char digits[] = "0123456789ABCDEF";
  // PageData is one byte per pixel, row after row with Width() bytes to a row, so pixel (x, y)
  // sits at y * Width() + x. Neither this function nor At checks a range: the coordinates must lie
  // on the page.
  const std::uint8_t* pixels = surface.PageData(page);
  std::vector<std::string> rows;
  for (int y = y1; y <= y2; ++y) {
    std::string row;
    for (int x = x1; x <= x2; ++x) {
      const std::uint8_t value = pixels[static_cast<std::size_t>(y) * surface.Width() + x];
      // A stored 0 is told apart before the masking, so a wrong value such as 16 would still print
      // as '0' and never pass for a blank '.'.
      row += value == 0 ? '.' : digits[value & 15];
    }
    rows.push_back(row);
  }
  return rows;
}

std::uint8_t At(const Surface& surface, int page, int x, int y) {
  return surface.PageData(page)[static_cast<std::size_t>(y) * surface.Width() + x];
}

// The smallest absolute rectangle holding every non-zero pixel of a page, and how many there are.
struct Extent {
  // The defaults mean nothing drawn: x2 and y2 lie left of and above x1 and y1. Tables below write
  // {} for a shape that leaves no pixel.
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  int count = 0;
  friend bool operator==(const Extent&, const Extent&) = default;
};

std::ostream& operator<<(std::ostream& out, const Extent& e) {
  return out << "(" << e.x1 << "," << e.y1 << ")-(" << e.x2 << "," << e.y2 << ") count "
             << e.count;
}

Extent Drawn(const Surface& surface, int page) {
  // Starts inside out, with the low corner past the last pixel and the high corner at -1, so the
  // first non-zero pixel sets all four bounds. For one pixel at (3,2) the result is (3,2)-(3,2)
  // with count 1.
  Extent e{surface.Width(), surface.Height(), -1, -1, 0};
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (At(surface, page, x, y) != 0) {
        e.x1 = std::min(e.x1, x);
        e.y1 = std::min(e.y1, y);
        e.x2 = std::max(e.x2, x);
        e.y2 = std::max(e.y2, y);
        ++e.count;
      }
  // With no pixel found the bounds are still the inside-out starting ones, which depend on the
  // screen size; the default Extent gives every blank page the same value to compare with.
  if (e.count == 0) return Extent{};
  return e;
}

TEST(SurfaceTest, StartsWithBothPagesBlankAndTheWholeScreenAsViewport) {
  const std::pair<bool, std::pair<int, int>> configurations[] = {{false, {640, 350}},
                                                                 {true, {720, 348}}};
  for (const auto& [mono, size] : configurations) {
    Surface surface(mono);
    EXPECT_EQ(surface.GetMaxX(), size.first - 1);
    EXPECT_EQ(surface.GetMaxY(), size.second - 1);
    const ViewPortType view = surface.GetViewSettings();
    EXPECT_EQ(view.x1, 0);
    EXPECT_EQ(view.y1, 0);
    EXPECT_EQ(view.x2, size.first - 1);
    EXPECT_EQ(view.y2, size.second - 1);
    EXPECT_TRUE(view.clip);
    EXPECT_EQ(Drawn(surface, 0), Extent{});
    EXPECT_EQ(Drawn(surface, 1), Extent{});
  }
}

TEST(SurfaceTest, BarFillsTheInclusiveRectangleInEitherCornerOrderWithoutOutline) {
  const std::vector<std::string> expected = {
      "........",
      "..2222..",
      "..2222..",
      "..2222..",
      "........",
  };
  // The same rectangle named from each of its four corners. Both edges count, so columns 2 to 5
  // and rows 1 to 3 give 4 x 3 = 12 pixels each time.
  const int corners[][4] = {{2, 1, 5, 3}, {5, 3, 2, 1}, {5, 1, 2, 3}, {2, 3, 5, 1}};
  for (const auto& c : corners) {
    Surface surface(false);
    surface.SetColor(4);  // an outline would show in this colour
    surface.SetFillStyle(FillKind::Solid, 2);
    surface.Bar(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(Picture(surface, 0, 0, 0, 7, 4), expected)
        << "Bar(" << c[0] << "," << c[1] << "," << c[2] << "," << c[3] << ")";
  }
}

TEST(SurfaceTest, RectangleDrawsOnlyTheOnePixelOutline) {
  const std::vector<std::string> expected = {
      "........",
      ".EEEEE..",
      ".E...E..",
      ".E...E..",
      ".EEEEE..",
      "........",
  };
  const int corners[][4] = {{1, 1, 5, 4}, {5, 4, 1, 1}};
  for (const auto& c : corners) {
    Surface surface(false);
    surface.SetFillStyle(FillKind::Solid, 3);  // a fill would show in this colour
    surface.SetColor(14);
    surface.Rectangle(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(Picture(surface, 0, 0, 0, 7, 5), expected)
        << "Rectangle(" << c[0] << "," << c[1] << "," << c[2] << "," << c[3] << ")";
  }
  // Both corners on one pixel: the four sides collapse onto each other and must leave that pixel
  // set, not nothing.
  Surface dot(false);
  dot.SetColor(9);
  dot.Rectangle(3, 2, 3, 2);
  EXPECT_EQ(Drawn(dot, 0), (Extent{3, 2, 3, 2, 1}));
}

TEST(SurfaceTest, LineDrawsOnePixelPerStepWithBothEndPointsInEitherDirection) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    std::vector<std::string> expected;  // region (0,0)-(7,7)
  };
  // The steep and shallow cases have no midpoint ties, so there is one right answer: on each
  // step of the long axis, the pixel nearest the true line.
  const Case cases[] = {
      {"horizontal", 1, 2, 6, 2,
       {"........", "........", ".CCCCCC.", "........", "........", "........", "........",
        "........"}},
      {"vertical", 3, 1, 3, 6,
       {"........", "...C....", "...C....", "...C....", "...C....", "...C....", "...C....",
        "........"}},
      {"45 degrees", 1, 1, 5, 5,
       {"........", ".C......", "..C.....", "...C....", "....C...", ".....C..", "........",
        "........"}},
      {"45 degrees rising", 1, 6, 5, 2,
       {"........", "........", ".....C..", "....C...", "...C....", "..C.....", ".C......",
        "........"}},
      {"steep", 0, 0, 2, 6,
       {"C.......", "C.......", ".C......", ".C......", ".C......", "..C.....", "..C.....",
        "........"}},
      {"shallow", 0, 0, 6, 2,
       {"CC......", "..CCC...", ".....CC.", "........", "........", "........", "........",
        "........"}},
      {"single point", 4, 4, 4, 4,
       {"........", "........", "........", "........", "....C...", "........", "........",
        "........"}},
  };
  // Each line is drawn both ways against one picture. Shallow case: y grows by 2 over 6 steps in
  // x, so at x = 1 the true y is 0.33 and row 0 is nearest, while at x = 2 it is 0.67 and row 1
  // is.
  for (const Case& c : cases) {
    for (const bool reversed : {false, true}) {
      Surface surface(false);
      surface.SetColor(12);
      if (reversed)
        surface.Line(c.x2, c.y2, c.x1, c.y1);
      else
        surface.Line(c.x1, c.y1, c.x2, c.y2);
      EXPECT_EQ(Picture(surface, 0, 0, 0, 7, 7), c.expected)
          << c.name << (reversed ? " reversed" : "");
    }
  }
}

TEST(SurfaceTest, LineAndItsReverseDrawTheSamePixelsWhereAStepIsATie) {
  // Half-way steps: an edge traced the other way round must not shift by a pixel.
  const int lines[][4] = {{0, 0, 4, 1}, {0, 0, 1, 4}, {0, 0, 6, 4}, {0, 5, 2, 0}, {7, 0, 0, 3}};
  // For (0,0)-(4,1) the true y at x = 2 is 0.5, equally near rows 0 and 1. The test does not care
  // which row is taken, only that both directions take the same one.
  for (const auto& l : lines) {
    Surface forward(false);
    forward.Line(l[0], l[1], l[2], l[3]);
    Surface reverse(false);
    reverse.Line(l[2], l[3], l[0], l[1]);
    EXPECT_EQ(Picture(forward, 0, 0, 0, 7, 7), Picture(reverse, 0, 0, 0, 7, 7))
        << "Line(" << l[0] << "," << l[1] << "," << l[2] << "," << l[3] << ")";
    // One pixel per step of the longer axis plus the starting one: (0,0)-(4,1) has max(4, 1) + 1 =
    // 5. No colour is set here, so the count also needs a new surface to draw in a non-zero
    // colour.
    EXPECT_EQ(Drawn(forward, 0).count, std::max(std::abs(l[2] - l[0]), std::abs(l[3] - l[1])) + 1);
  }
}

// The bevel of a panel: a 2-pixel L strip along the top and left edges of (1,1)-(10,8).
const std::vector<PointType> BevelStrip = {{1, 1}, {10, 1}, {8, 3}, {3, 3}, {3, 6}, {1, 8}};

TEST(SurfaceTest, FillPolyFillsTheInsideAndOutlinesInTheCurrentColour) {
  // Only the inside shows the fill colour 7; the outline (15) covers every edge pixel, and
  // nothing is drawn outside the polygon.
  const std::vector<std::string> expected = {
      "............",
      ".FFFFFFFFFF.",
      ".F7777777F..",
      ".F7FFFFFF...",
      ".F7F........",
      ".F7F........",
      ".F7F........",
      ".FF.........",
      ".F..........",
      "............",
  };
  // Points are viewport-relative: the same picture appears shifted with the viewport.
  const std::pair<int, int> origins[] = {{0, 0}, {40, 0}, {13, 21}};
  for (const auto& [ox, oy] : origins) {
    Surface surface(false);
    surface.SetViewPort(ox, oy, surface.GetMaxX(), surface.GetMaxY(), true);
    surface.SetFillStyle(FillKind::Solid, 7);
    surface.SetColor(15);
    // The list does not repeat its first point. The left edge from (1,8) up to (1,1) exists only
    // because FillPoly joins the last point to the first.
    surface.FillPoly(BevelStrip);
    EXPECT_EQ(Picture(surface, 0, ox, oy, ox + 11, oy + 9), expected)
        << "viewport at " << ox << "," << oy;
    // The picture covers only 12 x 10 pixels; the count covers the whole page. The rows of the
    // picture hold 10 + 9 + 8 + 3 + 3 + 3 + 2 + 1 = 39.
    EXPECT_EQ(Drawn(surface, 0).count, 39) << "pixels outside the polygon were drawn";
  }
}

TEST(SurfaceTest, FillPolyOfFourPointsFillsAQuadrilateral) {
  // A button face as a trapezoid: the inside rows narrow by one pixel each side per row.
  const std::vector<std::string> expected = {
      "..........",
      ".99999999.",
      "..933339..",
      "...9339...",
      "....99....",
      "..........",
  };
  Surface surface(false);
  surface.SetFillStyle(FillKind::Solid, 3);
  surface.SetColor(9);
  surface.FillPoly({{1, 1}, {8, 1}, {5, 4}, {4, 4}});
  EXPECT_EQ(Picture(surface, 0, 0, 0, 9, 5), expected);
}

TEST(SurfaceTest, FillPolyNeverFillsOutsideItsOutline) {
  // Steep and shallow edges whose crossings fall between pixels: on each row the fill colour
  // may only appear between the outline's leftmost and rightmost pixels.
  const std::vector<PointType> shapes[] = {
      {{10, 0}, {13, 30}, {0, 27}},
      {{2, 3}, {30, 0}, {25, 9}, {5, 12}},
      {{0, 0}, {17, 5}, {3, 29}, {9, 11}, {1, 14}, {6, 6}},
  };
  for (std::size_t i = 0; i < std::size(shapes); ++i) {
    Surface surface(false);
    surface.SetFillStyle(FillKind::Solid, 3);
    surface.SetColor(9);
    surface.FillPoly(shapes[i]);
    int filled = 0;
    for (int y = 0; y < 40; ++y) {
      // Start values for a row without outline: left stays 99 and right -1, so a filled pixel
      // anywhere in such a row fails the check. 99 is beyond the 40 columns scanned, and the
      // shapes reach no further than 30.
      int left = 99, right = -1;
      for (int x = 0; x < 40; ++x)
        if (At(surface, 0, x, y) == 9) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      for (int x = 0; x < 40; ++x)
        if (At(surface, 0, x, y) == 3) {
          ++filled;
          EXPECT_TRUE(x > left && x < right) << "shape " << i << " leaks at " << x << "," << y;
        }
    }
    // Without this a FillPoly that filled nothing would pass, since the leak check runs only on
    // filled pixels.
    EXPECT_GT(filled, 20) << "shape " << i;
  }
}

// Rows of different shapes so that a pattern shifted by any amount on either axis would differ.
constexpr FillPatternType Pattern = {0xF0, 0x81, 0x3C, 0x01, 0x80, 0x66, 0x0F, 0xAA};

// Expected state of a screen pixel under Pattern: the row picks the byte, and the byte's highest
// bit is the leftmost pixel of the cell. At (5,6) byte 6 is 0x0F and the shift is 2, giving 1; at
// (8,6) the shift is 7, giving 0. Coordinates must not be negative, as % would then give a
// negative index or a shift above 7.
bool PatternBit(int absoluteX, int absoluteY) {
  return (Pattern[absoluteY % 8] >> (7 - absoluteX % 8)) & 1;
}

TEST(SurfaceTest, FillPatternIsAlignedToTheScreenAndOverwritesTheWholeCell) {
  // Hand-computed: a bar over (5,6)-(12,9) crosses a cell boundary on both axes; the solid
  // colour 5 under it must give way to colour 0 wherever a bit is 0.
  const std::vector<std::string> expected = {
      "5EEE....E5",  // byte 6 = 0x0F
      "5.E.E.E.E5",  // byte 7 = 0xAA
      "5...EEEE.5",  // byte 0 = 0xF0
      "5..EE....5",  // byte 1 = 0x81
  };
  Surface surface(false);
  surface.SetFillStyle(FillKind::Solid, 5);
  surface.Bar(0, 6, 15, 9);
  surface.SetFillPattern(Pattern, 14);
  surface.Bar(5, 6, 12, 9);
  EXPECT_EQ(Picture(surface, 0, 4, 6, 13, 9), expected);
}

TEST(SurfaceTest, FillPatternStaysAlignedToAbsolutePixelsUnderAViewportOffset) {
  struct Case {
    bool mono;
    int ox, oy;
    std::uint8_t on;  // what a 1 bit stores for colour 14
  };
  // 40 is the mono layout's offset; (3, 5) is not a multiple of 8 and shows a relative alignment.
  const Case cases[] = {{true, 40, 0, 1}, {false, 40, 0, 14}, {false, 3, 5, 14}};
  for (const Case& c : cases) {
    Surface surface(c.mono);
    surface.SetFillStyle(FillKind::Solid, 9);
    // The ground covers every pixel compared below, at most x = 56 and y = 21, so a 0 bit that was
    // skipped rather than written leaves a non-zero value and counts as wrong.
    surface.Bar(0, 0, 60, 30);
    surface.SetViewPort(c.ox, c.oy, surface.GetMaxX(), surface.GetMaxY(), true);
    surface.SetFillPattern(Pattern, 14);
    // 17 x 17 pixels, two whole cells and one more on each axis. With the origin at (3,5) the
    // first pixel uses byte 5, 0x66, at bit 4, which is 0; a pattern counted from the viewport
    // would use byte 0, 0xF0, at bit 7, which is 1.
    surface.Bar(0, 0, 16, 16);
    int wrong = 0;
    for (int y = c.oy; y <= c.oy + 16; ++y)
      for (int x = c.ox; x <= c.ox + 16; ++x)
        if (At(surface, 0, x, y) != (PatternBit(x, y) ? c.on : 0)) ++wrong;
    EXPECT_EQ(wrong, 0) << (c.mono ? "mono" : "colour") << " viewport at " << c.ox << "," << c.oy;
  }
}

TEST(SurfaceTest, FillPolyUsesThePatternForTheInside) {
  Surface surface(false);
  surface.SetFillPattern(Pattern, 2);
  surface.SetColor(15);
  surface.FillPoly({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
  for (int y = 1; y < 20; ++y)
    for (int x = 1; x < 20; ++x)
      ASSERT_EQ(At(surface, 0, x, y), PatternBit(x, y) ? 2 : 0) << x << "," << y;
  // The outline wins over the pattern on its own pixels. At (0,7) the pattern bit is 1 and would
  // store 2, at (20,20) it is 0 and would store 0; both hold the outline colour.
  EXPECT_EQ(At(surface, 0, 0, 7), 15);
  EXPECT_EQ(At(surface, 0, 20, 20), 15);
}

TEST(SurfaceTest, NotPutInvertsEveryPixelAndImagesMoveBetweenPages) {
  struct Case {
    bool mono;
    std::uint8_t invert;
  };
  // The inverting put flips all the bits a pixel can use: four in colour, one in mono. So colour 4
  // becomes 11, and mono 1 becomes 0.
  for (const Case& c : {Case{false, 15}, Case{true, 1}}) {
    Surface surface(c.mono);
    // An area with the background, a few colours and a border, taken through a viewport.
    surface.SetViewPort(40, 0, surface.GetMaxX(), surface.GetMaxY(), true);
    surface.SetFillStyle(FillKind::Solid, 4);
    surface.Bar(11, 21, 14, 22);
    surface.SetColor(10);
    surface.Rectangle(10, 20, 15, 23);
    surface.PutPixel(12, 21, 1);
    // The area taken has a ring of background round the drawing.
    const std::vector<std::string> original = Picture(surface, 0, 49, 19, 56, 24);
    ImageBlock image;
    surface.GetImage(9, 19, 16, 24, image);
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 6);

    surface.SetActivePage(1);
    surface.PutImage(100, 50, image, PutMode::CopyPut);
    EXPECT_EQ(Picture(surface, 1, 140, 50, 147, 55), original);
    surface.PutImage(200, 60, image, PutMode::NotPut);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(At(surface, 1, 240 + x, 60 + y), At(surface, 0, 49 + x, 19 + y) ^ c.invert)
            << (c.mono ? "mono " : "colour ") << x << "," << y;
    // Putting on page 1 leaves page 0 as it was, and nothing else on page 1 is touched.
    EXPECT_EQ(Picture(surface, 0, 49, 19, 56, 24), original);
    // The frame is 6 x 4 and the 4 x 2 bar fills it exactly: 16 + 8 = 24 non-zero pixels, in mono
    // as in colour.
    EXPECT_EQ(Drawn(surface, 0).count, 24);
    // Corner (140,50) of the copy is background; the inverted ring of the other put is not.
    EXPECT_EQ(Drawn(surface, 1), (Extent{141, 51, 247, 65, c.mono ? 48 : 72}));
  }
}

TEST(SurfaceTest, PutImageOverwritesWhatWasThereAndTakesCornersInEitherOrder) {
  Surface surface(false);
  surface.PutPixel(1, 1, 6);
  ImageBlock image;
  surface.GetImage(2, 2, 0, 0, image);  // corners reversed: the same 3x3 area
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 3);
  surface.SetFillStyle(FillKind::Solid, 13);
  surface.Bar(10, 10, 14, 14);
  // CopyPut writes the image's zeros too: the eight blank pixels round the 6 replace the bar's 13,
  // leaving a ring of the bar one pixel wide.
  surface.PutImage(11, 11, image, PutMode::CopyPut);
  const std::vector<std::string> expected = {
      "DDDDD",
      "D...D",
      "D.6.D",
      "D...D",
      "DDDDD",
  };
  EXPECT_EQ(Picture(surface, 0, 10, 10, 14, 14), expected);
}

TEST(SurfaceTest, DrawingIsClippedToTheViewportOnlyWhenClippingIsOn) {
  struct Operation {
    const char* name;
    // Each operation draws in viewport coordinates, 10 less than the absolute ones in the two
    // extents. The same call is run with clipping on and off, so a shape's offset and its cut are
    // checked apart.
    std::function<void(Surface&)> draw;
    Extent clipped;    // absolute, viewport (10,10)-(19,19)
    Extent unclipped;  // absolute, same viewport with clipping off
  };
  // The clipped Rectangle expects nothing: its sides fall at 8 and 22, all outside 10 to 19, and
  // cutting a shape must not pull its sides onto the viewport's edge. Unclipped it is 15 pixels a
  // side, 4 x 14 = 56. FillPoly spans 19 x 5 = 95 pixels, of which 10 x 5 = 50 remain.
  const Operation operations[] = {
      {"Bar", [](Surface& s) { s.Bar(-5, -5, 30, 30); }, {10, 10, 19, 19, 100},
       {5, 5, 40, 40, 36 * 36}},
      {"Line", [](Surface& s) { s.Line(-5, 3, 30, 3); }, {10, 13, 19, 13, 10},
       {5, 13, 40, 13, 36}},
      {"Line above", [](Surface& s) { s.Line(5, -3, 0, -3); }, {}, {10, 7, 15, 7, 6}},
      {"Line steep", [](Surface& s) { s.Line(2, -5, 2, 30); }, {12, 10, 12, 19, 10},
       {12, 5, 12, 40, 36}},
      {"Rectangle", [](Surface& s) { s.Rectangle(-2, -2, 12, 12); }, {}, {8, 8, 22, 22, 56}},
      {"PutPixel outside", [](Surface& s) { s.PutPixel(10, 0, 3); }, {}, {20, 10, 20, 10, 1}},
      {"PutPixel corner", [](Surface& s) { s.PutPixel(9, 9, 3); }, {19, 19, 19, 19, 1},
       {19, 19, 19, 19, 1}},
      {"FillPoly", [](Surface& s) { s.FillPoly({{-4, 2}, {14, 2}, {14, 6}, {-4, 6}}); },
       {10, 12, 19, 16, 50}, {6, 12, 24, 16, 95}},
      {"PutImage", [](Surface& s) {
         ImageBlock image{6, 3, std::vector<std::uint8_t>(18, 7)};
         s.PutImage(7, -1, image, PutMode::CopyPut);
       },
       {17, 10, 19, 11, 6}, {17, 9, 22, 11, 18}},
  };
  for (const Operation& op : operations) {
    for (const bool clip : {true, false}) {
      Surface surface(false);
      surface.SetViewPort(10, 10, 19, 19, clip);
      surface.SetColor(3);
      surface.SetFillStyle(FillKind::Solid, 3);
      op.draw(surface);
      EXPECT_EQ(Drawn(surface, 0), clip ? op.clipped : op.unclipped)
          << op.name << (clip ? " clipped" : " unclipped");
    }
  }
}

TEST(SurfaceTest, DrawingBeyondTheScreenWithClippingOffIsDropped) {
  Surface surface(false);
  surface.SetViewPort(600, 300, 639, 349, false);
  surface.SetColor(5);
  surface.SetFillStyle(FillKind::Solid, 5);
  surface.Bar(30, 40, 100, 100);
  // Both ends lie off the screen, at absolute (-100,-100) and (700,400), with the middle on it.
  // Rejecting a line because its end points are outside would lose the part that shows.
  surface.Line(-700, -400, 100, 100);
  surface.Line(-700, 45, 100, 45);
  surface.Line(700, 46, -700, 46);
  // This lands on absolute (-1,-1). Turned into an index without a range check it would fall
  // before the start of the page.
  surface.PutPixel(-601, -301, 5);
  ImageBlock image{4, 4, std::vector<std::uint8_t>(16, 5)};
  surface.PutImage(38, 48, image, PutMode::CopyPut);
  const Extent drawn = Drawn(surface, 0);
  EXPECT_EQ(drawn.x2, 639);
  EXPECT_EQ(drawn.y2, 349);
  EXPECT_EQ(At(surface, 0, 630, 340), 5);
  for (const int y : {345, 346}) {
    EXPECT_EQ(At(surface, 0, 0, y), 5);
    EXPECT_EQ(At(surface, 0, 639, y), 5);
  }
}

TEST(SurfaceTest, ClearViewPortSetsOnlyTheViewportOfTheActivePageToZero) {
  Surface surface(false);
  for (int page : {0, 1}) {
    surface.SetActivePage(page);
    surface.SetFillStyle(FillKind::Solid, 5);
    // Both pages start full of 5, so a clear that strays beyond the viewport or onto the other
    // page shows up as a 0.
    surface.Bar(0, 0, surface.GetMaxX(), surface.GetMaxY());
  }
  surface.SetActivePage(0);
  surface.SetBkColor(3);  // shows value 0 as colour 3; the cleared pixels still store 0
  surface.SetViewPort(10, 20, 30, 40, true);
  surface.ClearViewPort();
  int wrong = 0;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) {
      const bool inside = x >= 10 && x <= 30 && y >= 20 && y <= 40;
      if (At(surface, 0, x, y) != (inside ? 0 : 5)) ++wrong;
      if (At(surface, 1, x, y) != 5) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(SurfaceTest, BackgroundColourShowsValueZeroOnBothPagesButIsNotStored) {
  Surface surface(false);
  surface.PutPixel(0, 0, 7);
  surface.SetActivePage(1);
  surface.PutPixel(1, 0, 12);
  surface.SetBkColor(1);
  EXPECT_EQ(surface.GetBkColor(), 1);
  EXPECT_EQ(surface.ShownRgb(0), 0x0000AAu);
  EXPECT_EQ(surface.ShownRgb(7), 0xAAAAAAu);
  EXPECT_EQ(surface.ShownRgb(12), 0xFF5555u);
  std::vector<std::uint32_t> rgb;
  surface.RenderVisual(rgb);
  ASSERT_EQ(rgb.size(), 640u * 350u);
  EXPECT_EQ(rgb[0], 0xAAAAAAu);
  EXPECT_EQ(rgb[1], 0x0000AAu);
  EXPECT_EQ(rgb[640 * 350 - 1], 0x0000AAu);
  surface.SetVisualPage(1);
  surface.RenderVisual(rgb);
  EXPECT_EQ(rgb[0], 0x0000AAu);
  EXPECT_EQ(rgb[1], 0xFF5555u);
  EXPECT_EQ(At(surface, 0, 1, 0), 0);
  EXPECT_EQ(At(surface, 1, 0, 0), 0);
  // Colour 0 drawn on purpose shows as the background too ("black" text on the menu is blue).
  surface.PutPixel(1, 0, 0);
  surface.RenderVisual(rgb);
  EXPECT_EQ(rgb[1], 0x0000AAu);
}

TEST(SurfaceTest, EgaPaletteIsTheStandardOne) {
  // Bits 0, 1 and 2 give blue, green and red at 0xAA, and bit 3 adds 0x55 to all three channels:
  // colour 12 is 8 + 4, so 0xFF5555. Colour 6 breaks the rule, with green at 0x55 instead of 0xAA.
  const std::uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(EgaRgb(c), expected[c]) << c;
}

TEST(SurfaceTest, MonoStoresOneForEveryNonZeroColourAndShowsBlackAndWhite) {
  const std::function<void(Surface&, int)> operations[] = {
      [](Surface& s, int c) { s.PutPixel(5, 5, c); },
      [](Surface& s, int c) {
        s.SetColor(c);
        s.Line(0, 5, 9, 5);
      },
      [](Surface& s, int c) {
        s.SetColor(c);
        s.Rectangle(2, 2, 8, 8);
      },
      [](Surface& s, int c) {
        s.SetFillStyle(FillKind::Solid, c);
        s.Bar(3, 3, 7, 7);
      },
      [](Surface& s, int c) {
        s.SetFillPattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, c);
        s.Bar(3, 3, 7, 7);
      },
      [](Surface& s, int c) {
        s.SetColor(c);
        s.SetFillStyle(FillKind::Solid, c);
        s.FillPoly({{1, 1}, {9, 1}, {9, 9}, {1, 9}});
      },
  };
  for (std::size_t i = 0; i < std::size(operations); ++i)
    for (const int colour : {1, 7, 9, 14, 15}) {
      Surface surface(true);
      // The scan below looks at absolute x 40 to 51 and y 0 to 11; with the origin at 40 this
      // holds each shape, none of which goes past 9.
      surface.SetViewPort(40, 0, surface.GetMaxX(), surface.GetMaxY(), true);
      operations[i](surface, colour);
      int other = 0, ones = 0;
      for (int y = 0; y < 12; ++y)
        for (int x = 40; x < 52; ++x) {
          const std::uint8_t v = At(surface, 0, x, y);
          if (v == 1) ++ones;
          if (v > 1) ++other;
        }
      // Counting ones as well keeps an operation that draws nothing from passing on the absence of
      // other values.
      EXPECT_GT(ones, 0) << "operation " << i << " colour " << colour;
      EXPECT_EQ(other, 0) << "operation " << i << " colour " << colour;
    }
  Surface surface(true);
  surface.PutPixel(1, 0, 9);
  surface.SetBkColor(1);  // Hercules has no palette: black stays black
  std::vector<std::uint32_t> rgb;
  surface.RenderVisual(rgb);
  ASSERT_EQ(rgb.size(), 720u * 348u);
  EXPECT_EQ(rgb[0], 0x000000u);
  EXPECT_EQ(rgb[1], 0xFFFFFFu);
}

TEST(SurfaceTest, ShownVersionChangesExactlyWhenWhatIsShownMayHaveChanged) {
  const ImageBlock image{2, 2, std::vector<std::uint8_t>(4, 3)};
  const std::pair<const char*, std::function<void(Surface&)>> drawing[] = {
      {"PutPixel", [](Surface& s) { s.PutPixel(1, 1, 4); }},
      {"Line", [](Surface& s) { s.Line(0, 0, 5, 5); }},
      {"Rectangle", [](Surface& s) { s.Rectangle(0, 0, 5, 5); }},
      {"Bar", [](Surface& s) { s.Bar(0, 0, 5, 5); }},
      {"pattern Bar",
       [](Surface& s) {
         s.SetFillPattern(Pattern, 4);
         s.Bar(0, 0, 5, 5);
       }},
      {"FillPoly", [](Surface& s) { s.FillPoly(BevelStrip); }},
      {"ClearViewPort", [](Surface& s) { s.ClearViewPort(); }},
      {"PutImage", [&image](Surface& s) { s.PutImage(3, 3, image, PutMode::NotPut); }},
  };
  for (const auto& [name, draw] : drawing) {
    Surface surface(false);
    surface.SetVisualPage(1);
    surface.SetActivePage(0);
    std::uint64_t before = surface.ShownVersion();
    draw(surface);
    EXPECT_EQ(surface.ShownVersion(), before) << name << " on the hidden page";
    surface.SetActivePage(1);
    before = surface.ShownVersion();
    draw(surface);
    // Any change will do, by any amount. It is required even where no pixel differs: ClearViewPort
    // runs here on a page 1 that is still blank, and the version says only that the picture may
    // have changed.
    EXPECT_NE(surface.ShownVersion(), before) << name << " on the visual page";
  }
  Surface surface(false);
  const std::pair<const char*, std::function<void(Surface&)>> settings[] = {
      {"SetVisualPage", [](Surface& s) { s.SetVisualPage(1); }},
      {"SetBkColor", [](Surface& s) { s.SetBkColor(1); }},
  };
  for (const auto& [name, set] : settings) {
    const std::uint64_t before = surface.ShownVersion();
    set(surface);
    EXPECT_NE(surface.ShownVersion(), before) << name;
  }
  const std::uint64_t before = surface.ShownVersion();
  // Page 1 is shown since the loop above, so making page 0 active moves only the drawing target.
  surface.SetActivePage(0);
  surface.SetColor(2);
  surface.SetFillStyle(FillKind::Solid, 2);
  surface.SetViewPort(40, 0, 639, 349, true);
  ImageBlock taken;
  surface.GetImage(0, 0, 9, 9, taken);
  EXPECT_EQ(surface.ShownVersion(), before) << "settings and reads show nothing new";
}

}  // namespace
}  // namespace tabian
