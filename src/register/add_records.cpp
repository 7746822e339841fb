// Adding records: the room left, then the form for one person after another.
#include "register/add_records.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "form/record_form.h"
#include "form/record_form_texts.h"
#include "platform/host/files.h"
#include "platform/pc/clock.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "register/register_texts.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "screen/frames.h"
#include "screen/help_topic.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "screen/text.h"

namespace tabian {

namespace {

constexpr int RecordPairSize = PersonRecordSize + IndexRecordSize;
// A full disk is asked about as a write fault on the drive.
constexpr auto WriteFault = static_cast<std::uint8_t>(host::CriticalCode::WriteFault);

void NextStepPrompt() {
  SetInk(7);
  MessageBox(44, 4, 204, 635, 234, RegisterTexts().NextStepPrompt);
}

// Opens the file if a failure left it closed, and cuts it to `records` records.
void CutBack(RecordFile& file, int recordSize, int records) {
  if (!file.IsOpen() && file.Reset(recordSize, IoMode::Reporting) != DosError::None) return;
  if (file.Seek(records, IoMode::Reporting) != DosError::None) return;
  if (file.Truncate(IoMode::Reporting) != DosError::None) return;
  file.Flush(IoMode::Reporting);
}

int WritePair(const PersonRecordBytes& person, const IndexRecordBytes& index, int n) {
  if (!DataFile.IsOpen()) {
    const int error = DataFile.Reset(PersonRecordSize, IoMode::Reporting);
    if (error != DosError::None) return error;
  }
  if (!IndexFile.IsOpen()) {
    const int error = IndexFile.Reset(IndexRecordSize, IoMode::Reporting);
    if (error != DosError::None) return error;
  }
  int error = DataFile.Seek(n, IoMode::Reporting);
  if (error == DosError::None) error = DataFile.Write(person.data(), IoMode::Reporting);
  if (error == DosError::None) error = DataFile.Flush(IoMode::Reporting);
  if (error == DosError::None) error = IndexFile.Seek(n, IoMode::Reporting);
  if (error == DosError::None) error = IndexFile.Write(index.data(), IoMode::Reporting);
  if (error == DosError::None) error = IndexFile.Flush(IoMode::Reporting);
  return error;
}

// A year that holds all it can: the empty form says so, and nothing is asked or written.
void ShowYearFull() {
  ClearForm();
  SetInk(7);
  FormHeading(RecordFormTexts().AddTitle, -1);
  for (int k = 1; k <= FormFieldCount; ++k) DrawFieldLabel(k);
  Beep();
  SetInk(7);
  const CountedString& text = RegisterTexts().YearFull;
  MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
  ReadChar();
}

// Opens both files at their ends: count is the data file's record count. A failure asks
// whether to retry; false when the operator gives up.
bool OpenAtTheirEnds(std::int32_t& count) {
  for (;;) {
    // The pair is made sure of, and mended when out of step, before anything is appended.
    int error = PrepareYearFiles(IoMode::Reporting) ? DosError::None : DosError::FileNotFound;
    if (error == DosError::None) error = DataFile.Reset(PersonRecordSize, IoMode::Reporting);
    if (error == DosError::None) error = IndexFile.Reset(IndexRecordSize, IoMode::Reporting);
    if (error == DosError::None) error = DataFile.FileSize(count, IoMode::Reporting);
    if (error == DosError::None) {
      DataFile.Seek(count);
      IndexFile.Seek(count);
      return true;
    }
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    if (DiskErrorPrompt() != 'R') return false;
  }
}

// The student numbers of the year's records, each with the first RecordNumber holding it; the
// data file is left where it was found.
std::unordered_map<std::string, int> NumbersOfYear(std::int32_t count) {
  std::unordered_map<std::string, int> numbers;
  std::int32_t position = 0;
  DataFile.FilePos(position);
  DataFile.Seek(0);
  for (int k = 0; k < count; ++k) {
    PersonRecordBytes bytes{};
    if (DataFile.Read(bytes.data(), IoMode::Reporting) != DosError::None) break;
    numbers.try_emplace(DecodePersonRecord(bytes).NumberText.Bytes(), k);
  }
  DataFile.Seek(position);
  return numbers;
}

}  // namespace

std::int64_t RoomLeft(std::int64_t freeBytes) {
  if (freeBytes < 0) return 0;
  return std::min(freeBytes / RecordPairSize, MaxRoomShown);
}

void ShowRoomLeft() {
  const RegisterTextCatalogue& texts = RegisterTexts();
  // Departure: the PC divided a 32-bit free-byte count, which a disk of 2 GB or more turned
  // negative; the count here is 64-bit and the number shown capped to what the panel holds.
  const std::int64_t room = RoomLeft(DiskFree());
  InsetPanel(10, 13, 260, 100, 8, 7, 0, 2);
  SetInk(1);
  PutText(30, 37, texts.RoomHeading);
  SetInk(6);
  PutText(30, 67, texts.RoomLabel + CountedString::Ascii(std::to_string(room)) + texts.RoomUnit);
  Delay(2000);
}

bool AppendRecordPair(const PersonRecord& person, const IndexRecord& index, int& n) {
  const PersonRecordBytes personBytes = EncodePersonRecord(person);
  const IndexRecordBytes indexBytes = EncodeIndexRecord(index);
  for (;;) {
    bool retaken = false;
    if (!FolderStillOurs(Lapse::Reread, &retaken)) return false;
    if (retaken) {
      // Departure: the PC counted the records once, when adding began. Records another copy
      // added while the lock file was gone are kept: this one goes behind them.
      std::int32_t count = 0;
      if (!OpenAtTheirEnds(count)) return false;
      if (count >= MaxYearRecords) return false;
      n = count;
    }
    if (WritePair(personBytes, indexBytes, n) == DosError::None) return true;
    // Departure: the PC's appends were not checked, so a full disk could leave the data file
    // one record longer than the index. Both files go back to the n records they held, and the
    // operator is asked, as for a failing drive.
    CutBack(DataFile, PersonRecordSize, n);
    CutBack(IndexFile, IndexRecordSize, n);
    // A full disk raises no critical error; it is asked about as a write fault on the drive.
    if (!ErrorPending) CriticalErrorHandler({false, DriveC, WriteFault});
    if (DiskErrorPrompt() != 'R') return false;
    // The prompt stood over the form: the record is shown again before it is written.
    ClearForm();
    SetInk(7);
    FormHeading(RecordFormTexts().AddTitle, n);
    ShowRecord(person);
  }
}

void AddRecords() {
  const HelpTopicScope help(HelpTopic::RecordForm);
  if (!DiskReadyProbe()) return;
  ShowRoomLeft();
  // The pair is made sure of, and mended when out of step, before anything is appended.
  std::int32_t count = 0;
  if (!OpenAtTheirEnds(count)) return;

  int n = count;
  std::unordered_map<std::string, int> numbers = NumbersOfYear(count);
  EntryChecks checks;
  checks.numberHeldBy = [&numbers](const CountedString& number) -> std::optional<int> {
    const auto held = numbers.find(number.Bytes());
    if (held == numbers.end()) return std::nullopt;
    return held->second;
  };
  PersonRecord record;
  IndexRecord index;
  const CountedString stop = CountedString::Ascii("0");
  // Departure: the PC let the count pass 32,767 and wrapped it; a full year says so instead.
  CountedString first = stop;
  if (n >= MaxYearRecords) {
    ShowYearFull();
  } else {
    first = AskFirstName(n);
  }
  while (first != stop) {
    EnterRecord(record, first, checks);
    index = MakeIndexRecord(record);
    if (!AppendRecordPair(record, index, n)) break;
    numbers.try_emplace(record.NumberText.Bytes(), n);
    NextStepPrompt();
    for (;;) {
      const std::uint8_t key = ReadChar();
      if (key == KeyCode::CtrlC) break;
      if (key != KeyCode::Enter) continue;
      const int m = n + 1;
      DataFile.Close();
      ShowChangeHeading(RecordFormTexts().AddTitle);
      ChangeFields(record, m, index);
      NextStepPrompt();
    }
    n = n + 1;
    if (n >= MaxYearRecords) {
      ShowYearFull();
      break;
    }
    first = AskFirstName(n);
  }
  DataFile.Close(IoMode::Reporting);
  IndexFile.Close(IoMode::Reporting);
}

}  // namespace tabian
