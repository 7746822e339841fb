// Files on POSIX descriptors, answering in the program's own terms.
#include "platform/host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/posix/errors.h"

namespace tabian::host {

namespace {

// Reads errno, so it has to come straight after the failing call, before another call can change
// it.
HostError Failure(Step step, const std::string& path = std::string()) {
  return ErrorOfCode(errno, step, path);
}

// O_NOFOLLOW makes a link as the last part of the path fail with ELOOP; the two Outside openings
// and WriteDevice leave it out and follow links. O_NONBLOCK keeps the open itself from waiting,
// for example on a FIFO. O_EXCL turns a taken name into EEXIST, which ErrorOfCode reports as
// nameTaken.
int FlagsOf(Opening opening) {
  switch (opening) {
    case Opening::ReadWrite:
      return O_RDWR | O_NOFOLLOW | O_NONBLOCK;
    case Opening::ReadOnly:
      return O_RDONLY | O_NOFOLLOW | O_NONBLOCK;
    case Opening::CreateOrTruncate:
      return O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK;
    case Opening::CreateNew:
      return O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    case Opening::ReadOutside:
      return O_RDONLY | O_NONBLOCK;
    case Opening::AppendOutside:
      return O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK;
    case Opening::WriteDevice:
      return O_WRONLY | O_NOCTTY | O_NONBLOCK;
  }
  return O_RDONLY;
}

int DescriptorOf(Handle handle) { return static_cast<int>(handle); }

// status is read only when result is 0, as a failed stat leaves it unfilled. errno must still be
// the one that stat call set.
FileStatus StatusOf(int result, const struct stat& status, const std::string& path) {
  FileStatus file;
  if (result != 0) {
    file.kind = errno == ENOENT ? Kind::Missing : Kind::Unknown;
    file.error = Failure(Step::Other, path);
    return file;
  }
  file.kind = S_ISREG(status.st_mode)   ? Kind::Regular
              : S_ISDIR(status.st_mode) ? Kind::Directory
              : S_ISLNK(status.st_mode) ? Kind::Link
              : S_ISCHR(status.st_mode) ? Kind::Device
                                        : Kind::Other;
  file.size = static_cast<std::int64_t>(status.st_size);
  // No write permission for anyone: it refuses writing even to root, as it refused everyone on
  // the PC.
  file.readOnly = (status.st_mode & 0222) == 0;
  file.executable = (status.st_mode & 0111) != 0;
  // Keeps the permission bits and drops the file type: a mode of 0100644 becomes 0644.
  file.permissions = static_cast<std::uint32_t>(status.st_mode & 07777);
  return file;
}

// Trailing slashes are dropped first, so "/tmp//" and "a" give "/tmp/a"; the root keeps its one
// slash and gives "/a".
std::string Joined(std::string folder, const std::string& name) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder == "/" ? "/" + name : folder + "/" + name;
}

}  // namespace

HostError Open(const std::string& path, Opening opening, Handle& handle) {
  int descriptor;
  do {
    descriptor = ::open(path.c_str(), FlagsOf(opening) | O_CLOEXEC, 0666);
  } while (descriptor < 0 && errno == EINTR);
  // A failed open leaves the caller with NoHandle, not with the value of an earlier file.
  handle = NoHandle;
  if (descriptor < 0) return Failure(Step::Open, path);
  // The outside destinations are opened without waiting (a FIFO nobody reads from, a device that
  // holds the open, is a printer switched off); once open, writes wait as a printer's port does.
  if (opening == Opening::AppendOutside || opening == Opening::WriteDevice) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  }
  handle = descriptor;
  return {};
}

// pread takes its own offset and leaves the descriptor's position alone. Success with got at 0
// means the end of the file when count is not 0, and got may be less than count before that.
HostError ReadAt(Handle handle, void* bytes, std::size_t count, std::int64_t offset,
                 std::size_t& got) {
  ssize_t result;
  do {
    result = ::pread(DescriptorOf(handle), bytes, count, static_cast<off_t>(offset));
  } while (result < 0 && errno == EINTR);
  got = result > 0 ? static_cast<std::size_t>(result) : 0;
  return result < 0 ? Failure(Step::Read) : HostError{};
}

HostError WriteAt(Handle handle, const void* bytes, std::size_t count, std::int64_t offset,
                  std::size_t& put) {
  ssize_t result;
  do {
    result = ::pwrite(DescriptorOf(handle), bytes, count, static_cast<off_t>(offset));
  } while (result < 0 && errno == EINTR);
  put = result > 0 ? static_cast<std::size_t>(result) : 0;
  return result < 0 ? Failure(Step::Write) : HostError{};
}

// Writes at the descriptor's own position, unlike WriteAt, so it also serves devices and files
// opened for appending.
HostError WriteAll(Handle handle, const void* bytes, std::size_t count) {
  const auto* at = static_cast<const std::uint8_t*>(bytes);
  while (count > 0) {
    const ssize_t put = ::write(DescriptorOf(handle), at, count);
    if (put < 0 && errno == EINTR) continue;
    // A write that returns 0 sets no errno, so EIO is given in its place; going round again could
    // loop forever.
    if (put == 0) return ErrorOfCode(EIO, Step::Write);
    if (put < 0) return Failure(Step::Write);
    at += put;
    count -= static_cast<std::size_t>(put);
  }
  return {};
}

// EINVAL means that the descriptor is of a kind that cannot be synced, such as a pipe; that counts
// as done.
HostError Sync(Handle handle) {
  if (::fsync(DescriptorOf(handle)) != 0 && errno != EINVAL) return Failure(Step::Write);
  return {};
}

