// Clearing what cut-off runs left behind.
#include "platform/pc/leftovers.h"

#include "platform/host/files.h"
#include "platform/pc/folder_lock.h"
#include "platform/pc/outside_file.h"

namespace tabian {

namespace {

constexpr std::size_t UniqueLength = 6;

bool UniquePart(const std::string& text) {
  if (text.size() != UniqueLength) return false;
  for (const char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// A printout's temporary: STAMP-XXXXXX.partial, the stamp the job's start (digits, '-', '_').
bool IsUnfinishedPrintout(const std::string& name) {
  const std::string suffix = ".partial";
  if (name.size() <= suffix.size() + UniqueLength + 1 || !name.ends_with(suffix)) return false;
  const std::string stem = name.substr(0, name.size() - suffix.size());
  const std::size_t dash = stem.size() - UniqueLength - 1;
  if (stem[dash] != '-' || !UniquePart(stem.substr(dash + 1))) return false;
  for (std::size_t k = 0; k < dash; ++k)
    if (!((stem[k] >= '0' && stem[k] <= '9') || stem[k] == '-' || stem[k] == '_')) return false;
  return dash > 0;
}

// Removed only as what it is: a file or a link (a link is removed, never followed).
bool RemovePlain(const std::string& path) {
  const host::Kind kind = host::Look(path).kind;
  if (kind != host::Kind::Regular && kind != host::Kind::Link) return false;
  return !host::Remove(path).Failed();
}

}  // namespace

std::vector<std::string> ClearLeftovers() {
  std::vector<std::string> removed;
  if (!FolderLockedByThisCopy()) return removed;
  // Departure: a removal cut off on the PC left its TEMP.NME or TEMP.DTA until the next
  // removal overwrote it; here they hold personal data, and go at the next start.
  for (const char* name : {"TEMP.NME", "TEMP.DTA"})
    if (RemovePlain(name)) removed.push_back(name);
  // The program's own PRINTOUT, never followed through a link.
  if (host::Look("PRINTOUT").kind == host::Kind::Directory) {
    std::vector<std::string> names;
    if (!host::ListFolder("PRINTOUT", names).Failed())
      for (const std::string& name : names)
        if (IsUnfinishedPrintout(name) && RemovePlain("PRINTOUT/" + name))
          removed.push_back("PRINTOUT/" + name);
  }
  return removed;
}

bool IsTemporaryBeside(const std::string& name, const std::string& target) {
  const std::string prefix = "." + target + ".";
  return name.size() == prefix.size() + UniqueLength && name.starts_with(prefix) &&
         UniquePart(name.substr(prefix.size()));
}

std::vector<std::string> ClearTemporariesBeside(const std::string& path) {
  std::vector<std::string> removed;
  const std::string folder = FolderOf(path);
  const std::string target = NameOf(path);
  std::vector<std::string> names;
  if (target.empty() || host::ListFolder(folder, names).Failed()) return removed;
  for (const std::string& name : names) {
    const std::string left = folder == "." ? name : folder + "/" + name;
    if (IsTemporaryBeside(name, target) && RemovePlain(left)) removed.push_back(left);
  }
  return removed;
}

}  // namespace tabian
