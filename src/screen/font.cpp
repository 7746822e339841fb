// The bitmap font: the glyph pictures of font_glyphs.inc turned into pixel runs once, and the
// drawing of a code with the placement rule for marks.
#include "screen/font.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/pc/graph.h"
#include "text/display_code.h"

namespace tabian {

namespace {

constexpr std::string_view GlyphSource =
#include "screen/font_glyphs.inc"
    ;

using Glyphs = std::array<std::vector<GlyphRun>, 256>;

// The glyphs, and the "low" pictures of the marks below that stand under a letter's tail.
struct Font {
  Glyphs glyphs;
  Glyphs low;
};

[[noreturn]] void Fault(int line, const std::string& what) {
  throw std::logic_error("font_glyphs.inc line " + std::to_string(line) + ": " + what);
}

struct Point {
  int x;
  int y;
};

// The longest runs are taken first, so a stem becomes one vertical run and a bar one horizontal
// run; what is left over ends as short runs and single pixels.
std::vector<GlyphRun> RunsOf(std::vector<Point> pixels) {
  std::vector<GlyphRun> runs;
  auto lit = [&pixels](int x, int y) {
    for (const Point& p : pixels)
      if (p.x == x && p.y == y) return true;
    return false;
  };
  while (!pixels.empty()) {
    GlyphRun best;
    int bestLength = 0;
    for (const Point& p : pixels) {
      if (lit(p.x - 1, p.y) == false) {
        int end = p.x;
        while (lit(end + 1, p.y)) ++end;
        if (end - p.x + 1 > bestLength) {
          bestLength = end - p.x + 1;
          best = {GlyphRun::Kind::Horizontal, static_cast<std::int8_t>(p.x),
                  static_cast<std::int8_t>(end), static_cast<std::int8_t>(p.y),
                  static_cast<std::int8_t>(p.y)};
        }
      }
      if (lit(p.x, p.y - 1) == false) {
        int end = p.y;
        while (lit(p.x, end + 1)) ++end;
        if (end - p.y + 1 > bestLength) {
          bestLength = end - p.y + 1;
          best = {GlyphRun::Kind::Vertical, static_cast<std::int8_t>(p.x),
                  static_cast<std::int8_t>(p.x), static_cast<std::int8_t>(p.y),
                  static_cast<std::int8_t>(end)};
        }
      }
    }
    runs.push_back(best);
    std::erase_if(pixels, [&best](const Point& p) {
      return p.x >= best.x1 && p.x <= best.x2 && p.y >= best.y1 && p.y <= best.y2;
    });
  }
  return runs;
}

// The column offset of each character of a ruler line: the group "01234567" is the glyph's own
// cell, digits before it count columns to the left of the pen, digits after it columns from x+8.
std::vector<std::optional<int>> ReadRuler(std::string_view ruler, int line) {
  const std::size_t origin = ruler.find("01234567");
  if (origin == std::string_view::npos) Fault(line, "a ruler needs the group 01234567");
  std::vector<std::optional<int>> columns(ruler.size());
  for (std::size_t i = 0; i < ruler.size(); ++i) {
    const char c = ruler[i];
    if (c == ' ') continue;
    if (c < '0' || c > '9') Fault(line, "a ruler holds digits and spaces only");
    const int digit = c - '0';
    columns[i] = i < origin ? -digit : digit;
  }
  return columns;
}

Font Parse(std::string_view source) {
  Font font;
  std::array<bool, 256> seen{};
  std::array<bool, 256> seenLow{};
  int code = -1;
  bool low = false;
  std::vector<std::optional<int>> columns;
  std::vector<Point> pixels;
  auto finish = [&] {
    if (code >= 0) (low ? font.low : font.glyphs)[code] = RunsOf(pixels);
    pixels.clear();
    columns.clear();
  };

  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= source.size()) {
    std::size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(start, end - start);
    start = end + 1;
    ++lineNumber;

    if (line.empty() || line[0] == '#') continue;
    if (line.starts_with("glyph ")) {
      finish();
      std::size_t at = 6;
      code = 0;
      while (at < line.size() && line[at] >= '0' && line[at] <= '9')
        code = code * 10 + (line[at++] - '0');
      if (at == 6 || code > 255) Fault(lineNumber, "a glyph line starts with its code");
      low = line.substr(at).starts_with(" low ");
      if (low) {
        if (code != 215 && code != 216) Fault(lineNumber, "only SARA U and SARA UU have a low picture");
        if (seenLow[code]) Fault(lineNumber, "code " + std::to_string(code) + " low drawn twice");
        seenLow[code] = true;
        continue;
      }
      if (ClassOf(static_cast<std::uint8_t>(code)) == CodeClass::Empty ||
          ClassOf(static_cast<std::uint8_t>(code)) == CodeClass::Space ||
          ClassOf(static_cast<std::uint8_t>(code)) == CodeClass::NoGlyph)
        Fault(lineNumber, "code " + std::to_string(code) + " draws nothing");
      if (seen[code]) Fault(lineNumber, "code " + std::to_string(code) + " drawn twice");
      seen[code] = true;
      continue;
    }
    if (code < 0) Fault(lineNumber, "a picture line before the first glyph line");
    if (line.starts_with("y+") || line.starts_with("y-")) {
      if (columns.empty()) Fault(lineNumber, "a row before the glyph's ruler");
      std::size_t at = 2;
      int row = 0;
      while (at < line.size() && line[at] >= '0' && line[at] <= '9')
        row = row * 10 + (line[at++] - '0');
      if (at == 2) Fault(lineNumber, "a row starts with its offset, as y+3");
      if (line[1] == '-') row = -row;
      // The label stands left of the ruler's first digit; notes may follow its last.
      std::size_t first = 0;
      while (!columns[first]) ++first;
      for (std::size_t i = first; i < columns.size(); ++i) {
        const char c = i < line.size() ? line[i] : ' ';
        if (!columns[i]) {
          if (c != ' ') Fault(lineNumber, "a picture character outside the ruler's columns");
          continue;
        }
        if (c == '#')
          pixels.push_back({*columns[i], row});
        else if (c != '.')
          Fault(lineNumber, "a picture holds '#' and '.' only");
      }
      continue;
    }
    if (line.find_first_not_of(' ') != std::string_view::npos &&
        line.find_first_not_of(" 0123456789") == std::string_view::npos) {
      columns = ReadRuler(line, lineNumber);
      continue;
    }
    Fault(lineNumber, "a line that is neither a glyph, a ruler, a row nor a comment");
  }
  finish();
  for (const int mark : {215, 216})
    if (!seenLow[mark]) Fault(lineNumber, "code " + std::to_string(mark) + " needs a low picture");
  return font;
}

const Font& TheFont() {
  static const Font font = Parse(GlyphSource);
  return font;
}

const Glyphs& TheGlyphs() { return TheFont().glyphs; }

void DrawRuns(const std::vector<GlyphRun>& runs, int x, int y) {
  for (const GlyphRun& run : runs) {
    if (run.kind == GlyphRun::Kind::Horizontal)
      HRun(x + run.x1, x + run.x2, y + run.y1);
    else
      VRun(x + run.x1, y + run.y1, y + run.y2);
  }
}

}  // namespace

