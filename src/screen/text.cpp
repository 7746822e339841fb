// PutText: a DisplayCode text drawn code by code with the font, marks placed by the code before.
#include "screen/text.h"

#include "screen/font.h"

namespace tabian {

void PutText(int x, int y, const CountedString& text) {
  // A mark at the very start of a text is placed as if it followed a space.
  std::uint8_t prev = 32;
  const int length = text.Length() < TextCapacity ? text.Length() : TextCapacity;
  for (int i = 0; i < length; ++i) {
    const std::uint8_t code = text[i];
    if (code == 96) continue;
    DrawGlyph(code, prev, x, y);
    x += 8;
    prev = code;
  }
}

}  // namespace tabian
