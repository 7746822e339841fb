// The test page drawn at 180 dots per inch and sent in bands of 24 rows.
#include "print/test_page.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/pc/printer.h"
#include "platform/printer/escp_printer.h"
#include "print/certificate.h"
#include "print/printer_file.h"
#include "print/typeset_page.h"
#include "records/globals.h"
#include "records/records_texts.h"
#include "records/school_file.h"
#include "screen/font.h"
#include "text/display_code.h"

namespace tabian {

namespace {

// The printable area in dots of 1/180 in: 8 in across, 83 bands of 24 pins down from the first
// line; the first column and line stand 1/8 in and 1/3 in from the paper's edges.
constexpr int SheetColumns = 1440;
constexpr int Bands = 83;
constexpr int BandRows = 24;
constexpr int SheetRows = Bands * BandRows;
constexpr double LeftEdgeDots = 22.5;  // 1/8 in
constexpr double TopEdgeDots = 60;     // 1/3 in
constexpr double DotsPerMm = 180 / 25.4;

int ColumnOfMm(double mm) { return static_cast<int>(std::lround(mm * DotsPerMm - LeftEdgeDots)); }
int RowOfMm(double mm) { return static_cast<int>(std::lround(mm * DotsPerMm - TopEdgeDots)); }

class Sheet {
 public:
  Sheet() : dots_(static_cast<std::size_t>(SheetColumns) * SheetRows, 0) {}
  void Dot(int c, int r) {
    if (c >= 0 && r >= 0 && c < SheetColumns && r < SheetRows)
      dots_[static_cast<std::size_t>(r) * SheetColumns + c] = 1;
  }
  bool At(int c, int r) const { return dots_[static_cast<std::size_t>(r) * SheetColumns + c] != 0; }
  // `every` 1: a solid line; more: a dot every so many.
  void Across(int c1, int c2, int r, int every = 1) {
    for (int c = c1; c <= c2; c += every) Dot(c, r);
  }
  void Down(int c, int r1, int r2, int every = 1) {
    for (int r = r1; r <= r2; r += every) Dot(c, r);
  }
  void Box(int c1, int r1, int c2, int r2) {
    Across(c1, c2, r1);
    Across(c1, c2, r2);
    Down(c1, r1, r2);
    Down(c2, r1, r2);
  }
  void Clear(int c1, int r1, int c2, int r2) {
    for (int r = std::max(r1, 0); r <= std::min(r2, SheetRows - 1); ++r)
      for (int c = std::max(c1, 0); c <= std::min(c2, SheetColumns - 1); ++c)
        dots_[static_cast<std::size_t>(r) * SheetColumns + c] = 0;
  }
  // A text in the screen's font, each pixel `scale` dots square, its top-left corner at (c, r):
  // a mark over or under the cell before it. Gives the columns it took.
  int Text(const CountedString& text, int c, int r, int scale) {
    int x = 0;
    for (const std::uint8_t code : text.Bytes()) {
      const CodeClass kind = ClassOf(code);
      const bool mark = kind == CodeClass::MarkAbove || kind == CodeClass::MarkBelow;
      const int at = mark ? x - 8 : x;
      for (const GlyphRun& run : GlyphRuns(code)) {
        const int x2 = run.kind == GlyphRun::Kind::Horizontal ? run.x2 : run.x1;
        const int y2 = run.kind == GlyphRun::Kind::Vertical ? run.y2 : run.y1;
        for (int y = run.y1; y <= y2; ++y)
          for (int xx = run.x1; xx <= x2; ++xx)
            for (int dy = 0; dy < scale; ++dy)
              for (int dx = 0; dx < scale; ++dx)
                Dot(c + (at + xx) * scale + dx, r + y * scale + dy);
      }
      if (!mark && kind != CodeClass::Empty && kind != CodeClass::NoGlyph) x += 8;
    }
    return x * scale;
  }
  // The text on a cleared ground, so lines under it do not run through it.
  void Label(const CountedString& text, int c, int r, int scale) {
    const int width = 8 * scale * static_cast<int>(text.Length());
    Clear(c - 2, r - 2, c + width + 2, r + 14 * scale + 2);
    Text(text, c, r, scale);
  }

