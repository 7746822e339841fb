// A square wave generated in the audio callback.
#include "platform/window_audio.h"

namespace tabian {

namespace {
// Loud enough to hear, well clear of the card's limits.
constexpr float Amplitude = 0.2f;
constexpr int BeepHertz = 880;
constexpr int BeepMilliseconds = 60;
}  // namespace

SquareWave::~SquareWave() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SquareWave::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystem_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = 48000;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  // About 10 ms a buffer: a Chirp of 50 ms must start and stop on time.
  wanted.samples = 512;
  wanted.callback = &SquareWave::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  rate_ = obtained.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SquareWave::KeyboardBeep() {
  if (device_ != 0) beepSamples_.store(rate_ * BeepMilliseconds / 1000);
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
