// The disk-error handler: the record kept at a critical error, and the prompt that asks later.
#include "screen/disk_error.h"

#include "platform/pc/critical_error.h"
#include "platform/pc/dosfile.h"
#include "platform/pc/folder_lock.h"
#include "platform/pc/keyboard.h"
#include "screen/counting.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/key_button.h"
#include "screen/screen_texts.h"
#include "screen/text.h"

namespace tabian {

// A critical error inside a file call only fills the globals here; the operation that sees its
// call fail then calls the prompt, which reads them, asks the operator and returns them to idle.
// The folder check shows its notices in the same panel area but leaves these globals alone. The
// readiness probe joins the two: it checks the folder lock, then tries to create a file for as
// long as the operator answers retry.
bool ErrorPending = false;
std::uint8_t NonDiskError = 2;
std::uint8_t ErrorDriveNumber = 0;
std::uint8_t ErrorCode = 0;
char ErrorDrive = ' ';

// Runs inside the failing file call: it only records, so the operation's own error number
// decides what happens and the prompt can be drawn later on the main flow.
void CriticalErrorHandler(const CriticalErrorInfo& info) {
  ErrorPending = true;
  ErrorDriveNumber = info.driveNumber;
  ErrorCode = info.errorCode;
  NonDiskError = info.nonDisk ? 1 : 0;
}

namespace {

// Filled at install and read at removal, so the two must come in pairs: a second install in a row
// would store CriticalErrorHandler itself here.
CriticalErrorHandlerType& HandlerFoundAtStart() {
  static CriticalErrorHandlerType handler;
  return handler;
}

// ErrorDriveNumber and ErrorCode keep their old values, so they mean something only while
// ErrorPending is true.
void SetIdle() {
  ErrorPending = false;
  NonDiskError = 2;
  ErrorDrive = ' ';
}

char Upper(std::uint8_t key) {
  return (key >= 'a' && key <= 'z') ? static_cast<char>(key - 'a' + 'A') : static_cast<char>(key);
}

}  // namespace

void InstallErrorHandler() {
  HandlerFoundAtStart() = SetCriticalErrorHandler(CriticalErrorHandler);
  SetIdle();
}

void RemoveErrorHandler() {
  SetCriticalErrorHandler(HandlerFoundAtStart());
  HandlerFoundAtStart() = nullptr;
}

char DiskErrorPrompt() {
  // A file call can also fail without a critical error; the space is not 'R', so DiskReadyProbe
  // then gives up instead of looping.
  if (!ErrorPending) {
    SetIdle();
    return ' ';
  }
  const ScreenTextCatalogue& texts = ScreenTexts();
  Beep();
  InsetPanel(165, 80, 475, 240, 7, 15, 0, 6);
  if (NonDiskError == 0) {
    // Drives count from zero: 0 gives 'A', 2 gives 'C'.
    ErrorDrive = static_cast<char>('A' + ErrorDriveNumber);
    CountedString header = texts.DiskErrorHeader;
    header.Append(static_cast<std::uint8_t>(ErrorDrive));
    SetInk(15);
    PutText(CentredX(20), 100, header);
    const CountedString& message = DiskErrorMessage(ErrorCode);
    SetInk(11);
    PutText(CentredX(ScreenCellCount(message)), 125, message);
  } else {
    SetInk(15);
    PutText(CentredX(27), 120, texts.DeviceErrorLine);
  }
  SetInk(14);
  // The fixed cell counts (20, 27 and 29) do not follow the catalogue, so a text of another length
  // needs its count changed to stay centred.
  PutText(CentredX(29), 150, texts.DiskQuestion);
  KeyButton(230, 176, 280, 200, texts.RetryCaption, ButtonBox::None);
  KeyButton(230, 206, 280, 230, texts.GiveUpCaption, ButtonBox::None);
  SetInk(1);
  PutText(283, 180, texts.RetryLabel);
  PutText(283, 210, texts.GiveUpLabel);
  char key = ' ';
  do {
    key = Upper(ReadChar());
  } while (key != 'R' && key != 'A');
  // Cleared before the retry, so a later failure without a critical error cannot show this one
  // again.
  SetIdle();
  return key;
}

namespace {

void FolderNotice(const CountedString& line1, const CountedString& line2) {
  const ScreenTextCatalogue& texts = ScreenTexts();
  Beep();
  InsetPanel(165, 80, 475, 240, 7, 15, 0, 6);
  SetInk(15);
  PutText(CentredX(ScreenCellCount(line1)), 115, line1);
  PutText(CentredX(ScreenCellCount(line2)), 140, line2);
  SetInk(14);
  PutText(CentredX(ScreenCellCount(texts.AnyKeyLine)), 190, texts.AnyKeyLine);
  ReadChar();
}

}  // namespace

bool FolderStillOurs(Lapse lapse, bool* retaken) {
  if (retaken != nullptr) *retaken = false;
  const ScreenTextCatalogue& texts = ScreenTexts();
  switch (CheckFolderLock()) {
    case FolderLockCheck::Held:
      return true;
    case FolderLockCheck::Retaken:
      // Set before the lapse is looked at, so the caller learns of the retaking even when the
      // answer is false.
      if (retaken != nullptr) *retaken = true;
      if (lapse == Lapse::Reread) return true;
      FolderNotice(texts.FolderLapsedLine1, texts.FolderLapsedLine2);
      return false;
    case FolderLockCheck::Lost:
      break;
  }
  FolderNotice(texts.FolderTakenLine1, texts.FolderTakenLine2);
  return false;
}

bool DiskReadyProbe() {
  // An operation starts by reading the year afresh: a lock taken again is enough.
  if (!FolderStillOurs(Lapse::Reread)) return false;
  for (;;) {
    TextFile probe("DUMMY.FIL");
    int outcome = probe.Rewrite(IoMode::Reporting);
    // Close runs only after a successful Rewrite, and its failure leads to the same prompt.
    if (outcome == DosError::None) outcome = probe.Close(IoMode::Reporting);
    if (outcome == DosError::None) return true;
    if (DiskErrorPrompt() != 'R') return false;
  }
}

}  // namespace tabian
