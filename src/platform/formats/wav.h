// Writing what the speaker played as a mono 16-bit PCM WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/speaker_event.h"

namespace tabian {

constexpr int WavSampleRate = 22050;

// Each event's tone sounds as a square wave until the next event, the last one until
// endMilliseconds; the file lasts from 0 to endMilliseconds. False when it cannot be written.
bool WriteSpeakerWav(const std::vector<SpeakerEvent>& events, std::int64_t endMilliseconds,
                     const std::string& path);
// True once a WAV file of this run could not be written (the entry point then ends with 1).
bool SpeakerWavFailed();

}  // namespace tabian
