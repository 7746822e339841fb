// The headless backend: scripted keys on the virtual clock, shots, the used-up script, the
// clock's calendar, the recorded speaker and its WAV file, the printer, and building backends.
#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/backends/backend.h"
#include "platform/pc/clock.h"
#include "platform/pc/graph.h"
#include "platform/backends/headless.h"
#include "platform/pc/printer.h"
#include "platform/pc/program_end.h"
#include "platform/services/services.h"
#include "platform/pc/sound.h"
#include "platform/formats/wav.h"

#include "support/scratch_directory.h"

namespace tabian {
namespace {

// Each test of files runs in a fresh directory of its own, removed afterwards.
using InScratchDirectory = ScratchDirectoryTest;

// Letters are checked by character and scan code together, as in Key('a', 30). A key without a
// character has 0 as its first value, so Alt-F1 is Key(0, 104).
KeyPair Key(int ascii, int scan) {
  return {static_cast<std::uint8_t>(ascii), static_cast<std::uint8_t>(scan)};
}

// An empty start leaves the settings' own default in place. Any other start must be one that
// ParseClockStart accepts, because its result is dereferenced without a check.
HeadlessSettings Scripted(const std::string& script, const std::string& start = "") {
  HeadlessSettings settings;
  settings.script = ParseKeyScript(script);
  if (!start.empty()) settings.start = *ParseClockStart(start);
  return settings;
}

// Both helpers go through Platform(), which throws std::logic_error while no backend is alive. A
// test must therefore build its backend first, and with nested backends they reach the innermost
// one.
KeyPair ReadKey() { return Platform().keyboard->ReadKey(); }
bool Poll() { return Platform().keyboard->KeyWaiting(); }

// Polls until a key is waiting, as the main menu's clock loop does; the number of empty polls.
int PollUntilWaiting(int limit = 1000000) {
  // The poll that finds the key is not counted. The limit ends the loop if no key ever comes: the
  // result is then limit, after limit + 1 empty polls.
  int empty = 0;
  while (!Poll() && empty < limit) ++empty;
  return empty;
}

// The colour of one pixel of a saved PNG, as 0xRRGGBB; -1 when it cannot be read.
long PngPixel(const std::string& path, int x, int y) {
  // libpng's simplified reader wants the structure zeroed and its version set before the first
  // call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return -1;
  // The format is set between the two calls: beginning the read fills in the file's own format,
  // and PNG_IMAGE_SIZE below depends on the one chosen here, three bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return -1;
  // A row stride of 0 in the read above packs the rows without gaps, so pixel (5, 5) of a picture
  // 640 wide starts at byte (5 * 640 + 5) * 3 = 9615. The caller must keep x and y inside the
  // picture.
  const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
  return (long{p[0]} << 16) | (long{p[1]} << 8) | p[2];
}

TEST(HeadlessKeys, AKeyIsDueItsWaitAfterTheKeyBeforeItWasRead) {
  HeadlessBackend backend(Scripted("wait:100 A wait:250 B C"));
  // Each empty poll lets 1 ms pass, so polling finds A waiting when its 100 ms have passed.
  EXPECT_EQ(PollUntilWaiting(), 100);
  EXPECT_EQ(backend.Now(), 100);
  EXPECT_TRUE(Poll()) << "a waiting key stays waiting";
  EXPECT_EQ(backend.Now(), 100) << "a poll that finds a key lets no time pass";
  EXPECT_EQ(ReadKey(), Key('a', 30));

  // B is due 250 ms after A was read, whatever the program did meanwhile.
  Delay(40);
  EXPECT_FALSE(Poll());
  // A was read at 100, the delay added 40 and the empty poll 1. B stays due at 100 + 250 = 350,
  // counted from the read of A and not from the end of the delay.
  EXPECT_EQ(backend.Now(), 141);
  // A read waits for it: the clock runs on to the moment it is due.
  EXPECT_EQ(ReadKey(), Key('b', 48));
  EXPECT_EQ(backend.Now(), 350);
  // C has no wait of its own: typed ahead, it waits the moment B is read.
  EXPECT_TRUE(Poll());
  EXPECT_EQ(ReadKey(), Key('c', 46));
  EXPECT_EQ(backend.Now(), 350);
}

// None of these keys has a wait, so all are due at 0 and the clock never moves. A bare X gives the
// small letter, as the quoted "a" does.
TEST(HeadlessKeys, KeysTypedAheadComeOneByOneInOrder) {
  HeadlessBackend backend(Scripted("Esc X \"a\""));
  EXPECT_TRUE(Poll());
  EXPECT_EQ(ReadKey(), Key(27, 1));
  EXPECT_TRUE(Poll());
  EXPECT_EQ(ReadKey(), Key('x', 45));
  EXPECT_EQ(ReadKey(), Key('a', 30));
  EXPECT_EQ(backend.Now(), 0);
}

// Enter falls due at 30, in the middle of the delay. It neither cuts the delay short nor gets
// lost.
TEST(HeadlessKeys, AKeyDueDuringADelayWaitsWhenTheDelayEnds) {
  HeadlessBackend backend(Scripted("wait:30 Enter"));
  Delay(500);
  EXPECT_EQ(RunMilliseconds(), 500);
  EXPECT_TRUE(Poll());
  EXPECT_EQ(ReadKey(), Key(13, 28));
  EXPECT_EQ(backend.Now(), 500) << "a read of a key already due lets no time pass";
  Delay(-5);
  EXPECT_EQ(backend.Now(), 500) << "a negative delay is no delay";
}

TEST(HeadlessKeys, AUsedUpScriptEndsAReadWithExitCode250) {
  HeadlessBackend backend(Scripted("Enter"));
  ReadKey();
  try {
    ReadKey();
    FAIL() << "a read after the last key returned";
  } catch (const ScriptExhausted& end) {
    EXPECT_EQ(end.ExitCode(), 250);
    EXPECT_NE(std::string(end.what()).find("key script used up"), std::string::npos);
  }
}

// Reading Enter runs the clock to 5000 and the delay takes it to 6000. The loop's own bound lies
// just past the expected count, so that polling which never throws ends in FAIL instead of running
// on.
TEST(HeadlessKeys, PollsOfAUsedUpScriptRunDryAfterTenMinutes) {
  HeadlessBackend backend(Scripted("wait:5000 Enter"));
  ReadKey();
  Delay(1000);
  int empty = 0;
  try {
    while (!Poll() && empty <= 10 * 60 * 1000) ++empty;
    FAIL() << "polling went on after " << empty << " empty polls";
  } catch (const ScriptExhausted& end) {
    EXPECT_EQ(end.ExitCode(), 250);
  }
  // The ten minutes are made up of empty polls at 1 ms each: 600,000 return false and the next one
  // throws. The second spent in Delay does not count towards them, or the count here would be
  // 599,000.
  EXPECT_EQ(empty, 10 * 60 * 1000);
  EXPECT_EQ(backend.Now(), 6000 + 10 * 60 * 1000);
}

TEST(HeadlessKeys, AppendedKeysComeAfterTheScriptAndRevivePolling) {
  HeadlessBackend backend(Scripted("A"));
  EXPECT_EQ(ReadKey(), Key('a', 30));
  // Nine minutes of empty polls stay under the limit of ten, so the script can still be added to.
  for (int i = 0; i < 9 * 60 * 1000; ++i) ASSERT_FALSE(Poll());
  backend.AppendScript(ParseKeyScript("B wait:20 C"));
  EXPECT_TRUE(Poll());
  EXPECT_EQ(ReadKey(), Key('b', 48));
  // The ten minutes start again when the appended keys are used up.
  for (int i = 0; i < 20; ++i) ASSERT_FALSE(Poll());
  EXPECT_TRUE(Poll());
  EXPECT_EQ(ReadKey(), Key('c', 46));
  // Together with the nine minutes before the append this makes eighteen, which would throw if the
  // count had not started afresh.
  for (int i = 0; i < 9 * 60 * 1000; ++i) ASSERT_FALSE(Poll());
}

// Unlike Poll, which lets at most 1 ms pass, this runs the clock on until a key is due or the
// given time is over, and tells whether a key is waiting.
bool WaitFor(int milliseconds) { return Platform().keyboard->KeyWaitingWithin(milliseconds); }

TEST(HeadlessKeys, ABoundedWaitEndsAtTheDeadlineOrAtTheNextKeyWhicheverIsFirst) {
  const struct {
    const char* script;
    int within;
    bool waiting;
    std::int64_t after;
  } cases[] = {
      {"wait:5000 A", 1000, false, 1000},  // the deadline comes first
      {"wait:700 A", 1000, true, 700},     // the key, at the very millisecond it is due
      {"wait:1000 A", 1000, true, 1000},   // both at once: the key is there
      {"A", 1000, true, 0},                // a key already waiting lets no time pass
      {"wait:5000 A", 0, false, 1},        // no wait at all still lets a millisecond pass
      {"wait:86400000 A", 86400000, true, 86400000},
  };
  // A fresh backend for each case starts the clock at 0, so Now() is exactly the time the wait
  // took.
  for (const auto& c : cases) {
    HeadlessBackend backend(Scripted(c.script));
    EXPECT_EQ(WaitFor(c.within), c.waiting) << c.script << " within " << c.within;
    EXPECT_EQ(backend.Now(), c.after) << c.script << " within " << c.within;
  }
}

TEST(HeadlessKeys, BoundedWaitsOfAUsedUpScriptRunDryAfterTenMinutes) {
  HeadlessBackend backend(Scripted("Enter"));
  ReadKey();
  int waits = 0;
  try {
    while (!WaitFor(1000) && waits <= 1000) ++waits;
    FAIL() << "waiting went on after " << waits << " waits";
  } catch (const ScriptExhausted& end) {
    EXPECT_EQ(end.ExitCode(), 250);
  }
  // 600 waits of 1000 ms use up the ten minutes, and the 601st throws. Bounded waits thus count by
  // the time they let pass, not by the number of calls.
  EXPECT_EQ(waits, 600);
  EXPECT_EQ(backend.Now(), 10 * 60 * 1000);
}

class HeadlessShots : public InScratchDirectory {};

// The waits add up across the shot: it is due at 300 and X at 300 + 400 = 700, still inside the
// 1000 allowed. The screen must be in graphics first, since a shot without graphics is skipped.
TEST_F(HeadlessShots, AShotDueDuringABoundedWaitIsSavedAndTheWaitGoesOn) {
  HeadlessBackend backend(Scripted("wait:300 shot:during.png wait:400 X"));
  InitGraph(EgaVgaDriver, VgaMed);
  EXPECT_TRUE(WaitFor(1000));
  EXPECT_EQ(backend.Now(), 700);
  EXPECT_TRUE(Exists("during.png"));
  CloseGraph();
}

TEST_F(HeadlessShots, AShotShowsWhatWasDrawnInAnswerToTheKeyBeforeIt) {
  HeadlessBackend backend(Scripted("Enter shot:answer.png wait:50 shot:later.png X"));
  InitGraph(EgaVgaDriver, VgaMed);
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, 9, 9);
  EXPECT_EQ(ReadKey(), Key(13, 28));
  EXPECT_FALSE(Exists("answer.png")) << "nothing is saved before the program waits again";
  SetFillStyle(SolidFill, 2);
  Bar(0, 0, 9, 9);

