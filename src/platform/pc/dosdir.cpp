// FindFirst / FindNext over the current directory, matching names as DOS matched 8.3 names.
#include "platform/pc/dosdir.h"

#include <algorithm>
#include <cctype>

#include "platform/host/dos_error.h"
#include "platform/host/files.h"

namespace tabian {

namespace {

// DOS compared the blank-padded name and extension fields: "?" takes any character, padding
// included, and "*" fills the rest of its field with "?".
bool PartMatches(const std::string& pattern, const std::string& part) {
  const std::size_t length = std::max(pattern.size(), part.size());
  for (std::size_t i = 0; i < length; ++i) {
    const char p = i < pattern.size() ? pattern[i] : ' ';
    const char c = i < part.size() ? part[i] : ' ';
    if (p == '*') return true;
    if (p == '?') continue;
    if (std::toupper(static_cast<unsigned char>(p)) != std::toupper(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return true;
}

// The extension is what follows the last dot; a name without one has an empty extension.
void SplitName(const std::string& name, std::string& base, std::string& extension) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) {
    base = name;
    extension.clear();
  } else {
    base = name.substr(0, dot);
    extension = name.substr(dot + 1);
  }
}

}  // namespace

bool DosPatternMatches(const std::string& pattern, const std::string& name) {
  std::string patternBase, patternExtension, nameBase, nameExtension;
  SplitName(pattern, patternBase, patternExtension);
  SplitName(name, nameBase, nameExtension);
  return PartMatches(patternBase, nameBase) && PartMatches(patternExtension, nameExtension);
}

int FindFirst(const std::string& pattern, std::uint8_t attributes, SearchRec& rec) {
  rec.pending.clear();
  // Opened by its relative name, so the depth of the current directory never matters.
  std::vector<std::string> names;
  if (host::ListFolder(".", names).Failed()) return DosError::PathNotFound;
  std::vector<SearchRec> found;
  for (const std::string& name : names) {
    if (name.empty() || name[0] == '.') continue;
    if (!DosPatternMatches(pattern, name)) continue;
    const host::FileStatus status = host::LookThrough(name);
    SearchRec match;
    match.name = name;
    if (status.kind == host::Kind::Directory) {
      // As in DOS, directories are found only when the search asks for them.
      if ((attributes & FileAttr::Directory) == 0) continue;
      match.attr = FileAttr::Directory;
    } else if (status.kind == host::Kind::Regular) {
      match.attr = FileAttr::Archive;
      match.size = status.size;
    } else {
      // Pipes, sockets and devices were never entries of a DOS directory; nor is a name that
      // cannot be looked at.
      continue;
    }
    if (status.readOnly) match.attr |= FileAttr::ReadOnly;
    found.push_back(std::move(match));
  }
  if (found.empty()) return DosError::NoMoreFiles;
  // Departure: DOS handed out matches in the order of the directory's slots, which on a FAT
  // disk was mostly the order of creation; a Linux directory has no such order to give, so the
  // matches come sorted by name, the same on every run.
  std::sort(found.begin(), found.end(),
            [](const SearchRec& a, const SearchRec& b) { return a.name < b.name; });
  rec.name = found.front().name;
  rec.attr = found.front().attr;
  rec.size = found.front().size;
  rec.pending.assign(std::make_move_iterator(found.begin() + 1),
                     std::make_move_iterator(found.end()));
  return 0;
}

int FindNext(SearchRec& rec) {
  if (rec.pending.empty()) return DosError::NoMoreFiles;
  SearchRec next = std::move(rec.pending.front());
  rec.pending.erase(rec.pending.begin());
  rec.name = std::move(next.name);
  rec.attr = next.attr;
  rec.size = next.size;
  return 0;
}

bool FileExists(const std::string& name) {
  SearchRec rec;
  return FindFirst(name, FileAttr::ReadOnly | FileAttr::Archive | FileAttr::Hidden, rec) == 0;
}

}  // namespace tabian
