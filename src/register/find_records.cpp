// FindRecords and SearchAndBrowse: the search screen, the scan over the index, the choices at a
// shown record and the end notice.
#include "register/find_records.h"

#include "form/record_form.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "print/certificate_dialog.h"
#include "print/print_run.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "register/find_texts.h"
#include "register/register_texts.h"
#include "register/remove_record.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "screen/field_editor.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/key_button.h"
#include "screen/message_box.h"
#include "screen/screen_texts.h"
#include "screen/text.h"

namespace tabian {

namespace {

constexpr int SearchCapacity = 25;
constexpr int Lpt1 = 1;

bool BeginsWith(const CountedString& text, const CountedString& start) {
  if (text.Length() < start.Length()) return false;
  for (int i = 0; i < start.Length(); ++i)
    if (text[i] != start[i]) return false;
  return true;
}

// The full name, first name, a space and last name, begins with t: compared in place, since a
// scan tests every record of the year.
bool FullNameBeginsWith(const IndexRecord& index, const CountedString& t) {
  const int first = index.FirstName.Length();
  if (t.Length() > first + 1 + index.LastName.Length()) return false;
  for (int i = 0; i < t.Length(); ++i) {
    const std::uint8_t code =
        i < first ? index.FirstName[i] : i == first ? ' ' : index.LastName[i - first - 1];
    if (code != t[i]) return false;
  }
  return true;
}

void StripMessage(const CountedString& text) {
  SetInk(7);
  MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
}

void ShowFound(const PersonRecord& record, int k) {
  ClearForm();
  SetInk(7);
  FormHeading(FindTexts().FindTitle, k);
  ShowRecord(record);
}

std::uint8_t ChoiceAtRecord() {
  for (;;) {
    const std::uint8_t key = ReadChar();
    if (key == KeyCode::Enter || key == KeyCode::CtrlP || key == '0' || key == '1' ||
        key == KeyCode::CtrlQ)
      return key;
  }
}

// "1": the fields changed and written back at k, as often as the operator asks with Enter.
void ChangeShownRecord(PersonRecord& record, IndexRecord& index) {
  do {
    std::int32_t n = 0;
    DataFile.FilePos(n);
    DataFile.Close();
    ShowChangeHeading(FindTexts().FindTitle);
    ChangeFields(record, n, index);
    // The same prompt as after adding a record.
    StripMessage(RegisterTexts().NextStepPrompt);
    do ReadKeyCodes();
    while (KeyAscii != KeyCode::CtrlC && KeyAscii != KeyCode::Enter);
  } while (KeyAscii == KeyCode::Enter);
}

// Ctrl-P: the certificate, and again while the operator answers Ctrl-P. The key that ends it
// goes on with the scan and is not a choice: a "0" there does not stop the run.
void PrintShownRecord(const PersonRecord& record, int k) {
  do {
    if (PrinterReady(Lpt1)) {
      CertificateDialog(record);
      ShowFound(record, k);
    }
    StripMessage(FindTexts().PrintAgainPrompt);
    ReadKeyCodes();
  } while (KeyAscii == KeyCode::CtrlP);
}

void EndNotice() {
  const FindTextCatalogue& t = FindTexts();
  InsetPanel(190, 120, 450, 225, 8, 7, 0, 5);
  SetInk(14);
  PutText(CentredTextX(t.EndNotice), 145, t.EndNotice);
  KeyButton(250, 171, 300, 195, ScreenTexts().EnterCaption, ButtonBox::OnEdge, 5);
  SetInk(15);
  PutText(303, 175, t.EndEnterLabel);
  while (ReadChar() != KeyCode::Enter) {
  }
}

}  // namespace

bool NameMatches(const IndexRecord& index, const CountedString& t) {
  return FullNameBeginsWith(index, t) || BeginsWith(index.FirstName, t) ||
         BeginsWith(index.LastName, t);
}

void SearchAndBrowse(CountedString t) {
  while (t.Length() > SearchCapacity) t.RemoveLast();
  bool found = false;
  std::uint8_t lastKey = 0;
  // The pair was checked when the operation opened it, and every change and removal since kept
  // it in step: the scan opens the two files as they are, so a search over a full year answers
  // at once.
  IndexFile.Reset(IndexRecordSize);
  DataFile.Reset(PersonRecordSize);
  for (;;) {
    bool atEnd = true;
    IndexFile.Eof(atEnd);
    if (atEnd || lastKey == '0') break;
    IndexRecordBytes indexBytes{};
    IndexFile.Read(indexBytes.data());
    IndexRecord index = DecodeIndexRecord(indexBytes);
    if (!found && !NameMatches(index, t)) continue;
    found = true;
    std::int32_t position = 0;
    IndexFile.FilePos(position);
    const int k = position - 1;
    DataFile.Seek(k);
    PersonRecordBytes personBytes{};
    DataFile.Read(personBytes.data());
    PersonRecord record = DecodePersonRecord(personBytes);

    ShowFound(record, k);
    StripMessage(FindTexts().KeyHelp);
    lastKey = ChoiceAtRecord();
    if (lastKey == KeyCode::CtrlQ) {
      DataFile.Close();
      IndexFile.Close();
      RemoveRecord(k);
    } else if (lastKey == '1') {
      ChangeShownRecord(record, index);
    } else if (lastKey == KeyCode::CtrlP) {
      PrintShownRecord(record, k);
    }
  }
  DataFile.Close();
  IndexFile.Close();
  EndNotice();
}

void FindRecords() {
  if (!DiskReadyProbe()) return;
  OpenYearFiles();
  std::int32_t count = 0;
  DataFile.FileSize(count);
  DataFile.Close();
  IndexFile.Close();
  if (count == 0) {
    ShowEmptyYearNotice();
    return;
  }
  const FindTextCatalogue& t = FindTexts();
  for (;;) {
    ClearForm();
    SetInk(7);
    FormHeading(t.FindTitle, -1);
    SetInk(7);
    MenuButton(9, 5, 36, 120, 62, t.SearchLabel);
    StripMessage(t.SearchPrompt);
    CountedString text;
    do {
      SetInk(14);
      EditField(FieldMode::Text, 130, 45, 310, text);
    } while (text.Empty());
    if (text == CountedString::Ascii("0")) return;
    SearchAndBrowse(text);
  }
}

}  // namespace tabian
