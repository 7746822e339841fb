// Date, time and delays on the backend's clock.
#include "platform/pc/clock.h"

#include "platform/services/services.h"

namespace tabian {

DosDate GetDate() { return Platform().clock->GetDate(); }

DosTime GetTime() { return Platform().clock->GetTime(); }

void Delay(int milliseconds) { Platform().clock->Delay(milliseconds); }

std::int64_t RunMilliseconds() { return Platform().clock->RunMilliseconds(); }

}  // namespace tabian
