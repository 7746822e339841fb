// The speaker on the sound card: a square wave at the frequency asked for, until switched off.
#pragma once

#include <SDL.h>

#include <atomic>

namespace tabian {

class SquareWave {
 public:
  SquareWave() = default;
  ~SquareWave();
  SquareWave(const SquareWave&) = delete;
  SquareWave& operator=(const SquareWave&) = delete;

  // Opens the default output; false (and the run stays silent) when there is none.
  bool Open();
  bool Opened() const { return device_ != 0; }
  // 0 for silence.
  void SetFrequency(int hertz) { hertz_.store(hertz); }
  // A short tone over whatever the speaker plays: the keyboard's own beep for a full buffer.
  void KeyboardBeep();

  // The next `count` samples at `rate`, as the callback gives them to the card.
  void Generate(float* samples, int count, int rate);

 private:
  static void Callback(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  bool subsystem_ = false;
  std::atomic<int> hertz_{0};
  std::atomic<int> beepSamples_{0};
  double phase_ = 0.0;
};

}  // namespace tabian
