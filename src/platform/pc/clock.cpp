// Date, time and delays on the backend's clock.
#include "platform/pc/clock.h"

#include "platform/services/services.h"
#include "platform/host/local_time.h"

namespace tabian {

DosDate GetDate() { return Platform().clock->GetDate(); }

DosTime GetTime() { return Platform().clock->GetTime(); }

void DateAndTimeNow(DosDate& date, DosTime& time) {
  // The other calls here go straight to Platform(); this one checks first, so it also works with
  // no backend installed.
  if (BackendInstalled()) {
    date = GetDate();
    time = GetTime();
    return;
  }
  // One reading fills both parts, and its hundredths are 0, so names dated this way differ by
  // whole seconds at least.
  const host::LocalTime now = host::LocalNow();
  date = now.date;
  time = now.time;
}
void Delay(int milliseconds) { Platform().clock->Delay(milliseconds); }

std::int64_t RunMilliseconds() { return Platform().clock->RunMilliseconds(); }

}  // namespace tabian
