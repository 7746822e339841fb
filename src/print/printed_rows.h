// A text line's three printer rows as the cells they print, for the line output's ways of sending
// them other than as characters (the double-size headings' pictures).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tabian {

struct PrintedCell {
  std::uint8_t code = 32;    // the code of table 0 the cell prints; 32 prints nothing
  int shift = 0;             // 1/180 in, to the right, that its glyph is moved
  std::uint8_t base = 32;    // the base row's code in this column
  bool doubleWidth = false;  // printed twice as wide
};

// The upper, base and lower rows of a line, with PrintLine's replacements, combined marks, mark
// moves and lowered vowels, and its mode codes counted. Only for a line whose letters are all
// double width and that holds no other mode (no emphasis, condensed, double-strike, underline or
// table switch): nullopt otherwise, nothing counted.
std::optional<std::array<std::vector<PrintedCell>, 3>> DoubleWidthRows(std::string_view codes);

}  // namespace tabian
