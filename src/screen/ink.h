// Colours that also work on a monochrome adapter, page flipping and the two warning sounds.
#pragma once

#include <cstdint>

#include "platform/services/surface.h"

namespace tabian {

// True when the adapter is a Hercules monochrome card; set by OpenGraphics for the whole run.
extern bool MonoMode;
// The graphics page shown; full screens are drawn on the other one and then shown.
extern int VisualPage;
// The saved area under a highlight, put back when the highlight moves on.
extern ImageBlock ItemImage;

// Sets the drawing colour; in MonoMode every colour other than 0 becomes 15.
void SetInk(std::uint8_t colour);
void InkBlack();
void InkWhite();
// page := page + 1, and 0 again when that exceeds 1.
void FlipPage(int& page);
// 440 Hz for 100 ms: refusals, warnings, the opening of most dialog panels.
void Beep();
// 1500 Hz for 50 ms: keys the field editor does not accept.
void Chirp();

}  // namespace tabian
