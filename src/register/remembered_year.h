// The year last chosen on the year screen, kept in YEAR.DAT beside the year files so that the next
// start opens it instead of M3Y2540.
//
// YEAR.DAT holds the stem in ASCII and a line break ("M3Y2567\r\n"), so that it reads as text. It
// is written whole through the safe replacement whenever the year screen switches years. A file
// that is missing, too short, not a year stem, or naming a year neither of whose files is there
// any more, is as no file: the start is on M3Y2540.
#pragma once

#include "text/counted_string.h"

namespace tabian {

inline constexpr const char* RememberedYearFileName = "YEAR.DAT";

// Writes the stem; false when it could not be written (a full or read-only disk): the former
// file stays, and the caller says so, as the choice of year itself has succeeded.
bool RememberYear(const CountedString& stem);
// The stem YEAR.DAT names when it is a year stem with its data file or its index in the current
// directory; empty otherwise.
CountedString RememberedYear();

}  // namespace tabian
