// The certificate date screen: day, month name and year, then the signer with its highlight.
#include "print/certificate_date.h"

#include <algorithm>

#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "print/print_texts.h"
#include "records/globals.h"
#include "screen/counting.h"
#include "screen/field_editor.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "screen/text.h"

namespace tabian {

namespace {

constexpr int FieldX = 165;
constexpr int SignerRows = 5;
constexpr int RowLeft = 210;
constexpr int RowRight = 430;

int RowTop(int k) { return 60 + 30 * k; }
int RowBottom(int k) { return RowTop(k) + 28; }

// True for a whole decimal number from low to high. A sign, a full stop or a minus after the
// digits (the field takes "-" and ".") makes it no whole number in that range.
bool WholeNumberIn(const CountedString& text, int low, int high) {
  if (text.Empty() || text.Length() > 9) return false;
  int value = 0;
  for (int i = 0; i < text.Length(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return value >= low && value <= high;
}

// Asks for a number until the entry is empty or a number in range; a refused entry is erased by
// drawing it again in the panel's black.
CountedString AskNumber(int y, int xLimit, int low, int high) {
  for (;;) {
    SetInk(14);
    CountedString entry;
    EditField(FieldMode::Numbers, FieldX, y, xLimit, entry);
    if (entry.Empty() || WholeNumberIn(entry, low, high)) return entry;
    Beep();
    InkBlack();
    PutText(FieldX, y, entry);
  }
}

void DateScreen() {
  const PrintTextCatalogue& texts = PrintTexts();
  const CountedString space = CountedString::Ascii(" ");
  Beep();
  InsetPanel(41, 44, 312, 227, 6, 14, 0, 1);
  SetInk(7);
  FilledFrame(53, 52, 300, 105);
  InkBlack();
  PutText(75, 64,
          texts.PresentDateLabel + TodayDay + space + TodayMonthName + space +
              texts.EraAbbreviation + TodayYear);
  PutText(75, 87, texts.DateHint);

  SetInk(7);
  MenuButton(ScreenCellCount(texts.DayLabel), 53, 107, 155, 132, texts.DayLabel);
  MenuButton(ScreenCellCount(texts.MonthLabel), 53, 134, 155, 159, texts.MonthLabel);
  MenuButton(ScreenCellCount(texts.YearLabel), 53, 161, 155, 186, texts.YearLabel);
  SetInk(7);
  FilledFrame(53, 188, 300, 218);
  InkBlack();
  PutText(68, 200, texts.ConfirmFieldHint);

  const CountedString day = AskNumber(117, 181, 1, 31);
  if (day.Empty()) return;
  TodayDay = day;
  do {
    SetInk(14);
    EditField(FieldMode::Text, FieldX, 144, 229, TodayMonthName);
  } while (TodayMonthName.Empty());
  // An empty year keeps the year in force: every certificate prints one and takes the age of
  // the person from it, so an empty year would spoil both.
  const CountedString year = AskNumber(171, 197, 2534, 2599);
  if (!year.Empty()) TodayYear = year;
}

void Invert(int k) {
  GetImage(RowLeft, RowTop(k), RowRight, RowBottom(k), ItemImage);
  PutImage(RowLeft, RowTop(k), ItemImage, PutMode::NotPut);
}

void Restore(int k) { PutImage(RowLeft, RowTop(k), ItemImage, PutMode::CopyPut); }

void SignerScreen() {
  const PrintTextCatalogue& texts = PrintTexts();
  TitledPanel(128, 42, 512, 289, 4, 12, texts.SignerTitle);

  // The names stand in a column whose longest entry is centred on the screen.
  int widest = 20;
  for (int k = 1; k <= SignerRows; ++k)
    widest = std::max(widest, ScreenCellCount(SignatoryNames[k - 1]));
  for (int k = 1; k <= SignerRows; ++k)
    PutText((80 - widest) * 4, RowTop(k) + 10, SignatoryNames[k - 1]);

  SetInk(7);
  MessageBox(ScreenCellCount(texts.SignerHint), 140, 250, 500, 280, texts.SignerHint);
  SetInk(11);

  int k = 1;
  Invert(k);
  for (;;) {
    ReadKeyCodes();
    if (KeyScan == ScanCode::Up) {
      Restore(k);
      k = k == 1 ? SignerRows : k - 1;
      Invert(k);
    } else if (KeyScan == ScanCode::Down) {
      Restore(k);
      k = k == SignerRows ? 1 : k + 1;
      Invert(k);
    } else if (KeyAscii == KeyCode::Enter || KeyAscii == KeyCode::Escape) {
      Restore(k);
      break;
    }
  }
  SignatureKind = static_cast<std::int16_t>(k);
}

}  // namespace

void EditCertificateDate() {
  DateScreen();
  SignerScreen();
}

}  // namespace tabian
