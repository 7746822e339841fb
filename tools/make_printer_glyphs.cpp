// Makes the virtual printer's character generator: 24-dot glyphs of the two character tables,
// rendered with FreeType from a monospace Thai face, written as a C++ table for the platform layer.
//
// Which letter a code of the Thai set is comes from the DisplayCode table itself (compiled into
// this tool), so the printer prints what the screen shows. The printer's own facts stay here: the
// PC graphics set of table 1, where marks stand in their cells, and which upper vowel and tone
// mark the combined codes hold.
//
//   make_printer_glyphs FACE.ttf OUT.inc [PREVIEW.pgm]
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "text/display_code.h"

namespace {

constexpr int Pins = 24;
// Where the letters stand in a 24-dot cell: the baseline row, and the row the tops of the Thai
// letters reach (the face's own proportions at this size).
constexpr int BaselineRow = 18;
constexpr int LetterTopRow = 8;
// The three rows of a printed Thai line are 19 dots apart. An upper mark printed one row above its
// letter must end just over the letter's top, so it stands at the very foot of its own cell (19
// dots over the letter's row: three dots above the letters' tops); a lower mark printed one row
// below must start just under the baseline, so it stands at the head of its cell.
constexpr int RowPitch = 19;
constexpr int UpperMarkFootRow = Pins - 1;
constexpr int LowerMarkHeadRow = BaselineRow + 2 - RowPitch;  // 1
static_assert(UpperMarkFootRow - RowPitch < LetterTopRow, "upper marks clear of the letters");
constexpr int StackGap = 1;  // between an upper vowel and the tone mark over it

// The two designs: 10 characters per inch (36 columns of 1/360 in) and 12 (30 columns).
constexpr int DesignColumns[2] = {36, 30};

// The PC graphics character set (table 1), 128-255, as the printer's ROM holds it.
constexpr char32_t GraphicsSet[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The Thai set's combined codes: the line output turns an upper vowel followed by a tone mark into
// one code, the tone's code plus the vowel's offset, and a tone mark after SARA AM into the tone's
// code plus 6, stood over NIKHAHIT. Where two pairs meet on one code, the pair with a tone mark
// (224-227) wins over the one with THANTHAKHAT (228), and every pair over the lone mark 235.
struct VowelOffset {
  std::uint8_t vowel;
  int offset;
};
constexpr VowelOffset UpperVowelOffsets[] = {{217, 14}, {218, 19}, {219, 23}, {220, 27}, {221, 10}};
constexpr std::uint8_t Nikhahit = 222;
constexpr int SaraAmToneOffset = 6;

struct Stack {
  std::uint8_t lower = 0;  // the mark nearer the letter
  std::uint8_t upper = 0;
};

std::array<std::optional<Stack>, 256> CombinedMarks() {
  std::array<std::optional<Stack>, 256> stacks{};
  for (std::uint8_t tone = 224; tone <= 228; ++tone) {
    for (const VowelOffset& v : UpperVowelOffsets) {
      const int code = tone + v.offset;
      if (code > 255) continue;
      if (stacks[code] && tone == 228) continue;
      stacks[code] = Stack{v.vowel, tone};
    }
    if (tone <= 227) stacks[tone + SaraAmToneOffset] = Stack{Nikhahit, tone};
  }
  return stacks;
}

// One glyph as the printer holds it: per column the 24 pins, pin 0 (the top) in bit 23.
using Columns = std::vector<std::uint32_t>;

struct Ink {
  int width = 0, height = 0;
  int left = 0, top = 0;  // of the bitmap, from the pen and the baseline
  std::vector<std::uint8_t> cover;
  int advance = 0;
};

class Face {
 public:
  explicit Face(const char* path) {
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, path, 0, &face_) != 0) {
      std::fprintf(stderr, "make_printer_glyphs: cannot open the face %s\n", path);
      std::exit(1);
    }
  }
  ~Face() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  // Scales the face so that its advance is `columns` dots of 1/360 in across and its letters
  // stand in a 24-dot cell of 1/180 in.
  void Scale(int columns) {
    FT_Set_Char_Size(face_, 0, PointSize * 64, 360, 180);
    FT_Load_Char(face_, 'H', FT_LOAD_DEFAULT);
    const double advance = face_->glyph->advance.x / 64.0;
    const int dpi = static_cast<int>(360 * columns / advance + 0.5);
    FT_Set_Char_Size(face_, 0, PointSize * 64, dpi, 180);
  }
  std::optional<Ink> Render(char32_t letter) {
    const FT_UInt index = FT_Get_Char_Index(face_, letter);
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
      return std::nullopt;
    const FT_GlyphSlot slot = face_->glyph;
    Ink ink;
    ink.width = static_cast<int>(slot->bitmap.width);
    ink.height = static_cast<int>(slot->bitmap.rows);
    ink.left = slot->bitmap_left;
    ink.top = slot->bitmap_top;
    ink.advance = static_cast<int>(slot->advance.x / 64);
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x)
        ink.cover.push_back(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
    return ink;
  }

