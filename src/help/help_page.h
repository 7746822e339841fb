// One page of HELP.VGA: ten lines, each a CountedString of capacity 160 (a length byte and 160
// bytes, of which the first `length` are the text). The file is these 1610-byte records and
// nothing else; the help builder writes them and the viewer reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/counted_string.h"

namespace tabian {

constexpr int HelpLinesPerPage = 10;
constexpr int HelpLineBytes = 1 + TextCapacity;
constexpr int HelpPageBytes = HelpLinesPerPage * HelpLineBytes;
static_assert(HelpPageBytes == 1610);

struct HelpPage {
  std::array<CountedString, HelpLinesPerPage> lines;
};

// The record as the file holds it; the bytes behind each line's text are zero.
std::string EncodeHelpPage(const HelpPage& page);
// A record read from the file. A length byte above 160 is taken as 160, so a damaged record
// never reads past its line.
HelpPage DecodeHelpPage(const std::uint8_t* record);

}  // namespace tabian
