// Inside the platform's file layer: the host's calls that touch the disk, each one a counted
// step (file_steps.h), and how their failures are reported in the PC's terms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/files.h"

namespace tabian::file_calls {

using host::Handle;
using host::HostError;
using host::Opening;
using host::Step;

// Each does what the host call of its name does; a fault armed at this step makes it fail
// without calling the host. Opening for reading only, reading, and closing a file not written
// to are not counted steps.
HostError Open(const std::string& path, Opening opening, Handle& handle);
HostError ReadAt(Handle handle, void* bytes, std::size_t count, std::int64_t offset,
                 std::size_t& got);
HostError WriteAt(Handle handle, const void* bytes, std::size_t count, std::int64_t offset,
                  std::size_t& put);
HostError Sync(Handle handle);
HostError CloseHandle(Handle handle, bool written = true);
HostError Truncate(Handle handle, std::int64_t length);
HostError Rename(const std::string& from, const std::string& to);
HostError Remove(const std::string& path);
// Creates a new file in folder, to write, whose name no other process has, even one working in
// the same folder at the same moment: prefix, a unique part, suffix. One step, like Open; the
// name goes into path.
HostError CreateUnique(const std::string& folder, const std::string& prefix,
                       const std::string& suffix, Handle& handle, std::string& path);
// The names in the current directory that begin with prefix and end with suffix.
std::vector<std::string> NamesLike(const std::string& prefix, const std::string& suffix);
// Syncs a folder (the current directory for the program's own files), so a rename in it survives
// a power cut; one step.
HostError SyncFolder(const std::string& folder);

// The DOS error number of a failure, recording the critical error DOS would have raised first;
// and the reason given with a run-time error.
int Report(const HostError& error);
std::string Reason(const HostError& error);

// A failure the file layer finds itself, without asking the host, in the words the system gives
// for it.
HostError Refusal(int dosError, const char* words = "");
namespace Words {
constexpr const char* Directory = "Is a directory";
constexpr const char* PermissionDenied = "Permission denied";
constexpr const char* Busy = "Device or resource busy";
constexpr const char* NoSuchFile = "No such file or directory";
constexpr const char* NoSpace = "No space left on device";
constexpr const char* Invalid = "Invalid argument";
constexpr const char* Link = "a symbolic link, which the program does not follow";
constexpr const char* NotRegular = "not a regular file";
constexpr const char* LockLost = "another copy of tabian holds the folder's lock now";
}  // namespace Words
// Before every write to the program's files: fails with access denied when another copy holds
// the folder's lock now (its file was removed and made again under this copy, folder_lock.h).
HostError FolderLockGuard();
// A write to a file opened read-only because its medium is: what a write-protected disk gave.
HostError WriteProtectedWrite();

// The program keeps its files in the current directory: a name with a folder in it is not one of
// them.
bool OutsideCurrentDirectory(const std::string& name);

// A folder in the name, a link, a directory or a device is refused before anything is opened (a
// FIFO would block the open), and so is a file with the read-only attribute: the program's files
// are regular files of the current directory. A name that does not exist yet passes unless it
// must exist.
HostError Inspect(const std::string& path, bool mustExist);

}  // namespace tabian::file_calls
