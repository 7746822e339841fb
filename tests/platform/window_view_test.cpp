// The window's 4:3 fit, its sharp scaling, its first size, and the pixels it shows.
#include "platform/backends/window_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/services/surface.h"

namespace tabian {
namespace {

TEST(WindowViewTest, ThePageFillsTheLargestCentredFourByThreeRectangle) {
  struct FitCase {
    int width;
    int height;
    ViewRect expected;
  };
  const FitCase cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}},
      {1920, 1080, {240, 0, 1440, 1080}},   // wide: bars left and right
      {800, 1000, {0, 200, 800, 600}},      // tall: bars above and below
      {1001, 750, {0, 0, 1000, 750}},       // an odd pixel left over stays at the right
      {0, 480, {0, 0, 0, 0}},
  };
  for (const FitCase& fit : cases) {
    const ViewRect got = FitFourByThree(fit.width, fit.height);
    EXPECT_EQ(got, fit.expected) << fit.width << "x" << fit.height << " gave " << got.x << ","
                                 << got.y << " " << got.width << "x" << got.height;
  }
}

TEST(WindowViewTest, ShownPixelsTakeOnePagePixelAndOnlyBoundariesMixTwo) {
  struct AxisCase {
    int page;
    int shown;
  };
  // Colour rows and columns at window sizes from the smallest to full screens; mono's 720
  // columns shrink.
  const AxisCase cases[] = {{640, 640}, {640, 1280}, {350, 480}, {350, 960},  {350, 1080},
                            {640, 1440}, {350, 2160}, {720, 640}, {348, 960}, {640, 320}};
  for (const AxisCase& axis : cases) {
    const std::vector<AxisStep> steps = ScaleAxis(axis.page, axis.shown);
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(axis.shown));
    int mixed = 0;
    for (std::size_t o = 0; o < steps.size(); ++o) {
      const AxisStep& step = steps[o];
      ASSERT_GE(step.first, 0);
      ASSERT_LT(step.first + (step.firstShare < 256 ? 1 : 0), axis.page);
      ASSERT_GT(step.firstShare, 0);
      ASSERT_LE(step.firstShare, 256);
      if (step.firstShare < 256) ++mixed;
      if (o > 0) {
        // In order, and no page pixel is skipped when enlarging.
        const AxisStep& before = steps[o - 1];
        ASSERT_GE(step.first, before.first);
        if (axis.shown >= axis.page) {
          ASSERT_LE(step.first, before.first + 1) << axis.page << " to " << axis.shown;
        }
      }
    }
    EXPECT_EQ(steps.front().first, 0);
    EXPECT_EQ(steps.back().first + (steps.back().firstShare < 256 ? 1 : 0), axis.page - 1);
    // Sharp: at most one mixed shown pixel for each boundary between page pixels.
    EXPECT_LE(mixed, axis.page - 1) << axis.page << " to " << axis.shown;
    if (axis.shown % axis.page == 0) {
      EXPECT_EQ(mixed, 0) << "whole multiples mix nothing";
    }
  }
}

TEST(WindowViewTest, AStraddlingPixelMixesInTheSharesItCovers) {
  // 350 rows in 480: each shown row covers 0.729 of a page row.
  const std::vector<AxisStep> rows = ScaleAxis(350, 480);
  EXPECT_EQ(rows[0], (AxisStep{0, 256}));  // 0 to 0.729
  EXPECT_EQ(rows[1], (AxisStep{0, 95}));   // 0.729 to 1.458: 0.271 of it on row 0
  EXPECT_EQ(rows[2], (AxisStep{1, 190}));  // 1.458 to 2.188: 0.542 on row 1
  EXPECT_EQ(rows[3], (AxisStep{2, 256}));  // 2.188 to 2.917
  // Doubling: each page pixel twice, nothing mixed.
  const std::vector<AxisStep> columns = ScaleAxis(640, 1280);
  EXPECT_EQ(columns[0], (AxisStep{0, 256}));
  EXPECT_EQ(columns[1], (AxisStep{0, 256}));
  EXPECT_EQ(columns[2], (AxisStep{1, 256}));
  EXPECT_EQ(columns[1279], (AxisStep{639, 256}));
}

// The largest 4:3 that fits the usable area under a title bar; a whole multiple of 640x480 (the
// page's columns doubled exactly) where it is within a tenth of that.
TEST(WindowViewTest, TheFirstWindowIsTheLargestFourByThreeThatFitsTheDesktop) {
  const struct {
    int width, height;  // the desktop's usable area
    int shownWidth, shownHeight;
  } cases[] = {
      {1280, 1024, 1280, 960},  // a whole multiple fits exactly
      {1280, 984, 1224, 918},   // the same under a taskbar: no longer 2x, not back to 1x
      {1366, 738, 896, 672},    // a laptop under its panel
      {1366, 768, 936, 702},
      {1440, 860, 1060, 795},
      {1600, 860, 1060, 795},   // 1600x900 under a taskbar: the height decides
      {1920, 1050, 1280, 960},  // 2x is within a tenth of 1312x984
      {3840, 2100, 2560, 1920},
      {800, 500, 640, 480},     // never smaller than 640x480
  };
  for (const auto& c : cases)
    EXPECT_EQ(FirstWindowSize(c.width, c.height), (ViewRect{0, 0, c.shownWidth, c.shownHeight}))
        << c.width << "x" << c.height;
}

