// The window backend (SDL2): a real window at 4:3 with sharp scaling, Alt+Enter for full
// screen, the speaker as a square wave on the sound card, keys from the physical keyboard as
// BIOS pairs. A key script, when given, is played first; then the keyboard takes over.
#pragma once

#include <deque>
#include <memory>

#include "platform/backends/backend.h"
#include "platform/formats/key_script.h"

namespace tabian {

std::unique_ptr<Backend> CreateWindowBackend(const BackendOptions& options,
                                             std::deque<ScriptItem> script);

}  // namespace tabian
