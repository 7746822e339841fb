// The main menu and its loop.
#include "shell/menu.h"

#include "platform/pc/clock.h"
#include "platform/pc/graph.h"
#include "help/help_viewer.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/printer.h"
#include "print/certificate_date.h"
#include "print/print_run.h"
#include "print/school_screen.h"
#include "print/signatory_names.h"
#include "records/globals.h"
#include "register/add_records.h"
#include "register/find_records.h"
#include "register/office_screen.h"
#include "register/year_files.h"
#include "screen/counting.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/key_button.h"
#include "screen/message_box.h"
#include "screen/screen_texts.h"
#include "screen/text.h"
#include "shell/big_clock.h"
#include "shell/opening_screens.h"
#include "shell/shell_texts.h"
#include "shell/startup.h"

namespace tabian {

int MenuItem = 1;
char MenuChoice = '1';

namespace {

// The day's date as the menu's date line shows it, kept for the line of the certificate date.
CountedString DaysDateText;


// Items count from 1 and the arrays from 0, so item 5 reads ItemLeft[4], which is 535. Nothing
// checks the range.
int Left(int item) { return ItemLeft[static_cast<std::size_t>(item - 1)]; }
int Right(int item) { return ItemRight[static_cast<std::size_t>(item - 1)]; }

void TitleBar() {
  SetInk(7);
  DoubleFrame(0, 0, 639, 35);
  FilledFrame(4, 2, 635, 33);
  SetInk(0);
  PutText(15, 14, TitleText);
  PutText(500, 14, ShellTexts().MenuTitle);
}

// In mono mode the panel is saved in ItemImage and put back inverted. ItemImage holds one panel,
// so the old highlight must be removed before another is drawn. In colour the last two bevel
// colours are swapped instead.
void Highlight(int item) {
  if (MonoMode) {
    GetImage(Left(item), ItemTop, Right(item), ItemBottom - 1, ItemImage);
    PutImage(Left(item), ItemTop, ItemImage, PutMode::NotPut);
  } else {
    BevelPanel(Left(item), ItemTop, Right(item), ItemBottom, 7, 8, 15);
    // The panel was painted over its label, so the label line is written again.
    PutText(2, 46, ShellTexts().MenuLine);
  }
}

// The colour branch repaints the panel without its label and relies on the Highlight that follows
// in Move to write the whole line again.
void RemoveHighlight(int item) {
  if (MonoMode)
    PutImage(Left(item), ItemTop, ItemImage, PutMode::CopyPut);
  else
    BevelPanel(Left(item), ItemTop, Right(item), ItemBottom, 7, 15, 8);
}

// The old highlight goes while MenuItem still names it; only then does the number change.
void Move(int to) {
  RemoveHighlight(MenuItem);
  MenuItem = to;
  Highlight(MenuItem);
  StatusLine(MenuItem);
}

// The school screen's key over the F1 button, drawn as it is, right of the credit box.
constexpr int SchoolKeyX1 = 494, SchoolKeyY1 = 262;

void SchoolKeyButton() {
  const ShellTextCatalogue& texts = ShellTexts();
  constexpr int X1 = SchoolKeyX1, X2 = 562, Y1 = SchoolKeyY1;
  SetInk(11);
  if (MonoMode) {
    TitleFrame(ScreenCellCount(texts.SchoolKeyCaption), X1, Y1, X2, Y1 + 20,
               texts.SchoolKeyCaption);
  } else {
    BevelPanel(X1, Y1, X2, Y1 + 25, 7, 15, 8);
    SetInk(0);
    PutText(X1 + 3, Y1 + 5, texts.SchoolKeyCaption);
  }
  SetInk(11);
  PutText(X2 + 2, Y1 + 5, texts.SchoolKeyLabel);
}

// Departure: the PC's menu showed the day's date only, so nothing said which date the next
// certificate carries. A certificate date set that is not the day's stands above the day's, in
// yellow; drawn after the credit box, whose picture reaches that row.
void CertificateDateLine() {
  const CountedString space = CountedString::Ascii(" ");
  const CountedString held = TodayDay + space + TodayMonthName + space + TodayYear;
  if (!CertificateDateHeld || held == DaysDateText) return;
  SetInk(14);
  PutText(10, 259, ShellTexts().CertificateDateLabel + held);
}

bool EndsTheMenu() {
  return KeyAscii == KeyCode::Enter || KeyAscii == KeyCode::Escape || KeyScan == ScanCode::F1 ||
         KeyScan == ScanCode::F2 || KeyScan == ScanCode::AltF1 || KeyScan == ScanCode::AltF9 ||
         KeyScan == ScanCode::AltF10;
}

// Departure: the office screen's key, F2, stands beside F1 (the PC had no such screen). The
// credit box's picture reaches down into the key's top rows, so the key is drawn again after it.
void OfficeKey() {
  const ShellTextCatalogue& texts = ShellTexts();
  SetInk(11);
  if (MonoMode) {
    TitleFrame(4, 430, 290, 466, 310, texts.F2Caption);
  } else {
    BevelPanel(430, 290, 466, 315, 7, 15, 8);
    SetInk(0);
    PutText(433, 295, texts.F2Caption);
  }
  SetInk(11);
  PutText(468, 295, texts.OfficeLabel);
}

}  // namespace

void StatusLine(int item) {
  const CountedString& hint = ShellTexts().HintTexts[static_cast<std::size_t>(item - 1)];
  SetInk(7);
  FilledFrame(4, 315, 635, 345);
  SetInk(0);
  PutText(CentredX(ScreenCellCount(hint)), 325, hint);
  // Ink 15 stays set for whatever the caller draws next.
  SetInk(15);
}

void MakeDateTexts(int dayOfWeek, CountedString& dateText, CountedString& weekdayName) {
  // The copies must be taken before MakeTodayTexts, which replaces these three texts with the
  // day's date.
  const CountedString setDay = TodayDay;
  const CountedString setMonthName = TodayMonthName;
  const CountedString setYear = TodayYear;
  MakeTodayTexts();
  const CountedString space = CountedString::Ascii(" ");
  dateText = TodayDay + space + TodayMonthName + space + TodayYear;
  // The remainder keeps the index within the seven names: 0 is Sunday, and a 7 would be Sunday
  // too.
  weekdayName = ShellTexts().WeekdayNames[static_cast<std::size_t>(dayOfWeek % 7)];
  // The menu's own date line is always the day's; the certificate date the operator has set is
  // put back.
  if (CertificateDateHeld) {
    TodayDay = setDay;
    TodayMonthName = setMonthName;
    TodayYear = setYear;
  }
}

void DrawMenuScreen() {
  const ShellTextCatalogue& texts = ShellTexts();
  ClearViewPort();
  TitleBar();
  for (int item = 1; item <= 5; ++item)
    BevelPanel(Left(item), ItemTop, Right(item), ItemBottom, 7, 15, 8);
  PutText(2, 46, texts.MenuLine);
  SetInk(7);
  DoubleFrame(0, 66, 639, 347);

  CountedString dateText;
  CountedString weekdayName;
  MakeDateTexts(GetDate().dayOfWeek, dateText, weekdayName);
  DaysDateText = dateText;
  SetInk(10);
  PutText(10, 277, weekdayName);
  SetInk(13);
  PutText(10, 295, dateText);

  SetInk(11);
  if (MonoMode) {
    TitleFrame(4, 550, 290, 586, 310, texts.F1Caption);
  } else {
    BevelPanel(550, 290, 586, 315, 7, 15, 8);
    SetInk(0);
    PutText(553, 295, texts.F1Caption);
  }
  SetInk(11);
  PutText(588, 295, texts.HelpLabel);
  SchoolKeyButton();
  OfficeKey();
  StatusLine(MenuItem);
}

void MainMenu() {
  FlipPage(VisualPage);
  SetActivePage(VisualPage);
  SetViewPort(MonoMode ? 40 : 0, 0, GetMaxX(), GetMaxY(), true);
  ClearViewPort();
  DrawMenuScreen();
  PutImage(150, 80, CreditImage, PutMode::CopyPut);
  CertificateDateLine();
  OfficeKey();
  StatusLine(MenuItem);
  SetBkColor(1);
  SetVisualPage(VisualPage);
  Highlight(MenuItem);

  do {
    SetInk(7);
    ClockWait(260, 10);
    ReadKeyCodes();
    if (KeyScan == ScanCode::Left) Move(MenuItem == 1 ? 5 : MenuItem - 1);
    if (KeyScan == ScanCode::Right) Move(MenuItem == 5 ? 1 : MenuItem + 1);
  } while (!EndsTheMenu());

  if (MonoMode) RemoveHighlight(MenuItem);
  ClearArea(530, 290, 627, 314);
  // The school screen's key goes with the F1 button: neither works in the operation chosen.
  ClearArea(SchoolKeyX1, SchoolKeyY1, 627, SchoolKeyY1 + 25);
  // So does the office key: F2 opens nothing in an operation, and its key left standing under a
  // form would say it did.
  ClearArea(430, 290, 529, 315);
  TitleBar();

  if (KeyScan == ScanCode::F1) MenuChoice = ';';
  if (KeyScan == ScanCode::F2) MenuChoice = 'o';
  if (KeyScan == ScanCode::AltF1) MenuChoice = 'h';
  if (KeyScan == ScanCode::AltF9) MenuChoice = 'p';
  if (KeyScan == ScanCode::AltF10) MenuChoice = 'q';
  if (KeyAscii == KeyCode::Escape) MenuChoice = '5';
  if (KeyAscii == KeyCode::Enter) MenuChoice = static_cast<char>('0' + MenuItem);
}

bool ConfirmExit() {
  const ShellTextCatalogue& texts = ShellTexts();
  Beep();
  InsetPanel(168, 112, 472, 255, 7, 15, 0, 6);
  SetInk(14);
  MessageBox(27, 180, 120, 460, 150, texts.ExitQuestion);
  KeyButton(210, 171, 260, 195, ScreenTexts().EnterCaption, ButtonBox::Outside);
  KeyButton(210, 201, 260, 225, ScreenTexts().EscCaption, ButtonBox::Outside);
  SetInk(11);
  PutText(263, 175, texts.ExitEnterLabel);
  PutText(263, 205, texts.ExitEscLabel);
  for (;;) {
    const std::uint8_t key = ReadChar();
    if (key == KeyCode::Enter) return false;
    if (key == KeyCode::Escape && !KeyWaiting()) return true;
  }
}

void MenuLoop() {
  MenuItem = 1;
  // Departure: the PC set the certificate date from the clock every time it drew the menu, so a
  // date set here with Alt-F1 was gone before any certificate could carry it. A date set (here
  // or in the certificate dialog) now holds until another is set or the program ends.
  CertificateDateHeld = false;
  for (;;) {
    MainMenu();
    switch (MenuChoice) {
      case '1': AddRecords(); break;
      case '2': PrintRun(); break;
      case '3': FindRecords(); break;
      case '4': ChooseYear(); break;
      case ';': ShowHelp(); break;
      // Departure: F2 opens the office screen (spreadsheets, backups, the year's list, a range
      // of certificates), which the PC did not have; the other keys are as they were.
      case 'o': OfficeScreen(); break;
      case 'h': EditCertificateDate(); break;
      case 'p':
        // Departure: the PC's school texts were built in; they are the school's own here.
        EditSchoolTexts();
        RenewCreditImage();
        break;
      case 'q': EditSignatoryNames(); break;
      case '5':
        if (ConfirmExit()) return;
        MenuChoice = '1';
        break;
      default: break;
    }
    // Whatever the operation printed is one print job: on the virtual printer, one PDF.
    EndPrintJob();
  }
}

}  // namespace tabian