// The colour of a shown pixel worked out directly from the page: the column's mix in each of the
// two page rows, then the row's mix of those, each channel as share / 256 of the first.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int share) {
  std::uint32_t out = 0;
  for (const int shift : {0, 8, 16}) {
    const std::uint32_t first = (a >> shift) & 0xFF;
    const std::uint32_t second = (b >> shift) & 0xFF;
    out |= ((first * share + second * (256 - share)) >> 8) << shift;
  }
  return out;
}

std::uint32_t Expected(const Surface& surface, const AxisStep& column, const AxisStep& row) {
  const std::uint8_t* page = surface.PageData(surface.VisualPage());
  const auto along = [&](int y) {
    const std::uint8_t* line = page + static_cast<std::size_t>(y) * surface.Width();
    const std::uint32_t first = surface.ShownRgb(line[column.first]);
    if (column.firstShare == 256) return first;
    return Blend(first, surface.ShownRgb(line[column.first + 1]), column.firstShare);
  };
  if (row.firstShare == 256) return along(row.first);
  return Blend(along(row.first), along(row.first + 1), row.firstShare);
}

// SDL's offscreen video driver: a window with a surface and no desktop, and no graphics library
// behind the surface (as the window has on X11).
class ShownPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    SDL_Quit();
    unsetenv("SDL_VIDEODRIVER");
  }

  // Every pixel of the window against the page: the picture inside the 4:3 fit, black around.
  static void ExpectShown(const WindowView& view, const Surface& surface, const char* what) {
    SDL_Surface* shown = SDL_GetWindowSurface(view.Window());
    ASSERT_NE(shown, nullptr);
    const ViewRect fit = FitFourByThree(shown->w, shown->h);
    const std::vector<AxisStep> columns = ScaleAxis(surface.Width(), fit.width);
    const std::vector<AxisStep> rows = ScaleAxis(surface.Height(), fit.height);
    int wrong = 0;
    for (int y = 0; y < shown->h; ++y)
      for (int x = 0; x < shown->w; ++x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel,
                    static_cast<const std::uint8_t*>(shown->pixels) +
                        static_cast<std::ptrdiff_t>(y) * shown->pitch + x * 4,
                    4);
        std::uint32_t got = pixel & 0xFFFFFF;
        if (shown->format->format != SDL_PIXELFORMAT_RGB888) {
          Uint8 r = 0;
          Uint8 g = 0;
          Uint8 b = 0;
          SDL_GetRGB(pixel, shown->format, &r, &g, &b);
          got = (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
        }
        const bool inside =
            x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height;
        const std::uint32_t expected =
            inside ? Expected(surface, columns[static_cast<std::size_t>(x - fit.x)],
                              rows[static_cast<std::size_t>(y - fit.y)])
                   : 0;
        if (got != expected && ++wrong <= 3)
          ADD_FAILURE() << what << ": (" << x << ", " << y << ") shows " << std::hex << got
                        << " for " << expected;
      }
    EXPECT_EQ(wrong, 0) << what;
  }
};

TEST_F(ShownPixels, EachShownPixelIsThePageScaledWhateverChanged) {
  for (const bool mono : {false, true}) {
    Surface surface(mono);
    // Fine detail that every kind of row and column meets: single pixels of all colours, runs,
    // and rows that repeat their neighbour.
    std::uint32_t seed = 7;
    for (int y = 0; y <= surface.GetMaxY(); ++y)
      for (int x = 0; x <= surface.GetMaxX(); ++x) {
        seed = seed * 1103515245u + 12345u;
        if (y % 7 < 3) surface.PutPixel(x, y, static_cast<int>(seed >> 16) & 15);
      }
    WindowView view;
    ASSERT_TRUE(view.Show(surface)) << SDL_GetError();
    // Enlarged by whole multiples, wide with bars at the sides, and tall with bars above.
    const std::vector<std::pair<int, int>> sizes =
        mono ? std::vector<std::pair<int, int>>{{1000, 700}}
             : std::vector<std::pair<int, int>>{{1280, 960}, {1920, 1080}, {700, 900}};
    for (const auto& [width, height] : sizes) {
      SDL_SetWindowSize(view.Window(), width, height);
      view.NeedsRedraw();
      view.PresentIfChanged();
      ExpectShown(view, surface, mono ? "mono page" : "colour page");
      // A bar and a pixel change: only their rows are drawn again.
      surface.SetFillStyle(FillKind::Solid, 12);
      surface.Bar(100, 40, 300, 60);
      surface.PutPixel(5, 200, 9);
      view.PresentIfChanged();
      ExpectShown(view, surface, "changed rows");
      // The background colour changes every shown pixel of colour 0.
      surface.SetBkColor(1);
      view.PresentIfChanged();
      ExpectShown(view, surface, "new background");
      surface.SetBkColor(0);
    }
  }
}

}  // namespace
}  // namespace tabian
