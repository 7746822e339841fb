// The speaker on the sound card: a square wave at the frequency asked for, until switched off.
//
// The card is let go after a short silence, with the sound system, and taken again by the next
// sound: an open output device wakes the process about a hundred times a second to send silence,
// and a register is left at its menu all day. Taking it again is quick beside a beep.
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace tabian {

class SquareWave {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  // The silence after which the card is let go.
  static constexpr std::chrono::milliseconds DefaultLinger{1500};

  explicit SquareWave(std::chrono::milliseconds linger = DefaultLinger) : linger_(linger) {}
  ~SquareWave();
  SquareWave(const SquareWave&) = delete;
  SquareWave& operator=(const SquareWave&) = delete;

  // Opens the default output; false (and the run stays silent) when there is none. Unless
  // `verbose`, what the sound library says about the devices it tries stays out of the terminal.
  bool Open(bool verbose = false);
  bool Opened() const { return device_ != 0; }
  // 0 for silence. A sound takes the card again if it was let go.
  void SetFrequency(int hertz);
  // A short tone over whatever the speaker plays: the keyboard's own beep for a full buffer.
  void KeyboardBeep();
  // Lets the card go once it has been silent for the linger; called whenever the program waits.
  void ReleaseWhenSilent();
  // How long until ReleaseWhenSilent would let the card go; nullopt while it sounds or is closed.
  std::optional<std::int64_t> MillisecondsToRelease() const;

  // The next `count` samples at `rate`, as the callback gives them to the card.
  void Generate(float* samples, int count, int rate);

 private:
  static void Callback(void* self, Uint8* stream, int length);
  bool StartAudio();
  void StopAudio();
  bool OpenDevice();
  // Opens the card again for a sound; false when it cannot be had (it is tried again later).
  bool Reopen();

  std::chrono::milliseconds linger_;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  bool subsystem_ = false;
  bool verbose_ = false;
  // Whether the card was had at the start: a run without one stays silent, as it always was.
  bool available_ = false;
  std::atomic<int> hertz_{0};
  std::atomic<int> beepSamples_{0};
  double phase_ = 0.0;
  // When the last sound ended (or will end: a keyboard beep runs on by itself).
  Moment silentFrom_{};
  // A failed reopening is not tried again at every note.
  Moment retryFrom_{};
};

}  // namespace tabian
