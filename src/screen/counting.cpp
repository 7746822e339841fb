// The counting rules by code range and the centring on the 640-pixel line built on them.
#include "screen/counting.h"

namespace tabian {

namespace {

// Both rules look only at what a screen operation would draw of the text.
template <typename Counts>
int CountCodes(const CountedString& text, Counts counts) {
  const int length = text.Length() < TextCapacity ? text.Length() : TextCapacity;
  int count = 0;
  for (int i = 0; i < length; ++i)
    if (counts(text[i])) ++count;
  return count;
}

}  // namespace

int SpacingCount(const CountedString& text) {
  return CountCodes(text, [](std::uint8_t code) {
    return (code >= 32 && code <= 126) || (code >= 160 && code <= 214);
  });
}

int ScreenCellCount(const CountedString& text) {
  return CountCodes(text, [](std::uint8_t code) {
    return (code >= 32 && code <= 126 && code != 92 && code != 96) ||
           (code >= 160 && code <= 214);
  });
}

int CentredX(int cells) {
  // The width is halved as a real number and the result truncated toward zero; with an even
  // width that is exact, but the form is kept so that odd cases would round the same way.
  const double x = (640.0 - 8.0 * cells) / 2.0;
  return static_cast<int>(x);
}

int CentredTextX(const CountedString& text) { return CentredX(ScreenCellCount(text)); }

}  // namespace tabian
