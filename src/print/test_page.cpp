// The test page drawn at 180 dots per inch and sent in bands of 24 rows.
#include "print/test_page.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/pc/printer.h"
#include "print/printer_file.h"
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

// Where the certificate's lines print, followed from its steps as the printer moves: positions
// in dots of 1/360 in from the printer's first column and line.
struct CertificateLayout {
  int y = 0;
  int spacing = 38;  // 19/180 in
  void Empty(int lines) { y += lines * spacing; }
  // A text line's three rows: gives the top of its middle row, the letters'.
  int Line() {
    const int letters = y + spacing;
    y += 3 * spacing;
    return letters;
  }
};

constexpr int MarginDots = 10 * 30;  // 10 columns of 12 cpi
constexpr int ColumnDots = 30;

// An outline around columns [first, last) of the line whose letters stand at `letters` (1/360
// in), `height` high, named above its top-left corner.
void Outline(Sheet& sheet, const char8_t* name, int first, int last, int letters, int height,
             int lines = 1, int spacing = 38) {
  const int c1 = (MarginDots + first * ColumnDots) / 2 - 2;
  const int c2 = (MarginDots + last * ColumnDots) / 2 + 2;
  const int r1 = (letters - spacing / 2) / 2;
  const int r2 = (letters + (lines - 1) * 3 * spacing + height + spacing / 2) / 2;
  sheet.Clear(c1 + 1, r1 + 1, c2 - 1, r2 - 1);
  sheet.Box(c1, r1, c2, r2);
  sheet.Text(FromUtf8(name), c1 + 4, r1 + 3, 2);
}

void DrawCertificate(Sheet& sheet) {
  CertificateLayout at;
  at.Empty(6 + 2);
  at.spacing = 72;  // the headings: 36/180 in, in double height
  const int heading1 = at.Line(), heading2 = at.Line();
  Outline(sheet, u8"หัวเรื่อง (ชนิดใบรับรอง)", 0, 76, heading1, 96, 1, 72);
  Outline(sheet, u8"ชื่อโรงเรียน จังหวัด", 0, 76, heading2, 96, 1, 72);
  at.spacing = 38;
  at.Empty(3);
  const int line1 = at.Line();
  Outline(sheet, u8"คำนำหน้า ชื่อ สกุล", 8, 52, line1, 48);
  Outline(sheet, u8"เลขประจำตัว", 52, 74, line1, 48);
  at.Empty(1);
  const int line2 = at.Line();
  Outline(sheet, u8"วันเดือนปีเกิด", 0, 45, line2, 48);
  Outline(sheet, u8"บิดา", 45, 80, line2, 48);
  at.Empty(1);
  const int line3 = at.Line();
  Outline(sheet, u8"มารดา", 0, 45, line3, 48);
  Outline(sheet, u8"ชั้น", 45, 84, line3, 48);
  at.Empty(1);
  const int conduct = at.Line();
  Outline(sheet, u8"ความประพฤติ (ใบ Q)", 0, 37, conduct, 48);
  at.Empty(2);
  const int date = at.Line();
  Outline(sheet, u8"วันที่ออกใบรับรอง", 8, 58, date, 48);
  at.Empty(5);
  const int signer = at.Line();
  at.Line();
  Outline(sheet, u8"ผู้ลงนาม", 36, 78, signer, 48, 2);
  at.Empty(2);
  const int frame = at.Line();
  for (int i = 0; i < 6; ++i) at.Line();
  Outline(sheet, u8"กรอบรูปถ่าย", 1, 18, frame, 48, 7);
  at.Empty(2);
  const int registrar = at.Line();
  at.Line();
  Outline(sheet, u8"นายทะเบียน", 0, 18, registrar, 48, 2);
  at.Empty(2);
  Outline(sheet, u8"หมายเหตุ", 20, 70, at.Line(), 48);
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
  const std::string stream = TestPageStream(PrintOffsetInForce(), PrintOffsetInStream());
  const bool sent = PrinterWrite(stream);
  EndPrintJob();
  printout = LastPrintout();
  return sent;
}

}  // namespace tabian
