// The start-up tune as written to a WAV file: the same notes the speaker was given.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/backends/headless.h"
#include "platform/formats/wav.h"
#include "shell/tune.h"
#include "support/scratch_directory.h"

namespace tabian {
namespace {

// Skips the 44 bytes of a plain WAV header and joins each pair of bytes, low byte first, into a
// signed sample. A missing or shorter file gives an empty list, which the length check in the test
// then reports.
std::vector<std::int16_t> WavSamples(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  std::vector<std::int16_t> samples;
  // The test on at + 1 drops an odd byte at the end instead of reading past it.
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
    samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                (static_cast<std::uint8_t>(bytes[at + 1]) << 8)));
  return samples;
}

// The frequency of a square wave over samples [first, last): half a period between sign changes.
double MeasuredHertz(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t last) {
  int changes = 0;
  // Zero counts as positive, so a sample of 0 adds no change of its own between two positive ones.
  for (std::size_t i = first + 1; i < last && i < samples.size(); ++i)
    if ((samples[i] >= 0) != (samples[i - 1] >= 0)) ++changes;
  // Two changes make one period: 88 changes in 0.1 s are 44 periods, or 440 Hz. One change more or
  // less would move that by 5 Hz, hence the tolerance in the test.
  return changes / 2.0 * WavSampleRate / static_cast<double>(last - first);
}

using TuneWav = ScratchDirectoryTest;

TEST_F(TuneWav, HoldsEveryNoteOfTheTuneAtItsFrequency) {
  const std::filesystem::path path = "tune.wav";
  std::vector<SpeakerEvent> events;
  {
    HeadlessSettings settings;
    settings.wavFile = path.string();
    HeadlessBackend backend(settings);
    PlayTune(1);
    // Copied out before the block ends, because the backend must be gone before its file is read.
    events = backend.SpeakerEvents();
  }
  const std::vector<std::int16_t> samples = WavSamples(path);

  int notes = 0;
  // Stops one short, since each note needs the event after it as its end.
  for (std::size_t k = 0; k + 1 < events.size(); ++k) {
    if (events[k].hertz == 0) continue;
    // Inside the note, clear of its edges.
    const std::size_t first = (events[k].atMilliseconds + 5) * WavSampleRate / 1000;
    // A note from 100 to 246 ms is measured from 105 to 241 ms.
    const std::size_t last = (events[k + 1].atMilliseconds - 5) * WavSampleRate / 1000;
    ASSERT_LT(first, last);
    // MeasuredHertz stops at the last sample but divides by the full span, so a file cut short
    // would otherwise look like a wrong pitch.
    ASSERT_LE(last, samples.size()) << "the file ends before note " << k;
    EXPECT_NEAR(MeasuredHertz(samples, first, last), events[k].hertz, events[k].hertz * 0.03)
        << "note " << k;
    ++notes;
  }
  // Without this an empty event list would pass, as the loop would check nothing.
  EXPECT_GT(notes, 20) << "the whole tune, not a few notes";
}

}  // namespace
}  // namespace tabian
