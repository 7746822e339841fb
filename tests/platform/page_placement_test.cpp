// A printed page on a printer that draws it: scaled from the paper's 720 dots per inch to the
// printer's, placed from the paper's edge, drawn in bands that meet exactly and skip blank paper.
#include "platform/host/page_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/printer/page_raster.h"

namespace tabian {
namespace {

TEST(PagePlacement, DistancesRescaleToTheNearestDot) {
  const struct {
    int dots, from, to, expected;
  } cases[] = {
      {0, 360, 600, 0},        {360, 360, 600, 600},   {1, 360, 600, 2},  // 1.67
      {1, 360, 300, 1},        {3, 360, 300, 3},                          // 0.83; 2.5 halves up
      {2976, 360, 600, 4960},  {4209, 360, 600, 7015}, {4209, 360, 300, 3508},  // 3507.5
      {4209, 360, 360, 4209},  {2976, 360, 203, 1678},  // a 203 dpi printer: 1678.1
      {4209, 360, 1200, 14030},
      // The virtual printer's paper at 720 dots per inch.
      {5952, 720, 600, 4960},  {8418, 720, 300, 3508},  {8418, 720, 600, 7015},
      {1, 720, 300, 0},        {2, 720, 300, 1},  // 0.42; 0.83
  };
  for (const auto& c : cases)
    EXPECT_EQ(Rescaled(c.dots, c.from, c.to), c.expected) << c.dots << " at " << c.from << " to " << c.to;
}

TEST(PagePlacement, BandsMeetExactlyAndEveryDotStandsWhereItStoodOnTheSheet) {
  const DeviceSurface surfaces[] = {
      {300, 300, 50, 50},   {600, 600, 100, 118}, {360, 180, 0, 0},
      {720, 720, 85, 85},   {203, 203, 12, 0},    {1200, 600, 200, 100},
  };
  for (const DeviceSurface& surface : surfaces) {
    for (const int bandRows : {1, 64, 100, 512, PaperHeight}) {
      int expectedTop = -surface.offsetY;
      for (int first = 0; first < PaperHeight; first += bandRows) {
        const int rows = std::min(bandRows, PaperHeight - first);
        const DeviceRect at = BandOnDevice(surface, PaperDotsPerInch, PaperWidth, {first, rows});
        ASSERT_EQ(at.top, expectedTop) << surface.dotsPerInchY << " dpi, band at " << first;
        expectedTop = at.top + at.height;
        // The band's first row lies where the sheet's row lies, measured from the paper's top.
        EXPECT_EQ(at.top + surface.offsetY, Rescaled(first, PaperDotsPerInch, surface.dotsPerInchY));
        EXPECT_EQ(at.left, -surface.offsetX);
        EXPECT_EQ(at.width, Rescaled(PaperWidth, PaperDotsPerInch, surface.dotsPerInchX));
      }
      // The whole sheet, A4 at the printer's resolution.
      EXPECT_EQ(expectedTop + surface.offsetY,
                Rescaled(PaperHeight, PaperDotsPerInch, surface.dotsPerInchY));
    }
  }
  // An inch from the paper's top and left is an inch on paper, whatever the printable area.
  const DeviceSurface laser{600, 600, 100, 118};
  const DeviceRect inch = BandOnDevice(laser, PaperDotsPerInch, PaperDotsPerInch, {PaperDotsPerInch, 1});
  EXPECT_EQ(inch.top, 600 - 118);
  EXPECT_EQ(inch.left + inch.width, 600 - 100);
}

TEST(PagePlacement, OnlyTheBandsThatHoldInkAreDrawnJoinedUpToTheLimit) {
  auto page = [] {
    PagePicture picture;
    picture.width = PaperWidth;
    picture.height = PaperHeight;
    picture.rowBytes = PaperWidth / 8;
    picture.dotsPerInch = PaperDotsPerInch;
    picture.bits.assign(static_cast<std::size_t>(picture.rowBytes) * picture.height, 0);
    return picture;
  };
  auto ink = [](PagePicture& picture, int row, int column) {
    picture.bits[static_cast<std::size_t>(row) * picture.rowBytes + column / 8] |=
        static_cast<std::uint8_t>(0x80 >> (column % 8));
  };
  const auto bands = [](const PagePicture& picture) {
    std::vector<std::pair<int, int>> found;
    for (const RowBand& band : InkedBands(picture, 64, 512)) found.emplace_back(band.first, band.rows);
    return found;
  };

  PagePicture blank = page();
  EXPECT_TRUE(bands(blank).empty()) << "blank paper draws nothing";

  PagePicture certificate = page();
  ink(certificate, 0, 0);
  ink(certificate, 100, PaperWidth - 1);  // the last dot of a row counts
  ink(certificate, 130, 1500);
  ink(certificate, 2000, 8);
  ink(certificate, PaperHeight - 1, PaperWidth - 1);  // the short last band
  EXPECT_EQ(bands(certificate), (std::vector<std::pair<int, int>>{
                                    {0, 192}, {1984, 64}, {8384, 34}}));

  PagePicture dark = page();
  for (int row = 0; row < PaperHeight; ++row) ink(dark, row, row % PaperWidth);
  const auto joined = bands(dark);
  ASSERT_EQ(joined.size(), 17u);  // 16 of 512 rows and the rest
  int next = 0;
  for (const auto& [first, rows] : joined) {
    EXPECT_EQ(first, next);
    EXPECT_LE(rows, 512);
    next = first + rows;
  }
  EXPECT_EQ(next, PaperHeight);
}

}  // namespace
}  // namespace tabian
