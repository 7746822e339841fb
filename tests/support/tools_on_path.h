// Whether a program the tests read their outcome with (poppler's pdftotext, pdffonts) is
// installed; a test that needs one skips without it.
#pragma once

#include <cstdlib>
#include <string>

namespace tabian::testing {

inline bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace tabian::testing
