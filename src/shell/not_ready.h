// The stand-in for an operation that is not bound yet.
#pragma once

namespace tabian {

// A box saying the operation is not ready yet; returns on Enter.
void ShowNotReady();

}  // namespace tabian
