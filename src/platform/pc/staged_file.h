// A whole file written under a temporary name in the folder it belongs in, and put in place only
// complete and synced.
//
// Every writer of a whole file goes through here: the program's own files (FileReplacement), the
// operator's spreadsheet file and the virtual printer's PDFs. The content goes into the temporary,
// which is synced and closed, then renamed over the name in one step, and the folder is synced so
// the rename survives a power cut. Until the rename the old file stands as it was; after it the
// new one stands whole. Abandoned (or destroyed before it is put in place), the temporary is
// removed. The steps on the program's own files are the file layer's counted steps
// (file_steps.h), so the fault seam reaches them; the operator's files and the printouts are not
// counted.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/files.h"

namespace tabian {

class StagedFile {
 public:
  enum class Steps { Counted, Uncounted };
  enum class Placing { Replace, NeverReplace };

  explicit StagedFile(Steps steps) : counted_(steps == Steps::Counted) {}
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile() { Abandon(); }

  // The temporary under a name of its own, created new (never a link's target).
  host::HostError Create(const std::string& temporary);
  // The temporary under a unique name in folder: prefix + a unique part + suffix.
  host::HostError CreateUnique(const std::string& folder, const std::string& prefix,
                               const std::string& suffix);
  // The new file gets these permissions (a replacement keeps the old file's).
  host::HostError SetPermissions(std::uint32_t permissions);
  // Appends count bytes; a disk that takes none of them is full.
  host::HostError Write(const void* bytes, std::size_t count);
  // Syncs the temporary and closes it, so that putting it in place only renames.
  host::HostError Finish();
  // Finishes the temporary (unless finished), renames it to target and syncs target's folder. A
  // failure of the folder's sync comes after the rename: the file is in place (Placed()) and the
  // failure is answered. NeverReplace fails with nameTaken where target exists.
  host::HostError PutInPlace(const std::string& target, Placing placing = Placing::Replace);
  // Gives the file up: the temporary is closed and removed.
  void Abandon();
  // Gives the file up but keeps the temporary where it is (its bytes can still serve); its name.
  std::string Keep();

  bool IsOpen() const { return handle_ != host::NoHandle; }
  // True while there is a temporary to put in place.
  bool Staged() const { return !temporary_.empty(); }
  bool Placed() const { return placed_; }
  const std::string& TemporaryName() const { return temporary_; }

 private:
  bool counted_;
  host::Handle handle_ = host::NoHandle;
  std::string temporary_;
  std::int64_t size_ = 0;
  bool placed_ = false;
};

}  // namespace tabian
