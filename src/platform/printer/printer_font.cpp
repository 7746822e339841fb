// The Thai set's download, built from the virtual printer's glyph table.
#include "platform/printer/printer_font.h"

namespace tabian {

namespace {

constexpr char Esc = 27;

// A glyph as ESC & sends it: the blank columns before its ink as the left space, the columns from
// its first to its last inked one as the body, the blank ones after as the right space. A blank
// glyph is one empty column in its cell: some printers take no body of width 0.
void AppendCharacter(std::string& out, std::span<const std::uint32_t> columns) {
  const int cell = static_cast<int>(columns.size());
  int first = 0;
  while (first < cell && columns[first] == 0) ++first;
  int last = cell - 1;
  while (last >= first && columns[last] == 0) --last;
  if (first == cell) {
    first = 0;
    last = 0;
  }
  const int body = last - first + 1;
  out += static_cast<char>(first);
  out += static_cast<char>(body);
  out += static_cast<char>(cell - first - body);
  for (int c = first; c <= last; ++c) {
    out += static_cast<char>(columns[c] >> 16 & 0xff);
    out += static_cast<char>(columns[c] >> 8 & 0xff);
    out += static_cast<char>(columns[c] & 0xff);
  }
}

}  // namespace

std::string ThaiSetDefinition(GlyphDesign design) {
  std::string out{Esc, '&', 0, static_cast<char>(ThaiSetFirstUserCode),
                  static_cast<char>(ThaiSetLastUserCode)};
  for (int user = ThaiSetFirstUserCode; user <= ThaiSetLastUserCode; ++user) {
    const int code = ThaiSetFirstCode + user - ThaiSetFirstUserCode;
    AppendCharacter(out, PrinterGlyph(design, 0, static_cast<std::uint8_t>(code)));
  }
  return out;
}

namespace {

std::string Download(GlyphDesign left) {
  // Characters are defined for the quality and pitch in force: letter quality, each pitch
  // selected before its own definitions.
  const GlyphDesign first =
      left == GlyphDesign::TenPitch ? GlyphDesign::TwelvePitch : GlyphDesign::TenPitch;
  std::string out{Esc, 'x', 1};
  for (const GlyphDesign design : {first, left}) {
    out += std::string{Esc, design == GlyphDesign::TenPitch ? 'P' : 'M'};
    out += ThaiSetDefinition(design);
  }
  out += std::string{Esc, 't', 2, Esc, '%', 0};
  return out;
}

}  // namespace

const std::string& ThaiSetDownload(GlyphDesign left) {
  static const std::string ten = Download(GlyphDesign::TenPitch);
  static const std::string twelve = Download(GlyphDesign::TwelvePitch);
  return left == GlyphDesign::TenPitch ? ten : twelve;
}

}  // namespace tabian
