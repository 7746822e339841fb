// The local date and time from the C library's calendar.
#include "platform/host/local_time.h"

#include <ctime>

namespace tabian::host {

LocalTime LocalTimeOf(std::int64_t secondsSince1970) {
  const std::time_t seconds = static_cast<std::time_t>(secondsSince1970);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  LocalTime now;
  now.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
  now.time = {local.tm_hour, local.tm_min, local.tm_sec, 0};
  return now;
}

LocalTime LocalNow() { return LocalTimeOf(static_cast<std::int64_t>(std::time(nullptr))); }

}  // namespace tabian::host
