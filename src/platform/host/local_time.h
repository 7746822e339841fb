// The host's clock: the local date and time.
#pragma once

#include <cstdint>

#include "platform/services/types.h"

namespace tabian::host {

struct LocalTime {
  DosDate date;
  DosTime time;
};

// Now, local time, to the second (hundredths 0). A leap second comes as the system gives it.
LocalTime LocalNow();
// The local date and time of a moment given as seconds since 1970 (UTC).
LocalTime LocalTimeOf(std::int64_t secondsSince1970);

}  // namespace tabian::host
