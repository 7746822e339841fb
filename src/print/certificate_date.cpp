// The certificate date screen: day, month name and year, then the signer with its highlight.
#include "print/certificate_date.h"

#include <algorithm>

#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "print/print_texts.h"
#include "records/globals.h"
#include "records/record_checks.h"
#include "records/records_texts.h"
#include "screen/counting.h"
#include "screen/field_editor.h"
#include "screen/frames.h"
#include "screen/help_topic.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "screen/text.h"

namespace tabian {

bool CertificateDateHeld = false;

namespace {

constexpr int FieldX = 165;
constexpr int SignerRows = 5;
constexpr int RowLeft = 210;
constexpr int RowRight = 430;

int RowTop(int k) { return 60 + 30 * k; }
int RowBottom(int k) { return RowTop(k) + 28; }

constexpr int FirstYear = 2534;
constexpr int LastYear = 2599;

// Departure: the PC cleared a refused day or year without a word and took any month text (31
// February, "มีนา"); a refusal is said in the hint's place until the field is taken, a month
// must be one of the twelve names (a beginning that names one alone is completed), and the day
// must fall within the month, 29 February only in a leap year.
void HintSays(const CountedString& text) {
  SetInk(7);
  FilledFrame(53, 188, 300, 218);
  InkBlack();
  PutText(68, 200, text);
}

// Asks for a number until the entry is empty or a number in range, with the further test
// `fits` (empty when it passes, else what to say); a refused entry is erased by drawing it again
// in the panel's black.
template <typename Fits>
CountedString AskNumber(int y, int xLimit, int low, int high, const CountedString& outOfRange,
                        Fits fits) {
  bool told = false;
  for (;;) {
    SetInk(14);
    CountedString entry;
    EditField(FieldMode::Numbers, FieldX, y, xLimit, entry);
    const int value = DigitsValue(entry);
    CountedString refusal = entry.Empty() ? CountedString() : value < low || value > high ? outOfRange
                                                                                          : fits(value);
    if (refusal.Empty()) {
      if (told) HintSays(PrintTexts().ConfirmFieldHint);
      return entry;
    }
    Beep();
    HintSays(refusal);
    told = true;
    InkBlack();
    PutText(FieldX, y, entry);
  }
}

// The month, asked until it names one; the day typed must fall within it.
CountedString AskMonth(int day) {
  const PrintTextCatalogue& texts = PrintTexts();
  bool told = false;
  for (;;) {
    SetInk(14);
    CountedString entry;
    EditField(FieldMode::Text, FieldX, 144, 229, entry);
    if (entry.Empty()) continue;
    const int month = MonthBegunBy(entry);
    CountedString refusal = month == 0  ? texts.MonthUnknown
                            : month < 0 ? texts.MonthAmbiguous
                            : day > (month == 2 ? 29 : DaysInMonth(month, FirstYear))
                                ? texts.DayNotInMonth
                                : CountedString();
    InkBlack();
    PutText(FieldX, 144, entry);
    if (refusal.Empty()) {
      const CountedString& name = RecordTexts().MonthNames[static_cast<std::size_t>(month - 1)];
      SetInk(14);
      PutText(FieldX, 144, name);
      if (told) HintSays(texts.ConfirmFieldHint);
      return name;
    }
    Beep();
    HintSays(refusal);
    told = true;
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

  const CountedString day =
      AskNumber(117, 181, 1, 31, texts.DayRefused, [](int) { return CountedString(); });
  if (day.Empty()) return;
  TodayDay = day;
  const int dayValue = DigitsValue(day);
  TodayMonthName = AskMonth(dayValue);
  const bool february = TodayMonthName == RecordTexts().MonthNames[1];
  // An empty year keeps the year in force: every certificate prints one and takes the age of
  // the person from it, so an empty year would spoil both.
  const CountedString range = texts.YearRange + CountedString::Ascii(std::to_string(FirstYear) + "-" +
                                                                     std::to_string(LastYear));
  auto lacksTheDay = [&](int value) {
    return february && value > 0 && dayValue > DaysInMonth(2, value) ? texts.NoLeapDay
                                                                     : CountedString();
  };
  for (;;) {
    const CountedString year = AskNumber(171, 197, FirstYear, LastYear, range, lacksTheDay);
    if (!year.Empty()) {
      TodayYear = year;
      break;
    }
    // The year in force must have the day too.
    const CountedString refusal = lacksTheDay(DigitsValue(TodayYear));
    if (refusal.Empty()) break;
    Beep();
    HintSays(refusal);
  }
  CertificateDateHeld = true;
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
  const HelpTopicScope help(HelpTopic::CertificateDate);
  DateScreen();
  SignerScreen();
}

}  // namespace tabian
