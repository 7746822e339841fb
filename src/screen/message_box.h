// Message boxes, labelled buttons, cleared areas, the form frame and the printer-ready prompt.
#pragma once

#include "text/counted_string.h"

namespace tabian {

// A box filled in the current drawing colour with the text in black, centred on the 640-pixel
// screen by n, the text's count of cells. The fill style stays solid in that colour.
void MessageBox(int n, int x1, int y1, int x2, int y2, const CountedString& text);
// Highlighted (light grey, black label) when the current colour is not 0, plain (cleared inside,
// white label, white left set) when it is.
void MenuButton(int n, int x1, int y1, int x2, int y2, const CountedString& text);
// Fills the rectangle solid black, then the fill style solid in the entry colour, SetInk of it.
void ClearArea(int x1, int y1, int x2, int y2);
// Clears the rectangle and draws a white DoubleFrame on its edge; leaves white and solid black.
void FormFrame(int x1, int y1, int x2, int y2);
// a-z become A-Z; every other code stays.
void UpperAscii(CountedString& text);
// True when the printer is ready to print, false when the operator cancels with Escape.
bool PrinterReady(int printer);

}  // namespace tabian
