// Writing a DisplayCode text at a pixel position.
#pragma once

#include "text/counted_string.h"

namespace tabian {

// Draws the text with its pen starting at (x, y) in the current drawing colour, without filling
// the cells: code 96 is skipped without advancing, a mark sits on the cell before it, every other
// code advances the pen 8 pixels.
void PutText(int x, int y, const CountedString& text);

}  // namespace tabian
