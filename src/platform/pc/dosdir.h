// DOS directory search (FindFirst / FindNext) over the current directory.
//
// "*" and "?" match as DOS matched 8.3 names, without regard to case. A directory has the
// directory attribute, a file without write permission the read-only one, a regular file the
// archive one; names beginning with "." are hidden and never found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabian {

namespace FileAttr {
constexpr std::uint8_t ReadOnly = 0x01;
constexpr std::uint8_t Hidden = 0x02;
constexpr std::uint8_t SysFile = 0x04;
constexpr std::uint8_t VolumeId = 0x08;
constexpr std::uint8_t Directory = 0x10;
constexpr std::uint8_t Archive = 0x20;
constexpr std::uint8_t AnyFile = 0x3F;
}  // namespace FileAttr

struct SearchRec {
  std::string name;
  std::uint8_t attr = 0;
  std::int64_t size = 0;
  // The matches still to hand out by FindNext.
  std::vector<SearchRec> pending;
};

// Returns 0 and fills rec with the first match, or 18 (no more files).
int FindFirst(const std::string& pattern, std::uint8_t attributes, SearchRec& rec);
int FindNext(SearchRec& rec);

// Whether a file (not a folder or volume label) of this name is in the current directory, found
// the way the program's screens look for their files, whatever its read-only or hidden marks.
bool FileExists(const std::string& name);

// Whether name matches a DOS pattern such as "M?Y25??.DTA" or "*.IDX".
bool DosPatternMatches(const std::string& pattern, const std::string& name);

}  // namespace tabian
