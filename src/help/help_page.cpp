// The 1610-byte record of a help page.
#include "help/help_page.h"

#include <algorithm>
#include <string_view>

namespace tabian {

std::string EncodeHelpPage(const HelpPage& page) {
  std::string record(HelpPageBytes, '\0');
  for (int i = 0; i < HelpLinesPerPage; ++i) {
    const std::string& text = page.lines[i].Bytes();
    const std::size_t at = static_cast<std::size_t>(i) * HelpLineBytes;
    // A length of 160 may turn negative as a char, but the byte is the same and decoding reads it
    // unsigned.
    record[at] = static_cast<char>(text.size());
    std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  }
  return record;
}

// No size is passed, so the caller must supply all HelpPageBytes bytes.
HelpPage DecodeHelpPage(const std::uint8_t* record) {
  HelpPage page;
  for (int i = 0; i < HelpLinesPerPage; ++i) {
    const std::uint8_t* line = record + static_cast<std::ptrdiff_t>(i) * HelpLineBytes;
    // A length byte of 200 gives 160.
    const int length = std::min<int>(line[0], TextCapacity);
    page.lines[i] = CountedString::FromBytes(
        std::string_view(reinterpret_cast<const char*>(line + 1), static_cast<std::size_t>(length)));
  }
  return page;
}

}  // namespace tabian
