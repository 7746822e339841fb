// The screen subsystem's own texts, each named by its role, in the DisplayCode: the printer-ready
// prompt, the disk-error prompt and the captions of the key buttons every question shares. Counts
// given in comments are screen cells (ScreenCellCount), the counts the layouts centre by.
#pragma once

#include <array>

#include "text/counted_string.h"

namespace tabian {

struct ScreenTextCatalogue {
  // The printer-ready prompt: 90 codes each, naming the keys Enter and Esc; 72 and 73 cells.
  CountedString PrinterNotReady;
  CountedString PrinterPaperOut;
  // After what a print queue says of itself (a queue stopped, refusing, deleted), the keys.
  CountedString PrinterQueueKeys;

  // Key button captions.
  CountedString EnterCaption;  // "Enter"
  CountedString EscCaption;    // " Esc "

  // The disk-error prompt.
  CountedString DiskErrorHeader;  // followed by the drive letter: 20 cells in all
  // By DOS critical-error code 0-13; 9 uses the general text.
  std::array<CountedString, 14> DiskErrorMessages;
  CountedString GeneralDiskError;  // 31 cells: code 9 and 14-255
  CountedString DeviceErrorLine;   // 27 cells
  CountedString DiskQuestion;      // 29 cells
  CountedString RetryCaption;      // "  R  "
  CountedString GiveUpCaption;     // "  A  "
  CountedString RetryLabel;
  CountedString GiveUpLabel;

  // The notices of an operation that writes nothing because the folder's lock is not this
  // copy's (another copy holds it), or was lost for a while (the files may have changed); each
  // two lines of at most 36 cells, and the key that leaves.
  CountedString FolderTakenLine1;
  CountedString FolderTakenLine2;
  CountedString FolderLapsedLine1;
  CountedString FolderLapsedLine2;
  CountedString AnyKeyLine;
};

// Built once, on first use.
const ScreenTextCatalogue& ScreenTexts();

// The message for a DOS critical-error code.
const CountedString& DiskErrorMessage(int errorCode);

}  // namespace tabian