 private:
  static constexpr int PointSize = 10;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// Coverage from which a dot is fired: a little under half, so thin strokes keep their dots.
constexpr int DotThreshold = 96;

struct Cell {
  int columns;
  std::vector<std::uint8_t> dots;  // Pins x columns
  explicit Cell(int c) : columns(c), dots(static_cast<std::size_t>(Pins * c)) {}
  void Put(const Ink& ink, int x0, int y0) {
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x) {
        const int cx = x0 + x, cy = y0 + y;
        if (cx < 0 || cx >= columns || cy < 0 || cy >= Pins) continue;
        if (ink.cover[y * ink.width + x] >= DotThreshold) dots[cy * columns + cx] = 1;
      }
  }
  Columns Pack() const {
    Columns out(columns, 0);
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < Pins; ++y)
        if (dots[y * columns + x]) out[x] |= 1u << (Pins - 1 - y);
    return out;
  }
};

// The rows of a glyph's ink: the first and last row that fire a dot.
std::pair<int, int> InkRows(const Ink& ink) {
  int first = ink.height, last = -1;
  for (int y = 0; y < ink.height; ++y)
    for (int x = 0; x < ink.width; ++x)
      if (ink.cover[y * ink.width + x] >= DotThreshold) {
        first = std::min(first, y);
        last = std::max(last, y);
      }
  return {first, last};
}

int CentredX(const Ink& ink, int columns) { return (columns - ink.width) / 2; }

// A spacing letter stands on the baseline, where the face puts it.
Columns SpacingGlyph(const Ink& ink, int columns, bool widenStems) {
  Cell cell(columns);
  // A mono face's letters fill their advance; centring keeps a narrower design's letters in
  // their cell.
  const int x = ink.left + (columns - ink.advance) / 2;
  cell.Put(ink, x, BaselineRow + 1 - ink.top);
  Columns packed = cell.Pack();
  // The face's Latin letters have hairline stems beside its Thai ones; a second dot beside each
  // stem dot gives them the Thai letters' weight, as a printer's own letter-quality face has.
  if (widenStems)
    for (std::size_t c = packed.size() - 1; c > 0; --c) packed[c] |= packed[c - 1];
  return packed;
}

// Marks stand one above the other from the foot of the cell, each centred, but never further right
// than `rightmost`: the tall letters' stems rise there, and a mark printed over one must clear it.
Columns UpperMarks(const std::vector<Ink>& marks, int columns, int rightmost) {
  Cell cell(columns);
  int foot = UpperMarkFootRow;
  for (const Ink& ink : marks) {
    const auto [first, last] = InkRows(ink);
    if (last < 0) continue;
    cell.Put(ink, std::min(CentredX(ink, columns), rightmost - ink.width + 1), foot - last);
    foot -= last - first + 1 + StackGap;
  }
  return cell.Pack();
}

Columns LowerMark(const Ink& ink, int columns) {
  Cell cell(columns);
  const auto [first, last] = InkRows(ink);
  if (last >= 0) cell.Put(ink, CentredX(ink, columns), LowerMarkHeadRow - first);
  return cell.Pack();
}

bool IsUpperMark(int code) { return code >= 217; }
bool IsLowerMark(int code) { return code == 215 || code == 216; }

// The letter a code of table 0 prints: ASCII below 128, the Thai set from 161 up (the DisplayCode's
// own letters), and the graphics set between.
std::optional<char32_t> ThaiSetLetter(int code) {
  if (code < 128) return static_cast<char32_t>(code);
  if (code < 160) return GraphicsSet[code - 128];
  if (code == 160) return std::nullopt;  // the filler prints as a space
  const auto letter = tabian::UnicodeOf(static_cast<std::uint8_t>(code));
  if (letter && *letter >= 0x0E00 && *letter <= 0x0E7F) return letter;
  return std::nullopt;
}

std::optional<char32_t> GraphicsSetLetter(int code) {
  if (code < 128) return static_cast<char32_t>(code);
  return GraphicsSet[code - 128];
}

// The rightmost column an upper mark may reach: far enough short of the stem that PO PLA raises
// above the other letters (FO FA, FO FAN and LO CHULA raise theirs in the same place) that the
// round dots of the two never touch.
int MarkRightmost(Face& face, int columns) {
  const auto ink = face.Render(U'\u0E1B');
  if (!ink) return columns - 1;
  const Columns tall = SpacingGlyph(*ink, columns, false);
  const std::uint32_t aboveLetters = ~0u << (Pins - LetterTopRow);
  for (int c = 0; c < columns; ++c)
    if (tall[c] & aboveLetters & ((1u << Pins) - 1)) return c - 4;
  return columns - 1;
}

