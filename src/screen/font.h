// The system's bitmap font: one glyph, a list of pixel runs, for each of the 179 codes that draw
// something, and the rule that places a mark by the code drawn before it.
//
// The pen (x, y) is the top-left corner of the cell of the next code; cells are 8 pixels wide.
// The glyphs are drawn pixel by pixel in the current drawing colour; only their own pixels are set.
#pragma once

#include <cstdint>
#include <vector>

namespace tabian {

// One run of a glyph, as offsets from the pen: a horizontal run (x1..x2 on row y1), a vertical
// run (y1..y2 in column x1) or a single pixel (both the same).
struct GlyphRun {
  enum class Kind : std::uint8_t { Horizontal, Vertical };
  Kind kind = Kind::Horizontal;
  std::int8_t x1 = 0;
  std::int8_t x2 = 0;
  std::int8_t y1 = 0;
  std::int8_t y2 = 0;
};

// The runs of a code's glyph; empty for a code that draws nothing.
const std::vector<GlyphRun>& GlyphRuns(std::uint8_t code);
// The number of codes with a glyph (179).
int DrawnCodeCount();
// SARA U's and SARA UU's runs as drawn under a tail (`HasTailUnderMarks`): shorter, clear of it.
const std::vector<GlyphRun>& LowGlyphRuns(std::uint8_t mark);
// Whether the letter reaches below its baseline where SARA U and SARA UU stand (ญ ฎ ฏ ฐ).
bool HasTailUnderMarks(std::uint8_t letter);
// Whether the consonant rises two rows or more over its body on the right, where the tone marks
// stand (the stems of ป ฝ ฟ, the heads of ฬ ฮ); a tone mark over it is drawn a column to the left.
bool RisesUnderTones(std::uint8_t letter);

// Sets one pixel in the current drawing colour.
void Pixel(int x, int y);
// Pixels x1..x2 on row y / y1..y2 in column x; nothing when the last is smaller than the first.
void HRun(int x1, int x2, int y);
void VRun(int x, int y1, int y2);

// Draws code for the pen (x, y); prev is the code drawn just before it in the same text. For a
// mark x comes back 8 smaller; y always comes back unchanged. To erase a mark, draw it in black
// with the same prev it was drawn with.
void DrawGlyph(std::uint8_t code, std::uint8_t prev, int& x, int& y);

}  // namespace tabian
