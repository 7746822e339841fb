// The counting rules by code range and centring.
#include <gtest/gtest.h>

#include <string>

#include "text/counted_string.h"
#include "screen/counting.h"
#include "text/display_code.h"

namespace tabian {
namespace {

TEST(Counting, RulesCountTheirRangesOnly) {
  struct Case {
    CountedString text;
    int spacing;
    int cells;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{65, 92, 96, 205}, 4, 2},
      // Empty codes, the extra Latin letters and the marks above 214 are not counted.
      {{0, 31, 127, 128, 151, 159, 215, 224, 235, 255}, 0, 0},
      {{32, 126, 160, 214}, 4, 4},
      {{91, 93, 95, 97}, 4, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpacingCount(c.text), c.spacing) << ToUtf8(c.text);
    EXPECT_EQ(ScreenCellCount(c.text), c.cells) << ToUtf8(c.text);
  }
}

TEST(Counting, CentredXHalvesTheRestOfTheLine) {
  EXPECT_EQ(CentredX(0), 320);
  EXPECT_EQ(CentredX(72), 32);
  EXPECT_EQ(CentredX(80), 0);
  EXPECT_EQ(CentredX(81), -4);
  EXPECT_EQ(CentredX(100), -80);
  EXPECT_EQ(CentredTextX(CountedString::Ascii("Enter")), 300);
  // Marks take no cell.
  EXPECT_EQ(CentredTextX(FromUtf8("\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88")), 316);
}

TEST(Counting, OnlyTheFirst160CodesCount) {
  const std::string bytes(200, 'A');
  CountedString text = CountedString::FromBytes(bytes);
  EXPECT_EQ(SpacingCount(text), 160);
  EXPECT_EQ(ScreenCellCount(text), 160);
  EXPECT_EQ(CentredTextX(text), 320 - 640);
}

}  // namespace
}  // namespace tabian
