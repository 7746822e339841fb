// The virtual printer's paper: an A4 page of 360 x 360 dots per inch, one bit per dot, on which
// each pin of a glyph is fired as a round dot about 0.2 mm across.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/printer/escp_printer.h"

namespace tabian {

// Rows of bits, the most significant bit of a byte leftmost; a set bit is ink.
// The sheet is a whole number of bytes wide, so no row has padding bits.
static_assert(SheetWidthDots % 8 == 0);

struct PageBitmap {
  int width = SheetWidthDots;
  int height = SheetHeightDots;
  int rowBytes = (SheetWidthDots + 7) / 8;
  std::vector<std::uint8_t> bits = std::vector<std::uint8_t>(
      static_cast<std::size_t>((SheetWidthDots + 7) / 8) * SheetHeightDots, 0);
  // Whether any dot of the page is set: a page of line feeds and spaces is blank paper.
  bool inked = false;

  bool Ink(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           (bits[static_cast<std::size_t>(y) * rowBytes + x / 8] >> (7 - x % 8)) & 1;
  }
};

class PageRaster : public PageSink {
 public:
  using PageDone = std::function<void(const PageBitmap&)>;
  explicit PageRaster(PageDone done);

  void Glyph(const PlacedGlyph& glyph) override;
  // Hands the page on and starts a clean one.
  void EndPage() override;

 private:
  // A glyph in one style, its dots already drawn; (0, 0) is one dot up and left of the glyph's
  // position, the reach of a dot around its centre.
  struct Image {
    int width = 0;
    int height = 0;
    int rowBytes = 0;
    std::vector<std::uint8_t> bits;
    bool blank = true;
  };
  const Image& Rendered(const PlacedGlyph& glyph);
  void Put(const Image& image, int x, int y);

  PageDone done_;
  PageBitmap page_;
  std::unordered_map<std::uint64_t, Image> images_;
};

}  // namespace tabian
