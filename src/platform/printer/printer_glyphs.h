// The virtual printer's character generator: 24-dot glyphs of its two character tables.
//
// Table 0 holds ASCII in its lower half and the program's Thai set in 161-255 (as the
// certificate's set-up program leaves it); table 1 the PC graphics set. Each glyph is a column of
// 24 pins per dot column of 1/360 in, in one of two designs: 10 characters per inch (36 columns)
// and 12 (30 columns). Upper marks stand at the foot of their cell and lower marks at its head:
// the line output prints them one row (19/180 in) above or below the letter they belong to.
// Every glyph of table 0's upper half is one a 24-pin printer can take as a downloaded letter-
// quality character: its ink is at most 23 columns wide at 12 cpi and 29 at 10, and no pin fires
// in two neighbouring columns.
//
// Marks stand across the cell where the Thai face draws them over a letter. Over the tall stems of
// PO PLA, FO FA, FO FAN and LO CHULA, which rise into the marks' row, the line output moves an
// upper mark left by its `PrinterMarkShift`; under the tails of DO CHADA, TO PATAK, YO YING and
// THO THAN it prints SARA U and SARA UU as the lowered `PrinterLowSaraU` and `PrinterLowSaraUu`,
// but under YO YING, which a Thai face prints without its tail there, as they are, under
// `PrinterTaillessYoYing`.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tabian {

constexpr int PrinterPins = 24;

enum class GlyphDesign { TenPitch, TwelvePitch };

// The glyph's columns; pin 0 (the top) is bit 23.
std::span<const std::uint32_t> PrinterGlyph(GlyphDesign design, int table, std::uint8_t code);

// The double-size headings' glyphs of table 0 at 12 cpi, drawn at that size from the face rather
// than doubled from the glyphs above (whose loops, a pin or two across, print as blots when every
// dot is doubled): 60 columns of 1/360 in and 48 pins of 1/180 in, given as two halves of 24
// pins, the upper (0) and the lower (1), pin 0 of each in bit 23. No pin fires in two neighbouring
// columns. The line output prints them as bit images, where the program's Thai set is the
// printer's.
constexpr int DoubleSizeColumns = 60;
constexpr int DoubleSizePins = 2 * PrinterPins;
std::span<const std::uint32_t> DoubleSizeGlyph(std::uint8_t code, int half);
// How far left, in columns of 1/360 in, a double-size upper mark is printed over the letter: as
// far as keeps its dots the body's clearance from a tall stem, measured on the double-size
// glyphs; 0 but over a tall stem.
int DoubleSizeMarkShift(std::uint8_t mark, std::uint8_t letter);

// The letters a glyph of table 0 or 1 prints, as Unicode, in the order they are written: one
// letter or mark, both marks of a combined one, none for a code without ink of its own.
std::u32string_view PrinterLetters(int table, std::uint8_t code);

// The code of table 0 that holds SARA U lowered below the tails of the letters that have one.
constexpr std::uint8_t PrinterLowSaraU = 229;
// SARA UU lowered the same way, and YO YING without its tail, which a Thai face prints before
// SARA U and SARA UU. They take the two codes of table 0 the line output never prints otherwise:
// PHINTHU (dropped from every line) and SARA AM (printed as NIKHAHIT and SARA AA).
constexpr std::uint8_t PrinterLowSaraUu = 207;
constexpr std::uint8_t PrinterTaillessYoYing = 205;
// How far left, in 1/180 in, an upper mark of table 0 is printed over the letter; 0 (not moved)
// but over a tall stem.
int PrinterMarkShift(std::uint8_t mark, std::uint8_t letter);
// Whether the letter of table 0 has a tail below the baseline where SARA U stands.
bool HasTail(std::uint8_t letter);

}  // namespace tabian