Columns Glyph(Face& face, int table, int code, int columns,
              const std::array<std::optional<Stack>, 256>& stacks) {
  const int rightmost = MarkRightmost(face, columns);
  if (code < 33 || code == 127) return Columns(columns, 0);
  if (table == 0 && code > 160) {
    if (stacks[code]) {
      std::vector<Ink> marks;
      for (const std::uint8_t part : {stacks[code]->lower, stacks[code]->upper})
        if (auto letter = ThaiSetLetter(part))
          if (auto ink = face.Render(*letter)) marks.push_back(*ink);
      return UpperMarks(marks, columns, rightmost);
    }
    const auto letter = ThaiSetLetter(code);
    if (!letter) return Columns(columns, 0);
    const auto ink = face.Render(*letter);
    if (!ink) return Columns(columns, 0);
    if (IsUpperMark(code)) return UpperMarks({*ink}, columns, rightmost);
    if (IsLowerMark(code)) return LowerMark(*ink, columns);
    return SpacingGlyph(*ink, columns, false);
  }
  const auto letter = table == 0 ? ThaiSetLetter(code) : GraphicsSetLetter(code);
  if (!letter) return Columns(columns, 0);
  const auto ink = face.Render(*letter);
  return ink ? SpacingGlyph(*ink, columns, true) : Columns(columns, 0);
}

// Where the DisplayCode gives an accented letter a code of 128-151, it is the one the graphics set
// holds there: the line output prints those codes with table 1.
bool GraphicsSetAgreesWithDisplayCode() {
  for (int code = 128; code <= 151; ++code) {
    const auto letter = tabian::UnicodeOf(static_cast<std::uint8_t>(code));
    if (letter && *letter != GraphicsSet[code - 128]) {
      std::fprintf(stderr, "make_printer_glyphs: code %d is U+%04X in the DisplayCode but "
                   "U+%04X in the graphics set\n", code, static_cast<unsigned>(*letter),
                   static_cast<unsigned>(GraphicsSet[code - 128]));
      return false;
    }
  }
  return true;
}

void WritePreview(const char* path, const std::vector<std::vector<Columns>>& glyphs, int columns) {
  // 16 glyphs a row, table 0 then table 1, each code 128-255 (and 32-127 first).
  const int perRow = 16, cellW = columns + 4, cellH = Pins + 4;
  const int rows = static_cast<int>(glyphs.size()) * 14;
  std::vector<std::uint8_t> image(static_cast<std::size_t>(perRow * cellW * rows * cellH), 255);
  int slot = 0;
  for (const auto& table : glyphs) {
    for (int code = 32; code < 256; ++code, ++slot) {
      const int gx = (slot % perRow) * cellW, gy = (slot / perRow) * cellH;
      for (int y = 0; y < cellH; ++y)
        for (int x = 0; x < cellW; ++x) {
          std::uint8_t value = 255;
          if (x < columns && y < Pins) {
            value = (table[code][x] >> (Pins - 1 - y)) & 1 ? 0 : (y == BaselineRow ? 220 : 245);
          }
          image[(gy + y) * perRow * cellW + gx + x] = value;
        }
    }
  }
  std::ofstream out(path, std::ios::binary);
  out << "P5\n" << perRow * cellW << " " << rows * cellH << "\n255\n";
  out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_printer_glyphs FACE.ttf OUT.inc [PREVIEW.pgm]\n");
    return 2;
  }
  if (!GraphicsSetAgreesWithDisplayCode()) return 1;
  Face face(argv[1]);
  const auto stacks = CombinedMarks();
  std::string text =
      "// Made by tools/make_printer_glyphs from the DisplayCode table and a monospace Thai face.\n"
      "// Per design (10 cpi, 12 cpi), table (0, 1) and code: the glyph's columns, pin 0 in bit 23.\n";
  for (int design = 0; design < 2; ++design) {
    const int columns = DesignColumns[design];
    face.Scale(columns);
    std::vector<std::vector<Columns>> tables(2, std::vector<Columns>(256));
    for (int table = 0; table < 2; ++table)
      for (int code = 0; code < 256; ++code)
        tables[table][code] = Glyph(face, table, code, columns, stacks);
    text += "constexpr std::uint32_t GlyphColumns" + std::to_string(columns) + "[2][256][" +
            std::to_string(columns) + "] = {\n";
    for (int table = 0; table < 2; ++table) {
      text += "{\n";
      for (int code = 0; code < 256; ++code) {
        text += "{";
        for (std::uint32_t column : tables[table][code]) text += std::to_string(column) + ",";
        text += "},\n";
      }
      text += "},\n";
    }
    text += "};\n";
    if (design == 1 && argc > 3) WritePreview(argv[3], tables, columns);
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  return out ? 0 : 1;
}