  // The first poll after Enter saves the screen drawn in answer to it; X waits 50 ms more.
  EXPECT_FALSE(Poll());
  ASSERT_TRUE(Exists("answer.png"));
  // Colour 2 was drawn after Enter was read, over colour 4. Finding it proves that the shot was
  // taken at the poll and not at the read before it.
  EXPECT_EQ(PngPixel("answer.png", 5, 5), static_cast<long>(EgaRgb(2)));
  EXPECT_FALSE(Exists("later.png"));
  SetFillStyle(SolidFill, 14);
  Bar(0, 0, 9, 9);

  // The read saves the second shot once it is due, then takes X at once.
  EXPECT_EQ(ReadKey(), Key('x', 45));
  // The empty poll had already moved the clock to 1, but the second shot is due 50 ms after Enter
  // was read, so the read runs on to 50 and not to 51.
  EXPECT_EQ(backend.Now(), 50);
  EXPECT_EQ(PngPixel("later.png", 5, 5), static_cast<long>(EgaRgb(14)));
  // The bottom right corner of the 640 by 350 screen was never drawn on and shows the background.
  EXPECT_EQ(PngPixel("later.png", 639, 349), static_cast<long>(EgaRgb(0)));
  CloseGraph();
}

TEST_F(HeadlessShots, AShotAtTheEndIsSavedBeforeTheScriptIsUsedUp) {
  HeadlessBackend backend(Scripted("Enter wait:300 shot:last.png"));
  InitGraph(EgaVgaDriver, VgaMed);
  ReadKey();
  // With no key left, the read still runs the clock to the shot's time and saves it, and throws
  // after that.
  EXPECT_THROW(ReadKey(), ScriptExhausted);
  EXPECT_EQ(backend.Now(), 300);
  EXPECT_TRUE(Exists("last.png"));
  CloseGraph();
}

// InitGraph is left out on purpose. The shot is due at the first read, so the capture of standard
// error has to start before it; the key after the shot still arrives.
TEST_F(HeadlessShots, AShotWithoutGraphicsIsReportedAndSkipped) {
  HeadlessBackend backend(Scripted("shot:none.png Enter"));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ReadKey(), Key(13, 28));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("none.png"), std::string::npos) << said;
  EXPECT_FALSE(Exists("none.png"));
}

