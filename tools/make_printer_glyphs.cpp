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
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer/printer_glyphs.h"
#include "text/display_code.h"
#include "text/named_codes.h"

namespace {

constexpr int Pins = 24;
// Where the letters stand in a 24-dot cell: the baseline row, and the row the tops of the Thai
// letters reach (the face's own proportions at this size).
constexpr int BaselineRow = 18;
constexpr int LetterTopRow = 7;
// The three rows of a printed Thai line are 19 dots apart. An upper mark printed one row above its
// letter must end just over the letter's top, so it stands at the very foot of its own cell (19
// dots over the letter's row: two dots above the letters' tops); a lower mark printed one row
// below must start just under the baseline, so it stands at the head of its cell.
constexpr int RowPitch = 19;
constexpr int UpperMarkFootRow = Pins - 1;
constexpr int LowerMarkHeadRow = BaselineRow + 2 - RowPitch;  // 1
// Under the letters with a tail below the baseline (DO CHADA, TO PATAK, YO YING, THO THAN) the
// line output prints a SARA U that stands lower, clear of the tail, as the face's own lowered one.
constexpr int LowSaraUHeadRow = LowerMarkHeadRow + 5;
static_assert(UpperMarkFootRow - RowPitch < LetterTopRow, "upper marks clear of the letters");
// Between an upper vowel and the tone mark over it: two pins, so the round dots of the two stand
// apart as far as the face sets them.
constexpr int StackGap = 2;

// The two designs: 10 characters per inch (36 columns of 1/360 in) and 12 (30 columns).
constexpr int DesignColumns[2] = {36, 30};
// The Thai set's advance in each design. At 12 cpi it fills the cell. At 10 cpi it keeps nearly the
// face's own proportions: drawn 36 columns wide its letters were a fifth wider than the face draws
// them for the same height, and read worse; drawn 30 wide, six columns or more of white stood
// between the letters of a word, and letters were read into those gaps. At 31 a letter is a
// thirtieth wider than the face's, which does not show, and stands a column nearer the next.
int ThaiSetColumns(int columns) { return columns == DesignColumns[0] ? 31 : 30; }

// The widest a downloaded character may print, in columns of its cell: 23 of the 30 at 12 cpi,
// 29 of the 36 at 10 (the letter-quality limits of a 24-pin printer's ESC &).
int InkLimit(int columns) { return columns - 7; }

// Where a design's glyphs stand in their cell: its size, and the rows the letters and marks keep.
struct Grid {
  int columns;      // dots of 1/360 in across
  int thaiColumns;  // the Thai set's advance
  int rows;         // pins (rows of 1/180 in) down
  int baseline;     // the last row of the letters' body
  int upperFoot;    // the last row of an upper mark
  int lowerHead;    // the first row of a lower mark
  int lowSaraUHead; // the first row of the lowered SARA U and SARA UU
  int stackGap;     // rows between an upper vowel and the tone mark over it
  int inkLimit;     // the widest a letter of the Thai set prints
  // SARA U and SARA UU drawn this many times the face's height. At double size the face draws
  // them eight pins high, and SARA U and SARA UU were read for each other.
  double lowerVowelHeight = 1.0;
};

Grid BodyGrid(int columns) {
  return {columns, ThaiSetColumns(columns), Pins, BaselineRow, UpperMarkFootRow,
          LowerMarkHeadRow, LowSaraUHeadRow, StackGap, InkLimit(columns)};
}

// The double-size headings' design: every measure of the 12 cpi design twice over, drawn from the
// face at that size rather than doubled from the small glyphs, whose loops and curves, one pin
// across, would print as blots and steps four dots wide.
constexpr int HeadingRows = 2 * Pins;
// The certificate sets its heading lines' three rows 36/180 in apart.
constexpr int HeadingRowPitch = 36;
Grid HeadingGrid() {
  const Grid body = BodyGrid(DesignColumns[1]);
  return {2 * body.columns, 2 * body.thaiColumns, HeadingRows, 2 * body.baseline + 1,
          2 * body.upperFoot + 1, 2 * body.lowerHead, 2 * body.lowSaraUHead,
          2 * body.stackGap, 2 * body.inkLimit, 1.3};
}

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
    if (tone <= 227) stacks[tone + SaraAmToneOffset] = Stack{tabian::Codes::Nikhahit, tone};
  }
  return stacks;
}

