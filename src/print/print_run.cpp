// PrintRun's steps: the disk probe, the year's count, the record loop, the finished box.
#include "print/print_run.h"

#include <string>

#include "form/record_form.h"
#include "platform/pc/clock.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/printer.h"
#include "print/certificate_dialog.h"
#include "print/certificate_texts.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "screen/frames.h"
#include "screen/help_topic.h"
#include "screen/ink.h"
#include "screen/key_button.h"
#include "screen/message_box.h"
#include "screen/screen_texts.h"
#include "screen/text.h"
#include "text/display_code.h"

namespace tabian {

namespace {

constexpr std::uint8_t KeyStop = '0';
constexpr int Lpt1 = 1;
constexpr int OpeningPanelMs = 3000;
constexpr int TellMs = 3000;

// The run's Enter button, boxed in the panel's accent ink.
void EnterButton(std::uint8_t accent) {
  KeyButton(230, 171, 280, 195, ScreenTexts().EnterCaption, ButtonBox::Outside, accent);
}

// A closing panel: the text centred at y 145, the Enter button and its explanation; it waits
// for Enter.
void EnterPanel(int x1, int x2, std::uint8_t accent, std::uint8_t textInk,
                const CountedString& text, std::uint8_t explanationInk,
                const CountedString& explanation) {
  // Callers choose x1 and x2 evenly around x 320 (180 and 460, 190 and 450), and wide enough for
  // the button, which EnterButton draws at a fixed place.
  InsetPanel(x1, 120, x2, 225, 8, 7, 0, accent);
  SetInk(textInk);
  PutText(CentredTextX(text), 145, text);
  EnterButton(accent);
  SetInk(explanationInk);
  // The explanation starts with "-" and stands just right of the button's edge at x 280, so the
  // two read as one phrase.
  PutText(283, 175, explanation);
  while (ReadChar() != KeyCode::Enter) {
  }
}

void CloseYearFiles() {
  DataFile.Close();
  IndexFile.Close();
}

void ShowOpeningPanel(int count) {
  const CertificateTextCatalogue& t = CertificateTexts();
  InsetPanel(5, 5, 275, 85, 8, 7, 0, 2);
  SetInk(1);
  PutText(20, 27, t.RunFileLabel + TitleText);
  PutText(20, 57, t.RunCountLabel + CountedString::Ascii(std::to_string(count)) +
                      t.RunCountClosing);
  // No key is asked for here: the panel simply stays for three seconds before the first record
  // replaces it.
  Delay(OpeningPanelMs);
}

// Reads at the data file's current position without seeking, so the calls must follow the records'
// order and not outnumber the count.
PersonRecord ReadPersonRecord() {
  PersonRecordBytes bytes{};
  DataFile.Read(bytes.data());
  return DecodePersonRecord(bytes);
}

// Shows the record and waits for "0", Ctrl-P or Enter.
std::uint8_t ShowAndAsk(const PersonRecord& record, int recordNumber) {
  const CertificateTextCatalogue& t = CertificateTexts();
  ClearForm();
  SetInk(7);
  FormHeading(t.RunTitle, recordNumber);
  ShowRecord(record);
  SetInk(7);
  MessageBox(ScreenCellCount(t.RunPrompt), 4, 204, 635, 234, t.RunPrompt);
  // Other keys are swallowed, so the caller gets only one of these three.
  for (;;) {
    const std::uint8_t key = ReadChar();
    if (key == KeyStop || key == KeyCode::CtrlP || key == KeyCode::Enter) return key;
  }
}

// A path shown whole when it fits the strip, else its end.
CountedString ShownPath(const std::string& path) {
  constexpr std::size_t Room = 56;
  return FromUtf8(path.size() <= Room ? path : "..." + path.substr(path.size() - Room));
}

}  // namespace

void TellWherePrinted() {
  const CertificateTextCatalogue& t = CertificateTexts();
  EndPrintJob();
  const PrintedTo where = WherePrinted();
  const CountedString text = !where.queue         ? t.PrintedToFile + ShownPath(where.name)
                             : where.name.empty() ? t.PrintedToDefaultQueue
                                                  : t.PrintedToQueue + ShownPath(where.name);
  SetInk(7);
  MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
  KeyWaitingWithin(TellMs);
}

void ShowEmptyYearNotice() {
  const CertificateTextCatalogue& t = CertificateTexts();
  Beep();
  EnterPanel(180, 460, 2, 1, t.EmptyFileText, 6, t.EmptyFileEnter);
}

void PrintRun() {
  const HelpTopicScope help(HelpTopic::PrintRun);
  if (!DiskReadyProbe()) return;
  OpenYearFiles();
  std::int32_t count = 0;
  DataFile.FileSize(count);
  const CertificateTextCatalogue& t = CertificateTexts();
  if (count == 0) {
    ShowEmptyYearNotice();
    CloseYearFiles();
    return;
  }
  ShowOpeningPanel(count);

  std::uint8_t key = 0;
  bool printed = false;
  for (int recordNumber = 0; recordNumber < count && key != KeyStop; ++recordNumber) {
    const PersonRecord record = ReadPersonRecord();
    key = ShowAndAsk(record, recordNumber);
    if (key == KeyCode::CtrlP && PrinterReady(Lpt1)) printed = CertificateDialog(record) || printed;
  }

  CloseYearFiles();
  // Departure: the PC said nothing of where a run went (here the PDF's path showed in the window
  // title only); the strip says it once the run's job is done.
  if (printed) TellWherePrinted();
  EnterPanel(190, 450, 5, 14, t.FinishedText, 15, t.FinishedEnter);
}

}  // namespace tabian
