// The furniture pages of the showcase: every frame, panel, box, button and the printer prompt's
// two messages, drawn in the graphics mode in force and saved as PNG files.
#include <string>
#include <string_view>

#include "platform/pc/graph.h"
#include "platform/formats/png.h"
#include "text/counted_string.h"
#include "screen/counting.h"
#include "text/display_code.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "screen/screen_texts.h"
#include "screen/showcase.h"
#include "screen/text.h"

namespace tabian {

namespace {

// A caption above a piece, in grey, so the pages read without the code.
void Caption(int x, int y, const char* text) {
  // The caption leaves ink 7 behind, so a piece that depends on the ink needs its own SetInk after
  // the caption.
  SetInk(7);
  PutText(x, y, CountedString::Ascii(text));
}

void NewPage() {
  // Drawing and display both go to page 0, so every furniture page reuses it, and a page must be
  // saved before the next one clears it.
  SetActivePage(0);
  SetVisualPage(0);
  ClearViewPort();
}

void Save(const std::string& directory, const char* name) {
  // The name goes between a fixed prefix and the extension: "frames" becomes directory +
  // "/furniture-frames.png".
  SavePng(Graph(), directory + "/furniture-" + name + ".png", 3);
}

void DrawFrames() {
  Caption(10, 6, "HLine, Box, DoubleFrame in colour 14");
  SetInk(14);
  HLine(10, 200, 24);
  Box(10, 32, 200, 72);
  DoubleFrame(220, 32, 410, 72);

  Caption(430, 6, "FilledFrame 3");
  SetInk(3);
  FilledFrame(430, 32, 620, 72);

  Caption(10, 90, "ClearedDoubleFrame 10 over a blue bar");
  SetFillStyle(SolidFill, 1);
  Bar(10, 106, 300, 160);
  SetInk(10);
  ClearedDoubleFrame(30, 116, 280, 150);

  Caption(330, 90, "TitleFrame, ink 4 restored");
  // Ink 4 is set before the frame and not again before "ink after", so the colour of that text
  // shows whether TitleFrame put the ink back.
  SetInk(4);
  const CountedString title = FromUtf8(u8"ทะเบียนนักเรียน");
  TitleFrame(ScreenCellCount(title), 330, 106, 620, 160, title);
  PutText(340, 140, CountedString::Ascii("ink after"));

  Caption(10, 180, "TitleFrame, title wider than the frame");
  // 28 characters at 8 pixels each need 224 pixels, while the frame from x = 120 to 220 has only
  // 100.
  const CountedString wide = CountedString::Ascii("A title wider than its frame");
  TitleFrame(ScreenCellCount(wide), 120, 200, 220, 240, wide);
}

void DrawPanels() {
  Caption(10, 6, "BevelPanel 7/15/8");
  BevelPanel(10, 24, 200, 60, 7, 15, 8);
  PutText(40, 37, FromUtf8(u8"ตกลง"));

  Caption(230, 6, "BevelPanel 1/9/8");
  BevelPanel(230, 24, 420, 60, 1, 9, 8);
  SetInk(15);
  PutText(260, 37, FromUtf8(u8"ยกเลิก"));

  Caption(10, 80, "InsetPanel 7/8/15/1");
  InsetPanel(10, 96, 300, 160, 7, 8, 15, 1);
  SetInk(15);
  PutText(40, 122, FromUtf8(u8"ช่องกรอกข้อมูล"));

  Caption(330, 80, "InsetPanel 3/0/11/0");
  InsetPanel(330, 96, 620, 160, 3, 0, 11, 0);

  Caption(10, 180, "FormFrame over an old frame");
  SetInk(12);
  // The old lines lie 2 pixels outside and 2 pixels inside the edges given to FormFrame, so the
  // page shows what it does to lines on either side.
  DoubleFrame(18, 198, 612, 332);
  Box(22, 202, 608, 328);
  FormFrame(20, 200, 610, 330);
  PutText(40, 220, FromUtf8(u8"ชื่อ-นามสกุล"));
}

void DrawBoxesAndButtons() {
  Caption(10, 6, "MenuButton: highlighted (ink 5) and plain (ink 0)");
  const CountedString labels[] = {FromUtf8(u8"เพิ่มข้อมูล"), FromUtf8(u8"พิมพ์"), FromUtf8(u8"ค้นหา")};
  SetInk(15);
  // Each box is 140 pixels wide and starts 150 after the last, so the third runs from 310 to 450.
  // MenuButton then gets the same corners.
  for (int i = 0; i < 3; ++i) Box(10 + i * 150, 24, 150 + i * 150, 52);
  for (int i = 0; i < 3; ++i) {
    SetInk(i == 0 ? 5 : 0);
    MenuButton(ScreenCellCount(labels[i]), 10 + i * 150, 24, 150 + i * 150, 52, labels[i]);
  }

  Caption(10, 70, "MessageBox in colour 7, 4, 2, 6");
  const CountedString message = FromUtf8(u8"บันทึกข้อมูลเรียบร้อยแล้ว");
  // The count is of screen cells, not bytes, because Thai marks take no cell of their own. One
  // count serves all four boxes, which narrow from 631 to 280 pixels.
  const int n = ScreenCellCount(message);
  SetInk(7);
  MessageBox(n, 4, 86, 635, 116, message);
  SetInk(4);
  MessageBox(n, 140, 130, 500, 160, message);
  SetInk(2);
  MessageBox(n, 160, 175, 480, 205, message);
  SetInk(6);
  MessageBox(n, 180, 220, 460, 250, message);

  Caption(10, 270, "ClearArea cut into a filled frame");
  SetInk(9);
  FilledFrame(10, 286, 300, 340);
  // The cleared area stays inside the frame, leaving 50 pixels of it at the left and right and 10
  // above and below.
  ClearArea(60, 296, 250, 330);
}

void DrawPrinterMessages() {
  Caption(10, 180, "The printer-ready prompt's two messages");
  SetInk(7);
  // The counts 72 and 73 are written by hand, so a change to either text in ScreenTexts must be
  // matched here.
  MessageBox(72, 4, 204, 635, 234, ScreenTexts().PrinterNotReady);
  SetInk(7);
  MessageBox(73, 4, 250, 635, 280, ScreenTexts().PrinterPaperOut);
}

}  // namespace

void SaveFurnitureShowcase(const std::string& directory) {
  // Each page is saved before the next NewPage clears it. The printer page is still on page 0 on
  // return.
  NewPage();
  DrawFrames();
  Save(directory, "frames");
  NewPage();
  DrawPanels();
  Save(directory, "panels");
  NewPage();
  DrawBoxesAndButtons();
  Save(directory, "boxes");
  NewPage();
  DrawPrinterMessages();
  Save(directory, "printer");
}

}  // namespace tabian
