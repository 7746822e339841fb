// What a failing POSIX call means in the PC's terms.
#pragma once

#include <string>

#include "platform/host/files.h"

namespace tabian::host {

// The failure the error number (errno) stands for, as a call at this step on path met it.
HostError ErrorOfCode(int code, Step step, const std::string& path = std::string());

}  // namespace tabian::host
