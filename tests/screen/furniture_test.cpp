// Inks, page flipping, the warning sounds, frames, panels and the printer call, pixel by pixel.
#include <gtest/gtest.h>

#include <vector>

#include "furniture_fixture.h"
#include "platform/pc/clock.h"
#include "text/counted_string.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/text.h"

namespace tabian::testing {
namespace {

TEST(Ink, SetInkTurnsEveryColourButBlackWhiteInMono) {
  struct Case {
    bool mono;
    std::uint8_t colour;
    int drawingColour;
  };
  // GetColor reports the drawing colour, not the stored pixel, so mono expects 15 for 7 and for 1
  // although Stored would give 1.
  for (const Case c : {Case{false, 7, 7}, Case{true, 7, 15}, Case{false, 0, 0}, Case{true, 0, 0},
                       Case{false, 15, 15}, Case{true, 1, 15}}) {
    OpenGraphics graphics(c.mono);
    SetInk(c.colour);
    EXPECT_EQ(GetColor(), c.drawingColour) << "mono " << c.mono << ", colour " << int{c.colour};
  }
}

TEST(Ink, InkBlackAndInkWhiteOnBothAdapters) {
  for (const bool mono : {false, true}) {
    OpenGraphics graphics(mono);
    InkWhite();
    EXPECT_EQ(GetColor(), 15);
    InkBlack();
    EXPECT_EQ(GetColor(), 0);
  }
}

TEST(Ink, FlipPageAlternatesBetweenTheTwoPages) {
  // The page number belongs to the caller, and FlipPage updates it through the reference.
  int page = 0;
  FlipPage(page);
  EXPECT_EQ(page, 1);
  FlipPage(page);
  EXPECT_EQ(page, 0);
}

TEST(Ink, BeepAndChirpSoundForTheirTimeThenStop) {
  struct Case {
    void (*sound)();
    int hertz;
    int milliseconds;
  };
  for (const Case c : {Case{Beep, 440, 100}, Case{Chirp, 1500, 50}}) {
    OpenGraphics graphics;
    const std::int64_t start = graphics.Backend().Now();
    c.sound();
    // Each event is a time and a frequency, with 0 Hz for silence: Beep gives 440 at the start and
    // 0 after 100 ms. A fresh rig for each case keeps Beep's events out of Chirp's list.
    const std::vector<SpeakerEvent> expected = {{start, c.hertz},
                                                {start + c.milliseconds, 0}};
    EXPECT_EQ(graphics.Backend().SpeakerEvents(), expected) << c.hertz << " Hz";
  }
}

TEST(Frames, LinesAndOutlinesLeaveColourFillAndInsideAlone) {
  OpenGraphics graphics;
  // Backdrop sets the fill style itself, so it has to run before fill 2 is chosen; otherwise the
  // last check would read 9.
  Backdrop(0, 0, 100, 60, 9);
  SetFillStyle(SolidFill, 2);
  SetColor(4);
  HLine(10, 20, 5);
  Box(10, 10, 50, 25);
  DoubleFrame(60, 10, 99, 50);
  ExpectProbes({{9, 5, 9}, {10, 5, 4}, {20, 5, 4}, {21, 5, 9}, {15, 4, 9}, {15, 6, 9},
                {10, 18, 4}, {50, 18, 4}, {30, 10, 4}, {30, 25, 4}, {30, 18, 9}});
  // The second outline sits 3 in from the sides and 2 in from the top and bottom.
  EXPECT_EQ(Row(59, 30, 6), (std::vector<int>{9, 4, 9, 9, 4, 9}));
  EXPECT_EQ(Row(95, 30, 5), (std::vector<int>{9, 4, 9, 9, 4}));
  EXPECT_EQ(Column(80, 9, 5), (std::vector<int>{9, 4, 9, 4, 9}));
  EXPECT_EQ(Column(80, 47, 5), (std::vector<int>{9, 4, 9, 4, 9}));
  EXPECT_EQ(GetColor(), 4);
  EXPECT_EQ(FillColourNow(), 2);
}

TEST(Frames, FilledFrameFillsInsideTheGapAndLeavesItsColourAsFill) {
  for (const bool mono : {false, true}) {
    OpenGraphics graphics(mono);
    // In mono a backdrop of 9 would be stored as 1, the same as the ink, and the gap could not be
    // told from the frame.
    const int b = mono ? 0 : 9;
    Backdrop(0, 0, 100, 60, b);
    SetFillStyle(SolidFill, 2);
    SetInk(4);
    FilledFrame(10, 20, 50, 40);
    // From x 9: backdrop, outline at 10, untouched gap at 11 and 12, inner outline at 13, then the
    // fill in the same colour from 14.
    EXPECT_EQ(Row(9, 30, 6), StoredAll({b, 4, b, b, 4, 4})) << "mono " << mono;
    EXPECT_EQ(Row(46, 30, 6), StoredAll({4, 4, b, b, 4, b})) << "mono " << mono;
    EXPECT_EQ(Column(30, 19, 5), StoredAll({b, 4, b, 4, 4})) << "mono " << mono;
    EXPECT_EQ(Column(30, 37, 5), StoredAll({4, 4, b, 4, b})) << "mono " << mono;
    EXPECT_EQ(GetColor(), mono ? 15 : 4);
    EXPECT_EQ(FillColourNow(), Stored(4));
  }
}

TEST(Frames, ClearedDoubleFrameClearsTwoBeyondAndLeavesFillBlue) {
  OpenGraphics graphics;
  Backdrop(0, 0, 100, 80, 9);
  SetColor(4);
  ClearedDoubleFrame(20, 20, 60, 50);
  // Column 17 keeps the backdrop, 18 and 19 are cleared outside the frame, and the outlines stand
  // at 20 and 23.
  EXPECT_EQ(Row(17, 30, 9), (std::vector<int>{9, 0, 0, 4, 0, 0, 4, 0, 0}));
  EXPECT_EQ(Row(55, 30, 9), (std::vector<int>{0, 0, 4, 0, 0, 4, 0, 0, 9}));
  EXPECT_EQ(Column(40, 17, 7), (std::vector<int>{9, 0, 0, 4, 0, 4, 0}));
  EXPECT_EQ(Column(40, 47, 7), (std::vector<int>{0, 4, 0, 4, 0, 0, 9}));
  EXPECT_EQ(GetColor(), 4);
  EXPECT_EQ(FillColourNow(), 1);
}

TEST(TitleFrame, DrawsWhiteFrameWithCornerDiagonalsAndRestoresTheColour) {
  for (const bool mono : {false, true}) {
    OpenGraphics graphics(mono);
    SetInk(4);
    SetFillStyle(SolidFill, 2);
    TitleFrame(0, 100, 100, 200, 150, CountedString());
    // White shows at the outer corners, at the inner ones 4 in, and 2 in on the diagonals that
    // join them. ExpectProbes passes each colour through Stored, so 15 means 1 in mono.
    ExpectProbes({{100, 100, 15}, {200, 150, 15}, {104, 104, 15}, {196, 146, 15},
                  {102, 102, 15}, {198, 102, 15}, {198, 148, 15}, {102, 148, 15},
                  {103, 102, 0}, {150, 102, 0}, {150, 125, 0}, {102, 125, 0}});
    EXPECT_EQ(GetColor(), mono ? 15 : 4) << "mono " << mono;
    EXPECT_EQ(FillColourNow(), Stored(2));
  }
}

// The title's pen: x1 plus half the room left over, halves away from zero; y1 + 3.
TEST(TitleFrame, TitlePenRoundsHalvesAwayFromZero) {
  struct Case {
    int x1;
    int x2;
    int n;
    int penX;
  };
  const CountedString title = CountedString::Ascii("AB");
  // The room is x2 - x1 - 8 * n, whatever the title's real length. For 200, 299 and 13 it is 99 -
  // 104 = -5; half of that, -2.5, rounds to -3 and gives 197. Rounding the sum 197.5 instead would
  // give 198.
  for (const Case c : {Case{0, 101, 0, 51}, Case{0, 99, 13, -3}, Case{200, 301, 0, 251},
                       Case{200, 299, 13, 197}, Case{200, 300, 2, 242}, Case{200, 290, 13, 193}}) {
    OpenGraphics graphics;
    SetColor(4);
    TitleFrame(c.n, c.x1, 100, c.x2, 140, title);
    const auto drawn = Snapshot();
    ClearViewPort();
    TitleFrame(c.n, c.x1, 100, c.x2, 140, CountedString());
    const auto frameOnly = Snapshot();
    // The expected picture is the frame alone plus PutText at the worked-out pen. TitleFrame puts
    // colour 4 back, so white must be set before the text is drawn.
    SetColor(15);
    PutText(c.penX, 103, title);
    EXPECT_NE(drawn, frameOnly) << "the title drew nothing";
    EXPECT_EQ(Difference(drawn, Snapshot()), "same")
        << "x1 " << c.x1 << ", x2 " << c.x2 << ", n " << c.n << ": pen x " << c.penX;
  }
}

TEST(BevelPanel, ColourPanelHasLightTopLeftShadowBottomRightAndLeavesBlack) {
  OpenGraphics graphics;
  SetColor(4);
  BevelPanel(10, 10, 110, 40, 7, 15, 8);
  // Going inward there is a black outline, a one-pixel rim in light or shadow, a second black
  // outline 2 in, then the face colour.
  ExpectProbes({{60, 25, 7},  {60, 11, 15}, {11, 25, 15}, {60, 39, 8}, {109, 25, 8},
                {60, 10, 0},  {10, 25, 0},  {110, 25, 0}, {60, 40, 0}, {60, 12, 0},
                {12, 25, 0},  {60, 38, 0},  {108, 25, 0}});
  EXPECT_EQ(GetColor(), 0);
  EXPECT_EQ(FillColourNow(), 8);
}

TEST(BevelPanel, MonoPanelIsTheTitleFrameOutlineAndLeavesWhite) {
  OpenGraphics graphics(true);
  // Ink and fill start at 0, so the white found afterwards must come from the panel: unlike
  // TitleFrame, it does not put the caller's colour back.
  SetInk(0);
  SetFillStyle(SolidFill, 0);
  BevelPanel(10, 10, 110, 40, 7, 15, 8);
  ExpectProbes({{10, 10, 15}, {110, 40, 15}, {14, 14, 15}, {106, 36, 15}, {12, 12, 15},
                {108, 12, 15}, {108, 38, 15}, {12, 38, 15}, {60, 25, 0}, {12, 25, 0},
                {60, 12, 0}});
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(FillColourNow(), 0);
}

TEST(InsetPanel, ColourPanelNestsFiveOutlinedRectangles) {
  OpenGraphics graphics;
  SetColor(4);
  InsetPanel(100, 100, 300, 200, 7, 8, 15, 9);
  // Insets 0, 3, 7, 10, 11 at the sides and 0, 2, 5, 7, 8 at the top and bottom, each outlined
  // in black: the c3 rim lies wholly under the outlines.
  const std::vector<int> across = {0, 7, 7, 0, 8, 8, 8, 0, 7, 7, 0, 0, 9};
  const std::vector<int> down = {0, 7, 0, 8, 8, 0, 7, 0, 0, 9};
  EXPECT_EQ(Row(100, 150, 13), across);
  EXPECT_EQ(Row(288, 150, 13), std::vector<int>(across.rbegin(), across.rend()));
  EXPECT_EQ(Column(200, 100, 10), down);
  EXPECT_EQ(Column(200, 191, 10), std::vector<int>(down.rbegin(), down.rend()));
  EXPECT_EQ(GetColor(), 0);
  EXPECT_EQ(FillColourNow(), 9);
}

TEST(InsetPanel, MonoPanelIsAClearedDoubleFrameWithFiveMoreOutlines) {
  OpenGraphics graphics(true);
  Backdrop(90, 90, 310, 210, 15);
  SetInk(15);
  InsetPanel(100, 100, 300, 200, 7, 8, 15, 9);
  // The double frame stands at columns 100 and 103, and the five added outlines at 101, 102 and
  // 108 to 110. Down the panel the seven outlines light just five rows, 100 to 102, 105 and 106,
  // because some share a row.
  EXPECT_EQ(Row(97, 150, 16), StoredAll({15, 0, 0, 15, 15, 15, 15, 0, 0, 0, 0, 15, 15, 15, 0, 0}));
  EXPECT_EQ(Row(288, 150, 16), StoredAll({0, 0, 15, 15, 15, 0, 0, 0, 0, 15, 15, 15, 15, 0, 0, 15}));
  EXPECT_EQ(Column(200, 97, 11), StoredAll({15, 0, 0, 15, 15, 15, 0, 0, 15, 15, 0}));
  EXPECT_EQ(Column(200, 193, 11), StoredAll({0, 15, 15, 0, 0, 15, 15, 15, 0, 0, 15}));
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(FillColourNow(), Stored(1));
}

TEST(PrinterCall, StatusReadIsImmediateAndInitialisationTakesThreeSeconds) {
  OpenGraphics graphics;
  graphics.Backend().ScriptPrinterStatus({144});
  const std::int64_t start = graphics.Backend().Now();
  // A first argument of 2 reads the status scripted above and leaves the clock alone; 1
  // initialises the printer and moves the clock on by 3000 ms.
  EXPECT_EQ(PrinterCall(2, 1), 144);
  EXPECT_EQ(graphics.Backend().Now(), start);
  EXPECT_EQ(graphics.Backend().PrinterInitialisations(), 0);
  PrinterCall(1, 1);
  EXPECT_EQ(graphics.Backend().Now(), start + 3000);
  EXPECT_EQ(graphics.Backend().PrinterInitialisations(), 1);
}

}  // namespace
}  // namespace tabian::testing