 private:
  std::vector<std::uint8_t> dots_;
};

// The grid stops short of the page's foot, where the legend stands.
constexpr int GridBottomMm = 270;

CountedString Number(int n) { return CountedString::Ascii(std::to_string(n)); }

// The rulers along the top and the left edge: a tick every millimetre, longer every 5, numbered
// every 10; and the grid of 10 mm squares, dotted, each numbered in its top-left corner.
void DrawRulersAndGrid(Sheet& sheet) {
  for (int mm = 4; mm <= 206; ++mm) {
    const int c = ColumnOfMm(mm), length = mm % 10 == 0 ? 20 : mm % 5 == 0 ? 13 : 7;
    for (int w = 0; w < (mm % 10 == 0 ? 2 : 1); ++w) sheet.Down(c + w, 0, length);
    if (mm % 10 == 0) sheet.Text(Number(mm), c - 4 * static_cast<int>(Number(mm).Length()), 23, 1);
  }
  for (int mm = 9; mm <= 290; ++mm) {
    const int r = RowOfMm(mm), length = mm % 10 == 0 ? 20 : mm % 5 == 0 ? 13 : 7;
    if (r < 0 || r >= SheetRows) continue;
    for (int w = 0; w < (mm % 10 == 0 ? 2 : 1); ++w) sheet.Across(0, length, r + w);
    if (mm % 10 == 0) sheet.Text(Number(mm), 23, r - 7, 1);
  }
  const int top = RowOfMm(20), bottom = RowOfMm(GridBottomMm);
  for (int mm = 20; mm <= 200; mm += 10) sheet.Down(ColumnOfMm(mm), top, bottom, 3);
  for (int mm = 20; mm <= GridBottomMm; mm += 10)
    sheet.Across(ColumnOfMm(20), ColumnOfMm(200), RowOfMm(mm), 3);
  int square = 1;
  for (int y = 20; y < GridBottomMm; y += 10)
    for (int x = 20; x < 200; x += 10) sheet.Text(Number(square++), ColumnOfMm(x) + 3, RowOfMm(y) + 3, 1);
}

constexpr int ColumnDots = 30;  // a column of 12 cpi, in 1/360 in

// An outline around columns [first, last) of the lines whose letters' rows stand from `top` to
// `bottom` (1/360 in from the printer's first column and line, the margin's edge at `margin`),
// each `height` high, named above its top-left corner.
void Outline(Sheet& sheet, const char8_t* name, int margin, int first, int last, int top,
             int bottom, int height, int pad) {
  const int c1 = (margin + first * ColumnDots) / 2 - 2;
  const int c2 = (margin + last * ColumnDots) / 2 + 2;
  const int r1 = (top - pad) / 2;
  const int r2 = (bottom + height + pad) / 2;
  sheet.Clear(c1 + 1, r1 + 1, c2 - 1, r2 - 1);
  sheet.Box(c1, r1, c2, r2);
  sheet.Text(FromUtf8(name), c1 + 4, r1 + 3, 2);
}

// A Q certificate's fields of a usual length, signed by the first signatory: what the outlines
// stand around.
PersonRecord Sample() {
  PersonRecord r;
  r.FirstName = FromUtf8(u8"สมชาย");
  r.LastName = FromUtf8(u8"ใจดี");
  r.Sex = FromUtf8(u8"ชาย");
  r.NumberText = CountedString::Ascii("12345");
  r.BirthDay = CountedString::Ascii("17");
  r.BirthMonth = FromUtf8(u8"กุมภาพันธ์");
  r.BirthYear = CountedString::Ascii("2555");
  r.LongText1 = FromUtf8(u8"นายสมศักดิ์ ใจดี");
  r.LongText2 = FromUtf8(u8"นางสมศรี ใจดี");
  r.ClassText = FromUtf8(u8"ม.3");
  return r;
}

bool SameZones(const PrintStep& a, const PrintStep& b) {
  if (a.zones.size() != b.zones.size()) return false;
  for (std::size_t z = 0; z < a.zones.size(); ++z)
    if (a.zones[z].column != b.zones[z].column ||
        std::u8string_view(a.zones[z].name) != std::u8string_view(b.zones[z].name))
      return false;
  return true;
}

// The certificate's named parts, outlined where its own layout puts them: lines that carry the
// same parts (the signature block, the photo frame) make one outline.
void DrawCertificate(Sheet& sheet) {
  const int signer = SignatureKind;
  SignatureKind = 1;
  const PrintLayout layout = LayOutCertificate(Sample(), CertificateKind::Q);
  SignatureKind = signer;
  const std::vector<PlacedLine> lines = PlaceLines(layout);
  for (std::size_t i = 0; i < lines.size();) {
    const PrintStep& step = *lines[i].step;
    std::size_t j = i + 1;
    while (j < lines.size() && SameZones(*lines[j].step, step)) ++j;
    if (step.zones.empty()) {
      i = j;
      continue;
    }
    // From where the text begins (a centred heading begins well into its line) to where it ends.
    int begin = lines[i].firstColumn, end = 0;
    for (std::size_t k = i; k < j; ++k)
      begin = std::min(begin, lines[k].firstColumn), end = std::max(end, lines[k].lastColumn);
    const PlacedLine& first = lines[i];
    const int margin = static_cast<int>(first.left) - PrintableLeftDots;
    const int height = first.doubleHeight ? 96 : 48;
    const int pad = first.doubleHeight ? 36 : 19;
    for (std::size_t z = 0; z < step.zones.size(); ++z) {
      const int from = z == 0 ? std::max(step.zones[z].column, begin) : step.zones[z].column;
      const int to = z + 1 < step.zones.size() ? step.zones[z + 1].column : std::max(end, from + 1);
      Outline(sheet, step.zones[z].name, margin, from, to,
              static_cast<int>(first.letters) - TopOfFormDots,
              static_cast<int>(lines[j - 1].letters) - TopOfFormDots, height, pad);
    }
    i = j;
  }
}

// `dots` of 1/180 in fed as ESC J, 255 at most each.
std::string Feed(int dots) {
  std::string bytes;
  for (; dots > 0; dots -= 255) bytes += std::string("\x1bJ") + static_cast<char>(std::min(dots, 255));
  return bytes;
}

}  // namespace

std::string TestPageStream(PrintOffset inForce, PrintOffset offset) {
  Sheet sheet;
  DrawRulersAndGrid(sheet);
  DrawCertificate(sheet);
  sheet.Label(FromUtf8(u8"หน้าทดสอบตำแหน่งพิมพ์: วางทาบกระดาษใบรับรอง อ่านระยะเป็นมิลลิเมตร"),
              ColumnOfMm(20), RowOfMm(GridBottomMm + 2), 2);
  sheet.Label(FromUtf8(u8"ระยะเลื่อนที่ใช้อยู่ (ขวา, ลง): ") +
                  CountedString::Ascii(OffsetText(inForce)),
              ColumnOfMm(20), RowOfMm(GridBottomMm + 7), 2);

  // ESC @, 12 cpi, the left margin the offset gives (whole columns) and its paper feed.
  const int margin = static_cast<int>(std::lround(offset.x * 12 / 254.0));
  std::string stream = "\x1b@\x1bM\x1bl";
  stream += static_cast<char>(std::clamp(margin, 0, 255));
  int pending = std::max(0, static_cast<int>(std::lround(offset.y * 180 / 254.0)));
  for (int band = 0; band < Bands; ++band) {
    int last = -1;
    for (int c = 0; c < SheetColumns; ++c)
      for (int r = 0; r < BandRows && last < c; ++r)
        if (sheet.At(c, band * BandRows + r)) last = c;
    if (last >= 0) {
      const int columns = last + 1;
      stream += "\r" + Feed(pending) + "\x1b*\x27" + static_cast<char>(columns & 0xFF) +
                static_cast<char>(columns >> 8);
      for (int c = 0; c < columns; ++c)
        for (int part = 0; part < 3; ++part) {
          std::uint8_t byte = 0;
          for (int bit = 0; bit < 8; ++bit)
            if (sheet.At(c, band * BandRows + part * 8 + bit)) byte |= 0x80 >> bit;
          stream += static_cast<char>(byte);
        }
      pending = 0;
    }
    pending += BandRows;
  }
  return stream + "\r\f";
}

bool PrintTestPage(std::string& printout) {
  OpenPrinterDevice();
  LoadPrintOffset();
  // The school's own headings, as its certificates print them, for their outlines.
  const RecordTextCatalogue& builtIn = RecordTexts();
  UseSchoolTexts({builtIn.HeadingText1, builtIn.HeadingText2, builtIn.PositionLabel});
  LoadSchoolTexts();
  const std::string stream = TestPageStream(PrintOffsetInForce(), PrintOffsetInStream());
  const bool sent = PrinterWrite(stream);
  EndPrintJob();
  printout = LastPrintout();
  return sent;
}

}  // namespace tabian
