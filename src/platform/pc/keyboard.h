// The BIOS keyboard reads the program uses (break checking is off: Ctrl-C is key code 3).
#pragma once

#include <cstdint>

namespace tabian {

// Set by ReadKeyCodes: the two bytes of the last key read.
extern std::uint8_t KeyAscii;
extern std::uint8_t KeyScan;

// Waits for a key and stores its bytes in KeyAscii and KeyScan.
void ReadKeyCodes();
// Waits for a key and returns its ASCII byte; for a key whose ASCII byte is 0 the next call
// returns its scan code without waiting.
std::uint8_t ReadChar();
// True when a key is waiting; does not consume it.
bool KeyWaiting();
// Waits until a key is waiting or `milliseconds` have passed, whichever is first, and says whether
// one is; does not consume it. For a loop with nothing to do until a known moment (the clock's
// next second), so the processor sleeps meanwhile.
bool KeyWaitingWithin(int milliseconds);
// A key the program takes wherever it is read (F1 for the help of the screen shown): called for
// every key ReadKeyCodes and ReadChar read; when it returns true the key is used up and the read
// waits for the next one. nullptr for none.
using KeyInterceptor = bool (*)(std::uint8_t ascii, std::uint8_t scan);
void SetKeyInterceptor(KeyInterceptor interceptor);
// Break checking: accepted for faithfulness; the keys are never acted on.
void SetCBreak(bool on);

}  // namespace tabian
