// The host's files: every call the platform makes to the operating system's file system, in the
// program's own terms.
//
// The host floor is the bottom of the platform. Its interface (this folder) is written once; each
// operating system gives it in a folder of its own (posix/, windows/), and the build compiles the
// one folder that fits the machine: no conditional compilation above it. Nothing above the host
// sees a descriptor number, a permission mask, an open flag or a system's error number: a file is
// an opaque Handle, an open is one of the Openings below, and a failure comes back as a HostError
// holding the DOS error number the PC gave for it, the critical-error code DOS raised first, and
// the system's words for it.
//
// Paths are UTF-8, relative to the current directory unless they say otherwise; a host whose
// system calls take another encoding converts them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/dos_error.h"

namespace tabian::host {

// The INT 24h codes DOS raised for a failing drive, before the call failed with its DOS number.
namespace CriticalCode {
constexpr int None = -1;
constexpr int WriteProtected = 0;
constexpr int WriteFault = 10;
constexpr int ReadFault = 11;
constexpr int GeneralFailure = 12;
}  // namespace CriticalCode

struct HostError {
  // The DOS error number (dos_error.h names them); 0 for success.
  int dosError = 0;
  // What DOS raised through INT 24h before answering with dosError: a read-only medium, an I/O
  // error. None for the failures that raised nothing (not found, access denied, disk full).
  int criticalCode = CriticalCode::None;
  // The system's words for the failure, given with a run-time error; empty when the DOS number
  // says it all.
  std::string reason;
  // A rename that must not replace found the name taken.
  bool nameTaken = false;
  // The file system has no rename that refuses a taken name, nor hard links (FAT, through FUSE
  // too): the caller may look at the name and rename.
  bool noReplaceUnsupported = false;

  bool Failed() const { return dosError != 0; }
  bool WriteProtected() const { return criticalCode == CriticalCode::WriteProtected; }
};

// What a failing call was doing: it decides the DOS number of a failure that has none of its own
// and the critical-error code of a failing drive.
enum class Step { Open, Read, Write, Other };

// A failure DOS sent through INT 24h was answered "ignore", so the call then failed with the number
// DOS gave the program for it: a write came back short (101), a read short (100), anything else
// was refused (5).
constexpr int DosErrorOfStep(Step step) {
  return step == Step::Write  ? DosError::DiskWriteFailed
         : step == Step::Read ? DosError::ReadPastEnd
                              : DosError::AccessDenied;
}
// The INT 24h code of a failing drive: a write fault, a read fault, or a general failure.
constexpr int DriveFaultCode(Step step) {
  return step == Step::Write  ? CriticalCode::WriteFault
         : step == Step::Read ? CriticalCode::ReadFault
                              : CriticalCode::GeneralFailure;
}

// An open file. NoHandle is none.
using Handle = std::intptr_t;
constexpr Handle NoHandle = -1;

enum class Opening {
  // The program's own files: a link is never followed and the open never waits (a FIFO or a
  // device in the name's place would block it).
  ReadWrite,         // an existing file, to read and write
  ReadOnly,          // an existing file, to read
  CreateOrTruncate,  // to read and write, created, or emptied when it exists
  CreateNew,         // to write, created; the name taken (by a link too) fails
  // The operator's files and devices: links are followed; the open never waits, the writes after
  // it wait as they must.
  ReadOutside,    // an existing file, to read
  AppendOutside,  // to write at the end, created when missing
  WriteDevice,    // a device, to write (never the controlling terminal)
};

HostError Open(const std::string& path, Opening opening, Handle& handle);
// count bytes at offset; got is how many came (0 at the end).
HostError ReadAt(Handle handle, void* bytes, std::size_t count, std::int64_t offset,
                 std::size_t& got);
// count bytes at offset; put is how many went (fewer on a full disk, then 0).
HostError WriteAt(Handle handle, const void* bytes, std::size_t count, std::int64_t offset,
                  std::size_t& put);
// Every byte at the handle's place (a device, or a file opened to append): short writes go on; a
// write that takes nothing fails.
HostError WriteAll(Handle handle, const void* bytes, std::size_t count);
// Puts what was written on the disk; a file system that cannot sync counts as synced.
HostError Sync(Handle handle);
// The handle is given back even when closing fails.
HostError Close(Handle handle);
// The file ends at length.
HostError Truncate(Handle handle, std::int64_t length);

// A new file in folder named prefix + a unique part + suffix, opened to write, never a link's
// target, with the permissions a new file gets; path is its name.
HostError CreateTemporary(const std::string& folder, const std::string& prefix,
                          const std::string& suffix, Handle& handle, std::string& path);

// Replaces a file already under to, in one step.
HostError Rename(const std::string& from, const std::string& to);
// Fails with nameTaken when to exists: a taken name is never overwritten. Fails with
// noReplaceUnsupported, nothing moved, where the file system cannot refuse a taken name.
HostError RenameNoReplace(const std::string& from, const std::string& to);
HostError Remove(const std::string& path);
// Makes a rename in folder survive a power cut (a host without folder syncs has nothing to do).
HostError SyncFolder(const std::string& folder);
// A folder that exists already is no failure.
HostError MakeFolder(const std::string& path);

enum class Kind {
  Missing,  // nothing under the name
  Unknown,  // it could not be looked at (error says why)
  Regular,
  Directory,
  Link,
  Device,  // a character device (a printer's)
  Other,   // a FIFO, a socket, a block device
};

struct FileStatus {
  Kind kind = Kind::Missing;
  std::int64_t size = 0;
  // DOS's read-only attribute: no write permission for anyone.
  bool readOnly = false;
  bool executable = false;
  // The host's permissions, to give a replacement the old file's (SetPermissions).
  std::uint32_t permissions = 0;
  // Why the name could not be looked at (Missing carries its DOS number too).
  HostError error;
};

// The name itself, a link not followed.
FileStatus Look(const std::string& path);
// What the name leads to, links followed.
FileStatus LookThrough(const std::string& path);
FileStatus LookAt(Handle handle);
// True when both names lead (links followed) to one existing file: the same file of the same
// drive, however each is spelled.
bool SameFile(const std::string& first, const std::string& second);
// True when the open file is the one the name leads to (links followed).
bool SameFileAt(Handle handle, const std::string& path);
// Whether this process may write the existing file (its permissions, a read-only medium).
bool FileWritable(const std::string& path);
// The path with its links, dots and doubled separators resolved, from the root; empty when it
// leads to nothing.
std::string ResolvedPath(const std::string& path);
HostError SetPermissions(Handle handle, std::uint32_t permissions);

// True when c separates the folders of a path ('/' everywhere, '\\' on Windows too).
bool IsSeparator(char c);
// The separator the system writes between a folder and a name ("/", on Windows "\\").
char PathSeparator();

// The names in folder ("." and ".." left out), in the order the system gives them.
HostError ListFolder(const std::string& folder, std::vector<std::string>& names);
// The bytes available to the user on folder's drive; -1 when unknown.
std::int64_t FreeSpace(const std::string& folder);
// Whether new files can be made in folder.
bool FolderWritable(const std::string& folder);

}  // namespace tabian::host
