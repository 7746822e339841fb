// The PC's units that cross the platform boundary: key pairs, date and time fields.
#pragma once

#include <cstdint>

namespace tabian {

// A key as INT 16h function 0 gives it: the ASCII byte (0 for extended keys) and the scan code.
struct KeyPair {
  std::uint8_t ascii = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const KeyPair&, const KeyPair&) = default;
};

// INT 21h function 2Ah: dayOfWeek 0 is Sunday.
struct DosDate {
  int year = 1980;
  int month = 1;
  int day = 1;
  int dayOfWeek = 2;
};

// INT 21h function 2Ch.
struct DosTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

}  // namespace tabian
