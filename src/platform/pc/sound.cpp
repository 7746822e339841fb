// The PC speaker on the backend's speaker.
#include "platform/pc/sound.h"

#include "platform/services/services.h"

namespace tabian {

void Sound(int hertz) {
  if (Speaker* speaker = Platform().speaker) speaker->Sound(hertz);
}

void NoSound() {
  if (Speaker* speaker = Platform().speaker) speaker->NoSound();
}

}  // namespace tabian
