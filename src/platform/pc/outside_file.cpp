// Reading and replacing files named by the operator.
#include "platform/pc/outside_file.h"

#include <algorithm>
#include <vector>

#include "platform/host/dos_error.h"
#include "platform/host/files.h"
#include "platform/pc/leftovers.h"

namespace tabian {

namespace {

std::string Because(const std::string& path, const host::HostError& error) {
  return "cannot write " + path + ": " + error.reason;
}

// The last separator of a path, or npos.
std::size_t LastSeparator(const std::string& path) {
  // Counts k from size() down to 1 and tests k - 1, so the unsigned index never wraps below zero;
  // an empty path skips the loop.
  for (std::size_t k = path.size(); k > 0; --k)
    if (host::IsSeparator(path[k - 1])) return k - 1;
  return std::string::npos;
}

}  // namespace

std::string NameOf(const std::string& path) {
  const std::size_t slash = LastSeparator(path);
  // A path that ends in a separator gives an empty name ("a/b/" gives ""), whereas FolderOf trims
  // such separators first. ClearTemporariesBeside relies on the empty name to stop early.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

ReadRefusal ReadBounded(const std::string& path, std::int64_t maxBytes, std::string& bytes) {
  // Emptied before the open, so a refusal that returns early cannot leave the caller's old content
  // in bytes.
  bytes.clear();
  host::Handle handle = host::NoHandle;
  if (const host::HostError error = host::Open(path, host::Opening::ReadOutside, handle);
      error.Failed()) {
    return {ReadRefusal::Kind::Unreadable, error.reason};
  }
  ReadRefusal refusal;
  // Asked of the open handle and not of the path, so the kind and size belong to the very file
  // read below, even if the name has since been given to another.
  const host::FileStatus status = host::LookAt(handle);
  if (status.kind == host::Kind::Unknown || status.kind == host::Kind::Missing) {
    refusal = {ReadRefusal::Kind::Unreadable, status.error.reason};
  } else if (status.kind == host::Kind::Directory) {
    refusal.kind = ReadRefusal::Kind::Directory;
  } else if (status.kind != host::Kind::Regular) {
    refusal.kind = ReadRefusal::Kind::NotRegular;
  } else if (status.size > maxBytes) {
    // A file of exactly maxBytes is still accepted.
    refusal.kind = ReadRefusal::Kind::TooLarge;
  }
  // Room for the whole file and the read that finds its end, so a large file is not copied as
  // it grows.
  if (refusal.kind == ReadRefusal::Kind::None && status.size > 0)
    bytes.reserve(static_cast<std::size_t>(status.size) + (1 << 16));
  std::vector<char> buffer(1 << 16);
  while (refusal.kind == ReadRefusal::Kind::None) {
    std::size_t got = 0;
    // The count of bytes so far is also the next offset, so a short read simply continues where it
    // stopped. A file of 70000 bytes can come as 65536 at offset 0, then 4464 at 65536, then 0 at
    // 70000, which ends the loop.
    if (const host::HostError error = host::ReadAt(
            handle, buffer.data(), buffer.size(), static_cast<std::int64_t>(bytes.size()), got);
        error.Failed()) {
      refusal = {ReadRefusal::Kind::Unreadable, error.reason};
    }
    if (got == 0) break;
    bytes.append(buffer.data(), got);
    // The size seen at the start may be out of date, so the bound is tested again after each
    // piece; bytes goes over it by at most one buffer before the loop ends.
    if (static_cast<std::int64_t>(bytes.size()) > maxBytes) {
      refusal.kind = ReadRefusal::Kind::GrewTooLarge;
    }
  }
  host::Close(handle);
  // Pieces read before a failure or before the bound was passed are dropped, so a caller never
  // sees part of a file.
  if (refusal.kind != ReadRefusal::Kind::None) bytes.clear();
  return refusal;
}

bool ReadOutsideFile(const std::string& path, std::int64_t maxBytes, std::string& bytes,
                     std::string& message) {
  const ReadRefusal refusal = ReadBounded(path, maxBytes, bytes);
  switch (refusal.kind) {
    case ReadRefusal::Kind::None:
      return true;
    case ReadRefusal::Kind::Unreadable:
      message = "cannot read " + path + ": " + refusal.reason;
      break;
    case ReadRefusal::Kind::Directory:
    case ReadRefusal::Kind::NotRegular:
      message = "cannot read " + path + ": not a regular file";
      break;
    case ReadRefusal::Kind::TooLarge:
    case ReadRefusal::Kind::GrewTooLarge:
      message = "cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";
      break;
  }
  return false;
}

bool ReplaceOutsideFile(const std::string& path, const std::string& bytes, std::string& message) {
  OutsideFileReplacement replacement(path);
  // The chain stops at the first step that fails, and that step has already set message.
  return replacement.Begin(message) && replacement.Write(bytes, message) &&
         replacement.Finish(message);
}

bool OutsideFileReplacement::Begin(std::string& message) {
  const host::FileStatus status = host::LookThrough(path_);
  // Unknown counts as not there: no permissions are copied, and staging is still tried.
  const bool exists = status.kind != host::Kind::Missing && status.kind != host::Kind::Unknown;
  if (exists && status.kind != host::Kind::Regular) {
    message = "cannot write " + path_ + ": not a regular file";
    return false;
  }
  // What an earlier write of this file cut off (killed) left beside it goes first.
  ClearTemporariesBeside(path_);
  // Hidden beside the target, so a listing of the folder does not show a half-written file.
  host::HostError error = StageBeside(staged_, path_);
  // The new file keeps the old one's permissions, or has the usual ones for a new file.
  if (!error.Failed() && exists) error = staged_.SetPermissions(status.permissions);
  // Reached by a failed staging and by failed permissions alike; in the second case a temporary
  // already exists, so it is given up here.
  if (error.Failed()) {
    staged_.Abandon();
    message = Because(path_, error);
    return false;
  }
  return true;
}

bool OutsideFileReplacement::Write(std::string_view bytes, std::string& message) {
  const host::HostError error = staged_.Write(bytes.data(), bytes.size());
  if (!error.Failed()) return true;
  // One failed piece gives up the whole replacement, since a file lacking that piece must not
  // reach Finish.
  staged_.Abandon();
  message = Because(path_, error);
  return false;
}

bool OutsideFileReplacement::Finish(std::string& message) {
  const host::HostError error = staged_.PutInPlace(path_);
  // A folder that cannot be synced after the rename leaves the new file in place all the same.
  if (error.Failed() && !staged_.Placed()) {
    staged_.Abandon();
    message = Because(path_, error);
    return false;
  }
  return true;
}

host::HostError StageBeside(StagedFile& staged, const std::string& path) {
  // A device or a folder under the name is never renamed over.
  const host::Kind kind = host::LookThrough(path).kind;
  if (kind != host::Kind::Missing && kind != host::Kind::Unknown && kind != host::Kind::Regular) {
    host::HostError refused;
    // Filled in by hand because no system call failed; callers build their message from reason
    // alone.
    refused.dosError = DosError::AccessDenied;
    refused.reason = "not a regular file";
    return refused;
  }
  // For "out/list.csv" the folder is "out" and the name begins ".list.csv.". IsTemporaryBeside
  // looks for this same prefix, so the two must change together or cut-off temporaries are no
  // longer found.
  return staged.CreateUnique(FolderOf(path), "." + NameOf(path) + ".", "");
}

bool WriteNewOutsideFile(const std::string& path, const std::string& bytes, bool& taken,
                         std::string& message) {
  taken = false;
  StagedFile staged(StagedFile::Steps::Uncounted);
  host::HostError error = StageBeside(staged, path);
  if (!error.Failed()) error = staged.Write(bytes.data(), bytes.size());
  // The name is not looked up beforehand for being free: placing itself refuses an existing file,
  // so one that appears during the write is not replaced either.
  if (!error.Failed()) error = staged.PutInPlace(path, StagedFile::Placing::NeverReplace);
  if (error.Failed() && !staged.Placed()) {
    // Tells a name already in use from other failures, so the caller can try another name.
    taken = error.nameTaken;
    message = Because(path, error);
    return false;
  }
  return true;
}

bool MakeOutsideFolder(const std::string& path, std::string& message) {
  const host::FileStatus status = host::LookThrough(path);
  if (status.kind == host::Kind::Directory) return true;
  // Only a missing name goes on to be made; Unknown stops here with the system's reason.
  if (status.kind != host::Kind::Missing) {
    message = "cannot use " + path + " as a folder: " +
              (status.kind == host::Kind::Unknown ? status.error.reason : "a file is there");
    return false;
  }
  if (const host::HostError error = host::MakeFolder(path); error.Failed()) {
    message = "cannot make the folder " + path + ": " + error.reason;
    return false;
  }
  return true;
}

std::vector<std::string> OutsideFolderNames(const std::string& folder) {
  std::vector<std::string> names;
  std::vector<std::string> files;
  if (host::ListFolder(folder, names).Failed()) return files;
  // Look reports a link as a link, so links are left out even when they lead to a regular file.
  for (const std::string& name : names)
    if (host::Look(PathIn(folder, name)).kind == host::Kind::Regular) files.push_back(name);
  return files;
}

bool RemoveOutsideFile(const std::string& path, std::string& message) {
  // DOS error 2 is "file not found": a file already gone counts as removed.
  if (const host::HostError error = host::Remove(path); error.Failed() && error.dosError != 2) {
    message = "cannot remove " + path + ": " + error.reason;
    return false;
  }
  return true;
}

std::string PathIn(const std::string& folder, const std::string& name) {
  // An empty folder adds no separator, which would otherwise turn a relative name into one at the
  // root.
  if (folder.empty()) return name;
  return EndsWithSeparator(folder) ? folder + name : folder + host::PathSeparator() + name;
}

bool EndsWithSeparator(const std::string& path) {
  return !path.empty() && host::IsSeparator(path.back());
}

std::string FolderOf(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && EndsWithSeparator(trimmed)) trimmed.pop_back();
  const auto slash = std::find_if(trimmed.rbegin(), trimmed.rend(), host::IsSeparator);
  if (slash == trimmed.rend()) return ".";
  // Turns the reverse iterator into the separator's index: in "ab/c" rend() - slash is 3, so at is
  // 2 and the folder is "ab".
  const std::size_t at = static_cast<std::size_t>(trimmed.rend() - slash) - 1;
  // The root keeps its separator; so does a drive's root (C:\\).
  if (at == 0) return trimmed.substr(0, 1);
  // "C:/x" also has its separator at index 2, but the colon before it keeps three characters,
  // "C:/"; "C:" alone would mean the drive's current folder.
  if (at == 2 && trimmed[1] == ':') return trimmed.substr(0, 3);
  return trimmed.substr(0, at);
}


}  // namespace tabian
