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
// Creates the empty DUMMY.FIL in the current directory (with the prompt and retry); false when
// the operator gives up or the failure was not a disk fault.
bool DiskReadyProbe();

}  // namespace tabian
