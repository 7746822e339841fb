// The speaker's recording as a WAV file: a square wave at each tone, silence between tones.
#include "platform/formats/wav.h"

#include <algorithm>

#include "platform/formats/file_beside.h"

namespace tabian {

namespace {

constexpr int BytesPerSample = 2;
constexpr std::int16_t Amplitude = 8000;
constexpr std::uint32_t HeaderBytes = 44;

void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string Header(std::uint32_t dataBytes) {
  std::string header;
  header += "RIFF";
  PutLittle(header, HeaderBytes - 8 + dataBytes, 4);
  header += "WAVEfmt ";
  PutLittle(header, 16, 4);  // the size of the format chunk
  PutLittle(header, 1, 2);   // PCM
  PutLittle(header, 1, 2);   // mono
  PutLittle(header, WavSampleRate, 4);
  PutLittle(header, WavSampleRate * BytesPerSample, 4);
  PutLittle(header, BytesPerSample, 2);
  PutLittle(header, 8 * BytesPerSample, 2);
  header += "data";
  PutLittle(header, dataBytes, 4);
  return header;
}

bool wavFailed = false;

}  // namespace

bool SpeakerWavFailed() { return wavFailed; }

bool WriteSpeakerWav(const std::vector<SpeakerEvent>& events, std::int64_t endMilliseconds,
                     const std::string& path) {
  // The sizes in the header are 32 bits: a recording is cut at what they can hold.
  constexpr std::int64_t MaxSamples = (0xFFFFFFFFLL - HeaderBytes) / BytesPerSample;
  const std::int64_t samples =
      std::clamp<std::int64_t>(std::max<std::int64_t>(endMilliseconds, 0) * WavSampleRate / 1000,
                               0, MaxSamples);
  // Written beside the name and renamed over it: a link under the name (even a hard link to a
  // year) is replaced, never written through.
  FileBeside file;
  bool written = file.Begin(path);
  const auto put = [&](const std::string& bytes) {
    written = written && file.Write(bytes.data(), bytes.size());
  };
  put(Header(static_cast<std::uint32_t>(samples * BytesPerSample)));

  std::string chunk;
  std::size_t next = 0;
  int hertz = 0;
  double phase = 0;
  for (std::int64_t n = 0; n < samples && written; ++n) {
    // The event in force at this sample is the last one at or before its time.
    while (next < events.size() && events[next].atMilliseconds * WavSampleRate <= n * 1000) {
      hertz = std::max(events[next].hertz, 0);
      ++next;
    }
    std::int16_t value = 0;
    if (hertz > 0) {
      value = phase < 0.5 ? Amplitude : static_cast<std::int16_t>(-Amplitude);
      phase += static_cast<double>(hertz) / WavSampleRate;
      phase -= static_cast<int>(phase);
    }
    PutLittle(chunk, static_cast<std::uint16_t>(value), BytesPerSample);
    if (chunk.size() >= 1 << 16) {
      put(chunk);
      chunk.clear();
    }
  }
  put(chunk);
  if (!written || !file.Finish()) {
    wavFailed = true;
    return false;
  }
  return true;
}

}  // namespace tabian
