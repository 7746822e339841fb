// The office screen: its entries, its lists to choose from, and what each entry does.
#include "register/office_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "form/record_form.h"
#include "platform/host/home_folder.h"
#include "platform/pc/dosdir.h"
#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/outside_file.h"
#include "platform/pc/printer.h"
#include "platform/printer/typeface.h"
#include "print/certificate_range.h"
#include "print/print_settings.h"
#include "print/printer_file.h"
#include "print/test_page.h"
#include "print/year_list_print.h"
#include "records/backup.h"
#include "records/globals.h"
#include "records/register_csv.h"
#include "records/register_files.h"
#include "register/office_texts.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "screen/field_editor.h"
#include "screen/frames.h"
#include "screen/help_topic.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "screen/text.h"
#include "text/display_code.h"

namespace tabian {

namespace {

// Runs a menu loop that draws six entries at a time, reads a key and on Enter calls the function
// of the chosen entry. Those functions gather input with ChooseFrom, Confirmed or a field, call
// the record, backup or print code, and report through Say, whose two lines stay up while the loop
// redraws rows and hint. Import and Restore change files only after a confirmation and a new check
// of the folder. DrawOfficeScreen clears everything, so it has to come before Say. The functions
// share globals: the open year's files, the print style and the last key read.
constexpr int EntryLeft = 40;
constexpr int EntryRight = 600;
constexpr int EntryTop = 44;
// The sixth row ends at 44 + 5 * 30 + 24 = 218 and DrawRows clears down to 224, just above the
// outcome lines, which Say clears from 230. A larger step or more rows would run into them.
constexpr int EntryStep = 30;
constexpr int EntryHeight = 24;
constexpr int Rows = 6;  // shown at a time; the list scrolls
// A spreadsheet of a full year is a few megabytes; far more is not one.
constexpr std::int64_t MaxCsvBytes = 64 << 20;
// The printer of the printer-ready prompt.
constexpr int Lpt1 = 1;

CountedString Number(long long value) { return CountedString::Ascii(std::to_string(value)); }

// A path as the screen can show it: its end, when it is longer than the line; a Windows
// folder's backslash, which the DisplayCode lacks, as a slash, and a letter it lacks as "?".
CountedString Shown(const std::string& path) {
  CountedString shown;
  // Decodes the path's UTF-8 by hand, one letter per pass, because the screen needs one
  // DisplayCode for each letter.
  for (std::size_t k = 0; k < path.size();) {
    const auto lead = static_cast<unsigned char>(path[k]);
    // The lead byte tells how many bytes the letter takes, and the mask below keeps its payload
    // bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. The Thai letter E0 B8 81 starts as
    // 0, becomes 0x38 and ends as 0x0E01.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t letter = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length && k + i < path.size(); ++i)
      letter = (letter << 6) | (static_cast<unsigned char>(path[k + i]) & 0x3F);
    // Moves on by the full length even when the path ends inside a letter; the bound in the loop
    // above keeps the reads within the string, and k past the end stops the outer loop.
    k += static_cast<std::size_t>(length);
    if (letter == U'\\') letter = U'/';
    // Control characters below 32 are not looked up at all and show as "?" too.
    const std::optional<std::uint8_t> code = letter >= 32 ? CodeOf(letter) : std::nullopt;
    shown.Append(code ? *code : static_cast<std::uint8_t>('?'));
  }
  constexpr int Cells = 76;
  if (SpacingCount(shown) <= Cells) return shown;
  CountedString end = CountedString::Ascii("...");
  const std::string bytes = shown.Bytes();
  // Walks back from the end, one code at a time, while the tail with the next code still counts
  // fewer than 73 cells. The tail thus holds at most 72, and the three dots go before it.
  std::size_t from = bytes.size();
  while (from > 0 && SpacingCount(CountedString::FromBytes(bytes.substr(from - 1))) < Cells - 3) --from;
  return end + CountedString::FromBytes(bytes.substr(from));
}

std::string OpenStem() {
  // Cuts at the last dot. A name without one comes back whole, since rfind then gives npos and
  // substr takes everything.
  const std::string name = FileNameOf(DataFileName);
  return name.substr(0, name.rfind('.'));
}

void DrawRow(const CountedString& label, int row, bool chosen) {
  // The row counts from the top of the visible window, not from the start of the list.
  const int y = EntryTop + EntryStep * row;
  SetInk(chosen ? 14 : 0);
  MenuButton(ScreenCellCount(label), EntryLeft, y, EntryRight, y + EntryHeight, label);
  SetInk(7);
  Box(EntryLeft, y, EntryRight, y + EntryHeight);
}

void DrawRows(const std::vector<CountedString>& labels, int first, int chosen) {
  // All six places are cleared, not just those about to be drawn, so that a list of two labels
  // does not leave four rows of the previous list standing below it.
  ClearArea(EntryLeft - 2, EntryTop - 2, EntryRight + 2, EntryTop + EntryStep * Rows);
  for (int row = 0; row < Rows && first + row < static_cast<int>(labels.size()); ++row)
    DrawRow(labels[static_cast<std::size_t>(first + row)], row, first + row == chosen);
}

void HintLine(const CountedString& hint) {
  SetInk(7);
  FilledFrame(4, 315, 635, 345);
  SetInk(0);
  PutText(CentredX(ScreenCellCount(hint)), 325, hint);
  // Leaves ink 15 set, as Say does, so later drawing does not inherit the black of the hint.
  SetInk(15);
}

// The outcome of an entry in two lines under the entries: ink 10 for done, 12 for refused (with
// a beep), 14 for a question.
void Say(const CountedString& first, const CountedString& second, std::uint8_t ink) {
  // Also wipes what was typed at height 270, where the record numbers and the offset are asked
  // for.
  ClearArea(4, 230, 635, 305);
  if (ink == 12) Beep();
  SetInk(ink);
  PutText(CentredX(ScreenCellCount(first)), 242, first);
  PutText(CentredX(ScreenCellCount(second)), 270, second);
  SetInk(15);
}

void DrawOfficeScreen(int entry) {
  const OfficeTextCatalogue& texts = OfficeTexts();
  SetBkColor(1);
  SetInk(15);
  ClearViewPort();
  DoubleFrame(0, 0, 639, 347);
  SetInk(14);
  FormHeading(texts.Title, -1);
  // Starts at the top with the plain labels, without the style in force. The loop in OfficeScreen
  // draws the rows again with its own scroll position and EntryLabels before it reads the next
  // key.
  DrawRows({texts.Entries.begin(), texts.Entries.end()}, 0, entry);
  HintLine(texts.Hint);
}

// Up and Down over the labels, six rows at a time; the index chosen with Enter, -1 for Esc.
int ChooseFrom(const std::vector<CountedString>& labels, const CountedString& title) {
  Say(title, CountedString(), 14);
  HintLine(OfficeTexts().ListHint);
  // Enter returns this 0 even when there are no labels, so Import and Restore turn an empty list
  // away before calling.
  int chosen = 0;
  int first = 0;
  for (;;) {
    DrawRows(labels, first, chosen);
    ReadKeyCodes();
    if (KeyAscii == KeyCode::Enter) return chosen;
    if (KeyAscii == KeyCode::Escape) return -1;
    const int count = static_cast<int>(labels.size());
    // The choice stops at both ends here, unlike the entries in OfficeScreen, which wrap round.
    if (KeyScan == ScanCode::Up && chosen > 0) --chosen;
    if (KeyScan == ScanCode::Down && chosen + 1 < count) ++chosen;
    // Keeps the choice inside the window by scrolling as little as possible: with first 0 and
    // chosen moved to 6, the lower bound is 1, so labels 1 to 6 show.
    first = std::clamp(first, chosen - Rows + 1, chosen);
  }
}

// The question in the two lines, answered with Enter (yes) or Esc (no).
bool Confirmed(const CountedString& question, const CountedString& detail) {
  // Without a detail the second line repeats how to answer. Restore passes the chosen backup's
  // label instead, so the operator sees which one the question is about.
  Say(question, detail.Empty() ? OfficeTexts().ConfirmHint : detail, 14);
  HintLine(OfficeTexts().ConfirmHint);
  for (;;) {
    // Other keys are ignored, so a stray key answers neither yes nor no.
    const std::uint8_t key = ReadChar();
    if (key == KeyCode::Enter) return true;
    if (key == KeyCode::Escape) return false;
  }
}

void Export() {
  const OfficeTextCatalogue& texts = OfficeTexts();
  const std::string stem = OpenStem();
  // The file is named after the open year and goes to the current folder, where Import's search
  // for "*.CSV" can find it again.
  const std::string name = stem + ".CSV";
  std::string message;
  int records = 0;
  if (!ExportYearToFile(stem, name, records, message)) {
    Say(texts.ExportFailed, Shown(message), 12);
    return;
  }
  Say(texts.ExportDone + Number(records) + texts.ExportDoneIn, Shown(PathIn(CurrentFolder(), name)), 10);
}

void Import() {
  const OfficeTextCatalogue& texts = OfficeTexts();
  std::vector<std::string> names;
  SearchRec rec;
  for (int found = FindFirst("*.CSV", FileAttr::ReadOnly | FileAttr::Archive, rec); found == 0;
       found = FindNext(rec))
    names.push_back(rec.name);
  if (names.empty()) {
    Say(texts.ImportNoFiles, CountedString(), 12);
    return;
  }
  std::vector<CountedString> labels;
  // The labels keep the order of names, so the index ChooseFrom returns picks the right file
  // further down.
  for (const std::string& name : names) labels.push_back(FromUtf8(name));
  const int file = ChooseFrom(labels, texts.ImportChooseFile);
  if (file < 0) return Say(texts.Cancelled, CountedString(), 14);
  const int how = ChooseFrom({texts.ImportHow.begin(), texts.ImportHow.end()}, texts.ImportChooseHow);
  if (how < 0) return Say(texts.Cancelled, CountedString(), 14);
  // Position 0 of texts.ImportHow has to be the adding choice; the other one replaces the year.
  const ImportKind kind = how == 0 ? ImportKind::Add : ImportKind::Replace;
  const std::string& name = names[static_cast<std::size_t>(file)];
  std::string csv;
  std::string message;
  if (!ReadOutsideFile(name, MaxCsvBytes, csv, message)) {
    Say(texts.ImportUnreadable, Shown(message), 12);
    return;
  }
  const std::string stem = OpenStem();
  // The first pass only checks. It supplies the refusals, and the row and record counts that the
  // question below quotes, before anything is written.
  ImportOutcome outcome = ImportYear(stem, csv, CsvEncoding::Guess, kind, ImportStep::CheckOnly);
  // Holds outcome by reference, so the same lambda reports the refusals of the second pass after
  // outcome is assigned again. It reads the first refusal and must run only when there is one.
  const auto refused = [&]() {
    const CsvRefusal& first = outcome.refusals.front();
    CountedString said;
    if (first.line == 0)
      said = kind == ImportKind::Replace && outcome.rows == 0 && outcome.readAs.size() > 0 &&
                     first.what.find("no rows") != std::string::npos
                 ? texts.ImportEmptyReplace
                 : texts.ImportUnreadable;
    else
      said = texts.ImportRefusedAt + Number(first.line) + texts.ImportRefusedColumn +
             Number(first.column) +
             (outcome.refusals.size() == 1
                  ? texts.ImportRefusedWrong
                  : texts.ImportRefusedMore + Number(static_cast<long long>(outcome.refusals.size()) - 1));
    Say(said, texts.NothingChanged, 12);
  };
  if (!outcome.refusals.empty()) return refused();
  const CountedString question =
      kind == ImportKind::Add
          ? texts.ImportAddQuestion1 + Number(outcome.rows) + texts.ImportAddQuestion2 +
                Number(outcome.before) + texts.Records
          : texts.ImportReplaceQuestion1 + Number(outcome.before) + texts.ImportReplaceQuestion2 +
                Number(outcome.rows) + texts.Rows;
  if (!Confirmed(question, CountedString())) return Say(texts.Cancelled, CountedString(), 14);
  // The clerk may have lingered over the question: the folder must still be this copy's alone.
  if (!FolderStillOurs(Lapse::Reread)) return Say(texts.Cancelled, CountedString(), 14);
  BackupMade backup;
  // The backup is made after the consent and before the first write; when it fails, the import
  // ends with the year as it was.
  if (!MakeBackup(BackupFolderName, BackupKind::Automatic, backup, message)) {
    Say(texts.BackupFailed, texts.NothingChanged, 12);
    return;
  }
  // Works on the text already in memory, so a change to the CSV file since the check has no
  // effect. It can still refuse, which is reported in the same way.
  outcome = ImportYear(stem, csv, CsvEncoding::Guess, kind);
  if (!outcome.refusals.empty()) return refused();
  Say(texts.ImportDone + Number(outcome.held) + texts.Records, CountedString(), 10);
}

void BackUpNow() {
  const OfficeTextCatalogue& texts = OfficeTexts();
  BackupMade made;
  std::string message;
  if (!MakeBackup(BackupFolderName, BackupKind::Asked, made, message)) {
    Say(texts.BackupFailed, Shown(message), 12);
    return;
  }
  Say(texts.BackupDone + Number(made.files) + texts.Files, Shown(PathIn(CurrentFolder(), made.path)), 10);
}

// TABIAN-2027-01-05-093000.zip as "วันที่ 2027-01-05  เวลา 09:30:00".
CountedString BackupLabel(const std::string& name) {
  const OfficeTextCatalogue& texts = OfficeTexts();
  // "TABIAN-" fills positions 0 to 6, the date 7 to 16 and the time 18 to 23. A name shorter than
  // 22 characters would make substr throw, so this depends on the form of the names BackupsIn
  // returns.
  return texts.BackupDate + CountedString::Ascii(name.substr(7, 10)) + texts.BackupTime +
         CountedString::Ascii(name.substr(18, 2) + ":" + name.substr(20, 2) + ":" + name.substr(22, 2));
}

void Restore() {
  const OfficeTextCatalogue& texts = OfficeTexts();
  const std::vector<std::string> names = BackupsIn(BackupFolderName);
  if (names.empty()) {
    Say(texts.RestoreNone, CountedString(), 12);
    return;
  }
  std::vector<CountedString> labels;
  for (const std::string& name : names) labels.push_back(BackupLabel(name));
  const int chosen = ChooseFrom(labels, texts.RestoreChoose);
  if (chosen < 0) return Say(texts.Cancelled, CountedString(), 14);
  if (!Confirmed(texts.RestoreQuestion, labels[static_cast<std::size_t>(chosen)]))
    return Say(texts.Cancelled, CountedString(), 14);
  // The list and the question may have stood open for long, so the folder is checked again just
  // before the files are overwritten.
  if (!FolderStillOurs(Lapse::Reread)) return Say(texts.Cancelled, CountedString(), 14);
  int restored = 0;
  BackupMade before;
  std::string message;
  const std::string path = PathIn(BackupFolderName, names[static_cast<std::size_t>(chosen)]);
  if (!RestoreBackup(path, BackupFolderName, restored, before, message)) {
    Say(restored == 0 ? texts.RestoreRefused : texts.BackupFailed,
        Shown(message), 12);
    return;
  }
  // The names printed on certificates come from the file just put back.
  LoadSignatoryNames();
  Say(texts.RestoreDone + Number(restored) + texts.Files,
      texts.RestoreBefore + Shown(before.path), 10);
}

// A record number typed after its label at (x, y): 1 to count, or the preset for an empty entry.
int AskRecordNumber(const CountedString& label, int x, int y, int preset, int count) {
  SetInk(11);
  PutText(x, y, label);
  // The field starts right behind its label, at 8 pixels for each screen cell.
  const int field = x + 8 * ScreenCellCount(label);
  for (;;) {
    // Declared inside the loop, so a refused entry is not offered again for editing.
    CountedString entry;
    SetInk(15);
    EditField(FieldMode::Numbers, field, y, field + 40, entry);
    if (entry.Empty()) {
      // Writes out the number taken, so that the operator sees what an empty entry meant.
      PutText(field, y, Number(preset));
      return preset;
    }
    int value = 0;
    bool digits = true;
    for (int k = 0; k < entry.Length(); ++k) {
      digits = digits && entry[k] >= '0' && entry[k] <= '9';
      // Once a character is no digit, digits stays false and value stops growing: "12a" leaves 12
      // behind but is refused all the same.
      if (digits) value = value * 10 + (entry[k] - '0');
    }
    if (digits && value >= 1 && value <= count) return value;
    Beep();
    // Draws the refused entry over itself in black, at the same place, before the field is asked
    // for again.
    InkBlack();
    PutText(field, y, entry);
  }
}

std::int32_t RecordsOfOpenYear() {
  OpenYearFiles();
  std::int32_t count = 0;
  DataFile.FileSize(count);
  // Both files are closed again before the count goes back, so the callers do not hold them open
  // while they prompt and print.
  DataFile.Close();
  IndexFile.Close();
  return count;
}

void PrintList() {
  const OfficeTextCatalogue& texts = OfficeTexts();
  // Asked before the printer, so an empty year does not bring up the printer prompt for nothing.
  if (RecordsOfOpenYear() == 0) return Say(texts.ListEmptyYear, CountedString(), 12);
  if (!PrinterReady(Lpt1)) return Say(texts.RangeNone, CountedString(), 14);
  const YearListPrinted printed = PrintYearList();
  // The list is one print job: on the virtual printer, one PDF.
  EndPrintJob();
  Say(texts.ListPrinted + Number(printed.records) + texts.ListPages + Number(printed.pages) +
          texts.ListPagesEnd,
      Shown(LastPrintout()), 10);
}

void PrintRange(int entry) {
  const OfficeTextCatalogue& texts = OfficeTexts();
  const int count = RecordsOfOpenYear();
  if (count == 0) return Say(texts.RangeEmptyYear, CountedString(), 12);
  Say(texts.RangeQuestion1 + Number(count) + texts.RangeQuestion2, CountedString(), 14);
  HintLine(texts.ConfirmHint);
  // Both fields stand on one line. Pressing Enter on each empty field takes 1 and count, which is
  // the whole year.
  const int first = AskRecordNumber(texts.RangeFrom, 120, 270, 1, count);
  const int last = AskRecordNumber(texts.RangeTo, 360, 270, count, count);
  // A range typed backwards, such as 8 to 3, prints nothing and ends in the RangeNone notice
  // below.
  const int printed = first <= last ? PrintCertificateRange(first, last) : 0;
  // One run is one print job: on the virtual printer, one PDF.
  EndPrintJob();
  // The printer's prompt and the dialog drew over the screen.
  DrawOfficeScreen(entry);
  if (printed == 0) return Say(texts.RangeNone, CountedString(), 14);
  Say(texts.RangePrinted + Number(printed) + texts.Certificates, Shown(LastPrintout()), 10);
}

// The entries with the seventh's label naming the style in force.
std::vector<CountedString> EntryLabels() {
  const OfficeTextCatalogue& texts = OfficeTexts();
  // A copy, because the style is appended to the label: appending to the catalogue itself would
  // make the label longer at each redraw.
  std::vector<CountedString> entries(texts.Entries.begin(), texts.Entries.end());
  // The dot style takes name 0 whatever ThaiDigits holds; typeset takes 2 with Thai digits and 1
  // without.
  entries[6] += texts.Styles[PrintStyle == CertificateStyle::Dots ? 0 : ThaiDigits ? 2 : 1];
  return entries;
}

// Departure (with the two entries after it): the PC's printer needed no setting; the office's
// printers want the style and the paper's offset chosen once and kept.
void ChangeStyle() {
  const OfficeTextCatalogue& texts = OfficeTexts();
  // The dot style, the typeset style, the typeset style with Thai digits, and round again.
  if (PrintStyle == CertificateStyle::Dots) {
    // Only the step away from the dot style needs a typeface. Without one this returns before
    // either setting changes or is saved.
    if (FindTypeface().empty()) return Say(texts.StyleNoTypeface, CountedString(), 12);
    PrintStyle = CertificateStyle::Typeset;
    ThaiDigits = false;
  } else if (!ThaiDigits) {
    ThaiDigits = true;
  } else {
    PrintStyle = CertificateStyle::Dots;
    // Cleared with the return to dots, so the next round starts at plain typeset digits again.
    ThaiDigits = false;
  }
  SavePrintStyle();
  Say(texts.StyleNow + texts.Styles[PrintStyle == CertificateStyle::Dots ? 0 : ThaiDigits ? 2 : 1],
      texts.StyleKept, 10);
}

void PrintAlignmentPage(int entry) {
  const OfficeTextCatalogue& texts = OfficeTexts();
  if (!PrinterReady(Lpt1)) {
    DrawOfficeScreen(entry);
    // Ink 14 without a beep, as the printer was not made ready; a page that fails to print is told
    // in ink 12 further down.
    return Say(texts.TestPageFailed, CountedString(), 14);
  }
  std::string printout;
  const bool printed = PrintTestPage(printout);
  // Redrawn whether or not the page was printed, and before Say, whose lines it would otherwise
  // wipe.
  DrawOfficeScreen(entry);
  if (!printed) return Say(texts.TestPageFailed, CountedString(), 12);
  Say(texts.TestPagePrinted + Shown(printout), texts.TestPageHeld, 10);
}

void ChangeOffset() {
  const OfficeTextCatalogue& texts = OfficeTexts();
  Say(texts.OffsetNow + CountedString::Ascii(OffsetText(PrintOffsetInForce())), CountedString(), 14);
  HintLine(texts.ConfirmHint);
  SetInk(11);
  PutText(20, 270, texts.OffsetAsk);
  const int field = 20 + 8 * ScreenCellCount(texts.OffsetAsk);
  CountedString typed;
  SetInk(15);
  // Esc and an empty entry both leave the offset in force untouched.
  if (EditField(FieldMode::Text, field, 270, field + 120, typed, {.escapeWhenEmpty = true}) ==
          FieldEnd::Escape ||
      typed.Empty())
    return Say(texts.Cancelled, CountedString(), 14);
  std::string problem;
  const std::optional<PrintOffset> offset = ParsePrintOffset(typed.Bytes(), problem);
  if (!offset) return Say(texts.OffsetRefused, CountedString(), 12);
  SavePrintOffset(*offset);
  // Shows the parsed offset instead of the typed text, so the operator can see how the entry was
  // understood.
  Say(texts.OffsetKept + CountedString::Ascii(OffsetText(*offset)), texts.StyleKept, 10);
}

}  // namespace

void OfficeScreen() {
  if (!DiskReadyProbe()) return;
  const HelpTopicScope help(HelpTopic::Office);
  int entry = 0;
  int first = 0;
  FlipPage(VisualPage);
  // Drawing goes to this page first and SetVisualPage follows it, so the screen comes up finished.
  SetActivePage(VisualPage);
  DrawOfficeScreen(entry);
  SetVisualPage(VisualPage);
  const OfficeTextCatalogue& texts = OfficeTexts();
  const int count = static_cast<int>(texts.Entries.size());
  for (;;) {
    // Follows the wrap as well: with nine entries, Up from entry 0 goes to 8 and first becomes 3;
    // Down from 8 goes to 0 and first returns to 0.
    first = std::clamp(first, entry - Rows + 1, entry);
    // The labels are built anew on each pass, so a style just changed shows in its entry at once.
    DrawRows(EntryLabels(), first, entry);
    HintLine(texts.Hint);
    ReadKeyCodes();
    if (KeyAscii == KeyCode::Escape) return;
    if (KeyScan == ScanCode::Up) entry = entry == 0 ? count - 1 : entry - 1;
    if (KeyScan == ScanCode::Down) entry = entry == count - 1 ? 0 : entry + 1;
    if (KeyAscii != KeyCode::Enter) continue;
    // The case numbers are positions in texts.Entries, and EntryLabels relies on position 6 in the
    // same way. Moving an entry in the catalogue means changing both.
    switch (entry) {
      case 0: Export(); break;
      case 1: Import(); break;
      case 2: BackUpNow(); break;
      case 3: Restore(); break;
      case 4: PrintList(); break;
      case 5: PrintRange(entry); break;
      case 6: ChangeStyle(); break;
      case 7: PrintAlignmentPage(entry); break;
      case 8: ChangeOffset(); break;
      default: Say(texts.NotYet, CountedString(), 12); break;
    }
  }
}

}  // namespace tabian
