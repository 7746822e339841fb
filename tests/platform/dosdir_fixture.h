// The folder-search tests' fixture: a scratch folder and every match of a search.
#pragma once

#include <string>
#include <vector>

#include "platform/pc/dosdir.h"
#include "support/scratch_directory.h"

namespace tabian {

class DirectorySearchTest : public ScratchDirectoryTest {
 protected:
  // Every match of a search, as "name attr size".
  static std::vector<std::string> Search(const std::string& pattern, std::uint8_t attributes) {
    std::vector<std::string> found;
    SearchRec rec;
    for (int result = FindFirst(pattern, attributes, rec); result == 0; result = FindNext(rec)) {
      found.push_back(rec.name + " " + std::to_string(rec.attr) + " " + std::to_string(rec.size));
    }
    return found;
  }
};

}  // namespace tabian
