// Colours that also work on a monochrome adapter, page flipping and the two warning sounds.
#include "screen/ink.h"

#include "platform/pc/clock.h"
#include "platform/pc/graph.h"
#include "platform/pc/sound.h"

namespace tabian {

bool MonoMode = false;
int VisualPage = 1;
ImageBlock ItemImage;

void SetInk(std::uint8_t colour) { SetColor(MonoMode && colour != 0 ? 15 : colour); }

void InkBlack() { SetInk(0); }

void InkWhite() { SetInk(15); }

void FlipPage(int& page) {
  ++page;
  if (page > 1) page = 0;
}

void Beep() {
  Sound(440);
  Delay(100);
  NoSound();
}

void Chirp() {
  Sound(1500);
  Delay(50);
  NoSound();
}

}  // namespace tabian
