// Inside the platform's file layer: the system calls that touch the disk, each one a counted
// step (file_steps.h), and how a failing call becomes a DOS error number.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace tabian::file_calls {

// What a failing system call was doing: it decides the DOS number and the critical-error code.
enum class Step { Open, Read, Write, Other };

// Each returns what the system call returns, with errno set on failure; a fault armed at this
// step makes it fail without calling the system. Interrupted calls are retried. Opening for
// reading only, reading, and closing a file not written to are not counted steps.
int Open(const std::string& path, int flags, mode_t permissions = 0);
ssize_t ReadAt(int descriptor, void* bytes, std::size_t count, std::int64_t offset);
ssize_t WriteAt(int descriptor, const void* bytes, std::size_t count, std::int64_t offset);
// fsync; a file system that cannot sync (EINVAL) counts as synced.
int Sync(int descriptor);
int CloseDescriptor(int descriptor, bool written = true);
// ftruncate: the file ends at length.
int Truncate(int descriptor, std::int64_t length);
int Rename(const std::string& from, const std::string& to);
int Unlink(const std::string& path);
// Syncs the current directory, so a rename in it survives a power cut; one step.
int SyncDirectory();

// The DOS error number of a failing call (recording a critical error first where DOS would have
// raised one), and the reason given with a run-time error.
int DosErrorOf(int systemError, Step step, const std::string& path = std::string());
std::string Reason(int dosError, int systemError);

// DOS's read-only attribute is a file without any write permission.
bool ReadOnlyAttribute(mode_t mode);

// The program keeps its files in the current directory: a name with a folder in it is not one of
// them.
bool OutsideCurrentDirectory(const std::string& name);

// Why a name may not be opened: the DOS number and the system error behind it; 0 when it may.
struct Refusal {
  int dosError = 0;
  int systemError = 0;
};
// A folder in the name, a link, a directory or a device is refused before anything is opened (a
// FIFO would block the open), and so is a file with the read-only attribute: the program's files
// are regular files of the current directory. A name that does not exist yet passes unless it
// must exist.
Refusal Inspect(const std::string& path, bool mustExist);

}  // namespace tabian::file_calls
