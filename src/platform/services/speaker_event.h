// What the speaker did and when, as the headless backend records it and the WAV writer plays it.
#pragma once

#include <cstdint>

namespace tabian {

struct SpeakerEvent {
  std::int64_t atMilliseconds = 0;
  // 0 means the speaker was switched off.
  int hertz = 0;
  friend bool operator==(const SpeakerEvent&, const SpeakerEvent&) = default;
};

}  // namespace tabian
