// FindRecords and SearchAndBrowse: the search screen, the matches of a search text, the choices at
// a shown record and the notices that end a run.
#include "register/find_records.h"

#include <string>
#include <string_view>

#include "form/record_form.h"
#include "platform/pc/graph.h"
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
#include "screen/help_topic.h"
#include "screen/ink.h"
#include "screen/key_button.h"
#include "screen/message_box.h"
#include "screen/screen_texts.h"
#include "screen/text.h"

namespace tabian {

namespace {

constexpr int SearchCapacity = 25;
constexpr int Lpt1 = 1;

// The offsets of the fields a search compares, in the records' bytes.
constexpr int IndexLastNameAt = 26;
constexpr int NumberTextAt = 58;
constexpr int NumberTextCapacity = 11;
constexpr int NameCapacity = 25;

// A counted field of a record's bytes, its length cut to the capacity.
std::string_view FieldView(const std::uint8_t* at, int capacity) {
  const int length = std::min<int>(at[0], capacity);
  return {reinterpret_cast<const char*>(at + 1), static_cast<std::size_t>(length)};
}

// "#" and the operator's number of a record (RecordNumber + 1); 0 when t is not one.
int RecordNumberAsked(const CountedString& t) {
  if (t.Length() < 2 || t[0] != '#') return 0;
  int value = 0;
  for (int i = 1; i < t.Length(); ++i) {
    if (t[i] < '0' || t[i] > '9' || value > 99999) return 0;
    value = value * 10 + (t[i] - '0');
  }
  return value;
}

bool AllDigits(const CountedString& t) {
  if (t.Empty()) return false;
  for (int i = 0; i < t.Length(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

void StripMessage(const CountedString& text) {
  SetInk(7);
  MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
}

// The match shown among all of them, as "3 / 7", right-aligned before the record number.
CountedString Counter(int shown, int matches) {
  return CountedString::Ascii(std::to_string(shown) + " / " + std::to_string(matches));
}

void ShowFound(const PersonRecord& record, int k, const CountedString& counter) {
  ClearForm();
  SetInk(7);
  FormHeading(FindTexts().FindTitle, k);
  InkBlack();
  PutText(552 - 8 * ScreenCellCount(counter), 14, counter);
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
void PrintShownRecord(const PersonRecord& record, int k, const CountedString& counter) {
  do {
    if (PrinterReady(Lpt1)) {
      const bool printed = CertificateDialog(record);
      ShowFound(record, k, counter);
      // Departure: the certificate's job ended on its own after a while, and nothing said where
      // it went; it ends now, and the strip says where.
      if (printed) TellWherePrinted();
    }
    StripMessage(FindTexts().PrintAgainPrompt);
    ReadKeyCodes();
  } while (KeyAscii == KeyCode::CtrlP);
}

// Departure: one notice ended every run, so "nothing found" read as "stopped"; each ending has
// its own text: nothing matched, the operator stopped, or every match was shown.
void EndNotice(const CountedString& notice) {
  const FindTextCatalogue& t = FindTexts();
  InsetPanel(190, 120, 450, 225, 8, 7, 0, 5);
  SetInk(14);
  PutText(CentredTextX(notice), 145, notice);
  KeyButton(250, 171, 300, 195, ScreenTexts().EnterCaption, ButtonBox::OnEdge, 5);
  SetInk(15);
  PutText(303, 175, t.EndEnterLabel);
  while (ReadChar() != KeyCode::Enter) {
  }
}

// A removal says which record went, on the form emptied of it, before the next match shows.
void ShowRemoved(const IndexRecord& index) {
  const FindTextCatalogue& t = FindTexts();
  ClearForm();
  SetInk(7);
  FormHeading(t.FindTitle, -1);
  StripMessage(t.RemovedPrefix + index.FirstName + CountedString::Ascii(" ") + index.LastName +
               t.RemovedSuffix);
  // A key typed ahead goes on at once; otherwise the notice stands for a moment.
  KeyWaitingWithin(1500);
}

// The search prompt names the key that types the stop value "0" in the input mode in force.
class SearchPromptTeller : public FieldWatcher {
 public:
  void InputSwitched(bool thaiInput) override {
    const int ink = GetColor();
    StripMessage(thaiInput ? FindTexts().SearchPromptThai : FindTexts().SearchPrompt);
    SetColor(ink);
  }
};

}  // namespace

bool NameHolds(const IndexRecordBytes& index, const CountedString& t) {
  const std::string_view first = FieldView(index.data(), NameCapacity);
  const std::string_view last = FieldView(index.data() + IndexLastNameAt, NameCapacity);
  char full[2 * NameCapacity + 1];
  first.copy(full, first.size());
  full[first.size()] = ' ';
  last.copy(full + first.size() + 1, last.size());
  const std::string_view whole(full, first.size() + 1 + last.size());
  return whole.find(t.Bytes()) != std::string_view::npos;
}

std::vector<int> FindMatches(const CountedString& t) {
  std::vector<int> matches;
  std::int32_t count = 0;
  DataFile.FileSize(count);
  // Departure: the PC found by the beginning of a name only; "#12" finds the record numbered
  // 12, digits a student number, and any other text any part of a first or last name.
  if (const int asked = RecordNumberAsked(t); asked != 0) {
    if (asked <= count) matches.push_back(asked - 1);
  } else if (AllDigits(t)) {
    DataFile.Seek(0);
    for (int k = 0; k < count; ++k) {
      PersonRecordBytes bytes{};
      if (DataFile.Read(bytes.data(), IoMode::Reporting) != DosError::None) break;
      if (FieldView(bytes.data() + NumberTextAt, NumberTextCapacity) == t.Bytes())
        matches.push_back(k);
    }
  } else {
    IndexFile.Seek(0);
    for (int k = 0; k < count; ++k) {
      IndexRecordBytes bytes{};
      if (IndexFile.Read(bytes.data(), IoMode::Reporting) != DosError::None) break;
      if (NameHolds(bytes, t)) matches.push_back(k);
    }
  }
  return matches;
}

void SearchAndBrowse(CountedString t) {
  while (t.Length() > SearchCapacity) t.RemoveLast();
  const FindTextCatalogue& texts = FindTexts();
  // The pair was checked when the operation opened it, and every change and removal since kept
  // it in step: the search opens the two files as they are, so a search over a full year answers
  // at once.
  IndexFile.Reset(IndexRecordSize);
  DataFile.Reset(PersonRecordSize);
  std::vector<int> matches = FindMatches(t);
  const bool found = !matches.empty();
  bool stopped = false;
  // Departure: Enter walked on through every later record, matching or not; it walks the
  // matches only, and the heading counts them ("3 / 7").
  std::size_t shown = 0;
  while (shown < matches.size()) {
    const int k = matches[shown];
    IndexFile.Seek(k);
    IndexRecordBytes indexBytes{};
    IndexFile.Read(indexBytes.data());
    IndexRecord index = DecodeIndexRecord(indexBytes);
    DataFile.Seek(k);
    PersonRecordBytes personBytes{};
    DataFile.Read(personBytes.data());
    PersonRecord record = DecodePersonRecord(personBytes);
    const CountedString counter =
        Counter(static_cast<int>(shown) + 1, static_cast<int>(matches.size()));

    ShowFound(record, k, counter);
    StripMessage(texts.KeyHelp);
    const std::uint8_t key = ChoiceAtRecord();
    if (key == '0') {
      stopped = true;
      break;
    }
    if (key == KeyCode::CtrlQ) {
      DataFile.Close();
      IndexFile.Close();
      if (RemoveRecord(k)) {
        // The records behind the removed one moved down by one.
        matches.erase(matches.begin() + static_cast<std::ptrdiff_t>(shown));
        for (std::size_t i = shown; i < matches.size(); ++i) --matches[i];
        ShowRemoved(index);
        continue;
      }
    } else if (key == '1') {
      ChangeShownRecord(record, index);
    } else if (key == KeyCode::CtrlP) {
      PrintShownRecord(record, k, counter);
    }
    ++shown;
  }
  DataFile.Close();
  IndexFile.Close();
  EndNotice(!found ? texts.NotFoundNotice : stopped ? texts.StoppedNotice : texts.EndNotice);
}

void FindRecords() {
  const HelpTopicScope help(HelpTopic::Search);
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
    // Departure: the prompt named the digit 0 alone, which the key 0 does not type in Thai
    // input; it names the key of the input mode in force, and Esc on the empty field leaves too.
    StripMessage(t.SearchPromptThai);
    SearchPromptTeller teller;
    CountedString text;
    bool escaped = false;
    do {
      SetInk(14);
      escaped = EditField(FieldMode::Text, 130, 45, 310, text,
                          {.escapeWhenEmpty = true, .watcher = &teller}) == FieldEnd::Escape;
    } while (text.Empty() && !escaped);
    if (escaped || text == CountedString::Ascii("0")) return;
    SearchAndBrowse(text);
  }
}

}  // namespace tabian
