// The one way a whole file is written: a synced temporary and one rename.
#include "platform/pc/staged_file.h"

#include "platform/pc/dosfile.h"
#include "platform/pc/file_calls.h"
#include "platform/pc/file_steps.h"
#include "platform/pc/outside_file.h"

namespace tabian {

using host::HostError;

// Whatever an earlier use left behind is closed and removed first, so one object can stage several
// files in turn.
HostError StagedFile::Create(const std::string& temporary) {
  Abandon();
  placed_ = false;
  const HostError error =
      counted_ ? file_calls::Open(temporary, host::Opening::CreateNew, handle_)
               : host::Open(temporary, host::Opening::CreateNew, handle_);
  if (error.Failed()) return error;
  // The name is recorded only after the open succeeded: Abandon removes whatever temporary_ names,
  // and after a refused CreateNew that would be a file this object did not make.
  temporary_ = temporary;
  size_ = 0;
  return {};
}

HostError StagedFile::CreateUnique(const std::string& folder, const std::string& prefix,
                                   const std::string& suffix) {
  Abandon();
  placed_ = false;
  std::string temporary;
  const HostError error =
      counted_ ? file_calls::CreateUnique(folder, prefix, suffix, handle_, temporary)
               : host::CreateTemporary(folder, prefix, suffix, handle_, temporary);
  if (error.Failed()) return error;
  temporary_ = temporary;
  size_ = 0;
  return {};
}

HostError StagedFile::SetPermissions(std::uint32_t permissions) {
  if (!IsOpen()) return file_calls::Refusal(DosError::FileNotOpen);
  return host::SetPermissions(handle_, permissions);
}

HostError StagedFile::Write(const void* bytes, std::size_t count) {
  if (!IsOpen()) return file_calls::Refusal(DosError::FileNotOpen);
  const auto* data = static_cast<const std::uint8_t*>(bytes);
  std::size_t done = 0;
  // A write may take fewer bytes than asked. With size_ at 100 and count at 10, a first write that
  // puts 4 is followed by one of 6 bytes at offset 104.
  while (done < count) {
    std::size_t put = 0;
    const std::int64_t offset = size_ + static_cast<std::int64_t>(done);
    const HostError error =
        counted_ ? file_calls::WriteAt(handle_, data + done, count - done, offset, put)
                 : host::WriteAt(handle_, data + done, count - done, offset, put);
    if (error.Failed()) return error;
    // No progress and no error would repeat this loop forever, so it ends here as a full disk.
    if (put == 0)
      return file_calls::Refusal(DosError::DiskWriteFailed, file_calls::Words::NoSpace);
    done += put;
  }
  // size_ moves only once all count bytes are written; after a failure the next Write starts again
  // at the old offset.
  size_ += static_cast<std::int64_t>(done);
  return {};
}

HostError StagedFile::Finish() {
  if (!IsOpen()) return file_calls::Refusal(DosError::FileNotOpen);
  if (HostError error = counted_ ? file_calls::Sync(handle_) : host::Sync(handle_);
      error.Failed()) {
    return error;
  }
  const HostError closed = counted_ ? file_calls::CloseHandle(handle_) : host::Close(handle_);
  // The handle is forgotten even when the close failed, so that Abandon does not close it a second
  // time.
  handle_ = host::NoHandle;
  return closed;
}

HostError StagedFile::PutInPlace(const std::string& target, Placing placing) {
  if (IsOpen()) {
    if (HostError error = Finish(); error.Failed()) return error;
  }
  if (!Staged()) return file_calls::Refusal(DosError::FileNotOpen);
  HostError error;
  if (placing == Placing::NeverReplace) {
    if (FatRenamesSimulated()) {
      error = file_calls::Refusal(DosError::AccessDenied, "Operation not permitted");
      error.noReplaceUnsupported = true;
    } else {
      error = host::RenameNoReplace(temporary_, target);
    }
    if (error.noReplaceUnsupported) {
      // A file system that cannot refuse a taken name (FAT) gets a checked rename: the name is
      // looked at first, and only a free one is renamed to.
      if (host::Look(target).kind != host::Kind::Missing) {
        error = file_calls::Refusal(DosError::AccessDenied, "File exists");
        error.nameTaken = true;
      } else {
        error = host::Rename(temporary_, target);
      }
    }
  } else {
    error = counted_ ? file_calls::Rename(temporary_, target) : host::Rename(temporary_, target);
  }
  if (error.Failed()) return error;
  // From here on Abandon finds nothing to remove. After a failed rename the name is still held, so
  // the caller can try again or leave the removal to the destructor.
  temporary_.clear();
  placed_ = true;
  const std::string folder = FolderOf(target);
  return counted_ ? file_calls::SyncFolder(folder) : host::SyncFolder(folder);
}

std::string StagedFile::Keep() {
  if (IsOpen()) {
    if (counted_) {
      file_calls::CloseHandle(handle_);
    } else {
      host::Close(handle_);
    }
    handle_ = host::NoHandle;
  }
  std::string kept = temporary_;
  // Without the name Abandon no longer removes the file, and the caller answers for it. The result
  // is empty when nothing was staged.
  temporary_.clear();
  return kept;
}

// The handle is closed before the name is removed, and failures of both are ignored, as the
// destructor comes through here too. After a successful PutInPlace neither test holds and nothing
// happens.
void StagedFile::Abandon() {
  if (IsOpen()) {
    if (counted_) {
      file_calls::CloseHandle(handle_);
    } else {
      host::Close(handle_);
    }
    handle_ = host::NoHandle;
  }
  if (Staged()) {
    if (counted_) {
      file_calls::Remove(temporary_);
    } else {
      host::Remove(temporary_);
    }
    temporary_.clear();
  }
}

}  // namespace tabian