TEST(HeadlessClock, CountsOnFromItsStartThroughTheCalendar) {
  struct Case {
    const char* start;
    int milliseconds;
    DosDate date;
    DosTime time;
  };
  // The weekday counts from Sunday as 0. Hundredths are cut off, not rounded: 7 s and 1234 ms make
  // 8.234 s, which reads as 8 s and 23 hundredths. The row of 29 March shows a plain count of
  // hours, with no jump for summer time.
  const Case cases[] = {
      {"2026-03-05T12:59:59", 0, {2026, 3, 5, 4}, {12, 59, 59, 0}},
      {"2026-03-05T12:59:59", 1000, {2026, 3, 5, 4}, {13, 0, 0, 0}},
      {"2026-03-05T09:05:07", 1234, {2026, 3, 5, 4}, {9, 5, 8, 23}},
      {"2024-02-28T23:59:59", 1000, {2024, 2, 29, 4}, {0, 0, 0, 0}},
      {"2023-02-28T23:59:59", 1000, {2023, 3, 1, 3}, {0, 0, 0, 0}},
      {"2025-12-31T23:59:59", 1500, {2026, 1, 1, 4}, {0, 0, 0, 50}},
      {"2026-03-29T01:59:59", 3600 * 1000, {2026, 3, 29, 0}, {2, 59, 59, 0}},
      {"1980-01-01T00:00:00", 0, {1980, 1, 1, 2}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    HeadlessBackend backend(Scripted("", c.start));
    Delay(c.milliseconds);
    const DosDate date = GetDate();
    const DosTime time = GetTime();
    const std::string what = std::string(c.start) + " + " + std::to_string(c.milliseconds);
    EXPECT_EQ(date.year, c.date.year) << what;
    EXPECT_EQ(date.month, c.date.month) << what;
    EXPECT_EQ(date.day, c.date.day) << what;
    EXPECT_EQ(date.dayOfWeek, c.date.dayOfWeek) << what;
    EXPECT_EQ(time.hour, c.time.hour) << what;
    EXPECT_EQ(time.minute, c.time.minute) << what;
    EXPECT_EQ(time.second, c.time.second) << what;
    EXPECT_EQ(time.hundredths, c.time.hundredths) << what;
  }
}

TEST(HeadlessClock, AgreesWithTheParsedCalendarOnEveryDayDosKnew) {
  HeadlessBackend backend(Scripted("", "1980-01-01T12:00:00"));
  // The loop has no bound of its own: it ends when the clock reaches 2100, the first year that
  // ParseClockStart refuses. Steps of exactly 24 hours keep the time at noon, so just the date
  // changes.
  for (int days = 0;; ++days) {
    const DosDate date = GetDate();
    if (date.year > 2099) break;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT12:00:00", date.year, date.month, date.day);
    const auto parsed = ParseClockStart(text);
    ASSERT_TRUE(parsed.has_value()) << text << " after " << days << " days";
    ASSERT_EQ(parsed->date.dayOfWeek, date.dayOfWeek) << text;
    Delay(24 * 60 * 60 * 1000);
    // For December the month test below gives 12 % 12 + 1 = 1, so the step into January passes,
    // the one from 2099 into 2100 included.
    const DosDate next = GetDate();
    // Each day follows the one before: the next day of the month, or the first of the next.
    ASSERT_TRUE((next.day == date.day + 1 && next.month == date.month) ||
                (next.day == 1 && (next.month == date.month % 12 + 1)))
        << text;
    ASSERT_EQ(next.dayOfWeek, (date.dayOfWeek + 1) % 7) << text;
  }
}

TEST(ParseClockStart, TakesValidLocalTimesOnly) {
  const auto start = ParseClockStart("2026-03-05T12:59:59");
  ASSERT_TRUE(start.has_value());
  EXPECT_EQ(start->date.year, 2026);
  EXPECT_EQ(start->date.month, 3);
  EXPECT_EQ(start->date.day, 5);
  EXPECT_EQ(start->date.dayOfWeek, 4);
  EXPECT_EQ(start->time.hour, 12);
  EXPECT_EQ(start->time.minute, 59);
  EXPECT_EQ(start->time.second, 59);
  for (const char* good : {"2024-02-29T00:00:00", "2000-02-29T23:59:59", "1980-01-01T00:00:00",
                           "2099-12-31T23:59:59"}) {
    EXPECT_TRUE(ParseClockStart(good).has_value()) << good;
  }
  // The first group breaks the form: every field has its fixed width, the T is a capital, and
  // nothing may follow the seconds. "+026" is there because a lenient number reader would take the
  // sign. The rest have the right form but a value out of range.
  for (const char* bad :
       {"", "2026-03-05", "2026-03-05 12:59:59", "2026-03-05t12:59:59", "2026-3-5T1:02:03",
        "2026-03-05T12:59:59Z", "2026-03-05T12:59:5x", "+026-03-05T12:59:59",
        "2026-13-01T00:00:00", "2026-00-10T00:00:00", "2026-04-31T00:00:00",
        "2026-03-00T00:00:00", "2023-02-29T00:00:00", "1900-02-29T00:00:00",
        "2026-03-05T24:00:00", "2026-03-05T12:60:00", "2026-03-05T12:00:60",
        "1979-12-31T23:59:59", "2100-01-01T00:00:00"}) {
    EXPECT_FALSE(ParseClockStart(bad).has_value()) << bad;
  }
}

// A refused clock start says what is wrong with it, the range of years included.
TEST(ParseClockStart, ARefusalSaysWhatIsWrong) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"2026-03-05", "not a local time of the form YYYY-MM-DDTHH:MM:SS"},
      {"2026-03-05T12:59:5x", "not a local time of the form"},
      {"1979-12-31T23:59:59", "the year must be from 1980 to 2099"},
      {"2100-01-01T00:00:00", "the year must be from 1980 to 2099"},
      {"2023-02-29T00:00:00", "no such day"},
      {"2026-13-01T00:00:00", "no such day"},
      {"2026-03-05T24:00:00", "no such time of day"},
  };
  for (const auto& c : cases) {
    const std::string problem = ClockStartProblem(c.text);
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    // The refused text is quoted in the message too, so the reader sees which value was meant.
    EXPECT_NE(problem.find(c.text), std::string::npos) << problem;
  }
}

