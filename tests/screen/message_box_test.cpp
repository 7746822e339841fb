// Message boxes, menu buttons, cleared areas, the form frame and UpperAscii.
#include <gtest/gtest.h>

#include <vector>

#include "furniture_fixture.h"
#include "text/counted_string.h"
#include "screen/frames.h"
#include "screen/message_box.h"
#include "screen/text.h"

namespace tabian::testing {
namespace {

// Checks the drawing helpers by the pixels they set and the colours they leave in force. The label
// tests draw a shape with its label and take a snapshot, then draw it with an empty label and add
// the text with PutText at the expected pen; equal pages prove both the place and the colour of
// the text. The remaining drawing tests probe pixels on and just outside the edges, against a
// painted backdrop where spilling must show. The ink is set again before a second drawing because
// a helper may leave another colour behind.
const CountedString Label = CountedString::Ascii("Print OK");

// The box is centred on the screen by n, not on the box: its text goes to 320 - 4n, y1 + 11.
TEST(MessageBox, TextIsCentredOnTheScreenByTheCallersCount) {
  struct Case {
    bool mono;
    int n;
    int x1;
    int x2;
    int textX;
  };
  // Label has eight characters, yet three cases pass 72 or 73, so the pen must follow n and not
  // the text's length. For n = 73 it is 320 - 292 = 28.
  for (const Case c : {Case{false, 72, 4, 635, 32}, Case{false, 73, 4, 635, 28},
                       Case{false, 8, 140, 500, 288}, Case{true, 72, 4, 635, 32}}) {
    OpenGraphics graphics(c.mono);
    SetInk(7);
    MessageBox(c.n, c.x1, 204, c.x2, 234, Label);
    const auto drawn = Snapshot();
    ClearViewPort();
    SetInk(7);
    MessageBox(c.n, c.x1, 204, c.x2, 234, CountedString());
    const auto boxOnly = Snapshot();
    SetColor(0);
    PutText(c.textX, 215, Label);
    // If the label set no visible pixel, the comparison below would pass wherever the pen stood.
    EXPECT_NE(drawn, boxOnly) << "the text drew nothing";
    EXPECT_EQ(Difference(drawn, Snapshot()), "same") << "n " << c.n << ", mono " << c.mono;
  }
}

TEST(MessageBox, BoxIsFilledInTheInkWhichStaysAsColourAndFill) {
  for (const bool mono : {false, true}) {
    OpenGraphics graphics(mono);
    SetInk(7);
    MessageBox(72, 4, 204, 635, 234, Label);
    // Outline, a gap of two columns and one row, then the bar.
    ExpectProbes({{4, 204, 7}, {635, 234, 7}, {5, 205, 0}, {6, 220, 0}, {7, 206, 7},
                  {632, 232, 7}, {633, 220, 0}, {320, 233, 0}, {320, 205, 0}, {3, 220, 0}});
    // In mono the ink 7 reads back as 15, so the fill is compared through Stored(7) instead of a
    // plain number.
    EXPECT_EQ(GetColor(), mono ? 15 : 7) << "mono " << mono;
    EXPECT_EQ(FillColourNow(), Stored(7));
  }
}

TEST(MenuButton, HighlightedFillsWholeRectangleGreyWithBlackLabelAndKeepsTheInk) {
  for (const bool mono : {false, true}) {
    OpenGraphics graphics(mono);
    Backdrop(90, 40, 210, 90, mono ? 0 : 9);
    SetInk(5);
    MenuButton(8, 100, 50, 200, 80, Label);
    // Both corners belong to the filled rectangle: x = 100 and y = 80 are grey, while x = 99 and y
    // = 81 keep the backdrop.
    ExpectProbes({{100, 50, 7}, {200, 80, 7}, {150, 50, 7}, {100, 65, 7}, {101, 51, 7},
                  {150, 79, 7}, {99, 65, mono ? 0 : 9}, {150, 81, mono ? 0 : 9}});
    EXPECT_EQ(GetColor(), mono ? 15 : 5) << "mono " << mono;
    const auto drawn = Snapshot();
    SetInk(5);
    MenuButton(8, 100, 50, 200, 80, CountedString());
    SetColor(0);
    // The pen is the button's middle less half the counted width, 150 - 4 * 8 = 118, and nine rows
    // below the top, 50 + 9 = 59.
    PutText(118, 59, Label);
    EXPECT_EQ(Difference(drawn, Snapshot()), "same") << "mono " << mono;
  }
}

TEST(MenuButton, PlainClearsTheInsideKeepsTheEdgeAndLeavesWhite) {
  OpenGraphics graphics;
  Backdrop(90, 40, 210, 90, 9);
  // Ink 0 selects the plain button; the highlighted test above enters with ink 5.
  SetInk(0);
  MenuButton(8, 100, 50, 200, 80, Label);
  ExpectProbes({{100, 50, 9}, {200, 80, 9}, {150, 50, 9}, {100, 65, 9}, {200, 65, 9},
                {150, 80, 9}, {101, 51, 0}, {199, 79, 0}, {101, 65, 0}, {150, 51, 0}});
  EXPECT_EQ(GetColor(), 15);
  const auto drawn = Snapshot();
  SetInk(0);
  MenuButton(8, 100, 50, 200, 80, CountedString());
  SetColor(15);
  PutText(118, 59, Label);
  EXPECT_EQ(Difference(drawn, Snapshot()), "same");
}

TEST(MenuButton, LabelPenRoundsHalvesAwayFromZero) {
  struct Case {
    int x1;
    int x2;
    int n;
    int penX;
  };
  // The offset from x1 is rounded first and x1 added after. For 200..299 with n = 13 it is 49.5 -
  // 52 = -2.5, which rounds to -3 and gives 197; rounding the finished sum 197.5 would give 198.
  for (const Case c : {Case{0, 101, 0, 51}, Case{0, 99, 13, -3}, Case{200, 301, 0, 251},
                       Case{200, 299, 13, 197}, Case{200, 290, 13, 193}}) {
    OpenGraphics graphics;
    SetInk(5);
    MenuButton(c.n, c.x1, 100, c.x2, 130, Label);
    const auto drawn = Snapshot();
    SetInk(5);
    MenuButton(c.n, c.x1, 100, c.x2, 130, CountedString());
    SetColor(0);
    PutText(c.penX, 109, Label);
    EXPECT_EQ(Difference(drawn, Snapshot()), "same")
        << "x1 " << c.x1 << ", x2 " << c.x2 << ", n " << c.n << ": pen x " << c.penX;
  }
}

TEST(ClearArea, ClearsToBlackThenFillsAndInksWithTheEntryColour) {
  for (const bool mono : {false, true}) {
    OpenGraphics graphics(mono);
    Backdrop(0, 0, 40, 40, 9);
    SetColor(4);
    ClearArea(10, 10, 20, 20);
    // The area includes both given corners, so 10 and 20 are black and the pixels at 9 and 21 keep
    // the backdrop.
    ExpectProbes({{10, 10, 0}, {20, 20, 0}, {15, 15, 0}, {9, 10, 9}, {21, 20, 9}, {15, 21, 9}});
    EXPECT_EQ(GetColor(), mono ? 15 : 4) << "mono " << mono;
    EXPECT_EQ(FillColourNow(), Stored(4));
  }
}

TEST(FormFrame, WipesAnyOldFrameAndLeavesOnlyAWhiteDoubleFrame) {
  OpenGraphics graphics;
  Backdrop(0, 0, 200, 120, 9);
  SetColor(14);
  DoubleFrame(18, 18, 182, 102);
  DoubleFrame(21, 21, 179, 99);
  SetColor(4);
  FormFrame(20, 20, 180, 100);
  const auto onFrame = [](int x, int y) {
    const auto onOutline = [&](int x1, int y1, int x2, int y2) {
      return ((x == x1 || x == x2) && y >= y1 && y <= y2) ||
             ((y == y1 || y == y2) && x >= x1 && x <= x2);
    };
    // The inner outline lies three columns and two rows inside the outer one, so 20, 20 gives 23,
    // 22.
    return onOutline(20, 20, 180, 100) || onOutline(23, 22, 177, 98);
  };
  // The scan reaches two pixels beyond the new frame on each side, where the older outline at 18
  // and 182 must be gone. Each wrong pixel is counted, but only the first five are reported.
  int wrong = 0;
  for (int y = 18; y <= 102; ++y)
    for (int x = 18; x <= 182; ++x)
      if (GetPixel(x, y) != (onFrame(x, y) ? 15 : 0) && ++wrong <= 5)
        ADD_FAILURE() << "(" << x << ", " << y << ") is " << GetPixel(x, y);
  EXPECT_EQ(wrong, 0);
  ExpectProbes({{17, 60, 9}, {183, 60, 9}, {100, 17, 9}, {100, 103, 9}});
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(FillColourNow(), 0);
}

TEST(UpperAscii, CapitalisesOnlyTheLowerCaseLatinLetters) {
  struct Case {
    CountedString text;
    CountedString upper;
  };
  // The codes next to the letters, 96 and 123, must stay, as must those from 128 up; 97 and 122
  // are the ends of the range that moves down by 32.
  const Case cases[] = {
      {{109, 51, 121}, {77, 51, 89}},
      {{97, 122, 96, 123, 64, 65, 90}, {65, 90, 96, 123, 64, 65, 90}},
      {{128, 161, 200, 225, 255, 0}, {128, 161, 200, 225, 255, 0}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // UpperAscii changes its argument in place, so it works on a copy and the case stays const.
    CountedString text = c.text;
    UpperAscii(text);
    EXPECT_EQ(text, c.upper) << "text of " << c.text.Length() << " codes";
  }
}

}  // namespace
}  // namespace tabian::testing
