// The grey key buttons of the shell's questions ("Enter", " Esc ", "  R  ").
#pragma once

#include "screen/counted_string.h"

namespace tabian {

// A raised grey button (x1, y1)-(x2, y2) with the caption in black 5 pixels in and 4 down,
// framed by a box in colour 6 when `boxed`; in MonoMode a TitleFrame one pixel higher and five
// shorter, which carries the caption itself.
void KeyButton(int x1, int y1, int x2, int y2, const CountedString& caption, bool boxed);

}  // namespace tabian
