// Telling the register folder's own files from the operator's.
#include "platform/pc/own_files.h"

#include <vector>

#include "platform/pc/folder_lock.h"
#include "platform/pc/outside_file.h"

namespace tabian {

namespace {

std::string Upper(std::string text) {
  for (char& letter : text)
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  return text;
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && host::IsSeparator(path.back())) path.pop_back();
  return path;
}

// The folder's own files as they stand now.
std::vector<std::string> OwnFilesHere() {
  std::vector<std::string> names;
  std::vector<std::string> own;
  if (host::ListFolder(".", names).Failed()) return own;
  for (const std::string& name : names)
    if (IsOwnFileName(name)) own.push_back(name);
  return own;
}

// An own name in the register folder, whether the file is there yet or not.
bool OwnNameHere(const std::string& path) {
  return IsOwnFileName(NameOf(path)) && host::SameFile(FolderOf(path), ".");
}

}  // namespace

bool IsOwnFileName(const std::string& name) {
  const std::string upper = Upper(name);
  for (const char* own : {"NAME.DAT", "LOGO.PIC", "HELP.VGA", "YEAR.DAT", "TEMP.NME", "PRINTER.DAT",
                          "SCHOOL.DAT", FolderLockName})
    if (upper == own) return true;
  const std::size_t dot = upper.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string extension = upper.substr(dot + 1);
  return extension == "DTA" || extension == "IDX" ||
         (extension.size() == 3 && extension.compare(0, 2, "IX") == 0 && extension[2] >= '1' &&
          extension[2] <= '9');
}

std::string OwnFileUnder(const std::string& path) {
  const std::string trimmed = WithoutTrailingSlashes(path);
  if (trimmed.empty()) return std::string();
  if (OwnNameHere(trimmed)) return NameOf(trimmed);
  const std::string resolved = host::ResolvedPath(trimmed);
  if (!resolved.empty() && OwnNameHere(resolved)) return NameOf(resolved);
  // A hard link has a name of its own: only the file it is tells it.
  for (const std::string& own : OwnFilesHere())
    if (host::SameFile(trimmed, own)) return own;
  return std::string();
}

bool NamesOwnFile(const std::string& path) { return !OwnFileUnder(path).empty(); }

std::string OwnFileOpened(host::Handle handle) {
  for (const std::string& own : OwnFilesHere())
    if (host::SameFileAt(handle, own)) return own;
  return std::string();
}

}  // namespace tabian
