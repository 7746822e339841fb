// The BIOS keyboard reads on the backend's keyboard.
#include "platform/pc/keyboard.h"

#include <optional>

#include "platform/services/services.h"

namespace tabian {

std::uint8_t KeyAscii = 0;
std::uint8_t KeyScan = 0;

namespace {
// The scan code of an extended key whose first byte ReadChar has already returned.
std::optional<std::uint8_t> pendingScan;
bool breakChecking = false;
KeyInterceptor interceptor = nullptr;

KeyPair NextKey() {
  for (;;) {
    const KeyPair key = Platform().keyboard->ReadKey();
    if (interceptor == nullptr || !interceptor(key.ascii, key.scan)) return key;
  }
}

}  // namespace

void SetKeyInterceptor(KeyInterceptor taker) { interceptor = taker; }

void ReadKeyCodes() {
  const KeyPair key = NextKey();
  KeyAscii = key.ascii;
  KeyScan = key.scan;
}

std::uint8_t ReadChar() {
  if (pendingScan) {
    const std::uint8_t scan = *pendingScan;
    pendingScan.reset();
    return scan;
  }
  const KeyPair key = NextKey();
  if (key.ascii == 0) pendingScan = key.scan;
  return key.ascii;
}

bool KeyWaiting() { return pendingScan.has_value() || Platform().keyboard->KeyWaiting(); }

bool KeyWaitingWithin(int milliseconds) {
  return pendingScan.has_value() || Platform().keyboard->KeyWaitingWithin(milliseconds);
}

// Break checking only decided whether DOS acted on Ctrl-Break; keys here never stop the
// program, so the setting is kept and nothing more.
void SetCBreak(bool on) { breakChecking = on; }

}  // namespace tabian