// Calls that change nothing leave no event: NoSound while silent, the second Sound(440), and
// Sound(0), which counts as silence. The delays put the changes at 0, 100, 150 and 160.
TEST(HeadlessSpeaker, RecordsEachChangeWithItsTime) {
  HeadlessBackend backend(Scripted(""));
  NoSound();
  Sound(440);
  Delay(100);
  Sound(440);
  Sound(880);
  Delay(50);
  NoSound();
  Delay(10);
  NoSound();
  Sound(0);
  Sound(1500);
  const std::vector<SpeakerEvent> want = {{0, 440}, {100, 880}, {150, 0}, {160, 1500}};
  EXPECT_EQ(backend.SpeakerEvents(), want);
}

class HeadlessWav : public InScratchDirectory {
 protected:
  // Reads count bytes, at most four, with the lowest first, by starting at the highest: 44 AC
  // gives 0xAC, then 0xAC44 = 44100. The cast to an unsigned byte keeps values from 0x80 up from
  // spreading their sign over the result.
  static std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
      value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
  }
  // Samples follow the 44 bytes of header, two bytes each, so sample 3 starts at byte 50. The cast
  // brings the sign back: 0xFFFF is -1.
  static std::int16_t Sample(const std::string& bytes, std::size_t n) {
    return static_cast<std::int16_t>(Little(bytes, 44 + 2 * n, 2));
  }
};

