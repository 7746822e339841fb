// Reading the desktop's user-dirs.dirs: what the documents folder is called on this desktop.
#include "platform/host/home_folder.h"

#include <sstream>

namespace tabian {

namespace {

// The double-quoted value at the start of text, its backslash escapes undone; nullopt when the
// quotes are not closed.
std::optional<std::string> QuotedValue(const std::string& text) {
  if (text.empty() || text[0] != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      value += text[++i];
    } else if (text[i] == '"') {
      return value;
    } else {
      value += text[i];
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DocumentsFolderOf(const std::string& text, const std::string& home) {
  constexpr const char* Key = "XDG_DOCUMENTS_DIR=";
  std::optional<std::string> found;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 18, Key) != 0) continue;
    const std::optional<std::string> value = QuotedValue(line.substr(start + 18));
    if (!value) continue;
    // The file is sourced by the shell: a later line overrides an earlier one.
    if (value->rfind("$HOME", 0) == 0 && (value->size() == 5 || (*value)[5] == '/')) {
      std::string rest = value->substr(5);
      while (!rest.empty() && rest.back() == '/') rest.pop_back();
      found = home + rest;
    } else if (!value->empty() && (*value)[0] == '/') {
      found = *value;
    }
  }
  return found;
}

}  // namespace tabian