// One glyph as the printer holds it: per column its pins, pin 0 (the top) in the highest bit (bit
// 23 of a 24-pin glyph).
using Columns = std::vector<std::uint64_t>;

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
  // stand in a cell of `rows` dots of 1/180 in (24: `rows` / 24 times the body's size).
  void Scale(int columns, int rows = Pins) {
    const int height = 180 * rows / Pins;
    FT_Set_Transform(face_, nullptr, nullptr);
    FT_Set_Char_Size(face_, 0, PointSize * 64, 360, height);
    FT_Load_Char(face_, 'H', FT_LOAD_DEFAULT);
    const double advance = face_->glyph->advance.x / 64.0;
    const int dpi = static_cast<int>(360 * columns / advance + 0.5);
    FT_Set_Char_Size(face_, 0, PointSize * 64, dpi, height);
  }
  // The letter drawn `narrowing` times its width and `taller` times its height (1 for the face's
  // own), from its pen on the baseline.
  std::optional<Ink> Render(char32_t letter, double narrowing = 1.0, double taller = 1.0) {
    const FT_UInt index = FT_Get_Char_Index(face_, letter);
    if (index == 0) return std::nullopt;
    FT_Matrix matrix{static_cast<FT_Fixed>(narrowing * 0x10000), 0, 0,
                     static_cast<FT_Fixed>(taller * 0x10000)};
    FT_Set_Transform(face_, &matrix, nullptr);
    const bool loaded = FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0;
    FT_Set_Transform(face_, nullptr, nullptr);
    if (!loaded) return std::nullopt;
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
  int rows;
  std::vector<std::uint8_t> dots;  // rows x columns
  explicit Cell(const Grid& grid)
      : columns(grid.columns), rows(grid.rows), dots(static_cast<std::size_t>(rows * columns)) {}
  void Put(const Ink& ink, int x0, int y0) {
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x) {
        const int cx = x0 + x, cy = y0 + y;
        if (cx < 0 || cx >= columns || cy < 0 || cy >= rows) continue;
        if (ink.cover[y * ink.width + x] >= DotThreshold) dots[cy * columns + cx] = 1;
      }
  }
  Columns Pack() const {
    Columns out(columns, 0);
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < rows; ++y)
        if (dots[y * columns + x]) out[x] |= std::uint64_t{1} << (rows - 1 - y);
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

// The first and last column that fire a pin; first > last for a blank glyph.
std::pair<int, int> InkColumns(const Columns& glyph) {
  int first = static_cast<int>(glyph.size()), last = -1;
  for (int c = 0; c < static_cast<int>(glyph.size()); ++c)
    if (glyph[c] != 0) {
      first = std::min(first, c);
      last = c;
    }
  return {first, last};
}

// What a letter-quality pass can print. A pin cannot fire in two neighbouring columns, and a
// round dot is about three columns across. So every run of dots along a pin becomes dots two
// columns apart from its first, ending a column short of its last: a stem the face draws three or
// four columns wide prints three or five, a stroke along the pins as long as the face drew it,
// where firing every dot would add the width of a dot to every stroke and close the loops.
Columns Printable(const Columns& drawn, int rows = Pins) {
  Columns out(drawn.size(), 0);
  const int columns = static_cast<int>(drawn.size());
  for (int pin = 0; pin < rows; ++pin) {
    const std::uint64_t bit = std::uint64_t{1} << (rows - 1 - pin);
    for (int c = 0; c < columns;) {
      if (!(drawn[c] & bit)) {
        ++c;
        continue;
      }
      int end = c;
      while (end + 1 < columns && (drawn[end + 1] & bit)) ++end;
      out[c] |= bit;
      for (int d = c + 2; d < end; d += 2) out[d] |= bit;
      c = end + 1;
    }
  }
  return out;
}

