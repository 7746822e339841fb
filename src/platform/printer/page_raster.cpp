// Firing the pins: glyph columns to dots, dots to the page.
#include "platform/printer/page_raster.h"

#include <algorithm>
#include <cstring>

namespace tabian {

namespace {

// Where a pin fires below the top of the glyph, in dots of 1/360 in: the pins are 1/180 in
// apart, double height prints each pin twice at twice the spacing, and double-strike prints a
// second pass 1/360 in lower. Gives the number of rows written into `rows`.
int PinRows(int pin, const GlyphStyle& style, int (&rows)[4]) {
  int count = 0;
  const int first = style.doubleHeight ? 4 * pin : 2 * pin;
  rows[count++] = first;
  if (style.doubleHeight) rows[count++] = first + 2;
  if (style.doubleStrike) {
    const int single = count;
    for (int i = 0; i < single; ++i) rows[count++] = rows[i] + 1;
  }
  return count;
}

constexpr int UnderlinePin = PrinterPins - 1;

// The paper's dots a pin inks, from the corner its centre is at: those whose middles it covers.
struct PinDotOffset {
  int dx, dy;
};
const std::vector<PinDotOffset>& PinDot() {
  static const std::vector<PinDotOffset> dot = [] {
    std::vector<PinDotOffset> offsets;
    const double radius = PinDotDiameter / 2;
    const int reach = static_cast<int>(radius) + 1;
    for (int dy = -reach; dy < reach; ++dy)
      for (int dx = -reach; dx < reach; ++dx) {
        const double mx = dx + 0.5, my = dy + 0.5;
        if (mx * mx + my * my <= radius * radius) offsets.push_back({dx, dy});
      }
    return offsets;
  }();
  return dot;
}
static_assert(static_cast<int>(PinDotDiameter / 2) + 1 <=
                  PaperDotsPerPosition + PaperDotsPerPosition / 2,
              "a dot stays inside its glyph's image");

constexpr std::size_t MostImages = 4096;

// A drawn glyph is kept by its shape and style: the ROM's shapes are numbered by table and code,
// user-defined characters by their definition's number above them.
std::uint64_t Key(const PlacedGlyph& glyph) {
  const GlyphStyle& style = glyph.style;
  std::uint64_t key = glyph.user != nullptr
                           ? 512 + glyph.user->shape
                           : static_cast<std::uint64_t>(glyph.table & 1) << 8 | glyph.code;
  key = key << 1 | (style.design == GlyphDesign::TwelvePitch);
  key = key << 8 | static_cast<std::uint8_t>(style.columns);
  key = key << 1 | style.doubleWidth;
  key = key << 1 | style.doubleHeight;
  key = key << 1 | style.emphasised;
  key = key << 1 | style.doubleStrike;
  key = key << 1 | style.underline;
  return key;
}

// The design's columns fitted to the character's width: a narrower pitch takes every source
// column that falls into each of its own, so no stroke is lost.
std::vector<std::uint32_t> FittedColumns(std::span<const std::uint32_t> source, int columns) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(columns), 0);
  const int from = static_cast<int>(source.size());
  if (from == 0 || columns <= 0) return out;
  for (int i = 0; i < columns; ++i) {
    const int begin = i * from / columns;
    const int end = std::max(begin + 1, ((i + 1) * from + columns - 1) / columns);
    for (int j = begin; j < end && j < from; ++j) out[i] |= source[j];
  }
  return out;
}

}  // namespace

PageRaster::PageRaster(PageDone done, PaperShift shift) : done_(std::move(done)), shift_(shift) {}

