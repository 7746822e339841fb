// The HELP.VGA that ships: whole pages, each drawn inside the page's frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "help/help_page.h"
#include "help/help_viewer.h"
#include "platform/pc/graph.h"
#include "platform/backends/headless.h"
#include "screen/ink.h"

namespace tabian {
namespace {

std::string ShippedHelp() {
  std::ifstream in(TABIAN_BUILD_DIR "/HELP.VGA", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedHelp, HoldsTwelveToFortyWholePages) {
  const std::string file = ShippedHelp();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.size() % HelpPageBytes, 0u);
  const std::size_t pages = file.size() / HelpPageBytes;
  EXPECT_GE(pages, 12u);
  EXPECT_LE(pages, 40u);
}

TEST(ShippedHelp, EveryPageDrawsInsideItsCellsAndRows) {
  const std::string file = ShippedHelp();
  HeadlessBackend backend{HeadlessSettings{}};
  InitGraph(EgaVgaDriver, VgaMed);
  const Surface& surface = Graph();
  for (std::size_t p = 0; p * HelpPageBytes < file.size(); ++p) {
    ClearViewPort();
    SetInk(15);
    DrawHelpPage(DecodeHelpPage(reinterpret_cast<const std::uint8_t*>(file.data()) +
                                p * HelpPageBytes));
    // Lines start at x 19 with 77 cells before the frame's inner edge at 636; the marks of the
    // last cell may reach x 635. Between the title bar (to y 33) and the key hint (from y 315).
    int outside = 0;
    int lit = 0;
    const std::uint8_t* pixels = surface.PageData(surface.ActivePage());
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x) {
        if (pixels[y * surface.Width() + x] == 0) continue;
        ++lit;
        if (x < 19 || x > 635 || y < 34 || y > 314) ++outside;
      }
    EXPECT_GT(lit, 0) << "page " << p + 1 << " is empty";
    EXPECT_EQ(outside, 0) << "page " << p + 1;
  }
  CloseGraph();
}

}  // namespace
}  // namespace tabian
