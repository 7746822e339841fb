// The typeset style: a page's layout (a certificate, a page of the year's list) set in the
// national typeface, each field starting
// where the dot printer starts it (its column at 12 cpi from the left margin, its line from the
// top of form), so a pre-printed form the dot style fills is filled in the same places.
//
// A line is set as runs: the stretches of text between gaps of two or more blanks, each at the
// column where its first letter stands in the dot style; a run too wide for the room before the
// next is condensed, never set over it. Headings are centred where the dot style centres them,
// the double-size ones larger, as the dot style's are; the conduct line is emphasised; the photo
// frame the dot style draws with + - | is a ruled rectangle of the same size.
#pragma once

#include "platform/services/set_page.h"
#include "print/print_layout.h"

namespace tabian {

// The body of the face: Sarabun's 16 pt, which Laksaman gives at two thirds (in 1/360 in).
inline constexpr double TypesetBodySize = 16 * 0.66 * 5;
inline constexpr double TypesetHeadingSize = 2 * TypesetBodySize;

// A text line of the layout where the dot printer puts it: the top of its letters' row, its left
// margin's edge and a column's width (1/360 in, from the sheet's corner), the columns its text
// spans, and whether it prints at double height.
struct PlacedLine {
  const PrintStep* step = nullptr;
  int page = 0;  // counted from 0: each form feed begins the next
  double letters = 0;
  double left = 0;
  double column = 0;
  int firstColumn = 0;
  int lastColumn = 0;  // one past its last
  bool doubleHeight = false;
};
// The layout's text lines in the order printed, page after page.
std::vector<PlacedLine> PlaceLines(const PrintLayout& layout);

// The layout's pages (a form feed ends each) as set pages; Thai digits in place of 0-9 where
// asked.
std::vector<SetPage> TypesetPages(const PrintLayout& layout, bool thaiDigits);
// Its first page.
SetPage TypesetPage(const PrintLayout& layout, bool thaiDigits);
// Sets the pages on LPT1; false, having sent nothing, when the printer sets no pages (a real
// printer, a file) or the face cannot be had: the caller then prints the dot style.
bool PrintTypeset(const PrintLayout& layout);

}  // namespace tabian
