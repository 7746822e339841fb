// The two-page graphics surface with Borland's pixel semantics.
#include "platform/services/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tabian {

namespace {

// Indexed by the four-bit values the pages store, and written as 0xRRGGBB: entry 1, 0x0000AA, is
// blue.
constexpr std::uint32_t EgaPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

}  // namespace

// The mask keeps the index inside the table, so 17 gives entry 1 and no argument reads past the
// end.
std::uint32_t EgaRgb(int colour) { return EgaPalette[colour & 15]; }

Surface::Surface(bool mono)
    : mono_(mono),
      width_(mono ? MonoWidth : ColourWidth),
      height_(mono ? MonoHeight : ColourHeight) {
  // One byte per pixel, row after row: pixel (x, y) of a page is at y * width_ + x, which all the
  // drawing below relies on.
  for (auto& page : pages_) page.assign(static_cast<std::size_t>(width_) * height_, 0);
  viewPort_ = {0, 0, width_ - 1, height_ - 1, true};
}

// The version stays as it is, since choosing where to draw changes nothing on show.
void Surface::SetActivePage(int page) { activePage_ = page & 1; }

void Surface::SetVisualPage(int page) {
  visualPage_ = page & 1;
  ++shownVersion_;
}

void Surface::Restore(const Surface& earlier) {
  // Worked out before the assignment, which overwrites this surface's own count. Going one past
  // the larger of the two gives a number neither surface has had: with 9 here and 5 in the earlier
  // one, the result is 10, so the restored picture counts as a change.
  const std::uint64_t version = std::max(shownVersion_, earlier.shownVersion_) + 1;
  *this = earlier;
  shownVersion_ = version;
}

// The corners are clamped to the page, so code that writes straight into a row within the viewport
// cannot leave the page buffer.
void Surface::SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  viewPort_ = {std::clamp(x1, 0, width_ - 1), std::clamp(y1, 0, height_ - 1),
               std::clamp(x2, 0, width_ - 1), std::clamp(y2, 0, height_ - 1), clip};
}

// Clears to value 0 whatever the fill style, and keeps to the viewport's rectangle even when its
// clip flag is off.
void Surface::ClearViewPort() {
  auto& page = pages_[activePage_];
  for (int y = viewPort_.y1; y <= viewPort_.y2; ++y)
    std::fill_n(page.begin() + static_cast<std::ptrdiff_t>(y) * width_ + viewPort_.x1,
                viewPort_.x2 - viewPort_.x1 + 1, std::uint8_t{0});
  if (activePage_ == visualPage_) ++shownVersion_;
}

void Surface::SetColor(int colour) { colour_ = colour; }

// No pixel is rewritten: ShownRgb looks the background up for value 0 when the page is rendered.
// The picture may therefore change with the pages untouched, which is why the version goes up.
void Surface::SetBkColor(int colour) {
  bkColour_ = colour & 15;
  ++shownVersion_;
}

void Surface::SetFillStyle(FillKind kind, int colour) {
  fillKind_ = kind;
  fillColour_ = colour;
}

void Surface::SetFillPattern(const FillPatternType& pattern, int colour) {
  // Without the change of kind a Solid fill would stay in force, and that never looks at the
  // pattern.
  fillKind_ = FillKind::User;
  fillPattern_ = pattern;
  fillColour_ = colour;
}

// Reduces a colour to what a page may hold: 0 or 1 in mono, 0 to 15 otherwise. Colour 16 is thus
// stored as 1 in mono but as 0 in colour.
std::uint8_t Surface::Stored(int colour) const {
  if (mono_) return colour != 0 ? 1 : 0;
  return static_cast<std::uint8_t>(colour & 15);
}

bool Surface::InsideClip(int absoluteX, int absoluteY) const {
  // The page's own bounds hold even with clipping off, because Plot relies on this test before it
  // indexes the page.
  if (absoluteX < 0 || absoluteY < 0 || absoluteX >= width_ || absoluteY >= height_) return false;
  if (!viewPort_.clip) return true;
  return absoluteX >= viewPort_.x1 && absoluteX <= viewPort_.x2 && absoluteY >= viewPort_.y1 &&
         absoluteY <= viewPort_.y2;
}

