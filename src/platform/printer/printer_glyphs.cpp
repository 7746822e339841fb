// The glyph table rendered at build time.
#include "platform/printer/printer_glyphs.h"

#include <iterator>

namespace tabian {

namespace {
#include "printer_glyphs.inc"
}  // namespace

std::span<const std::uint32_t> PrinterGlyph(GlyphDesign design, int table, std::uint8_t code) {
  // Any table number but 1 reads as table 0, so the index is 0 or 1 whatever the caller passes.
  const int t = table == 1 ? 1 : 0;
  if (design == GlyphDesign::TenPitch) return GlyphColumns36[t][code];
  return GlyphColumns30[t][code];
}

std::span<const std::uint32_t> DoubleSizeGlyph(std::uint8_t code, int half) {
  return DoubleSizeColumns60[code][half == 1 ? 1 : 0];
}

int DoubleSizeMarkShift(std::uint8_t mark, std::uint8_t letter) {
  // A letter's place in the tall-stem list is also its row in the shifts, so the two must keep one
  // order.
  for (std::size_t i = 0; i < std::size(DoubleSizeTallStemLetters); ++i)
    if (DoubleSizeTallStemLetters[i] == letter) return DoubleSizeMarkShifts[i][mark];
  return 0;
}

std::u32string_view PrinterLetters(int table, std::uint8_t code) {
  const char32_t* letters = GlyphLetters[table == 1 ? 1 : 0][code];
  // A zero in the first slot gives length 0, in the second 1, else 2; the view points into the
  // static table, copying nothing.
  return {letters, letters[0] == 0 ? 0u : letters[1] == 0 ? 1u : 2u};
}

int PrinterMarkShift(std::uint8_t mark, std::uint8_t letter) {
  for (std::size_t i = 0; i < std::size(TallStemLetters); ++i)
    if (TallStemLetters[i] == letter) return MarkShifts[i][mark];
  return 0;
}

bool HasTail(std::uint8_t letter) { return TailLetters[letter]; }

}  // namespace tabian
