// The printer-ready prompt driven by a scripted printer status and key script.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "furniture_fixture.h"
#include "platform/pc/keyboard.h"
#include "screen/message_box.h"
#include "screen/screen_texts.h"

namespace tabian::testing {
namespace {

constexpr std::uint8_t Ready = 144;          // selected, not busy
constexpr std::uint8_t Offline = 128;        // not selected
constexpr std::uint8_t IoError = 144 | 8;    // selected but reporting an error
constexpr std::uint8_t PaperOut = 48;        // selected and out of paper
constexpr std::uint8_t ErrorAndPaper = 40;   // error bit and paper out

struct Prompt {
  explicit Prompt(std::vector<std::uint8_t> statuses, const std::string& keys = "")
      : graphics(false, keys) {
    graphics.Backend().ScriptPrinterStatus(std::move(statuses));
    start = graphics.Backend().Now();
  }
  int Beeps() {
    int count = 0;
    for (const SpeakerEvent& e : graphics.Backend().SpeakerEvents()) count += e.hertz == 440;
    return count;
  }
  OpenGraphics graphics;
  std::int64_t start = 0;
};

// The screen with nothing but the given message box on it (the page is cleared for it).
std::vector<std::uint8_t> OnlyTheBox(int n, const CountedString& message) {
  ClearViewPort();
  SetInk(7);
  MessageBox(n, 4, 204, 635, 234, message);
  auto expected = Snapshot();
  ClearViewPort();
  return expected;
}

TEST(PrinterReady, ReadyAtOnceReturnsTrueSilentlyWithoutDrawing) {
  Prompt prompt({Ready});
  EXPECT_TRUE(PrinterReady(1));
  EXPECT_TRUE(prompt.graphics.Backend().SpeakerEvents().empty());
  EXPECT_EQ(prompt.graphics.Backend().PrinterInitialisations(), 0);
  EXPECT_EQ(prompt.graphics.Backend().Now(), prompt.start);
  EXPECT_EQ(Snapshot(), std::vector<std::uint8_t>(Snapshot().size(), 0));
}

TEST(PrinterReady, AnErrorBitInitialisesThePrinterAndWaitsThreeSecondsBeforeRereading) {
  Prompt prompt({IoError, Ready});
  EXPECT_TRUE(PrinterReady(1));
  EXPECT_EQ(prompt.graphics.Backend().PrinterInitialisations(), 1);
  EXPECT_EQ(prompt.graphics.Backend().Now(), prompt.start + 3000);
  EXPECT_TRUE(prompt.graphics.Backend().SpeakerEvents().empty());
  EXPECT_EQ(Snapshot(), std::vector<std::uint8_t>(Snapshot().size(), 0));
}

TEST(PrinterReady, NotReadyAfterInitialisingBeepsThreeTimesAndShowsTheMessageUntilEnter) {
  Prompt prompt({Offline, Offline, Ready}, "Enter");
  EXPECT_TRUE(PrinterReady(1));
  EXPECT_EQ(prompt.graphics.Backend().PrinterInitialisations(), 1);
  const std::int64_t t = prompt.start + 3000;
  const std::vector<SpeakerEvent> beeps = {{t, 440},       {t + 100, 0}, {t + 100, 440},
                                           {t + 200, 0},   {t + 200, 440}, {t + 300, 0}};
  EXPECT_EQ(prompt.graphics.Backend().SpeakerEvents(), beeps);
  // The box stays on the screen after the retry succeeds.
  const auto shown = Snapshot();
  EXPECT_EQ(Difference(shown, OnlyTheBox(72, ScreenTexts().PrinterNotReady)), "same");
  EXPECT_EQ(GetColor(), 7);
}

TEST(PrinterReady, PaperOutShowsOnlyThePaperMessageAndEnterReadsTheStatusAgain) {
  Prompt prompt({PaperOut, Ready}, "Enter");
  EXPECT_TRUE(PrinterReady(1));
  EXPECT_EQ(prompt.graphics.Backend().PrinterInitialisations(), 0);
  EXPECT_EQ(prompt.Beeps(), 3);
  EXPECT_EQ(prompt.graphics.Backend().SpeakerEvents().front().atMilliseconds, prompt.start);
  const auto shown = Snapshot();
  EXPECT_EQ(Difference(shown, OnlyTheBox(73, ScreenTexts().PrinterPaperOut)), "same");
}

TEST(PrinterReady, BothConditionsBeepSixTimesAndThePaperMessageCoversTheOther) {
  Prompt prompt({ErrorAndPaper, ErrorAndPaper, Ready}, "Enter");
  EXPECT_TRUE(PrinterReady(1));
  EXPECT_EQ(prompt.graphics.Backend().PrinterInitialisations(), 1);
  EXPECT_EQ(prompt.Beeps(), 6);
  const auto shown = Snapshot();
  EXPECT_EQ(Difference(shown, OnlyTheBox(73, ScreenTexts().PrinterPaperOut)), "same");
}

// Enter retries (initialising again while the printer stays off line); only an Escape with no
// key typed behind it cancels.
TEST(PrinterReady, OnlyAnEscapeWithNothingWaitingBehindItCancels) {
  struct Case {
    const char* keys;
    int initialisations;
  };
  for (const Case c : {Case{"Esc", 1}, Case{"Esc Esc", 1}, Case{"Esc A Esc", 1},
                       Case{"A Space Enter Esc", 2}, Case{"Esc A Enter Esc", 2},
                       Case{"Esc wait:500 Enter", 1}}) {
    Prompt prompt({Offline}, c.keys);
    EXPECT_FALSE(PrinterReady(1)) << c.keys;
    EXPECT_EQ(prompt.graphics.Backend().PrinterInitialisations(), c.initialisations) << c.keys;
    EXPECT_EQ(prompt.Beeps(), 3 * c.initialisations) << c.keys;
    // Every key up to the cancelling Escape was read, none after it.
    EXPECT_FALSE(KeyWaiting()) << c.keys;
  }
}

TEST(PrinterReady, AnEscapeWithAKeyBehindItKeepsWaitingForEnter) {
  Prompt prompt({Offline, Offline, Ready}, "Esc A Enter");
  EXPECT_TRUE(PrinterReady(1));
  EXPECT_EQ(prompt.Beeps(), 3);
}

}  // namespace
}  // namespace tabian::testing
