// Date, time and delays (local time; day of week 0 is Sunday).
#pragma once

#include <cstdint>

#include "platform/services/types.h"

namespace tabian {

DosDate GetDate();
DosTime GetTime();
// Sleeps for the given milliseconds, keeping the window alive.
void Delay(int milliseconds);
// Now, for the names of files the program dates: on the run's clock when a backend runs (the
// headless one's virtual time), else the machine's.
void DateAndTimeNow(DosDate& date, DosTime& time);
// Milliseconds since the run started, on the run's clock.
std::int64_t RunMilliseconds();

}  // namespace tabian
