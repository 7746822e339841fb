// Drawing a set page with FreeType: each glyph at its placed position, condensed and emphasised
// as the PDF sets it, ORed onto the page's bits.
#include "platform/printer/typeset_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "platform/printer/typeset_pdf.h"

namespace tabian {

namespace {

// Draws a set page into a one-bit bitmap, taking glyph positions from the same PlaceRun that the
// PDF uses. DrawSetPage opens the face from memory, fills each frame as four boxes, then has
// FreeType render glyph after glyph for Blit to copy. All drawing ends in SetDot, which drops dots
// outside the page, so callers need not clip. Dots are only ever turned on, the leftmost in a
// byte's high bit, and any dot marks the page as inked.
void SetDot(PageBitmap& page, int x, int y) {
  if (x < 0 || y < 0 || x >= page.width || y >= page.height) return;
  page.bits[static_cast<std::size_t>(y) * page.rowBytes + x / 8] |=
      static_cast<std::uint8_t>(0x80 >> (x % 8));
  page.inked = true;
}

// The far edge is left out, but at least one dot is drawn each way: 10.2 to 10.4 rounds to 10 and
// 10 and still fills column 10.
void FillBox(PageBitmap& page, double left, double top, double right, double bottom) {
  const int x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(right));
  const int y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(bottom));
  for (int y = y0; y < std::max(y1, y0 + 1); ++y)
    for (int x = x0; x < std::max(x1, x0 + 1); ++x) SetDot(page, x, y);
}

// The mono bitmap FreeType rendered, its top-left corner at (left, top) of the page.
void Blit(PageBitmap& page, const FT_Bitmap& bitmap, int left, int top) {
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    for (unsigned column = 0; column < bitmap.width; ++column)
      if ((bits[column / 8] >> (7 - column % 8)) & 1)
        SetDot(page, left + static_cast<int>(column), top + static_cast<int>(row));
  }
}

struct Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face goes first, since closing the library frees its faces too.
  ~Library() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

}  // namespace

bool DrawSetPage(const Typeface& typeface, const SetPage& page, PageBitmap& bitmap) {
  Library ft;
  // FreeType reads the face from these bytes without copying them, so they must outlive it.
  const std::string& bytes = typeface.Bytes();
  if (FT_Init_FreeType(&ft.library) != 0 ||
      FT_New_Memory_Face(ft.library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                         static_cast<FT_Long>(bytes.size()), 0, &ft.face) != 0)
    return false;
  constexpr double scale = PaperDotsPerPosition;
  for (const SetFrame& frame : page.frames) {
    // The line straddles the frame's edge, and the boxes reach half a weight further to fill the
    // corners.
    const double half = frame.weight * scale / 2;
    const double l = frame.left * scale, r = frame.right * scale;
    const double t = frame.top * scale, b = frame.bottom * scale;
    FillBox(bitmap, l - half, t - half, r + half, t + half);
    FillBox(bitmap, l - half, b - half, r + half, b + half);
    FillBox(bitmap, l - half, t - half, l + half, b + half);
    FillBox(bitmap, r - half, t - half, r + half, b + half);
  }
  for (const SetRun& run : page.runs) {
    if (run.text.empty()) continue;
    const PlacedRun placed = PlaceRun(typeface, run);
    // At 72 dpi a point is a dot, so this is the body in 64ths of a dot.
    const FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(placed.size * scale * 64));
    if (FT_Set_Char_Size(ft.face, 0, size, 72, 72) != 0) continue;
    for (const ShapedGlyph& glyph : placed.glyphs) {
      const double x = glyph.x * scale, y = glyph.y * scale;
      // Only the horizontal term is condensed; 0x10000 is 1 in 16.16.
      FT_Matrix matrix{static_cast<FT_Fixed>(std::lround(placed.scale * 65536)), 0, 0, 0x10000};
      // The fraction of a dot goes into the outline and the whole dots into Blit: x 100.25 shifts
      // by 16/64 and adds 100. FreeType's y runs upward, hence the minus.
      FT_Vector shift{static_cast<FT_Pos>(std::lround((x - std::floor(x)) * 64)),
                      -static_cast<FT_Pos>(std::lround((y - std::floor(y)) * 64))};
      FT_Set_Transform(ft.face, &matrix, &shift);
      if (FT_Load_Glyph(ft.face, glyph.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        continue;
      // The outline must be grown before rendering turns the slot into a bitmap.
      FT_GlyphSlot slot = ft.face->glyph;
      // Emphasis as the PDF strokes it: the outline grown by its stroke's weight.
      if (placed.emphasised) FT_Outline_Embolden(&slot->outline, size / 20);
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) continue;
      Blit(bitmap, slot->bitmap, static_cast<int>(std::floor(x)) + slot->bitmap_left,
           static_cast<int>(std::floor(y)) - slot->bitmap_top);
    }
  }
  // Skipped runs or glyphs still count as success.
  return true;
}

}  // namespace tabian
