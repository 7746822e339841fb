// The shell's stages in whole headless runs: the menu on screen, the way out, the farewell wait,
// a day at the menu.
#include <gtest/gtest.h>

#include <chrono>

#include "scenario/scenario_support.h"

namespace tabian::scenario {
namespace {

// The big clock's cells as shown (digits drawn in `lit`), '?' for a cell that is neither.
std::string ReadClock(const Picture& picture, int x, int y, std::uint32_t lit) {
  static const int probe[7][2] = {{5, 0}, {11, 3}, {11, 13}, {5, 16}, {0, 13}, {0, 3}, {5, 8}};
  static const int digits[10] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
                                 0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111};
  std::string shown;
  for (int cell = 0; cell < 8; ++cell) {
    const int cx = x + 16 * cell;
    int segments = 0;
    for (int s = 0; s < 7; ++s)
      if (picture.At(cx + probe[s][0], y + probe[s][1]) == lit) segments |= 1 << s;
    char c = '?';
    if (segments == 0 && picture.At(cx + 6, y + 4) == lit) c = ':';
    for (int d = 0; d < 10; ++d)
      if (segments == digits[d]) c = static_cast<char>('0' + d);
    shown += c;
  }
  return shown;
}

TEST(Shell, MenuOnScreenWithItsClockThenEscEndsTheRun) {
  for (const bool mono : {false, true}) {
    ScenarioDir dir;
    RunOptions options = Keys("Space wait:2000 shot:" + dir.Shot("menu.png") + " Esc Esc");
    if (mono) options.arguments.push_back("--mono");
    const RunResult run = RunProgram(dir, options);
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    Picture menu;
    ASSERT_TRUE(LoadPng(dir.Shot("menu.png"), menu)) << mono;
    const int x = mono ? 40 : 0;
    // Black shows as blue while the menu is up; the title bar is grey (white in mono).
    const std::uint32_t ink = mono ? Ega(0) : Ega(1);
    EXPECT_EQ(menu.At(x + 450, 6), mono ? Ega(15) : Ega(7));
    // The tune's key was taken at about 0.2 s; the shot 2 s later.
    EXPECT_EQ(ReadClock(menu, x + 260, 10, ink), "09:00:02") << mono;
    // Item 1 highlighted: sunken in colour, inverted in mono.
    if (mono) {
      EXPECT_EQ(menu.At(x + 90, 40), Ega(15));
    } else {
      EXPECT_EQ(menu.At(50, 38), Ega(8));
    }
  }
}

TEST(Shell, ADayAtTheMenuPassesInAMomentOfRealTime) {
  ScenarioDir dir;
  const auto start = std::chrono::steady_clock::now();
  const RunResult run =
      RunProgram(dir, Keys("Space wait:86400000 shot:" + dir.Shot("day.png") + " Esc Esc"));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  // The clock wakes once a second of the run's clock: 86,400 times, not 86 million polls. An
  // optimised build takes about 0.1 s, a sanitised one 3 s.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 15000);
  Picture day;
  ASSERT_TRUE(LoadPng(dir.Shot("day.png"), day));
  EXPECT_EQ(ReadClock(day, 260, 10, Ega(1)), "09:00:00");
}

TEST(Shell, FarewellScreenWaitsUntilAKey) {
  ScenarioDir dir;
  // The first shot is due just after the exit is confirmed, so it is taken at the farewell
  // wait's first poll; a shot due 1 s later is taken only if the wait is still running then.
  const RunResult waited = RunProgram(
      dir, Keys("Space Esc Esc wait:10 shot:" + dir.Shot("farewell.png") + " wait:1000 shot:" +
                dir.Shot("late.png")));
  EXPECT_EQ(waited.exitCode, 0) << waited.standardError;
  Picture farewell;
  ASSERT_TRUE(LoadPng(dir.Shot("farewell.png"), farewell));
  EXPECT_EQ(farewell.At(165, 265), Ega(3));
  Picture late;
  EXPECT_TRUE(LoadPng(dir.Shot("late.png"), late)) << "the farewell ended before 1 s";

  ScenarioDir keyed;
  const RunResult ended = RunProgram(
      keyed, Keys("Space Esc Esc wait:200 Space wait:500 shot:" + keyed.Shot("late.png")));
  EXPECT_EQ(ended.exitCode, 0) << ended.standardError;
  EXPECT_FALSE(LoadPng(keyed.Shot("late.png"), late)) << "the farewell went on after the key";
}

TEST(Shell, EnterOnTheExitQuestionGoesBackToTheMenu) {
  ScenarioDir dir;
  const RunResult run =
      RunProgram(dir, Keys("Space Left Enter Enter shot:" + dir.Shot("back.png") + " Esc Esc"));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  Picture back;
  ASSERT_TRUE(LoadPng(dir.Shot("back.png"), back));
  // The menu again, on item 5, and no question over the credit box.
  EXPECT_EQ(back.At(587, 38), Ega(8));
  EXPECT_EQ(back.At(50, 38), Ega(15));
  EXPECT_NE(back.At(200, 135), Ega(14));
}

}  // namespace
}  // namespace tabian::scenario
