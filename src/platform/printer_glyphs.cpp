// The glyph table rendered at build time.
#include "platform/printer_glyphs.h"

namespace tabian {

namespace {
#include "printer_glyphs.inc"
}  // namespace

std::span<const std::uint32_t> PrinterGlyph(GlyphDesign design, int table, std::uint8_t code) {
  const int t = table == 1 ? 1 : 0;
  if (design == GlyphDesign::TenPitch) return GlyphColumns36[t][code];
  return GlyphColumns30[t][code];
}

}  // namespace tabian
