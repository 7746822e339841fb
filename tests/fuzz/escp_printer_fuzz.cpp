// Fuzz target: any bytes as a printer stream, printed by the virtual printer's interpreter onto
// its pages (the PDF step is left out: it only ever sees whole pages).
#include <cstdlib>

#include "fuzz/fuzz_targets.h"
#include "platform/printer/escp_printer.h"
#include "platform/printer/page_raster.h"

namespace tabian::fuzz {

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

// Every glyph the interpreter places lies on the sheet, from the top of form down, and starts
// inside the printable width.
class CheckedRaster : public PageSink {
 public:
  CheckedRaster() : raster_([this](const PageBitmap&) { ++pages; }) {}
  void Glyph(const PlacedGlyph& glyph) override {
    Check(glyph.x >= PrintableLeftDots && glyph.x < PrintableLeftDots + PrintableWidthDots);
    Check(glyph.y >= TopOfFormDots && glyph.y < SheetHeightDots);
    Check(glyph.advance > 0 && glyph.advance <= 72);
    ++glyphs;
    raster_.Glyph(glyph);
  }
  void EndPage() override { raster_.EndPage(); }
  std::size_t pages = 0;
  std::size_t glyphs = 0;

 private:
  PageRaster raster_;
};

}  // namespace

int FuzzEscpPrinter(const std::uint8_t* data, std::size_t size) {
  // One sheet for every run, so the glyphs drawn once are not drawn again: a run that ends its
  // job leaves the sheet clean.
  static CheckedRaster sheet;
  sheet.pages = sheet.glyphs = 0;
  // The first byte's low bit also chooses the ROM: with the Thai set, or bare.
  EscpPrinter printer(sheet, size > 0 && (data[0] & 1) ? PrinterRom::Bare : PrinterRom::Thai);
  // Fed in two pieces, cut where the first byte says: a sequence may be split anywhere.
  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  printer.Feed({data, cut});
  printer.Feed({data + cut, size - cut});
  printer.EndJob();
  // Every glyph and every page takes at least one byte of the stream.
  Check(sheet.glyphs <= size);
  Check(sheet.pages <= size + 1);
  return 0;
}

}  // namespace tabian::fuzz

TABIAN_FUZZ_ENTRY(FuzzEscpPrinter)
