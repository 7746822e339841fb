// The DOS error numbers: what every file call of the PC answered, and what the host's failures
// come up as. The one place they are declared.
#pragma once

namespace tabian::DosError {

constexpr int None = 0;
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
// FindFirst / FindNext: no (more) matching files.
constexpr int NoMoreFiles = 18;
constexpr int ReadPastEnd = 100;
constexpr int DiskWriteFailed = 101;
constexpr int FileNotOpen = 103;

}  // namespace tabian::DosError
