// The local date and time from Windows' own clock and time-zone rules.
#include "platform/host/local_time.h"

#include <windows.h>

namespace tabian::host {

namespace {

LocalTime OfSystemTime(const SYSTEMTIME& local) {
  LocalTime now;
  now.date = {local.wYear, local.wMonth, local.wDay, local.wDayOfWeek};
  now.time = {local.wHour, local.wMinute, local.wSecond, 0};
  return now;
}

}  // namespace

LocalTime LocalTimeOf(std::int64_t secondsSince1970) {
  // FILETIME counts 100 ns steps from 1601.
  constexpr std::int64_t From1601 = 11644473600LL;
  const std::uint64_t ticks = static_cast<std::uint64_t>(secondsSince1970 + From1601) * 10000000ULL;
  FILETIME moment{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME universal{};
  SYSTEMTIME local{};
  if (!::FileTimeToSystemTime(&moment, &universal) ||
      !::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
    return LocalNow();
  return OfSystemTime(local);
}

LocalTime LocalNow() {
  SYSTEMTIME local{};
  ::GetLocalTime(&local);
  return OfSystemTime(local);
}

}  // namespace tabian::host
