// The big-digit clock: its digits, its redraws, the key it leaves alone, and how seldom it wakes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/clock.h"
#include "platform/pc/graph.h"
#include "platform/pc/keyboard.h"
#include "platform/services/services.h"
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

// Stands between the program and the run's clock: counts the readings of the time and notes
// what the clock showed on screen at each.
class ClockReadings : public Clock {
 public:
  explicit ClockReadings(const Rig& rig) : rig_(rig) {
    Services services = Platform();
    inner_ = services.clock;
    services.clock = this;
    InstallServices(services);
  }
  ~ClockReadings() override {
    Services services = Platform();
    services.clock = inner_;
    InstallServices(services);
  }
  DosDate GetDate() override { return inner_->GetDate(); }
  DosTime GetTime() override {
    shown.push_back(ReadBigText(rig_.Visual(), 260, 10, 8, 0));
    return inner_->GetTime();
  }
  void Delay(int milliseconds) override { inner_->Delay(milliseconds); }
  std::int64_t RunMilliseconds() override { return inner_->RunMilliseconds(); }

  // The clock on screen at each reading of the time, the first (before anything was drawn)
  // included.
  std::vector<std::string> shown;

 private:
  const Rig& rig_;
  Clock* inner_ = nullptr;
};

std::string ClockText(int secondsOfDay) {
  std::string text;
  for (const int part : {secondsOfDay / 3600 % 24, secondsOfDay / 60 % 60, secondsOfDay % 60}) {
    if (!text.empty()) text += ':';
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
  }
  return text;
}

TEST(BigClock, ReadsTheTimeOnceASecondAndStillShowsEverySecond) {
  Rig rig({"wait:60000 Space", false, "2026-03-05T09:05:07"});
  GreyUnderTheClock();
  ClockReadings readings(rig);
  ClockWait(260, 10);
  EXPECT_EQ(rig.Backend().Now(), 60000);
  // One reading on entry and one as each second turns, not one for every millisecond.
  ASSERT_EQ(readings.shown.size(), 60u);
  // Each reading finds the second before it on screen: none was skipped or shown late.
  const int start = 9 * 3600 + 5 * 60 + 7;
  for (std::size_t i = 1; i < readings.shown.size(); ++i)
    EXPECT_EQ(readings.shown[i], ClockText(start + static_cast<int>(i) - 1)) << i;
  EXPECT_EQ(ReadBigText(rig.Visual(), 260, 10, 8, 0), ClockText(start + 59));
}

TEST(BigClock, AKeyDueAtAnyMomentEndsTheWaitThen) {
  for (const int due : {1, 250, 999, 1000, 1001, 30500, 59999}) {
    Rig rig({"wait:" + std::to_string(due) + " Space", false, "2026-03-05T09:05:07"});
    GreyUnderTheClock();
    ClockWait(260, 10);
    EXPECT_EQ(rig.Backend().Now(), due) << "the key due at " << due << " ms";
    ASSERT_TRUE(KeyWaiting());
    EXPECT_EQ(ReadChar(), ' ');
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
