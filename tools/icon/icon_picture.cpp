// The icon's drawing: each pixel sampled 4 x 4 against the rounded square and the emblem's disc.
#include "icon/icon_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <utility>

namespace tabian {

std::vector<std::uint8_t> DrawIcon(const std::vector<std::uint8_t>& bits, int width, int height,
                                   int size) {
  // The emblem: the disc about the middle of the picture, without the frame and the laurels.
  const double side = std::min(width, height);
  const double left = (width - side) / 2, top = (height - side) / 2;
  const double emblem = side * 0.46;
  constexpr int Samples = 4;
  const double radius = size * 0.18;  // of the rounded corners
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int inside = 0, lit = 0;
      for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
          const double px = x + (sx + 0.5) / Samples, py = y + (sy + 0.5) / Samples;
          // Outside the rounded square: transparent.
          const double cx = std::clamp(px, radius, size - radius);
          const double cy = std::clamp(py, radius, size - radius);
          if (std::hypot(px - cx, py - cy) > radius) continue;
          ++inside;
          const int bx = static_cast<int>(left + px / size * side);
          const int by = static_cast<int>(top + py / size * side);
          if (bx >= 0 && bx < width && by >= 0 && by < height &&
              std::hypot(bx + 0.5 - width / 2.0, by + 0.5 - height / 2.0) <= emblem &&
              bits[static_cast<std::size_t>(by) * width + bx])
            ++lit;
        }
      }
      const double cover = static_cast<double>(lit) / std::max(inside, 1);
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      // EGA blue 0x0000AA under EGA yellow 0xFFFF55.
      pixel[0] = static_cast<std::uint8_t>(std::lround(0xFF * cover));
      pixel[1] = static_cast<std::uint8_t>(std::lround(0xFF * cover));
      pixel[2] = static_cast<std::uint8_t>(std::lround(0xAA + (0x55 - 0xAA) * cover));
      pixel[3] = static_cast<std::uint8_t>(std::lround(255.0 * inside / (Samples * Samples)));
    }
  }
  return rgba;
}

std::string IconSvg(const std::vector<std::uint8_t>& bits, int width, int height) {
  // The same emblem as DrawIcon, in the logo's own pixels: the square of the picture's middle and
  // the disc of the emblem. Each run of lit pixels on a row becomes a rectangle, reaching down as
  // far as the rows below repeat the run exactly, so that few edges meet inside the picture.
  const int side = std::min(width, height);
  const int left = (width - side) / 2, top = (height - side) / 2;
  const double emblem = side * 0.46;
  const auto lit = [&](int column, int row) {
    const int bx = left + column, by = top + row;
    return std::hypot(bx + 0.5 - width / 2.0, by + 0.5 - height / 2.0) <= emblem &&
           bits[static_cast<std::size_t>(by) * width + bx] != 0;
  };
  // The runs of each row as [start, end) pairs.
  std::vector<std::vector<std::pair<int, int>>> runs(static_cast<std::size_t>(side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side;) {
      if (!lit(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < side && lit(x, y)) ++x;
      runs[static_cast<std::size_t>(y)].push_back({start, x});
    }
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 "
      << side << ' ' << side << "\">\n"
      << "  <rect width=\"" << side << "\" height=\"" << side << "\" rx=\"" << side * 0.18
      << "\" fill=\"#0000aa\"/>\n"
      << "  <path fill=\"#ffff55\" d=\"";
  for (int y = 0; y < side; ++y) {
    for (const auto& run : runs[static_cast<std::size_t>(y)]) {
      if (y > 0) {
        const auto& above = runs[static_cast<std::size_t>(y - 1)];
        if (std::find(above.begin(), above.end(), run) != above.end()) continue;
      }
      int rows = 1;
      while (y + rows < side) {
        const auto& below = runs[static_cast<std::size_t>(y + rows)];
        if (std::find(below.begin(), below.end(), run) == below.end()) break;
        ++rows;
      }
      svg << 'M' << run.first << ' ' << y << 'h' << run.second - run.first << 'v' << rows << 'h'
          << run.first - run.second << 'z';
    }
  }
  svg << "\"/>\n</svg>\n";
  return svg.str();
}

}  // namespace tabian
