// What a failing Win32 call means in the PC's terms.
#pragma once

#include <string>

#include "platform/host/files.h"

namespace tabian::host {

// The failure the Win32 error code (GetLastError) stands for, as a call at this step on path met it.
HostError ErrorOfSystem(unsigned long code, Step step, const std::string& path = std::string());
// The same for the calling thread's last error.
HostError LastError(Step step, const std::string& path = std::string());

}  // namespace tabian::host
