// Frames and panels. Coordinates are the outer rectangle x1, y1, x2, y2. Each operation leaves
// the drawing colour and fill style as its comment says; callers rely on it.
#pragma once

#include <cstdint>

#include "text/counted_string.h"

namespace tabian {

// A line from (x1, y) to (x2, y). Colour and fill style unchanged.
void HLine(int x1, int x2, int y);
// A rectangle outline. Colour and fill style unchanged.
void Box(int x1, int y1, int x2, int y2);
// The outline plus a second one inset 3 left and right, 2 top and bottom. Colour and fill style
// unchanged.
void DoubleFrame(int x1, int y1, int x2, int y2);
// Outline in the current colour, then the inset rectangle filled solid in it. Colour unchanged;
// the fill style is left solid in that colour.
void FilledFrame(int x1, int y1, int x2, int y2);
// Clears 2 pixels beyond the rectangle, draws a DoubleFrame in the current colour. Colour
// unchanged; the fill style is left solid in colour 1.
void ClearedDoubleFrame(int x1, int y1, int x2, int y2);
// A white frame (colour 15 on every adapter) with corner diagonals and the title; n is the
// title's count of cells. The drawing colour is restored; the fill style is unchanged.
void TitleFrame(int n, int x1, int y1, int x2, int y2, const CountedString& text);
// A raised panel (face 7, light 15, shadow 8 for the grey buttons); leaves colour 0 and the fill
// solid in the shadow colour. In MonoMode: the TitleFrame's frame without a title, leaving
// colour 15 and the fill style unchanged.
void BevelPanel(int x1, int y1, int x2, int y2, std::uint8_t face, std::uint8_t light,
                std::uint8_t shadow);
// Nested rectangles: a c1 frame with a c2 groove, a c3 rim and a c4 field; leaves colour 0 and
// the fill solid c4. In MonoMode: a ClearedDoubleFrame with five more outlines in the current
// colour, which stays; the fill style is left solid in colour 1.
void InsetPanel(int x1, int y1, int x2, int y2, std::uint8_t c1, std::uint8_t c2, std::uint8_t c3,
                std::uint8_t c4);
// A dialog under a title: an InsetPanel (frame c1, groove c2, rim 0, field 1) with a grey bar
// across its top (12 pixels in, 8 down, 32 high) holding the title in black, centred on the
// screen. Leaves the ink white, for the dialog's own text.
void TitledPanel(int x1, int y1, int x2, int y2, std::uint8_t c1, std::uint8_t c2,
                 const CountedString& title);

// One call of the BIOS printer service for printer (1 = LPT1); function 1 (initialise) is
// preceded by a 1000 ms delay and followed by a 2000 ms one. Returns the status byte. Colour and
// fill style unchanged.
std::uint8_t PrinterCall(int function, int printer);

}  // namespace tabian
