// What a printed page says, as text: the words of its lines in logical Unicode order, each where it
// stands on the paper, for the invisible text layer of the PDF (search, copy, pdftotext).
//
// The printer puts a Thai line on paper as three rows: the marks above, the letters, the marks
// below. A mark belongs to the letter of the nearest base row whose cell it stands in, on the
// side it was printed; a letter is then written with the marks below it first and the marks
// above after (vowel, then tone), as Thai is typed. SARA AM, printed as NIKHAHIT over the letter
// before it and SARA AA after, is written as SARA AM again.
#pragma once

#include <string>
#include <vector>

#include "platform/printer/escp_printer.h"

namespace tabian {

// A run of letters printed side by side in one style; positions in dots of 1/360 in, or of the
// paper once the page is done (page_raster.h).
struct PrintedWord {
  int x = 0;
  int y = 0;         // the top of the letters' cells
  int height = 0;    // of the cells: 24 pins, or twice that in double height
  int advance = 0;   // of each cell
  int cells = 0;
  std::u32string letters;
};

class PageText {
 public:
  void Glyph(const PlacedGlyph& glyph);
  // The words of the page, line by line from the top, each line from the left.
  std::vector<PrintedWord> Words() const;
  void Clear() { glyphs_.clear(); }

 private:
  struct Placed {
    int x, y, advance, height;
    std::u32string letters;
  };
  std::vector<Placed> glyphs_;
};

}  // namespace tabian
