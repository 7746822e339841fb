// The disk-error handler: the critical-error handler only records the error; the operation that
// saw its file call fail then asks the operator whether to retry or give up.
#pragma once

#include <cstdint>

#include "platform/pc/critical_error.h"

namespace tabian {

// Error state; idle: not pending, NonDiskError 2, ErrorDrive a space.
extern bool ErrorPending;
extern std::uint8_t NonDiskError;
extern std::uint8_t ErrorDriveNumber;
extern std::uint8_t ErrorCode;
extern char ErrorDrive;

// The "interrupt handler": records the error and lets the failing call carry on; it draws
// nothing and reads no key.
void CriticalErrorHandler(const CriticalErrorInfo& info);
// Points the critical-error record at CriticalErrorHandler and sets the idle values.
void InstallErrorHandler();
// Puts back the handler found at InstallErrorHandler.
void RemoveErrorHandler();
// 'R' (retry), 'A' (give up), or ' ' when no critical error was recorded (nothing shown).
char DiskErrorPrompt();
// Before an operation writes: whether this copy still holds the folder alone (folder_lock.h).
// When another copy holds it now, a notice says nothing was written (a key leaves it) and the
// answer is false. When the lock had been lost for a while and is taken again, the files may
// have changed meanwhile: with Lapse::Reread the caller reads again what it relies on and the
// answer is true; with Lapse::Refuse (a change to a record read before) the notice says so and
// the answer is false.
enum class Lapse { Reread, Refuse };
bool FolderStillOurs(Lapse lapse, bool* retaken = nullptr);
// Creates the empty DUMMY.FIL in the current directory (with the prompt and retry); false when
// the operator gives up, the failure was not a disk fault, or another copy holds the folder.
bool DiskReadyProbe();

}  // namespace tabian
