// RemoveRecord's steps: the question, the working notice, the two copies and their renames.
#include "register/remove_record.h"

#include "platform/pc/file_replacement.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "records/globals.h"
#include "records/records.h"
#include "records/register_files.h"
#include "register/find_texts.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/key_button.h"
#include "screen/message_box.h"
#include "screen/text.h"

namespace tabian {

namespace {


// A key button of the question: its face reaches 5 pixels below the row it stands for.
void QuestionButton(int x1, int y1, int x2, int y2, const char* caption) {
  KeyButton(x1, y1 + 1, x2, y2 + 5, CountedString::Ascii(caption), ButtonBox::OnEdge, 6);
}

void AskToRemove() {
  const FindTextCatalogue& t = FindTexts();
  Beep();
  Beep();
  InsetPanel(168, 112, 472, 255, 7, 15, 0, 6);
  SetInk(14);
  MessageBox(ScreenCellCount(t.RemoveQuestion), 180, 120, 460, 150, t.RemoveQuestion);
  SetInk(11);
  QuestionButton(210, 170, 260, 190, "Ctrl ");
  QuestionButton(265, 170, 315, 190, "  C  ");
  SetInk(11);
  PutText(318, 175, t.RemoveLabel);
  QuestionButton(235, 200, 285, 220, " Esc ");
  SetInk(11);
  PutText(293, 205, t.KeepLabel);
  InkWhite();
}

void ShowWorkingNotice() {
  const FindTextCatalogue& t = FindTexts();
  SetInk(15);
  InsetPanel(162, 122, 478, 238, 5, 13, 0, 3);
  SetInk(6);
  PutText(CentredX(23), 160, t.WorkingLine1);
  SetInk(1);
  PutText(CentredX(10), 185, t.WorkingLine2);
}

// The year file copied into its temporary without position k, record by record with every field
// cut to its capacity, and the temporary synced, ready to take the file's place.
template <typename Bytes, typename Recode>
int CopyWithout(RecordFile& file, int k, FileReplacement& copy, IoMode mode, Recode recode) {
  constexpr int RecordSize = static_cast<int>(sizeof(Bytes));
  if (int error = copy.Begin(mode); error != DosError::None) return error;
  if (int error = file.Reset(RecordSize, mode); error != DosError::None) return error;
  std::int32_t count = 0;
  int error = file.FileSize(count, mode);
  for (std::int32_t i = 0; error == DosError::None && i < count; ++i) {
    Bytes record{};
    error = file.Read(record.data(), mode);
    if (error != DosError::None || i == k) continue;
    const Bytes copied = recode(record);
    error = copy.Write(copied.data(), mode);
  }
  const int closed = file.Close(IoMode::Reporting);
  if (error == DosError::None) error = closed;
  if (error != DosError::None) {
    copy.Abandon();
    return error;
  }
  return copy.Prepare(mode);
}

PersonRecordBytes RecodePerson(const PersonRecordBytes& bytes) {
  return EncodePersonRecord(DecodePersonRecord(bytes));
}
IndexRecordBytes RecodeIndex(const IndexRecordBytes& bytes) {
  return EncodeIndexRecord(DecodeIndexRecord(bytes));
}

}  // namespace

bool RemoveFromYearFiles(int k, IoMode mode) {
  DataFile.Close(IoMode::Reporting);
  IndexFile.Close(IoMode::Reporting);
  // Departure: the PC erased each file and then renamed its copy, so for a moment the year had
  // no file under that name, and a failed step could lose the year. Here both copies are written
  // and synced first, then each takes its file's place in one rename, the data file first; a
  // failure before that changes nothing.
  FileReplacement dataCopy(DataFile.Name(), PersonRecordSize, "TEMP.NME");
  if (CopyWithout<PersonRecordBytes>(DataFile, k, dataCopy, mode, RecodePerson) != DosError::None)
    return false;
  FileReplacement indexCopy(IndexFile.Name(), IndexRecordSize, "TEMP.DTA");
  if (CopyWithout<IndexRecordBytes>(IndexFile, k, indexCopy, mode, RecodeIndex) != DosError::None)
    return false;
  if (dataCopy.Commit(mode) != DosError::None && !dataCopy.Renamed()) return false;
  // From here the record is gone from the data file, the source of truth: an index that cannot
  // take its place is made again from the data file, now or at the pair's next opening.
  if (indexCopy.Commit(mode) != DosError::None) MendYearPair(DataFile, IndexFile, mode);
  return true;
}

bool RemoveRecord(int k) {
  AskToRemove();
  std::uint8_t key = 0;
  do key = ReadChar();
  while (key != KeyCode::CtrlC && key != KeyCode::Escape);

  bool removed = false;
  // The record to remove is the one read before: when another copy holds the folder, or may
  // have changed the year while the lock file was gone, nothing is removed.
  if (key == KeyCode::CtrlC && FolderStillOurs(Lapse::Refuse)) {
    for (;;) {
      ShowWorkingNotice();
      removed = RemoveFromYearFiles(k, IoMode::Reporting);
      if (removed) break;
      const char answer = DiskErrorPrompt();
      if (answer == 'R') continue;
      if (answer == ' ') {
        // A failure DOS raised no critical error for (a full disk): said, then the record kept.
        const CountedString& text = FindTexts().RemoveFailed;
        SetInk(7);
        MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
        while (ReadChar() != KeyCode::Enter) {
        }
      }
      break;
    }
  }
  OpenYearFiles();
  IndexFile.Seek(removed ? k : k + 1);
  return removed;
}

}  // namespace tabian
