// Physical keys (SDL scancodes) as the BIOS pairs a US keyboard gives through INT 16h function 0.
//
// The key is taken from its place on the keyboard, not from the desktop's layout, so the
// program's own Thai input sees the same keys whatever layout the desktop has chosen. Like the
// BIOS, Alt takes precedence over Ctrl, and Ctrl over Shift; a combination the BIOS gave no code
// for (Alt+Tab, Ctrl+Up, F11) gives none here either.
#pragma once

#include <SDL_scancode.h>

#include <optional>

#include "platform/services/types.h"

namespace tabian {

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool numLock = false;
  bool capsLock = false;
};

// The pair for a key pressed (or repeated) with the modifiers held; nullopt when the BIOS put
// nothing in the type-ahead buffer for it (a modifier alone, a lock key, an enhanced-only code).
std::optional<KeyPair> BiosKeyFor(SDL_Scancode scancode, const KeyModifiers& modifiers);

// The digit of a keypad key (KP0-KP9), whatever NumLock says; nullopt for any other key.
std::optional<int> KeypadDigit(SDL_Scancode scancode);

// Alt held with keypad digits: the decimal code typed is given as a key (code mod 256, scan 0)
// when Alt is let go. Another key pressed meanwhile discards the digits; a code of 0 gives no key.
class AltKeypadEntry {
 public:
  void Digit(int digit);
  void Discard();
  std::optional<KeyPair> AltReleased();

 private:
  bool typing_ = false;
  int code_ = 0;
};

}  // namespace tabian
