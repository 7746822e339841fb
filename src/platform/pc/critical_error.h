// The critical-error record: what DOS would have raised through INT 24h, kept for the program's
// disk-error prompt.
//
// On the PC a failing drive called the INT 24h handler in the middle of the file call. Here the
// file layer calls the installed handler with the same facts before the failing operation
// returns: read-only file system gives code 0 (write-protected); an I/O error gives 10 (write
// fault), 11 (read fault) or 12 (general failure); the drive is C. Other failures (not found,
// access denied, disk full) raise nothing, as on the PC.
#pragma once

#include <cstdint>
#include <functional>

namespace tabian {

// The drive the program's files are on, as the interrupt numbers drives (0 = A).
constexpr std::uint8_t DriveC = 2;

struct CriticalErrorInfo {
  // Bit 7 of AH at the interrupt: set for a device that is not a disk.
  bool nonDisk = false;
  // AL at the interrupt: the drive, 0 = A.
  std::uint8_t driveNumber = DriveC;
  // The low byte of DI: the DOS critical-error code.
  std::uint8_t errorCode = 0;
};

using CriticalErrorHandlerType = std::function<void(const CriticalErrorInfo&)>;

// Points the "vector" at a handler and returns the one found there (to be put back at the end).
CriticalErrorHandlerType SetCriticalErrorHandler(CriticalErrorHandlerType handler);
// Called by the platform's file layer; calls the handler if one is installed.
void RaiseCriticalError(const CriticalErrorInfo& info);

}  // namespace tabian