int InkSpan(const Columns& glyph) {
  const auto [first, last] = InkColumns(glyph);
  return last - first + 1;
}

// A glyph the printer could not print as it stands: the table is not written. A heading's glyph
// is printed as a picture, not downloaded, so only the pins count for it.
bool Unprintable(const Columns& glyph, int table, int code, bool downloaded = true) {
  const int columns = static_cast<int>(glyph.size());
  for (int c = 1; c < columns; ++c)
    if (glyph[c] & glyph[c - 1]) {
      std::fprintf(stderr, "make_printer_glyphs: table %d code %d fires a pin in columns %d and %d\n",
                   table, code, c - 1, c);
      return true;
    }
  if (downloaded && table == 0 && code >= 128 && InkSpan(glyph) > InkLimit(columns)) {
    std::fprintf(stderr, "make_printer_glyphs: table 0 code %d is %d columns wide, over %d\n", code,
                 InkSpan(glyph), InkLimit(columns));
    return true;
  }
  return false;
}

// A spacing letter stands on the baseline, where the face puts it.
Columns SpacingGlyph(const Ink& ink, const Grid& grid) {
  Cell cell(grid);
  // A mono face's letters fill their advance; centring keeps a narrower design's letters in
  // their cell.
  const int x = ink.left + (grid.columns - ink.advance) / 2;
  cell.Put(ink, x, grid.baseline + 1 - ink.top);
  return Printable(cell.Pack(), grid.rows);
}

// A spacing letter wider than the printer takes is drawn narrower, about its own middle.
Columns FittedSpacingGlyph(Face& face, char32_t letter, const Grid& grid, int limit) {
  const int columns = grid.columns;
  const auto ink = face.Render(letter);
  if (!ink) return Columns(columns, 0);
  Columns glyph = SpacingGlyph(*ink, grid);
  const auto [first, last] = InkColumns(glyph);
  if (last - first + 1 <= limit) return glyph;
  const double middle = (first + last) / 2.0;
  for (double narrowing = 0.98; narrowing > 0.5; narrowing -= 0.02) {
    auto narrow = face.Render(letter, narrowing);
    if (!narrow) break;
    Columns fitted = SpacingGlyph(*narrow, grid);
    const auto [f, l] = InkColumns(fitted);
    if (l - f + 1 > limit) continue;
    // Moved back to where the letter's middle was, inside the cell.
    int shift = static_cast<int>(middle - (f + l) / 2.0);
    shift = std::clamp(shift, -f, columns - 1 - l);
    Columns moved(columns, 0);
    for (int c = f; c <= l; ++c) moved[c + shift] = fitted[c];
    return moved;
  }
  return glyph;
}

// Where the face draws a mark in the cell of the letter it follows: marks have no advance of their
// own and hang back from the pen after the letter, which stands in the middle of its cell.
int FaceX(const Ink& mark, const Grid& grid) {
  return (grid.columns + grid.thaiColumns) / 2 + mark.left;
}

struct PlacedMark {
  Ink ink;
  int x;
};

// Marks stand one above the other from the foot of the cell, each across the cell where the face
// draws it; a pair wider than the printer takes has the mark that reaches furthest right moved in.
Columns UpperMarks(std::vector<PlacedMark> marks, const Grid& grid) {
  for (;;) {
    Cell cell(grid);
    int foot = grid.upperFoot;
    for (PlacedMark& mark : marks) {
      const auto [first, last] = InkRows(mark.ink);
      if (last < 0) continue;
      mark.x = std::clamp(mark.x, 0, grid.columns - mark.ink.width);
      cell.Put(mark.ink, mark.x, foot - last);
      foot -= last - first + 1 + grid.stackGap;
    }
    const Columns glyph = Printable(cell.Pack(), grid.rows);
    const int excess = InkSpan(glyph) - grid.inkLimit;
    if (excess <= 0 || marks.size() < 2) return glyph;
    PlacedMark& furthest = *std::max_element(marks.begin(), marks.end(),
        [](const PlacedMark& a, const PlacedMark& b) { return a.x + a.ink.width < b.x + b.ink.width; });
    furthest.x -= excess;
  }
}

