// The window's 4:3 fit, its sharp scaling and its first size.
#include "platform/window_view.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST(WindowViewTest, TheFirstWindowIsAWholeMultipleOf640By480ThatFitsTheDesktop) {
  EXPECT_EQ(FirstWindowSize(1280, 1024), (ViewRect{0, 0, 1280, 960}));
  EXPECT_EQ(FirstWindowSize(1920, 1050), (ViewRect{0, 0, 1280, 960}));
  EXPECT_EQ(FirstWindowSize(1366, 738), (ViewRect{0, 0, 640, 480}));
  EXPECT_EQ(FirstWindowSize(3840, 2100), (ViewRect{0, 0, 2560, 1920}));
  EXPECT_EQ(FirstWindowSize(800, 500), (ViewRect{0, 0, 640, 480})) << "never smaller than 640x480";
}

}  // namespace
}  // namespace tabian