TEST_F(HeadlessWav, HoldsASquareWaveForEachToneAndSilenceBetween) {
  ASSERT_TRUE(WriteSpeakerWav({{0, 1000}, {500, 0}, {750, 441}}, 1000, "tone.wav"));
  const std::string wav = ReadFile("tone.wav");
  // 1000 ms at 22050 samples a second, two bytes each, is 44100 bytes after the header. The RIFF
  // length below leaves out the first 8 bytes of the file.
  ASSERT_EQ(wav.size(), 44u + 2 * 22050);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(Little(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Little(wav, 16, 4), 16u);
  EXPECT_EQ(Little(wav, 20, 2), 1u) << "PCM";
  EXPECT_EQ(Little(wav, 22, 2), 1u) << "mono";
  EXPECT_EQ(Little(wav, 24, 4), 22050u);
  EXPECT_EQ(Little(wav, 28, 4), 44100u);
  EXPECT_EQ(Little(wav, 32, 2), 2u);
  EXPECT_EQ(Little(wav, 34, 2), 16u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(Little(wav, 40, 4), 2u * 22050);

  // 1000 Hz for half a second is 1000 changes of sign, then silence, then 441 Hz.
  auto signChanges = [&](std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t n = from + 1; n < to; ++n)
      if ((Sample(wav, n) > 0) != (Sample(wav, n - 1) > 0)) ++changes;
    return changes;
  };
  // A period of 1000 Hz is 22.05 samples, not a whole number, so the count may be off by a little
  // at the ends.
  EXPECT_NEAR(signChanges(0, 11025), 1000, 2);
  // The silence ends at 750 ms, which is sample 16537.5. Sample 16537 lies on that edge and is
  // checked neither here nor as part of the last tone.
  for (std::size_t n = 11025; n < 16537; ++n) ASSERT_EQ(Sample(wav, n), 0) << n;
  // 441 Hz for a quarter of a second is 441 * 2 * 0.25 = 220.5 changes of sign.
  EXPECT_NEAR(signChanges(16538, 22050), 220, 2);
  EXPECT_NE(Sample(wav, 0), 0);
}

TEST_F(HeadlessWav, TheBackendWritesWhatItsSpeakerPlayedWhenItEnds) {
  {
    HeadlessSettings settings = Scripted("");
    settings.wavFile = "run.wav";
    HeadlessBackend backend(std::move(settings));
    Delay(200);
    Sound(440);
    Delay(100);
    NoSound();
    Delay(100);
    // The file appears when the backend is destroyed, which is why the backend has a block of its
    // own.
    EXPECT_FALSE(Exists("run.wav"));
  }
  const std::string wav = ReadFile("run.wav");
  ASSERT_EQ(wav.size(), 44u + 2 * 22050 * 400 / 1000);
  // Sample 2205 is at 100 ms, halfway through the silence. The tone runs from 200 to 300 ms,
  // samples 4410 to 6614; the loop below asks for one that is not 0, wherever it falls.
  EXPECT_EQ(Sample(wav, 22050 / 10), 0) << "silent before the tone";
  bool sounded = false;
  for (std::size_t n = 22050 * 200 / 1000; n < 22050 * 300 / 1000; ++n)
    sounded = sounded || Sample(wav, n) != 0;
  EXPECT_TRUE(sounded);
  EXPECT_FALSE(WriteSpeakerWav({}, 10, "no-such-directory/x.wav"));
}

class HeadlessPrinter : public InScratchDirectory {};

TEST_F(HeadlessPrinter, SendsBytesToItsDestinationAndCanScriptTheStatus) {
  HeadlessSettings settings = Scripted("");
  settings.printerPath = "out.prn";
  HeadlessBackend backend(std::move(settings));
  OpenPrinterDevice();
  PrinterWrite("\x1b@first");
  EXPECT_EQ(BiosPrinter(2, 0), 0x90) << "a file is always ready";

  // Function 2 uses up one scripted status a call, while function 1, which initialises the
  // printer, shows the coming status without using it up. So 0x08 is seen twice here, first by
  // function 1 and then by function 2.
  backend.ScriptPrinterStatus({0x08, 0x28, 0x90});
  EXPECT_EQ(BiosPrinter(1, 0), 0x08);
  EXPECT_EQ(BiosPrinter(2, 0), 0x08);
  EXPECT_EQ(BiosPrinter(2, 0), 0x28);
  EXPECT_EQ(BiosPrinter(1, 0), 0x90);
  EXPECT_EQ(BiosPrinter(2, 0), 0x90);
  EXPECT_EQ(BiosPrinter(2, 0), 0x90) << "the last status repeats";
  EXPECT_EQ(backend.PrinterInitialisations(), 2);
  PrinterWrite("second");
  // The backend is still alive when the file is read, so what was written is flushed first. The
  // scripted statuses and the two initialisations add no bytes to the output.
  PrinterFlush();
  EXPECT_EQ(ReadFile("out.prn"), "\x1b@firstsecond");
  EXPECT_EQ(Platform().printer->Destination(), "out.prn");
}

// Backends nest like a stack: the inner one hides the outer one's services and gives them back
// when it ends. Each keeps its own script, so reading B leaves A waiting in the outer one.
TEST(HeadlessServices, AreInstalledForTheBackendsLifeAndThenPutBack) {
  EXPECT_THROW(Platform(), std::logic_error);
  {
    HeadlessSettings outerSettings = Scripted("A");
    outerSettings.mono = true;
    HeadlessBackend outer(std::move(outerSettings));
    EXPECT_TRUE(Platform().display->Hercules());
    {
      HeadlessBackend inner(Scripted("B"));
      EXPECT_FALSE(Platform().display->Hercules());
      EXPECT_EQ(ReadKey(), Key('b', 48));
    }
    EXPECT_TRUE(Platform().display->Hercules());
    EXPECT_EQ(ReadKey(), Key('a', 30));
  }
  EXPECT_THROW(Platform(), std::logic_error);
}

TEST(HeadlessServices, ReportEndSaysTheMessageOnStandardError) {
  HeadlessBackend backend(Scripted(""));
  ::testing::internal::CaptureStderr();
  backend.ReportEnd("Runtime error 2: LOGO.PIC: not found");
  // The line break at the end is added by ReportEnd; the message is passed without one.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Runtime error 2: LOGO.PIC: not found\n"),
            std::string::npos);
}

