// The virtual printer's paper: an A4 page of 720 x 720 dots per inch, one bit per dot, on which
// each pin of a glyph is fired as a round dot 0.2 mm across.
//
// The printer places its glyphs in dots of 1/360 in, but at 360 dots per inch one bit a dot
// cannot draw a round dot: a pin is then a square or a cross, and a page read back at 300 dots
// per inch shows its strokes as steps. The paper has two of its dots to each of the printer's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/printer/escp_printer.h"
#include "platform/printer/page_text.h"

namespace tabian {

// Rows of bits, the most significant bit of a byte leftmost; a set bit is ink.
// The sheet is a whole number of bytes wide, so no row has padding bits.
static_assert(SheetWidthDots % 8 == 0);

constexpr int PaperDotsPerPosition = 2;
constexpr int PaperDotsPerInch = 360 * PaperDotsPerPosition;
constexpr int PaperWidth = SheetWidthDots * PaperDotsPerPosition;
constexpr int PaperHeight = SheetHeightDots * PaperDotsPerPosition;
// A 24-pin head's pins are 0.2 mm across.
constexpr double PinDotDiameter = 0.2 / 25.4 * PaperDotsPerInch;

// A glyph in one style with its dots drawn, in dots of the paper, rows as a page's; shared by
// every place the job prints it.
struct GlyphPicture {
  int width = 0;
  int height = 0;
  int rowBytes = 0;
  std::vector<std::uint8_t> bits;
};

// Where a page prints a glyph: the picture's top-left corner in dots of the paper. `key` names the
// glyph and style, the same key the same picture throughout a job.
struct PlacedPicture {
  std::uint64_t key = 0;
  int left = 0;
  int top = 0;
  std::shared_ptr<const GlyphPicture> picture;
};

struct PageBitmap {
  int width = PaperWidth;
  int height = PaperHeight;
  int rowBytes = (PaperWidth + 7) / 8;
  std::vector<std::uint8_t> bits =
      std::vector<std::uint8_t>(static_cast<std::size_t>((PaperWidth + 7) / 8) * PaperHeight, 0);
  // Whether any dot of the page is set: a page of line feeds and spaces is blank paper.
  bool inked = false;
  // What the page says, for the PDF's text layer; positions in dots of the paper.
  std::vector<PrintedWord> words;
  // The glyphs the bits are made of, in the order printed: the PDF draws each picture once and
  // places it.
  std::vector<PlacedPicture> pictures;

  bool Ink(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           (bits[static_cast<std::size_t>(y) * rowBytes + x / 8] >> (7 - x % 8)) & 1;
  }
};

// How far every dot of a page moves, in dots of the paper: right and down.
struct PaperShift {
  int x = 0;
  int y = 0;
};

class PageRaster : public PageSink {
 public:
  using PageDone = std::function<void(const PageBitmap&)>;
  explicit PageRaster(PageDone done, PaperShift shift = {});

  void Glyph(const PlacedGlyph& glyph) override;
  // Hands the page on and starts a clean one.
  void EndPage() override;

 private:
  // A glyph in one style, its dots already drawn, in dots of the paper; (0, 0) is one position
  // up and left of the glyph's position, more than the reach of a dot around its centre.
  struct Image {
    std::uint64_t key = 0;
    std::shared_ptr<GlyphPicture> picture;
    bool blank = true;
  };
  const Image& Rendered(const PlacedGlyph& glyph);
  void Put(const Image& image, int x, int y);

  PageDone done_;
  PaperShift shift_;
  PageBitmap page_;
  PageText text_;
  std::unordered_map<std::uint64_t, Image> images_;
};

}  // namespace tabian
