// Where a printed page lands on a printer that draws it (the Windows spooler's GDI): the page
// is the virtual printer's A4 sheet at its own resolution, the printer's surface has another,
// and the surface's origin is not the paper's corner but where its printable area begins.
//
// The page is scaled from its resolution to the printer's, each axis on its own, and moved up
// and left by the printable area's offset, so that every dot stands where it stood on the sheet
// measured from the paper's edge; what falls outside the printable area is cut off by the
// printer, as it would be by a dot-matrix printer's margins. A page is drawn in bands of rows,
// the blank ones skipped (a certificate is mostly paper): every band edge is rounded by the same
// rule, so neighbouring bands meet with neither gap nor overlap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host/print_service.h"

namespace tabian {

// The printer's surface in its own units (GDI: LOGPIXELSX/Y and PHYSICALOFFSETX/Y).
struct DeviceSurface {
  int dotsPerInchX = 0;
  int dotsPerInchY = 0;
  int offsetX = 0;  // of the printable area from the paper's left edge
  int offsetY = 0;  // and from its top edge
};

struct DeviceRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct RowBand {
  int first = 0;
  int rows = 0;
};

// `dots` at `from` dots per inch in dots of `to` per inch, to the nearest (halves up).
constexpr int Rescaled(int dots, int from, int to) {
  return static_cast<int>((static_cast<std::int64_t>(dots) * to + from / 2) / from);
}

// Where the page's rows [band.first, band.first + band.rows), `width` dots wide at
// `dotsPerInch`, are drawn on the surface.
constexpr DeviceRect BandOnDevice(const DeviceSurface& surface, int dotsPerInch, int width,
                                  RowBand band) {
  const int top = Rescaled(band.first, dotsPerInch, surface.dotsPerInchY);
  const int bottom = Rescaled(band.first + band.rows, dotsPerInch, surface.dotsPerInchY);
  return {-surface.offsetX, top - surface.offsetY,
          Rescaled(width, dotsPerInch, surface.dotsPerInchX), bottom - top};
}

// The bands of the page that hold ink: the rows in steps of `bandRows`, blank steps left out,
// neighbouring inked steps joined up to `joinedRows` rows.
inline std::vector<RowBand> InkedBands(const PagePicture& page, int bandRows, int joinedRows) {
  std::vector<RowBand> bands;
  const auto rowInked = [&page](int row) {
    const std::uint8_t* bytes = page.bits.data() + static_cast<std::size_t>(row) * page.rowBytes;
    for (int i = 0; i < page.rowBytes; ++i)
      if (bytes[i] != 0) return true;
    return false;
  };
  for (int first = 0; first < page.height; first += bandRows) {
    const int rows = first + bandRows <= page.height ? bandRows : page.height - first;
    bool inked = false;
    for (int row = first; row < first + rows && !inked; ++row) inked = rowInked(row);
    if (!inked) continue;
    if (!bands.empty() && bands.back().first + bands.back().rows == first &&
        bands.back().rows + rows <= joinedRows)
      bands.back().rows += rows;
    else
      bands.push_back({first, rows});
  }
  return bands;
}

}  // namespace tabian
