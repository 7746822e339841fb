// The certificate's double-size headings as pictures of glyphs drawn for that size.
//
// Departure: the PC printed its headings as characters at double height and width, each dot of
// the body's glyphs printed four times over, so that loops a pin or two across printed as blots
// and curves as steps (ด read as ต, ว as ง). Where the program's Thai set is the printer's, a
// heading's line goes out as a picture of glyphs drawn at the doubled size (printer_glyphs.h), in
// 24-pin bit images of 360 columns an inch (ESC * 40, which fires no pin in two neighbouring
// columns), one band of 24 pins under the other, and the paper is left where the three rows of
// characters would have left it. A printer with a Thai set of its own gets the characters.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/pc/printer.h"
#include "platform/printer/printer_glyphs.h"
#include "print/print_line.h"
#include "print/printed_rows.h"

namespace tabian {

namespace {

// A cell of the heading's pitch, 12 characters an inch, in columns of 1/360 in.
constexpr int CellColumns = 30;
constexpr int BandPins = PrinterPins;
// ESC $ moves the print position in 1/60 in.
constexpr int ColumnsPerSixtieth = 6;
// ESC J moves the paper at most 255/180 in at a time.
constexpr int LongestFeed = 255;

// The picture of a line: bands of 24 pins from the top of its upper row, each a column a dot of
// 1/360 in, pin 0 in bit 23.
class Picture {
 public:
  Picture(int bands, int columns)
      : bands_(static_cast<std::size_t>(bands), std::vector<std::uint32_t>(columns, 0)) {}

  // 24 pins of a glyph's column, its first pin on the picture's row `top`.
  void Put(int column, int top, std::uint32_t pins) {
    if (column < 0 || pins == 0 || column >= Columns()) return;
    const int band = top / BandPins, into = top % BandPins;
    if (band < Bands()) bands_[band][column] |= pins >> into;
    if (into > 0 && band + 1 < Bands())
      bands_[band + 1][column] |= (pins << (BandPins - into)) & ((1u << BandPins) - 1);
  }

  // A pin that two glyphs would fire in neighbouring columns fires in the first only, as the
  // printer itself would print it at this density.
  void KeepPinsApart() {
    for (std::vector<std::uint32_t>& band : bands_)
      for (std::size_t c = 1; c < band.size(); ++c) band[c] &= ~band[c - 1];
  }

  int Bands() const { return static_cast<int>(bands_.size()); }
  int Columns() const { return bands_.empty() ? 0 : static_cast<int>(bands_[0].size()); }

  // The band from the left margin: ESC $ over its blank start (in 1/60 in), then ESC * 40 with
  // its columns up to its last inked one; empty for a blank band.
  std::string BitImage(int band) const {
    const std::vector<std::uint32_t>& columns = bands_[static_cast<std::size_t>(band)];
    int used = static_cast<int>(columns.size());
    while (used > 0 && columns[static_cast<std::size_t>(used - 1)] == 0) --used;
    if (used == 0) return {};
    int first = 0;
    while (columns[static_cast<std::size_t>(first)] == 0) ++first;
    const int skipped = first / ColumnsPerSixtieth;
    first = skipped * ColumnsPerSixtieth;
    std::string bytes;
    if (skipped > 0) bytes = {'\x1b', '$', static_cast<char>(skipped & 0xFF), static_cast<char>(skipped >> 8)};
    const int count = used - first;
    bytes += {'\x1b', '*', 40, static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)};
    for (int c = first; c < used; ++c) {
      const std::uint32_t pins = columns[static_cast<std::size_t>(c)];
      bytes += static_cast<char>(pins >> 16);
      bytes += static_cast<char>((pins >> 8) & 0xFF);
      bytes += static_cast<char>(pins & 0xFF);
    }
    return bytes;
  }

 private:
  std::vector<std::vector<std::uint32_t>> bands_;
};

std::string Feed(int units) {
  std::string bytes;
  for (; units > 0; units -= LongestFeed)
    bytes += {'\x1b', 'J', static_cast<char>(std::min(units, LongestFeed))};
  return bytes;
}

}  // namespace

bool PrintDoubleSizeLine(std::string_view codes, int lineSpacing) {
  if (!PrinterHoldsProgramThaiSet() || lineSpacing <= 0) return false;
  // Three rows a line spacing apart, each a glyph of double height: the picture's bands must fit
  // in the paper the rows would feed.
  const int height = 2 * lineSpacing + DoubleSizePins;
  const int bands = (height + BandPins - 1) / BandPins;
  if (BandPins * (bands - 1) > 3 * lineSpacing) return false;
  const auto rows = DoubleWidthRows(codes);
  if (!rows) return false;

  int columns = 0;
  for (const std::vector<PrintedCell>& row : *rows) {
    int width = 0;
    for (const PrintedCell& cell : row) width += cell.doubleWidth ? 2 * CellColumns : CellColumns;
    columns = std::max(columns, width);
  }
  Picture picture(bands, columns);
  for (int r = 0; r < 3; ++r) {
    int x = 0;
    for (const PrintedCell& cell : (*rows)[static_cast<std::size_t>(r)]) {
      if (cell.code != ' ') {
        // A mark the line output moves over a tall stem moves as far as the double-size glyphs
        // need: the body's moves doubled put it twice the body's clearance from the stem, where
        // a tone read as a stroke of the vowel under it (ปิ่น as ปืน).
        const int left = cell.shift == 0 ? x : x - DoubleSizeMarkShift(cell.code, cell.base);
        for (int half = 0; half < 2; ++half) {
          const auto glyph = DoubleSizeGlyph(cell.code, half);
          for (int c = 0; c < static_cast<int>(glyph.size()); ++c)
            picture.Put(left + c, r * lineSpacing + half * BandPins, glyph[static_cast<std::size_t>(c)]);
        }
      }
      x += cell.doubleWidth ? 2 * CellColumns : CellColumns;
    }
  }
  picture.KeepPinsApart();

  std::string bytes;
  for (int band = 0; band < bands; ++band) {
    const std::string image = picture.BitImage(band);
    if (!image.empty()) bytes += "\r" + image;
    bytes += Feed(band + 1 < bands ? BandPins : 3 * lineSpacing - BandPins * (bands - 1));
  }
  PrinterSend(bytes + "\r");
  return true;
}

}  // namespace tabian
