// The grey key buttons of the questions and notices ("Enter", " Esc ", "  R  ", "Ctrl ").
#pragma once

#include <cstdint>

#include "text/counted_string.h"

namespace tabian {

// Where a key button's box stands: none, one pixel outside its face, or on the face's edge.
enum class ButtonBox { None, Outside, OnEdge };

// A raised grey button (x1, y1)-(x2, y2) with the caption 5 pixels in and 4 down, in
// captionInk, and its box in boxInk; in MonoMode a TitleFrame one pixel higher and five shorter,
// which carries the caption itself.
void KeyButton(int x1, int y1, int x2, int y2, const CountedString& caption, ButtonBox box,
               std::uint8_t boxInk = 6, std::uint8_t captionInk = 0);

}  // namespace tabian
