// The PC speaker.
#pragma once

namespace tabian {

// Starts a square-wave tone at the frequency; it sounds until NoSound.
void Sound(int hertz);
void NoSound();

}  // namespace tabian
