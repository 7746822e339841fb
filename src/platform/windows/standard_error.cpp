// On Windows the sound library writes nothing to the standard error (its devices are Windows'
// own, not ALSA's list): there is nothing to keep out of the console.
#include "platform/host/standard_error.h"

namespace tabian::host {

StandardErrorMuted::StandardErrorMuted() = default;

StandardErrorMuted::~StandardErrorMuted() = default;

}  // namespace tabian::host
