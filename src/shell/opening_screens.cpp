// The opening, logo-error and farewell screens.
#include "shell/opening_screens.h"

#include "platform/pc/clock.h"
#include "platform/pc/dosfile.h"
#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "records/globals.h"
#include "screen/counting.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/key_button.h"
#include "screen/message_box.h"
#include "screen/screen_texts.h"
#include "screen/text.h"
#include "shell/shell_texts.h"

namespace tabian {

ImageBlock CreditImage;
namespace {

constexpr std::int32_t LogoFileSize = 9008;

void Centred(int y, std::uint8_t colour, const CountedString& text) {
  SetInk(colour);
  PutText(CentredTextX(text), y, text);
}

std::uint8_t ReadByte(RecordFile& file) {
  std::uint8_t byte = 0;
  file.Read(&byte);
  return byte;
}

std::int16_t ReadWord(RecordFile& file) {
  const std::uint8_t low = ReadByte(file);
  const std::uint8_t high = ReadByte(file);
  return static_cast<std::int16_t>(low | (high << 8));
}

// A notice that ends the run before the opening screen: two lines and the Enter key, which is
// the only way on.
void ShowNotice(const CountedString& line1, const CountedString& line2,
                const CountedString& enterLabel) {
  Beep();
  InsetPanel(168, 88, 472, 215, 7, 15, 0, 6);
  Centred(110, 14, line1);
  Centred(135, 14, line2);
  KeyButton(245, 171, 295, 195, ScreenTexts().EnterCaption, ButtonBox::Outside);
  SetInk(10);
  PutText(298, 175, enterLabel);
  while (ReadChar() != KeyCode::Enter) {
  }
}

void ShowStopNotice(const CountedString& line1, const CountedString& line2) {
  ShowNotice(line1, line2, ShellTexts().LogoEnterLabel);
}

}  // namespace

bool CheckLogoFile() {
  RecordFile logo("LOGO.PIC");
  logo.ResetShipped(1);
  std::int32_t size = 0;
  logo.FileSize(size);
  logo.Close();
  return size == LogoFileSize;
}

void ShowLogoError() {
  const ShellTextCatalogue& texts = ShellTexts();
  ShowStopNotice(texts.LogoErrorLine1, texts.LogoErrorLine2);
}

void ShowFolderInUse() {
  const ShellTextCatalogue& texts = ShellTexts();
  ShowStopNotice(texts.FolderInUseLine1, texts.FolderInUseLine2);
}

void ShowStartedFromZip() {
  const ShellTextCatalogue& texts = ShellTexts();
  ShowStopNotice(texts.StartedFromZipLine1, texts.StartedFromZipLine2);
}

void ShowSchoolFileUnusable() {
  const ShellTextCatalogue& texts = ShellTexts();
  ShowNotice(texts.SchoolFileLine1, texts.SchoolFileLine2, texts.GoOnLabel);
}

void ShowCreditBox() {
  const ShellTextCatalogue& texts = ShellTexts();
  BevelPanel(150, 130, 490, 245, 3, 15, 8);
  BevelPanel(160, 138, 480, 237, 7, 8, 15);
  Centred(160, 14, texts.CreditLine1);
  Centred(185, 5, HeadingText1 + HeadingText2);
  Centred(210, 1, texts.CreditLine3);
}

void RenewCreditImage() {
  // Drawn on the page not shown, where the next menu screen is built anyway.
  SetActivePage(1 - VisualPage);
  ClearArea(150, 80, 490, 295);
  ShowCreditBox();
  GetImage(150, 80, 490, 295, CreditImage);
  SetActivePage(VisualPage);
}

void ShowLogo(int x, int y, const CountedString& fileName, std::uint8_t colour) {
  if (MonoMode) colour = 1;
  RecordFile logo(FileNameOf(fileName));
  logo.ResetShipped(1);
  const int firstColumn = ReadWord(logo);
  const int topRow = ReadWord(logo);
  const int lastColumn = ReadWord(logo);
  const int bottomRow = ReadWord(logo);
  x -= x % 8;
  y -= y % 8;
  const int lastRowY = y + bottomRow - topRow;
  int rowY = y;
  do {
    int cellX = x;
    for (int column = firstColumn; column <= lastColumn; ++column) {
      FillPatternType pattern{};
      for (std::uint8_t& line : pattern) line = ReadByte(logo);
      SetFillPattern(pattern, colour);
      Bar(cellX, rowY, cellX + 7, rowY + 7);
      cellX += 8;
    }
    rowY += 8;
  } while (rowY <= lastRowY);
  logo.Close();
}

void ShowOpeningScreen() {
  SetVisualPage(1);
  FlipPage(VisualPage);
  SetActivePage(VisualPage);
  ShowCreditBox();
  GetImage(150, 80, 490, 295, CreditImage);
  ClearViewPort();
  BevelPanel(114, 60, 532, 300, 13, 11, 3);
  ShowLogo(145, 85, CountedString::Ascii("LOGO.PIC"), 14);
  SetVisualPage(VisualPage);
}

void ShowFarewell() {
  const std::array<CountedString, 6>& lines = ShellTexts().FarewellLines;
  Beep();
  InsetPanel(150, 95, 490, 280, 5, 13, 0, 3);
  Centred(125, 15, lines[0]);
  Centred(148, 14, lines[1]);
  Centred(178, 6, lines[2]);
  Centred(205, 1, lines[3]);
  Centred(225, 1, lines[4]);
  Centred(245, 1, lines[5]);
}

void FarewellWait() {
  // Departure: the PC's wait was only the 300,000 key tests, a few seconds on the machines of
  // its day and a blink on today's; the run's clock bounds it to 3 seconds as well, and each test
  // sleeps until a key or the end of the 3 seconds instead of spinning.
  constexpr std::int64_t Bound = 3000;
  const std::int64_t start = RunMilliseconds();
  long counter = 1;
  bool waiting = false;
  for (std::int64_t left = Bound; !waiting && counter < 300000 && left > 0;
       left = Bound - (RunMilliseconds() - start)) {
    ++counter;
    waiting = KeyWaitingWithin(static_cast<int>(left));
  }
  if (waiting) ReadChar();
}

}  // namespace tabian