const std::vector<GlyphRun>& GlyphRuns(std::uint8_t code) { return TheGlyphs()[code]; }

const std::vector<GlyphRun>& LowGlyphRuns(std::uint8_t mark) { return TheFont().low[mark]; }

bool HasTailUnderMarks(std::uint8_t letter) {
  if (IsMarkCode(letter)) return false;
  // The columns of SARA UU, the wider of the two, on the rows where the marks below begin.
  for (const GlyphRun& run : TheGlyphs()[letter])
    if (run.y2 >= 12 && run.x2 >= 3 && run.x1 <= 7) return true;
  return false;
}

bool RisesUnderTones(std::uint8_t letter) {
  if (letter < 161 || letter > 203) return false;
  // Rows 0 and 1 lie three and two rows over the body; the tones stand over columns 5 to 7.
  for (const GlyphRun& run : TheGlyphs()[letter])
    if (run.y1 <= 1 && run.x2 >= 5) return true;
  return false;
}

int DrawnCodeCount() {
  int count = 0;
  for (const std::vector<GlyphRun>& runs : TheGlyphs())
    if (!runs.empty()) ++count;
  return count;
}

void Pixel(int x, int y) { PutPixel(x, y, GetColor()); }

void HRun(int x1, int x2, int y) {
  for (int x = x1; x <= x2; ++x) Pixel(x, y);
}

void VRun(int x, int y1, int y2) {
  for (int y = y1; y <= y2; ++y) Pixel(x, y);
}

void DrawGlyph(std::uint8_t code, std::uint8_t prev, int& x, int& y) {
  // Departure: the PC drew every mark from one picture. SARA U and SARA UU drawn under the tail
  // of ญ ฎ ฏ ฐ ran into it (ญู read as one blot), so there they take their low pictures, shorter
  // and within the same band.
  const bool underTail = (code == 215 || code == 216) && HasTailUnderMarks(prev);
  const std::vector<GlyphRun>& runs = underTail ? LowGlyphRuns(code) : GlyphRuns(code);
  if (code == 32 || runs.empty()) return;
  if (!IsMarkCode(code)) {
    DrawRuns(runs, x, y);
    return;
  }
  bool shifted = false;
  bool raised = false;
  if (IsAdjustedMarkCode(code)) {
    // Over SARA AM the mark goes above its circle, which stands over the cell before the 207;
    // over an upper vowel or NIKHAHIT it goes above that mark.
    if (prev == 207) {
      y -= 5;
      x -= 8;
      shifted = true;
    } else if (prev >= 217 && prev <= 222) {
      y -= 5;
      raised = true;
    }
  }
  x -= 8;
  // Departure: the PC drew a tone mark at the same place over every letter. Over the tall stems
  // of ป ฝ ฟ (and the heads of ฬ ฮ) it stood on the stem's top and the two read as one stroke
  // (ฟ้า read as ข้า), so there it stands a column to the left, as printed faces set it.
  const bool besideStem = code >= 224 && code <= 228 && RisesUnderTones(prev);
  DrawRuns(runs, besideStem ? x - 1 : x, y);
  if (shifted) {
    y += 5;
    x += 8;
  } else if (raised) {
    y += 5;
  }
}

}  // namespace tabian