void Surface::Plot(int absoluteX, int absoluteY, std::uint8_t value) {
  if (!InsideClip(absoluteX, absoluteY)) return;
  pages_[activePage_][static_cast<std::size_t>(absoluteY) * width_ + absoluteX] = value;
  if (activePage_ == visualPage_) ++shownVersion_;
}

void Surface::PutPixel(int x, int y, int colour) {
  Plot(x + viewPort_.x1, y + viewPort_.y1, Stored(colour));
}

// Reads the active page, not the visual one, and ignores the clip flag; a point off the page reads
// as 0. The result is the stored value, so a mono surface gives 0 or 1.
int Surface::GetPixel(int x, int y) const {
  const int ax = x + viewPort_.x1;
  const int ay = y + viewPort_.y1;
  if (ax < 0 || ay < 0 || ax >= width_ || ay >= height_) return 0;
  return pages_[activePage_][static_cast<std::size_t>(ay) * width_ + ax];
}

void Surface::Line(int x1, int y1, int x2, int y2) {
  // Bresenham, both end points drawn. Always walked from the left end, so that a line and its
  // reverse (an edge traced the other way round) draw the same pixels where a step is a tie.
  if (x1 > x2 || (x1 == x2 && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const std::uint8_t value = Stored(colour_);
  if (y1 == y2) {
    // Frames and panel edges are mostly horizontal: one clipped run instead of pixel by pixel.
    const int ay = y1 + viewPort_.y1;
    const int left = std::max(x1 + viewPort_.x1, viewPort_.clip ? viewPort_.x1 : 0);
    const int right = std::min(x2 + viewPort_.x1, viewPort_.clip ? viewPort_.x2 : width_ - 1);
    // Both ends are already limited across, so testing the left one settles the row for the whole
    // run.
    if (left > right || !InsideClip(left, ay)) return;
    std::uint8_t* row = pages_[activePage_].data() + static_cast<std::size_t>(ay) * width_;
    std::fill(row + left, row + right + 1, value);
    if (activePage_ == visualPage_) ++shownVersion_;
    return;
  }
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  // For (0,0) to (4,2), dx is 4, dy is -2 and the error starts at 2. The pixels are (0,0), (1,1),
  // (2,1), (3,2), (4,2); walked from the other end, the ties would give (3,1) and (1,0) instead.
  int error = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    Plot(x + viewPort_.x1, y + viewPort_.y1, value);
    if (x == x2 && y == y2) break;
    // Taken once for both tests, so that a step in x does not sway the decision on y and one pass
    // can move diagonally.
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += sx;
    }
    if (doubled <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void Surface::Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

std::uint8_t Surface::FillValueAt(int absoluteX, int absoluteY) const {
  const std::uint8_t value = Stored(fillColour_);
  if (fillKind_ == FillKind::Solid) return value;
  // The pattern is anchored to the page, not to the shape, so neighbouring fills join without a
  // seam. Bit 7 is the leftmost pixel: at x = 10 the column is 2, which is bit 5. Clear bits write
  // 0 over what was there.
  const int bit = (fillPattern_[absoluteY & 7] >> (7 - (absoluteX & 7))) & 1;
  return bit ? value : 0;
}

// One row of the fill, viewport-relative x1..x2 on row y, clipped.
void Surface::FillSpan(int y, int x1, int x2) {
  const int ay = y + viewPort_.y1;
  int ax1 = x1 + viewPort_.x1;
  int ax2 = x2 + viewPort_.x1;
  const int left = viewPort_.clip ? viewPort_.x1 : 0;
  const int right = viewPort_.clip ? viewPort_.x2 : width_ - 1;
  const int top = viewPort_.clip ? viewPort_.y1 : 0;
  const int bottom = viewPort_.clip ? viewPort_.y2 : height_ - 1;
  if (ay < top || ay > bottom) return;
  ax1 = std::max(ax1, left);
  ax2 = std::min(ax2, right);
  // Also drops the empty spans FillPoly can pass: crossings at 2.3 and 2.7 round inward to 3 and
  // 2.
  if (ax1 > ax2) return;
  std::uint8_t* row = pages_[activePage_].data() + static_cast<std::size_t>(ay) * width_;
  if (fillKind_ == FillKind::Solid) {
    std::fill(row + ax1, row + ax2 + 1, Stored(fillColour_));
  } else {
    for (int ax = ax1; ax <= ax2; ++ax) row[ax] = FillValueAt(ax, ay);
  }
  if (activePage_ == visualPage_) ++shownVersion_;
}

void Surface::Bar(int x1, int y1, int x2, int y2) {
  // FillSpan draws nothing for reversed ends, so the corners are put in order first.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) FillSpan(y, x1, x2);
}

void Surface::FillPoly(const std::vector<PointType>& points) {
  if (points.empty()) return;
  int top = points.front().y;
  int bottom = top;
  for (const PointType& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Scanline fill of the interior: an edge counts on the rows from its upper end up to, not
  // including, its lower end, so a vertex shared by two edges is counted once.
  std::vector<double> crossings;
  const std::size_t n = points.size();
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const PointType& a = points[i];
      const PointType& b = points[(i + 1) % n];
      if (a.y == b.y) continue;
      const int low = std::min(a.y, b.y);
      const int high = std::max(a.y, b.y);
      if (y < low || y >= high) continue;
      // The edge from (4,0) to (0,4) crosses row 1 at 4 + 1 * -4 / 4 = 3.
      crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
      FillSpan(y, static_cast<int>(std::ceil(crossings[i])),
               static_cast<int>(std::floor(crossings[i + 1])));
  }
  // The outline comes last, in the line colour, over the fill's edges. It also covers the bottom
  // row, where the half-open rule finds no crossings.
  for (std::size_t i = 0; i < n; ++i) {
    const PointType& a = points[i];
    const PointType& b = points[(i + 1) % n];
    Line(a.x, a.y, b.x, b.y);
  }
}

unsigned Surface::ImageSize(int x1, int y1, int x2, int y2) const {
  const unsigned w = static_cast<unsigned>(std::abs(x2 - x1) + 1);
  const unsigned h = static_cast<unsigned>(std::abs(y2 - y1) + 1);
  return 4 + w * h;
}

void Surface::GetImage(int x1, int y1, int x2, int y2, ImageBlock& image) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  image.width = x2 - x1 + 1;
  image.height = y2 - y1 + 1;
  // Zeroed first, so parts of the rectangle that lie off the page read as 0.
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  const auto& page = pages_[activePage_];
  for (int row = 0; row < image.height; ++row) {
    const int ay = y1 + row + viewPort_.y1;
    if (ay < 0 || ay >= height_) continue;
    for (int column = 0; column < image.width; ++column) {
      const int ax = x1 + column + viewPort_.x1;
      if (ax < 0 || ax >= width_) continue;
      image.pixels[static_cast<std::size_t>(row) * image.width + column] =
          page[static_cast<std::size_t>(ay) * width_ + ax];
    }
  }
}

void Surface::PutImage(int x, int y, const ImageBlock& image, PutMode mode) {
  // Flips only the bits a page uses: 5 becomes 10 in colour, and mono values stay 0 or 1.
  const std::uint8_t invert = mono_ ? 1 : 15;
  for (int row = 0; row < image.height; ++row)
    for (int column = 0; column < image.width; ++column) {
      std::uint8_t value = image.pixels[static_cast<std::size_t>(row) * image.width + column];
      if (mode == PutMode::NotPut) value ^= invert;
      Plot(x + column + viewPort_.x1, y + row + viewPort_.y1, value);
    }
}

const std::uint8_t* Surface::PageData(int page) const { return pages_[page & 1].data(); }

std::uint32_t Surface::ShownRgb(std::uint8_t value) const {
  if (mono_) return value != 0 ? 0xFFFFFF : 0x000000;
  return value == 0 ? EgaRgb(bkColour_) : EgaRgb(value);
}

void Surface::RenderVisual(std::vector<std::uint32_t>& rgb) const {
  std::uint32_t shown[16];
  // The sixteen possible values are resolved once, so each pixel costs only a table lookup.
  for (int v = 0; v < 16; ++v) shown[v] = ShownRgb(static_cast<std::uint8_t>(v));
  const auto& page = pages_[visualPage_];
  rgb.resize(page.size());
  for (std::size_t i = 0; i < page.size(); ++i) rgb[i] = shown[page[i] & 15];
}

}  // namespace tabian