const PageRaster::Image& PageRaster::Rendered(const PlacedGlyph& glyph) {
  const GlyphStyle& style = glyph.style;
  const std::uint64_t key = Key(glyph);
  if (auto found = images_.find(key); found != images_.end()) return found->second;
  // A stream that runs through every style of every code would fill memory with drawn glyphs;
  // a job holds a few hundred, so the store starts again long before that matters.
  if (images_.size() >= MostImages) images_.clear();

  const std::span<const std::uint32_t> source =
      glyph.user != nullptr ? std::span<const std::uint32_t>(glyph.user->columns)
                            : PrinterGlyph(style.design, glyph.table, glyph.code);
  std::vector<std::uint32_t> columns = FittedColumns(source, style.columns);
  if (style.doubleWidth) {
    std::vector<std::uint32_t> doubled;
    for (const std::uint32_t column : columns) doubled.insert(doubled.end(), 2, column);
    columns.swap(doubled);
  }
  if (style.underline)
    for (std::uint32_t& column : columns) column |= 1u << (PrinterPins - 1 - UnderlinePin);
  // Emphasised: a second pass one dot to the right.
  if (style.emphasised) {
    columns.push_back(0);
    for (std::size_t i = columns.size() - 1; i > 0; --i) columns[i] |= columns[i - 1];
  }

  Image image;
  image.key = key;
  image.picture = std::make_shared<GlyphPicture>();
  GlyphPicture& picture = *image.picture;
  const int glyphHeight = (style.doubleHeight ? 4 : 2) * PrinterPins;
  constexpr int Scale = PaperDotsPerPosition;
  picture.width = (static_cast<int>(columns.size()) + 2) * Scale;
  picture.height = (glyphHeight + 3) * Scale;
  picture.rowBytes = (picture.width + 7) / 8;
  picture.bits.assign(static_cast<std::size_t>(picture.rowBytes) * picture.height, 0);
  auto set = [&picture](int x, int y) {
    picture.bits[static_cast<std::size_t>(y) * picture.rowBytes + x / 8] |=
        static_cast<std::uint8_t>(0x80 >> (x % 8));
  };
  for (std::size_t c = 0; c < columns.size(); ++c) {
    for (int pin = 0; pin < PrinterPins; ++pin) {
      if (!((columns[c] >> (PrinterPins - 1 - pin)) & 1)) continue;
      int rows[4];
      const int count = PinRows(pin, style, rows);
      for (int i = 0; i < count; ++i) {
        // The pin's centre is the middle of its position, a corner of the paper's dots.
        const int x = (static_cast<int>(c) + 1) * Scale + Scale / 2;
        const int y = (rows[i] + 1) * Scale + Scale / 2;
        for (const PinDotOffset& dot : PinDot()) set(x + dot.dx, y + dot.dy);
        image.blank = false;
      }
    }
  }
  return images_.emplace(key, std::move(image)).first->second;
}

void PageRaster::Put(const Image& image, int x, int y) {
  const int left = (x - 1) * PaperDotsPerPosition + shift_.x;
  const int top = (y - 1) * PaperDotsPerPosition + shift_.y;
  page_.pictures.push_back({image.key, left, top, image.picture});
  const GlyphPicture& picture = *image.picture;
  for (int r = 0; r < picture.height; ++r) {
    const int row = top + r;
    if (row < 0 || row >= page_.height) continue;
    std::uint8_t* line = page_.bits.data() + static_cast<std::size_t>(row) * page_.rowBytes;
    const std::uint8_t* source =
        picture.bits.data() + static_cast<std::size_t>(r) * picture.rowBytes;
    for (int b = 0; b < picture.rowBytes; ++b) {
      const std::uint8_t bits = source[b];
      if (bits == 0) continue;
      const int at = left + 8 * b;
      if (at <= -8) continue;  // moved off the paper's left edge
      page_.inked = true;
      if (at < 0) {
        line[0] |= static_cast<std::uint8_t>(bits << -at);
        continue;
      }
      const int index = at / 8, shift = at % 8;
      if (index < page_.rowBytes) line[index] |= static_cast<std::uint8_t>(bits >> shift);
      if (shift != 0 && index + 1 < page_.rowBytes)
        line[index + 1] |= static_cast<std::uint8_t>(bits << (8 - shift));
    }
  }
}

void PageRaster::Glyph(const PlacedGlyph& glyph) {
  text_.Glyph(glyph);
  const Image& image = Rendered(glyph);
  if (!image.blank) Put(image, glyph.x, glyph.y);
}

void PageRaster::EndPage() {
  page_.words = text_.Words();
  for (PrintedWord& word : page_.words) {
    word.x = word.x * PaperDotsPerPosition + shift_.x;
    word.y = word.y * PaperDotsPerPosition + shift_.y;
    word.height *= PaperDotsPerPosition;
    word.advance *= PaperDotsPerPosition;
  }
  text_.Clear();
  if (done_) done_(page_);
  page_.words.clear();
  page_.pictures.clear();
  std::memset(page_.bits.data(), 0, page_.bits.size());
  page_.inked = false;
}

}  // namespace tabian
