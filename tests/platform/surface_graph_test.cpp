// The BGI free functions: opening graphics in the adapter's mode, the display being told, and the
// calls reaching the surface of the mode in force.
#include "platform/pc/graph.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/services/services.h"

namespace tabian {
namespace {

// Counts what the graphics calls tell the display and keeps the surface last handed over. The
// pointer owns nothing and is cleared on closing, when the surface goes.
class RecordingDisplay : public Display {
 public:
  bool Hercules() const override { return hercules; }
  void GraphicsOpened(Surface& surface) override {
    ++opened;
    shown = &surface;
  }
  void GraphicsClosed() override {
    ++closed;
    shown = nullptr;
  }

  bool hercules = false;
  int opened = 0;
  int closed = 0;
  Surface* shown = nullptr;
};

// The services need a keyboard to count as installed; graphics never reads it.
class NoKeys : public Keyboard {
 public:
  KeyPair ReadKey() override { return {}; }
  bool KeyWaiting() override { return false; }
};

class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Services services;
    services.display = &display_;
    services.keyboard = &keyboard_;
    InstallServices(services);
  }
  void TearDown() override {
    // Closed while the services are still installed, because closing tells the display. Closing
    // with nothing open does no harm, so tests may close for themselves.
    CloseGraph();
    RemoveServices();
  }

  void OpenAsDetected() {
    int driver = Detect;
    int mode = 0;
    DetectGraph(driver, mode);
    RegisterBGIdriver(driver);
    InitGraph(driver, mode);
  }

  RecordingDisplay display_;
  NoKeys keyboard_;
};

TEST_F(GraphTest, OpensTheModeTheAdapterSuitsAndHandsItsSurfaceToTheDisplay) {
  struct Case {
    bool hercules;
    int driver, mode, maxX, maxY;
  };
  for (const Case& c : {Case{false, EgaVgaDriver, VgaMed, 639, 349},
                        Case{true, HercMono, HercMonoHi, 719, 347}}) {
    display_.hercules = c.hercules;
    int driver = Detect;
    // Neither starting value is an expected answer, so detection has to set both.
    int mode = -1;
    DetectGraph(driver, mode);
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(mode, c.mode);
    OpenAsDetected();
    ASSERT_TRUE(GraphOpen());
    EXPECT_EQ(GetMaxX(), c.maxX);
    EXPECT_EQ(GetMaxY(), c.maxY);
    EXPECT_EQ(Graph().Mono(), c.hercules);
    EXPECT_EQ(display_.shown, &Graph());
    CloseGraph();
  }
  EXPECT_EQ(display_.opened, 2);
  EXPECT_EQ(display_.closed, 2);
}

TEST_F(GraphTest, CloseGraphTellsTheDisplayOnceAndLeavesNoSurface) {
  OpenAsDetected();
  CloseGraph();
  CloseGraph();
  EXPECT_EQ(display_.closed, 1);
  EXPECT_FALSE(GraphOpen());
  EXPECT_EQ(display_.shown, nullptr);
  EXPECT_THROW(Graph(), std::logic_error);
}

TEST_F(GraphTest, OpeningAgainClosesTheSurfaceInForceFirst) {
  OpenAsDetected();
  // Differs from the default 15, so a colour carried over from the old surface would show.
  SetColor(4);
  OpenAsDetected();
  EXPECT_EQ(display_.opened, 2);
  EXPECT_EQ(display_.closed, 1);
  EXPECT_EQ(display_.shown, &Graph());
  EXPECT_EQ(GetColor(), 15) << "a fresh surface starts with the default colour";
}

TEST_F(GraphTest, FillStylesMapToTheSurfacesFills) {
  OpenAsDetected();
  // SolidFill in the colour given; the empty style fills with the background whatever the colour.
  const std::pair<int, int> styles[][2] = {{{SolidFill, 4}, {4, 0}}, {{0, 4}, {0, 0}}};
  for (const auto& style : styles) {
    // Lays a ground of 9 first, so that the empty style is seen to paint 0 over it, and the corner
    // at 5,5 shows that the second bar kept to its bounds.
    SetFillStyle(SolidFill, 9);
    Bar(0, 0, 5, 5);
    SetFillStyle(style[0].first, style[0].second);
    Bar(1, 1, 3, 3);
    EXPECT_EQ(GetPixel(2, 2), style[1].first) << "style " << style[0].first;
    EXPECT_EQ(GetPixel(5, 5), 9);
  }
  // Only the top bit of the first row is set, so 0,0 takes colour 6. The clear bits are painted
  // too: 1,0 held 9 from the bars above and becomes 0.
  SetFillPattern({0x80, 0, 0, 0, 0, 0, 0, 0}, 6);
  Bar(0, 0, 7, 7);
  EXPECT_EQ(GetPixel(0, 0), 6);
  EXPECT_EQ(GetPixel(1, 0), 0);
}

TEST_F(GraphTest, DrawingGoesToTheActivePageThroughTheViewport) {
  display_.hercules = true;
  OpenAsDetected();
  // Shifts drawing 40 pixels right: the line from 0 to 3 lands in columns 40 to 43. The page data
  // is indexed without the viewport, 720 bytes to a row, so the pixel at 0,2 is byte 2 * 720 + 40
  // = 1480.
  SetViewPort(40, 0, GetMaxX(), GetMaxY(), true);
  SetActivePage(1);
  // On the mono surface colours 14 and 9 are both stored as 1.
  SetColor(14);
  Line(0, 0, 3, 0);
  PutPixel(0, 2, 9);
  SetVisualPage(1);
  const Surface& surface = Graph();
  EXPECT_EQ(surface.VisualPage(), 1);
  EXPECT_EQ(surface.PageData(1)[40], 1);
  EXPECT_EQ(surface.PageData(1)[43], 1);
  EXPECT_EQ(surface.PageData(1)[2 * 720 + 40], 1);
  EXPECT_EQ(surface.PageData(0)[40], 0);
  ImageBlock image;
  // Takes five columns, one more than the line covers, so the copy carries an unlit pixel at its
  // end, checked at 4,5.
  GetImage(0, 0, 4, 0, image);
  SetActivePage(0);
  PutImage(0, 5, image, PutMode::CopyPut);
  EXPECT_EQ(GetPixel(3, 5), 1) << "an image taken on page 1 is put on page 0";
  EXPECT_EQ(GetPixel(4, 5), 0);
  EXPECT_EQ(surface.PageData(0)[5 * 720 + 43], 1);
  ClearViewPort();
  EXPECT_EQ(surface.PageData(1)[40], 1) << "only the active page is cleared";
}

}  // namespace
}  // namespace tabian
