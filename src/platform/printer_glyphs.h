// The virtual printer's character generator: 24-dot glyphs of its two character tables.
//
// Table 0 holds ASCII in its lower half and the program's Thai set in 161-255 (as the
// certificate's set-up program leaves it); table 1 the PC graphics set. Each glyph is a column of
// 24 pins per dot column of 1/360 in, in one of two designs: 10 characters per inch (36 columns)
// and 12 (30 columns). Upper marks stand at the foot of their cell and lower marks at its head:
// the line output prints them one row (19/180 in) above or below the letter they belong to.
#pragma once

#include <cstdint>
#include <span>

namespace tabian {

constexpr int PrinterPins = 24;

enum class GlyphDesign { TenPitch, TwelvePitch };

// The glyph's columns; pin 0 (the top) is bit 23.
std::span<const std::uint32_t> PrinterGlyph(GlyphDesign design, int table, std::uint8_t code);

}  // namespace tabian
