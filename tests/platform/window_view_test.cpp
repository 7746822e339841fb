// The window's 4:3 fit, its sharp pre-scale and its first size.
#include "platform/window_view.h"

#include <gtest/gtest.h>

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

TEST(WindowViewTest, ThePageIsEnlargedByWholeFactorsUntilItOnlyNeedsShrinking) {
  struct ScaleCase {
    int page;
    int shown;
    int limit;
    int expected;
  };
  const ScaleCase cases[] = {
      {640, 640, 0, 1},     // exact: no smoothing at all
      {350, 480, 0, 2},     // 700 rows shrunk to 480
      {350, 960, 0, 3},
      {350, 1050, 0, 3},    // exactly three times
      {640, 1440, 0, 3},
      {720, 640, 0, 1},     // mono's 720 columns shrink straight away
      {350, 2160, 2048, 5}, // held under the renderer's largest texture
      {640, 480, 500, 1},   // a texture limit below the page still leaves the page itself
  };
  for (const ScaleCase& scale : cases)
    EXPECT_EQ(PreScaleFactor(scale.page, scale.shown, scale.limit), scale.expected)
        << scale.page << " to " << scale.shown << " under " << scale.limit;
}

TEST(WindowViewTest, TheFirstWindowIsAWholeMultipleOf640By480ThatFitsTheDesktop) {
  EXPECT_EQ(FirstWindowSize(1280, 1024), (ViewRect{0, 0, 1280, 960}));
  EXPECT_EQ(FirstWindowSize(1920, 1050), (ViewRect{0, 0, 1280, 960}));
  EXPECT_EQ(FirstWindowSize(1366, 738), (ViewRect{0, 0, 640, 480}));
  EXPECT_EQ(FirstWindowSize(3840, 2100), (ViewRect{0, 0, 2560, 1920}));
  EXPECT_EQ(FirstWindowSize(800, 500), (ViewRect{0, 0, 640, 480})) << "never smaller than 640x480";
}

}  // namespace
}  // namespace tabian