class CreateBackendTest : public InScratchDirectory {};

TEST_F(CreateBackendTest, BuildsAHeadlessBackendFromTheOptions) {
  WriteFile("keys.txt", "# start\nwait:10 Alt-F1\n");
  BackendOptions options;
  options.headless = true;
  options.keysFile = "keys.txt";
  options.clockStart = "2026-03-05T09:05:07";
  options.mono = true;
  // The services last as long as the returned backend, so the result must be kept. The reset
  // further down ends them before the last check.
  auto backend = CreateBackend(options);
  EXPECT_TRUE(Platform().display->Hercules());
  EXPECT_EQ(GetTime().minute, 5);
  EXPECT_EQ(ReadKey(), Key(0, 104));
  EXPECT_EQ(RunMilliseconds(), 10);
  // The wait moved the clock by 10 ms, too little to change the second it started in.
  EXPECT_EQ(GetTime().second, 7);
  backend.reset();
  EXPECT_THROW(Platform(), std::logic_error);
}

TEST_F(CreateBackendTest, RefusesAMissingOrBadScriptBeforeStarting) {
  BackendOptions options;
  options.headless = true;
  options.keysFile = "missing.txt";
  try {
    CreateBackend(options);
    FAIL() << "a missing script was accepted";
  } catch (const KeyScriptError& error) {
    // A script that cannot be opened has no line to blame, so the error carries 0.
    EXPECT_EQ(error.Line(), 0);
  }
  WriteFile("bad.txt", "Enter\n\n  \"open\n");
  options.keysFile = "bad.txt";
  try {
    CreateBackend(options);
    FAIL() << "a bad script was accepted";
  } catch (const KeyScriptError& error) {
    EXPECT_EQ(error.Line(), 3);
  }
  EXPECT_THROW(Platform(), std::logic_error) << "nothing was installed";
}

TEST_F(CreateBackendTest, WithoutAClockStartsAtTheRealLocalTime) {
  BackendOptions options;
  options.headless = true;
  auto backend = CreateBackend(options);
  const DosDate date = GetDate();
  const DosTime time = GetTime();
  EXPECT_GE(date.year, 2024);
  // The start is taken in whole seconds, and the virtual clock stands still until something waits,
  // so the hundredths are 0 however long the test takes.
  EXPECT_EQ(time.hundredths, 0);
  EXPECT_THROW(ReadKey(), ScriptExhausted) << "no script is a used-up script";
}

}  // namespace
}  // namespace tabian
