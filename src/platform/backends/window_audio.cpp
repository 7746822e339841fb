// A square wave generated in the audio callback, on a card held only while there is sound.
#include "platform/backends/window_audio.h"

#include <optional>

#include "platform/host/standard_error.h"

#include <algorithm>

namespace tabian {

namespace {
// Loud enough to hear, well clear of the card's limits.
constexpr float Amplitude = 0.2f;
constexpr int BeepHertz = 880;
constexpr int BeepMilliseconds = 60;
// After a failed reopening, sounds stay silent this long before the card is tried again.
constexpr std::chrono::seconds RetryInterval{2};

SquareWave::Moment Now() { return std::chrono::steady_clock::now(); }
}  // namespace

SquareWave::~SquareWave() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  StopAudio();
}

bool SquareWave::Open(bool verbose) {
  verbose_ = verbose;
  available_ = StartAudio() && OpenDevice();
  if (!available_) StopAudio();
  silentFrom_ = Now();
  return available_;
}

bool SquareWave::StartAudio() {
  std::optional<host::StandardErrorMuted> muted;
  if (!verbose_) muted.emplace();
  if (!subsystem_) subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  return subsystem_;
}

void SquareWave::StopAudio() {
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

bool SquareWave::OpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = 48000;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  // About 10 ms a buffer: a Chirp of 50 ms must start and stop on time.
  wanted.samples = 512;
  wanted.callback = &SquareWave::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  {
    std::optional<host::StandardErrorMuted> muted;
    if (!verbose_) muted.emplace();
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  }
  if (device_ == 0) return false;
  rate_ = obtained.freq;
  phase_ = 0.0;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool SquareWave::Reopen() {
  if (device_ != 0) return true;
  if (!available_ || Now() < retryFrom_) return false;
  if (StartAudio() && OpenDevice()) return true;
  StopAudio();
  retryFrom_ = Now() + RetryInterval;
  return false;
}

void SquareWave::SetFrequency(int hertz) {
  if (hertz > 0) {
    Reopen();
  } else if (hertz_.load() > 0) {
    silentFrom_ = Now();
  }
  hertz_.store(hertz);
}

void SquareWave::KeyboardBeep() {
  if (!Reopen()) return;
  beepSamples_.store(rate_ * BeepMilliseconds / 1000);
  silentFrom_ = std::max(silentFrom_, Now() + std::chrono::milliseconds(BeepMilliseconds));
}

std::optional<std::int64_t> SquareWave::MillisecondsToRelease() const {
  if (device_ == 0 || hertz_.load() > 0) return std::nullopt;
  const auto left = silentFrom_ + linger_ - Now();
  return std::max<std::int64_t>(
      0, std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void SquareWave::ReleaseWhenSilent() {
  const auto left = MillisecondsToRelease();
  if (!left || *left > 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  beepSamples_.store(0);
  // The sound system goes too: ALSA's keeps a thread that looks for new cards ten times a second.
  StopAudio();
}

void SquareWave::Generate(float* samples, int count, int rate) {
  const int beepAtStart = beepSamples_.load();
  int beep = beepAtStart;
  const int hertz = hertz_.load();
  for (int i = 0; i < count; ++i) {
    const int frequency = beep > 0 ? BeepHertz : hertz;
    if (beep > 0) --beep;
    if (frequency <= 0 || frequency * 2 > rate) {
      samples[i] = 0.0f;
      continue;
    }
    phase_ += static_cast<double>(frequency) / rate;
    if (phase_ >= 1.0) phase_ -= 1.0;
    samples[i] = phase_ < 0.5 ? Amplitude : -Amplitude;
  }
  // A beep asked for meanwhile starts afresh rather than being cut by this buffer's count.
  int expected = beepAtStart;
  beepSamples_.compare_exchange_strong(expected, beep);
}

void SquareWave::Callback(void* self, Uint8* stream, int length) {
  auto* wave = static_cast<SquareWave*>(self);
  wave->Generate(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float)),
                 wave->rate_);
}

}  // namespace tabian
