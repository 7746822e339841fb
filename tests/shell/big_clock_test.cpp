// The big-digit clock: its digits, its redraws and the key it leaves alone.
#include <gtest/gtest.h>

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "shell/big_clock.h"
#include "shell_rig.h"

namespace tabian {
namespace {

using testing::ReadBigText;
using Rig = testing::ShellRig;

// The title bar's grey under the clock, as the menu has it.
void GreyUnderTheClock() {
  SetFillStyle(SolidFill, 7);
  Bar(250, 5, 400, 30);
  SetColor(7);
}

TEST(BigClock, ShowsLeadingZerosAndLeavesTheKey) {
  Rig rig({"wait:300 Space", false, "2026-03-05T09:05:07"});
  GreyUnderTheClock();
  ClockWait(260, 10);
  EXPECT_EQ(ReadBigText(rig.Visual(), 260, 10, 8, 0), "09:05:07");
  EXPECT_EQ(GetColor(), 7);
  ASSERT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadChar(), ' ');
}

TEST(BigClock, PassingTheHourRedrawsAllSixDigits) {
  const struct {
    const char* start;
    int waitMs;
    const char* shown;
  } cases[] = {
      {"2026-03-05T12:59:59", 1500, "13:00:00"},
      {"2026-03-05T09:05:07", 1200, "09:05:08"},  // only the units of the seconds
      {"2026-03-05T09:05:59", 1200, "09:06:00"},
      {"2026-03-05T23:59:58", 2500, "00:00:00"},
  };
  for (const auto& c : cases) {
    Rig rig({"wait:" + std::to_string(c.waitMs) + " Space", false, c.start});
    GreyUnderTheClock();
    ClockWait(260, 10);
    // Old segments left in black would make a cell unreadable.
    EXPECT_EQ(ReadBigText(rig.Visual(), 260, 10, 8, 0), c.shown) << c.start;
    // Nothing outside the clock's 128 x 17 pixels is touched.
    EXPECT_TRUE(rig.Visual().Where(0, 250, 5, 259, 30).empty());
    EXPECT_TRUE(rig.Visual().Where(0, 388, 5, 400, 30).empty());
    EXPECT_TRUE(rig.Visual().Where(0, 250, 27, 400, 30).empty());
  }
}

TEST(BigClock, DigitsAndColonAsSegments) {
  Rig rig;
  SetColor(15);
  DrawBigText(0, 0, "0123456789:x:");
  EXPECT_EQ(ReadBigText(rig.Visual(), 0, 0, 13, 15), "0123456789:?:");
  // The cell of an unknown character stays empty but the pen still moves on.
  EXPECT_TRUE(rig.Visual().Where(15, 176, 0, 187, 16).empty());
  // The colon's diamonds: five rows each in column 6.
  for (const int y : {2, 3, 4, 5, 6, 10, 11, 12, 13, 14}) EXPECT_EQ(rig.Visual().At(160 + 6, y), 15);
  EXPECT_EQ(rig.Visual().At(160 + 4, 4), 15);
  EXPECT_EQ(rig.Visual().At(160 + 8, 4), 15);
  EXPECT_EQ(rig.Visual().At(160 + 6, 8), 0);
}

}  // namespace
}  // namespace tabian