HostError Close(Handle handle) {
  // Linux frees the descriptor even when close is interrupted: it is never closed twice.
  if (::close(DescriptorOf(handle)) != 0 && errno != EINTR) return Failure(Step::Write);
  return {};
}

HostError Truncate(Handle handle, std::int64_t length) {
  int result;
  do {
    result = ::ftruncate(DescriptorOf(handle), static_cast<off_t>(length));
  } while (result != 0 && errno == EINTR);
  return result != 0 ? Failure(Step::Write) : HostError{};
}

HostError CreateTemporary(const std::string& folder, const std::string& prefix,
                          const std::string& suffix, Handle& handle, std::string& path) {
  path = Joined(folder, prefix + "XXXXXX" + suffix);
  handle = NoHandle;
  // mkostemps replaces the six X in path itself, so path then holds the real name. It needs the
  // suffix length to find them: with ".pdf" it skips the last 4 characters.
  const int descriptor = ::mkostemps(path.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
  if (descriptor < 0) return Failure(Step::Open, path);
  // mkostemps makes the file private; a temporary becomes an ordinary file like any other.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, 0666 & ~mask);
  handle = descriptor;
  return {};
}

// An existing file at the target is replaced in one step. Both names must be on the same file
// system.
HostError Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Failure(Step::Other, to);
  return {};
}

HostError RenameNoReplace(const std::string& from, const std::string& to) {
  int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  if (result != 0 && errno == EINVAL) {
    // A file system without the no-replace rename: a hard link fails on a taken name too.
    result = ::link(from.c_str(), to.c_str());
    // After the link both names lead to the same file; removing the old one completes the move.
    // The unlink runs only on success, so the errno tested next is still that of link.
    if (result == 0) ::unlink(from.c_str());
    if (result != 0 && (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS)) {
      // Nor hard links (FAT): the caller decides.
      HostError error = Failure(Step::Other, to);
      error.noReplaceUnsupported = true;
      return error;
    }
  }
  if (result != 0) return Failure(Step::Other, to);
  return {};
}

// A link is removed itself, not the file it leads to.
HostError Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return Failure(Step::Other, path);
  return {};
}

char PathSeparator() { return '/'; }

HostError SyncFolder(const std::string& folder) {
  int descriptor;
  do {
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return Failure(Step::Write, folder);
  HostError error;
  // The error is taken before the descriptor is closed, since close may change errno.
  if (::fsync(descriptor) != 0 && errno != EINVAL && errno != EROFS) error = Failure(Step::Write);
  ::close(descriptor);
  return error;
}

// Makes only the last folder of the path; a missing parent is answered as PathNotFound.
HostError MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return Failure(Step::Other, path);
  return {};
}

// Describes a link itself, so Kind::Link can come from here; LookThrough describes what the link
// leads to, and a dangling one is Missing there.
FileStatus Look(const std::string& path) {
  struct stat status;
  const int result = ::lstat(path.c_str(), &status);
  return StatusOf(result, status, path);
}

FileStatus LookThrough(const std::string& path) {
  struct stat status;
  const int result = ::stat(path.c_str(), &status);
  return StatusOf(result, status, path);
}

// Device and inode number together identify a file, whatever path or hard link leads to it. The
// answer is false when either path cannot be looked at, so two missing files are not the same.
bool SameFile(const std::string& first, const std::string& second) {
  struct stat one;
  struct stat other;
  return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 &&
         one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Tells whether the name still leads to the file that was opened, which stops being so once
// another file is renamed over it.
bool SameFileAt(Handle handle, const std::string& path) {
  struct stat open;
  struct stat named;
  return ::fstat(DescriptorOf(handle), &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool IsSeparator(char c) { return c == '/'; }

// Asks about the user's rights, where FileStatus::readOnly looks at the permission bits: root may
// get true here for a file marked read-only.
bool FileWritable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

// Given a null buffer, realpath allocates the result, which has to be freed here. A path that does
// not resolve gives an empty string.
std::string ResolvedPath(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return std::string();
  std::string result = resolved;
  std::free(resolved);
  return result;
}

FileStatus LookAt(Handle handle) {
  struct stat status;
  const int result = ::fstat(DescriptorOf(handle), &status);
  return StatusOf(result, status, std::string());
}

// fchmod sets the bits as given; the umask does not narrow them as it does for a newly created
// file.
HostError SetPermissions(Handle handle, std::uint32_t permissions) {
  if (::fchmod(DescriptorOf(handle), static_cast<mode_t>(permissions)) != 0)
    return Failure(Step::Other);
  return {};
}

// The names come without the folder, in whatever order the file system gives them, subfolders and
// hidden files included.
HostError ListFolder(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) return Failure(Step::Other, folder);
  while (const dirent* entry = ::readdir(directory)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(directory);
  return {};
}

// Counts the blocks open to ordinary users, not those reserved for root: 1000 blocks of 4096 bytes
// give 4096000. A failure gives -1, which keeps it apart from a full disk's 0.
std::int64_t FreeSpace(const std::string& folder) {
  struct statvfs status;
  if (::statvfs(folder.c_str(), &status) != 0) return -1;
  return static_cast<std::int64_t>(status.f_bavail) * static_cast<std::int64_t>(status.f_frsize);
}

// Making a file in a folder takes the right to search it as well as to write it.
bool FolderWritable(const std::string& folder) {
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace tabian::host