Columns LowerMark(const Ink& ink, const Grid& grid, int headRow) {
  Cell cell(grid);
  const auto [first, last] = InkRows(ink);
  if (last >= 0) cell.Put(ink, std::clamp(FaceX(ink, grid), 0, grid.columns - ink.width),
                          headRow - first);
  return Printable(cell.Pack(), grid.rows);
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

std::optional<PlacedMark> Mark(Face& face, std::uint8_t code, const Grid& grid) {
  const auto letter = ThaiSetLetter(code);
  if (!letter) return std::nullopt;
  auto ink = face.Render(*letter);
  if (!ink) return std::nullopt;
  return PlacedMark{*ink, FaceX(*ink, grid)};
}

Columns Glyph(Face& face, int table, int code, const Grid& grid,
              const std::array<std::optional<Stack>, 256>& stacks) {
  const int columns = grid.columns;
  if (code < 33 || code == 127) return Columns(columns, 0);
  if (table == 0 && (code == tabian::PrinterLowSaraU || code == tabian::PrinterLowSaraUu)) {
    const auto ink = face.Render(code == tabian::PrinterLowSaraU ? U'\u0E38' : U'\u0E39', 1.0,
                                 grid.lowerVowelHeight);
    return ink ? LowerMark(*ink, grid, grid.lowSaraUHead) : Columns(columns, 0);
  }
  if (table == 0 && code == tabian::PrinterTaillessYoYing) {
    // YO YING as the face draws it, less what hangs below the baseline: the tail.
    Columns glyph = FittedSpacingGlyph(face, U'\u0E0D', grid, grid.inkLimit);
    const std::uint64_t belowBaseline = (std::uint64_t{1} << (grid.rows - 1 - grid.baseline)) - 1;
    for (std::uint64_t& column : glyph) column &= ~belowBaseline;
    return glyph;
  }
  if (table == 0 && code > 160) {
    if (stacks[code]) {
      std::vector<PlacedMark> marks;
      for (const std::uint8_t part : {stacks[code]->lower, stacks[code]->upper})
        if (auto mark = Mark(face, part, grid)) marks.push_back(*mark);
      return UpperMarks(marks, grid);
    }
    if (IsUpperMark(code)) {
      const auto mark = Mark(face, static_cast<std::uint8_t>(code), grid);
      return mark ? UpperMarks({*mark}, grid) : Columns(columns, 0);
    }
    const auto letter = ThaiSetLetter(code);
    if (!letter) return Columns(columns, 0);
    if (IsLowerMark(code)) {
      const auto ink = face.Render(*letter, 1.0, grid.lowerVowelHeight);
      return ink ? LowerMark(*ink, grid, grid.lowerHead) : Columns(columns, 0);
    }
    return FittedSpacingGlyph(face, *letter, grid, grid.inkLimit);
  }
  const auto letter = table == 0 ? ThaiSetLetter(code) : GraphicsSetLetter(code);
  if (!letter) return Columns(columns, 0);
  // The printer's download holds table 0's upper half; its other letters are the printer's own,
  // which may use the whole cell (the box-drawing characters meet their neighbours).
  if (table == 0 && code >= 128) return FittedSpacingGlyph(face, *letter, grid, grid.inkLimit);
  const auto ink = face.Render(*letter);
  return ink ? SpacingGlyph(*ink, grid) : Columns(columns, 0);
}

// The letters a glyph prints, in the order they are written: base letters and marks alone, a
// combined mark as its two marks (the one nearer the letter first), the lowered SARA U and SARA
// UU as themselves, the tailless YO YING as YO YING.
// The printer's text layer takes them from here, so they follow the DisplayCode table too.
std::array<char32_t, 2> Letters(int table, int code,
                                const std::array<std::optional<Stack>, 256>& stacks) {
  if (code < 32 || code == 127) return {0, 0};
  if (table == 0 && code == tabian::PrinterLowSaraU) return {U'\u0E38', 0};
  if (table == 0 && code == tabian::PrinterLowSaraUu) return {U'\u0E39', 0};
  if (table == 0 && code == tabian::PrinterTaillessYoYing) return {U'\u0E0D', 0};
  if (table == 0 && code > 160 && stacks[code]) {
    const auto lower = ThaiSetLetter(stacks[code]->lower), upper = ThaiSetLetter(stacks[code]->upper);
    if (lower && upper) return {*lower, *upper};
  }
  if (table == 0 && code == 160) return {U' ', 0};
  const auto letter = table == 0 ? ThaiSetLetter(code) : GraphicsSetLetter(code);
  return {letter.value_or(0), 0};
}

// The consonants whose stem rises into the rows of the marks' row printed over them (PO PLA, FO FA,
// FO FAN, LO CHULA), each with the first column of what rises: a mark over one must end short of
// it. The rows are `rowPitch` apart, the marks' foot on the design's `upperFoot`.
std::map<int, int> FindTallStems(const std::vector<Columns>& table0, const Grid& grid,
                                 int rowPitch) {
  std::map<int, int> tall;
  const int marksLowestRow = grid.upperFoot - rowPitch;
  const std::uint64_t cell = (std::uint64_t{1} << grid.rows) - 1;
  const std::uint64_t intoMarks = (~std::uint64_t{0} << (grid.rows - 1 - marksLowestRow)) & cell;
  for (int code = 161; code <= 202; ++code)
    for (int c = 0; c < grid.columns; ++c)
      if (table0[code][c] & intoMarks) {
        tall[code] = c;
        break;
      }
  return tall;
}

// The consonants with a tail below the baseline in the rows where SARA U stands.
std::array<bool, 256> FindTails(const std::vector<Columns>& table0, int columns) {
  std::array<bool, 256> tails{};
  constexpr int MarkHead = LowerMarkHeadRow + RowPitch;
  const std::uint32_t underLetters = (1u << (Pins - MarkHead)) - 1;
  for (int code = 161; code <= 202; ++code)
    for (int c = 0; c < columns; ++c)
      if (table0[code][c] & underLetters) tails[code] = true;
  return tails;
}

// Columns between a mark's last dot and a tall stem's first: the round dots of the two do not
// touch.
constexpr int StemClearance = 4;

// How far, in columns, an upper mark must move left over a tall stem.
int MarkOverlap(const Columns& mark, int stemColumn) {
  const int last = InkColumns(mark).second;
  return std::max(0, last - (stemColumn - StemClearance));
}

// The line output moves a mark in 1/180 in.
int MarkShift(const Columns& mark, int stemColumn) { return (MarkOverlap(mark, stemColumn) + 1) / 2; }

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
  // Per tall letter, the shift of each upper mark over it.
  std::map<int, std::array<int, 256>> shifts;
  std::array<bool, 256> tailLetters{};
  for (int design = 0; design < 2; ++design) {
    const int columns = DesignColumns[design];
    std::vector<std::vector<Columns>> tables(2, std::vector<Columns>(256));
    for (int table = 0; table < 2; ++table)
      for (int code = 0; code < 256; ++code) {
        face.Scale(table == 0 && code > 160 ? ThaiSetColumns(columns) : columns);
        tables[table][code] = Glyph(face, table, code, BodyGrid(columns), stacks);
        if (Unprintable(tables[table][code], table, code)) return 1;
      }
    // The line output does not know the pitch: one shift serves both designs.
    for (const auto& [letter, stem] : FindTallStems(tables[0], BodyGrid(columns), RowPitch))
      for (int code = 217; code < 256; ++code)
        if (code != tabian::PrinterLowSaraU && code != tabian::PrinterLowSaraUu)
          shifts[letter][code] = std::max(shifts[letter][code], MarkShift(tables[0][code], stem));
    const auto tails = FindTails(tables[0], columns);
    for (int code = 0; code < 256; ++code) tailLetters[code] = tailLetters[code] || tails[code];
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
  // The headings' design: table 0 at double size, each glyph as its upper and lower 24 pins.
  const Grid heading = HeadingGrid();
  std::vector<Columns> headingTable(256);
  text += "// The double-size headings' glyphs of table 0, drawn at that size: per code, the upper\n"
          "// and the lower 24 of their 48 pins, columns of 1/360 in, pin 0 in bit 23.\n"
          "constexpr std::uint32_t DoubleSizeColumns" + std::to_string(heading.columns) + "[256][2][" +
          std::to_string(heading.columns) + "] = {\n";
  for (int code = 0; code < 256; ++code) {
    face.Scale(code > 160 ? heading.thaiColumns : heading.columns, heading.rows);
    const Columns glyph = Glyph(face, 0, code, heading, stacks);
    if (Unprintable(glyph, 0, code, false)) return 1;
    headingTable[code] = glyph;
    text += "{";
    for (const int half : {1, 0}) {
      text += "{";
      for (const std::uint64_t column : glyph)
        text += std::to_string((column >> (Pins * half)) & ((1u << Pins) - 1)) + ",";
      text += "},";
    }
    text += "},\n";
  }
  text += "};\n";
  // The headings' marks move as far as their own glyphs need, in columns of 1/360 in: the body's
  // moves doubled would leave twice the body's clearance.
  text += "// The double-size letters with a tall stem, and per code how far (1/360 in) an upper\n"
          "// mark moves left over each.\n"
          "constexpr std::uint8_t DoubleSizeTallStemLetters[] = {";
  const auto headingStems = FindTallStems(headingTable, heading, HeadingRowPitch);
  for (const auto& tall : headingStems) text += std::to_string(tall.first) + ",";
  text += "};\nconstexpr std::uint8_t DoubleSizeMarkShifts[][256] = {\n";
  for (const auto& [letter, stem] : headingStems) {
    text += "{";
    for (int code = 0; code < 256; ++code) {
      const bool moved = code >= 217 && code != tabian::PrinterLowSaraU &&
                         code != tabian::PrinterLowSaraUu;
      text += std::to_string(moved ? MarkOverlap(headingTable[code], stem) : 0) + ",";
    }
    text += "},\n";
  }
  text += "};\n";
  text += "// The letters of table 0 with a tall stem, and per code how far (1/180 in) an upper\n"
          "// mark moves left over each.\n"
          "constexpr std::uint8_t TallStemLetters[] = {";
  for (const auto& tall : shifts) text += std::to_string(tall.first) + ",";
  text += "};\nconstexpr std::uint8_t MarkShifts[][256] = {\n";
  for (const auto& tall : shifts) {
    text += "{";
    for (const int shift : tall.second) text += std::to_string(shift) + ",";
    text += "},\n";
  }
  text += "};\n// Per table and code: the letters the glyph prints, in the order they are written.\n"
          "constexpr char32_t GlyphLetters[2][256][2] = {\n";
  for (int table = 0; table < 2; ++table) {
    text += "{";
    for (int code = 0; code < 256; ++code) {
      const auto letters = Letters(table, code, stacks);
      text += "{" + std::to_string(letters[0]) + "," + std::to_string(letters[1]) + "},";
    }
    text += "},\n";
  }
  text += "};\n// Per code of table 0: whether the letter has a tail where SARA U stands.\n"
          "constexpr bool TailLetters[256] = {";
  for (const bool tail : tailLetters) text += tail ? "1," : "0,";
  text += "};\n";
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  return out ? 0 : 1;
}
