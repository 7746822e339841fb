// The two-page 16-colour graphics surface with the BGI operations the program draws with.
//
// Pages and page flipping: there are two pages of 8-bit pixels. Drawing goes to the active page;
// the visual page is the one shown. Full screens are drawn on the page not shown and then shown.
//
// Pixel values: in colour they are EGA colour numbers 0-15; SetBkColor(c) makes value 0 *show* as
// EGA colour c on both pages (the stored value stays 0), as the library did on EGA and VGA. In
// mono (Hercules, 720x348) values are 0 and 1, shown black and white: any non-zero colour given
// to a drawing operation is stored as 1.
//
// Coordinates and the viewport: every coordinate handed to a drawing operation is relative to the
// viewport's top-left corner, and with clipping on nothing is drawn outside the viewport. The
// semantics are Borland's, pixel for pixel: Bar fills the inclusive rectangle with the fill style
// and draws no outline; Rectangle and Line are one pixel wide with both end points drawn; FillPoly
// fills the polygon with the fill style and then outlines it in the current colour; an 8x8 fill
// pattern is aligned to the screen (pixel (x, y) uses bit 7 - x mod 8 of byte y mod 8), 1 bits in
// the fill colour, 0 bits in colour 0. GetImage and PutImage keep a rectangle; PutImage with
// NotPut writes every pixel inverted (value XOR 15, XOR 1 in mono). An image taken on one page
// can be put on the other.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tabian {

struct PointType {
  int x = 0;
  int y = 0;
};

struct ViewPortType {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  bool clip = true;
};

enum class PutMode { CopyPut = 0, NotPut = 4 };

enum class FillKind { Solid, User };

using FillPatternType = std::array<std::uint8_t, 8>;

// A saved rectangle of pixels, as GetImage leaves it.
struct ImageBlock {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

class Surface {
 public:
  static constexpr int ColourWidth = 640;
  static constexpr int ColourHeight = 350;
  static constexpr int MonoWidth = 720;
  static constexpr int MonoHeight = 348;

  explicit Surface(bool mono);

  bool Mono() const { return mono_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int GetMaxX() const { return width_ - 1; }
  int GetMaxY() const { return height_ - 1; }

  void SetActivePage(int page);
  void SetVisualPage(int page);
  int ActivePage() const { return activePage_; }
  int VisualPage() const { return visualPage_; }

  void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
  ViewPortType GetViewSettings() const { return viewPort_; }
  // Fills the viewport with pixel value 0, which shows as the background colour.
  void ClearViewPort();

  void SetColor(int colour);
  int GetColor() const { return colour_; }
  void SetBkColor(int colour);
  int GetBkColor() const { return bkColour_; }
  void SetFillStyle(FillKind kind, int colour);
  void SetFillPattern(const FillPatternType& pattern, int colour);

  void PutPixel(int x, int y, int colour);
  int GetPixel(int x, int y) const;
  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Bar(int x1, int y1, int x2, int y2);
  void FillPoly(const std::vector<PointType>& points);

  // Puts back everything of an earlier copy of this surface (both pages, the pages shown and
  // drawn on, viewport, colours, fill), as a screen that lent the whole surface out takes it
  // back; the display counts it as changed.
  void Restore(const Surface& earlier);

  unsigned ImageSize(int x1, int y1, int x2, int y2) const;
  void GetImage(int x1, int y1, int x2, int y2, ImageBlock& image) const;
  void PutImage(int x, int y, const ImageBlock& image, PutMode mode);

  // Display side, for the backends: the raw pixel values of a page, the EGA colour each value
  // shows as, and a counter that changes whenever what the visual page shows may have changed.
  const std::uint8_t* PageData(int page) const;
  std::uint32_t ShownRgb(std::uint8_t value) const;
  // The visual page as 0xRRGGBB pixels, row by row.
  void RenderVisual(std::vector<std::uint32_t>& rgb) const;
  std::uint64_t ShownVersion() const { return shownVersion_; }

 private:
  bool InsideClip(int absoluteX, int absoluteY) const;
  void Plot(int absoluteX, int absoluteY, std::uint8_t value);
  std::uint8_t Stored(int colour) const;
  std::uint8_t FillValueAt(int absoluteX, int absoluteY) const;
  void FillSpan(int y, int x1, int x2);

  bool mono_;
  int width_;
  int height_;
  std::array<std::vector<std::uint8_t>, 2> pages_;
  int activePage_ = 0;
  int visualPage_ = 0;
  ViewPortType viewPort_;
  int colour_ = 15;
  int bkColour_ = 0;
  FillKind fillKind_ = FillKind::Solid;
  int fillColour_ = 15;
  FillPatternType fillPattern_{};
  std::uint64_t shownVersion_ = 0;
};

// The standard EGA palette as 0xRRGGBB.
std::uint32_t EgaRgb(int colour);

}  // namespace tabian
