// The font pages of the showcase: the whole DisplayCode table and Thai words with stacked marks,
// drawn in the graphics mode in force and saved as PNG files.
#include <string>
#include <string_view>

#include "platform/pc/graph.h"
#include "platform/formats/png.h"
#include "text/counted_string.h"
#include "text/display_code.h"
#include "screen/font.h"
#include "screen/ink.h"
#include "screen/showcase.h"
#include "screen/text.h"

namespace tabian {

namespace {

void NewPage() {
  SetActivePage(0);
  SetVisualPage(0);
  ClearViewPort();
}

void Save(const std::string& directory, const char* name) {
  SavePng(Graph(), directory + "/font-" + name + ".png", 3);
}

std::string Number(int value) {
  std::string text = std::to_string(value);
  while (text.size() < 3) text.insert(text.begin(), ' ');
  return text;
}

// Half of the table per page: 16 codes a row, 8 rows, each glyph in white above its number in
// grey. A mark is shown on O ANG in dark grey, so its place over the letter shows.
void DrawTableHalf(int first) {
  SetInk(15);
  PutText(8, 4,
          CountedString::Ascii("DisplayCode " + std::to_string(first) + "-" +
                               std::to_string(first + 127) + ": each glyph above its code"));
  for (int i = 0; i < 128; ++i) {
    const int code = first + i;
    const int x = (i % 16) * 40;
    const int y = 36 + (i / 16) * 39;
    SetInk(8);
    PutText(x + 8, y + 17, CountedString::Ascii(Number(code)));
    int penX = x + 20;
    int penY = y;
    if (IsMarkCode(static_cast<std::uint8_t>(code))) {
      SetInk(8);
      DrawGlyph(201, 32, penX, penY);
      penX += 8;
    }
    SetInk(15);
    DrawGlyph(static_cast<std::uint8_t>(code), 201, penX, penY);
  }
}

struct Sample {
  int ink;
  std::u8string_view text;
};

// Words a reader checks first: stacked marks, marks over SARA AM, the letters that differ only
// by a head, a tail or a notch, and the Latin texts of the screens.
constexpr Sample Samples[] = {
    {15, u8"ที่ นั้น ผู้ใหญ่ กรุงเทพฯ น้ำ ก็ ศักดิ์ สิทธิ์ ฤดู ปฏิบัติ"},
    {15, u8"ทะเบียนนักเรียน เพิ่มข้อมูล ค้นหา พิมพ์ใบรับรอง ออกจากระบบ"},
    {14, u8"ข ช  ด ต  บ ป  พ ฟ  ถ ภ  ผ ฝ  ค ศ  ท ฑ  ม ฆ  ฎ ฏ  ซ ส"},
    {15, u8"ชื่อ-นามสกุล วันเดือนปีเกิด ที่อยู่ จังหวัด ปีการศึกษา"},
    {11, u8"ก่ำ ค้ำ ช้ำ น้ำ ด่ำ ล้ำ ทั้ง กี้ ปี่ ผึ้ง ยื่น สั่ง ก๊ก ป๋า"},
    {15, u8"ฐานะ ญาติ ฎีกา ฤทธิ์ ฬา ภาษาไทย โรงเรียน ใจ ไม้ แม่ เกาะ"},
    {15, u8"คุณ พัฒนา เฌอ ปัญญา จุฬา วันนี้ กรุณา ธันวาคม มีนาคม"},
    {10, u8"Enter Esc F1 Alt-F1 Alt-F10 Ctrl-P 12/05/2540 09:30"},
    {15, u8"ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz"},
    {15, u8"0123456789 !\"#$%&'()*+,-./:;<=>?@[]^_{|}~"},
    {7, u8"\u00C7\u00FC\u00E9\u00E2\u00E4\u00E0\u00E7\u00EA\u00EB\u00E8\u00EF\u00EE\u00C5\u00C9\u00F4\u00FB\u00F9"},
};

void DrawWords() {
  for (int i = 0; i < static_cast<int>(std::size(Samples)); ++i) {
    SetInk(static_cast<std::uint8_t>(Samples[i].ink));
    PutText(8, 18 + i * 30, FromUtf8(Samples[i].text));
  }
}

// The same words, each glyph's cell outlined, to judge the bands and the marks' places.
void DrawWordsOnGrid() {
  const CountedString words[] = {FromUtf8(u8"ที่นั้นผู้ใหญ่"), FromUtf8(u8"น้ำก็ศักดิ์"),
                                 FromUtf8(u8"สิทธิ์ฤดูปฏิบัติ"), FromUtf8(u8"ค้ำทั้งกี้ป๋า")};
  for (int i = 0; i < 4; ++i) {
    const int y = 30 + i * 80;
    const CountedString& text = words[i];
    int cells = 0;
    for (int k = 0; k < text.Length(); ++k)
      if (!IsMarkCode(text[k])) ++cells;
    // Dotted guides, so they read in mono too: each cell's left column and the body's top and
    // foot rows.
    SetInk(MonoMode ? 15 : 9);
    for (int c = 0; c <= cells; ++c)
      for (int row = y - 14; row <= y + 17; row += 3) Pixel(16 + c * 8, row);
    for (int column = 8; column <= 16 + cells * 8; column += 3) {
      Pixel(column, y + 3);
      Pixel(column, y + 11);
    }
    SetInk(15);
    PutText(16, y, text);
  }
}

}  // namespace

void SaveFontShowcase(const std::string& directory) {
  NewPage();
  DrawTableHalf(0);
  Save(directory, "table-low");
  NewPage();
  DrawTableHalf(128);
  Save(directory, "table-high");
  NewPage();
  DrawWords();
  Save(directory, "words");
  NewPage();
  DrawWordsOnGrid();
  Save(directory, "words-grid");
}

}  // namespace tabian
