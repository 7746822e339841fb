// The sound card held only while there is sound: let go after a silence, taken again at once.
#include "platform/backends/window_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace tabian {
namespace {

using std::chrono::milliseconds;

// SDL's dummy driver: a card that is always there and plays to nowhere.
class WindowAudioTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  static void Pass(milliseconds time) { std::this_thread::sleep_for(time); }
};

TEST_F(WindowAudioTest, TheCardIsLetGoAfterASilenceAndTakenAgainByTheNextSound) {
  // A linger long beside the steps of the test, so that a busy machine does not upset it.
  SquareWave wave(milliseconds(200));
  ASSERT_TRUE(wave.Open());
  EXPECT_TRUE(wave.Opened());

  // A tone longer than the linger keeps the card.
  wave.SetFrequency(440);
  Pass(milliseconds(250));
  wave.ReleaseWhenSilent();
  EXPECT_TRUE(wave.Opened()) << "let go while sounding";
  EXPECT_FALSE(wave.MillisecondsToRelease().has_value());

  // The silence counts from the end of the tone; switching off again does not restart it.
  wave.SetFrequency(0);
  const auto left = wave.MillisecondsToRelease();
  ASSERT_TRUE(left.has_value());
  EXPECT_GT(*left, 100);
  EXPECT_LE(*left, 200);
  Pass(milliseconds(50));
  wave.SetFrequency(0);
  wave.ReleaseWhenSilent();
  EXPECT_TRUE(wave.Opened()) << "let go before the linger was over";
  Pass(milliseconds(160));
  wave.ReleaseWhenSilent();
  EXPECT_FALSE(wave.Opened()) << "a repeated switch-off put the release off";
  EXPECT_FALSE(wave.MillisecondsToRelease().has_value());

  // Silence does not take the card; a tone does, and so does the keyboard's beep.
  wave.SetFrequency(0);
  EXPECT_FALSE(wave.Opened());
  wave.SetFrequency(1500);
  EXPECT_TRUE(wave.Opened());
  wave.SetFrequency(0);
  Pass(milliseconds(210));
  wave.ReleaseWhenSilent();
  ASSERT_FALSE(wave.Opened());
  wave.KeyboardBeep();
  EXPECT_TRUE(wave.Opened());
  // The beep runs on by itself: the silence starts when it ends, 60 ms on.
  EXPECT_GT(*wave.MillisecondsToRelease(), 200);
}

TEST_F(WindowAudioTest, ARunWithoutACardStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SquareWave wave(milliseconds(0));
  EXPECT_FALSE(wave.Open());
  wave.SetFrequency(440);
  wave.KeyboardBeep();
  EXPECT_FALSE(wave.Opened());
  EXPECT_FALSE(wave.MillisecondsToRelease().has_value());
}

}  // namespace
}  // namespace tabian
