// The US keyboard's BIOS pairs for physical keys.
#include "platform/backends/window_keys.h"

#include <array>

namespace tabian {

namespace {

// Links SDL's position code for a key to the `scan` half of the pair it yields. `plain` and
// `shifted` are the two characters it can type, and Printable picks between them.
struct PrintableKey {
  SDL_Scancode scancode;
  std::uint8_t scan;
  char plain;
  char shifted;
};

// The keys that type a character; the letters come first so Caps Lock can tell them apart.
constexpr std::array<PrintableKey, 48> PrintableKeys{{
    {SDL_SCANCODE_A, 30, 'a', 'A'},  {SDL_SCANCODE_B, 48, 'b', 'B'},
    {SDL_SCANCODE_C, 46, 'c', 'C'},  {SDL_SCANCODE_D, 32, 'd', 'D'},
    {SDL_SCANCODE_E, 18, 'e', 'E'},  {SDL_SCANCODE_F, 33, 'f', 'F'},
    {SDL_SCANCODE_G, 34, 'g', 'G'},  {SDL_SCANCODE_H, 35, 'h', 'H'},
    {SDL_SCANCODE_I, 23, 'i', 'I'},  {SDL_SCANCODE_J, 36, 'j', 'J'},
    {SDL_SCANCODE_K, 37, 'k', 'K'},  {SDL_SCANCODE_L, 38, 'l', 'L'},
    {SDL_SCANCODE_M, 50, 'm', 'M'},  {SDL_SCANCODE_N, 49, 'n', 'N'},
    {SDL_SCANCODE_O, 24, 'o', 'O'},  {SDL_SCANCODE_P, 25, 'p', 'P'},
    {SDL_SCANCODE_Q, 16, 'q', 'Q'},  {SDL_SCANCODE_R, 19, 'r', 'R'},
    {SDL_SCANCODE_S, 31, 's', 'S'},  {SDL_SCANCODE_T, 20, 't', 'T'},
    {SDL_SCANCODE_U, 22, 'u', 'U'},  {SDL_SCANCODE_V, 47, 'v', 'V'},
    {SDL_SCANCODE_W, 17, 'w', 'W'},  {SDL_SCANCODE_X, 45, 'x', 'X'},
    {SDL_SCANCODE_Y, 21, 'y', 'Y'},  {SDL_SCANCODE_Z, 44, 'z', 'Z'},
    {SDL_SCANCODE_1, 2, '1', '!'},   {SDL_SCANCODE_2, 3, '2', '@'},
    {SDL_SCANCODE_3, 4, '3', '#'},   {SDL_SCANCODE_4, 5, '4', '$'},
    {SDL_SCANCODE_5, 6, '5', '%'},   {SDL_SCANCODE_6, 7, '6', '^'},
    {SDL_SCANCODE_7, 8, '7', '&'},   {SDL_SCANCODE_8, 9, '8', '*'},
    {SDL_SCANCODE_9, 10, '9', '('},  {SDL_SCANCODE_0, 11, '0', ')'},
    {SDL_SCANCODE_MINUS, 12, '-', '_'},         {SDL_SCANCODE_EQUALS, 13, '=', '+'},
    {SDL_SCANCODE_LEFTBRACKET, 26, '[', '{'},   {SDL_SCANCODE_RIGHTBRACKET, 27, ']', '}'},
    {SDL_SCANCODE_SEMICOLON, 39, ';', ':'},     {SDL_SCANCODE_APOSTROPHE, 40, '\'', '"'},
    {SDL_SCANCODE_GRAVE, 41, '`', '~'},         {SDL_SCANCODE_BACKSLASH, 43, '\\', '|'},
    {SDL_SCANCODE_COMMA, 51, ',', '<'},         {SDL_SCANCODE_PERIOD, 52, '.', '>'},
    {SDL_SCANCODE_SLASH, 53, '/', '?'},
    // The extra key beside the left Shift of a 102-key keyboard.
    {SDL_SCANCODE_NONUSBACKSLASH, 86, '\\', '|'},
}};
// Must equal the number of letters at the head of PrintableKeys: Printable takes any index below
// it as a letter. A non-letter placed among them would wrongly follow Caps Lock and go through the
// Ctrl arithmetic.
constexpr std::size_t LetterCount = 26;

// Consulted only from Printable, so an entry takes effect only if its scancode is in PrintableKeys
// too. The pair is returned as it stands: Ctrl+6 gives character 30 with scan 7.
struct ControlCode {
  SDL_Scancode scancode;
  KeyPair key;
};

// Ctrl with a key that is not a letter: the few the BIOS gave a code for.
constexpr std::array<ControlCode, 6> ControlCodes{{
    {SDL_SCANCODE_2, {0, 3}},
    {SDL_SCANCODE_6, {30, 7}},
    {SDL_SCANCODE_MINUS, {31, 12}},
    {SDL_SCANCODE_LEFTBRACKET, {27, 26}},
    {SDL_SCANCODE_RIGHTBRACKET, {29, 27}},
    {SDL_SCANCODE_BACKSLASH, {28, 43}},
}};

struct CursorKey {
  SDL_Scancode grey;
  // The centre key, KP_5, has no twin in the cursor block, so its `grey` is SDL_SCANCODE_UNKNOWN.
  SDL_Scancode keypad;
  std::uint8_t scan;
  // With Ctrl; 0 where the BIOS gave nothing.
  std::uint8_t controlScan;
  char digit;
};

// The cursor block and the keypad share their scan codes; the keypad types its digit when
// NumLock (inverted by Shift) says so.
constexpr std::array<CursorKey, 11> CursorKeys{{
    {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7, 71, 119, '7'},
    {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8, 72, 0, '8'},
    {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9, 73, 132, '9'},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4, 75, 115, '4'},
    {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_KP_5, 76, 0, '5'},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6, 77, 116, '6'},
    {SDL_SCANCODE_END, SDL_SCANCODE_KP_1, 79, 117, '1'},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2, 80, 0, '2'},
    {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3, 81, 118, '3'},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0, 82, 0, '0'},
    {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD, 83, 0, '.'},
}};

// `index` is the key's position in PrintableKeys, which is what marks it as a letter. The tests
// run Alt, then Ctrl, then Shift, and each of the first two returns in every case, so a held Alt
// hides the others.
std::optional<KeyPair> Printable(const PrintableKey& key, std::size_t index,
                                 const KeyModifiers& modifiers) {
  const bool letter = index < LetterCount;
  if (modifiers.alt) {
    // Character 0 tells the reader to look at the scan code: Alt+A gives 0, 30.
    if (letter) return KeyPair{0, key.scan};
    // Alt with 1-9, 0, '-' and '=' runs on from 120 to 131.
    if (key.scan >= 2 && key.scan <= 13)
      return KeyPair{0, static_cast<std::uint8_t>(key.scan - 2 + 120)};
    return std::nullopt;
  }
  if (modifiers.ctrl) {
    // Worked from `plain`, so Shift and Caps Lock make no difference: Ctrl+C is 'c' - 'a' + 1 = 3,
    // with scan 46.
    if (letter) return KeyPair{static_cast<std::uint8_t>(key.plain - 'a' + 1), key.scan};
    for (const ControlCode& code : ControlCodes)
      if (code.scancode == key.scancode) return code.key;
    return std::nullopt;
  }
  // For a letter, Shift and Caps Lock cancel each other: both on gives 'a', either alone gives
  // 'A'. Digits and punctuation ignore Caps Lock.
  const bool upper = letter ? modifiers.shift != modifiers.capsLock : modifiers.shift;
  return KeyPair{static_cast<std::uint8_t>(upper ? key.shifted : key.plain), key.scan};
}

std::optional<KeyPair> Cursor(const CursorKey& key, bool fromKeypad,
                              const KeyModifiers& modifiers) {
  // Alt with the keypad digits types a code (AltKeypadEntry); Alt with the cursor keys is
  // enhanced-only.
  if (modifiers.alt) return std::nullopt;
  // Tested before NumLock, so Ctrl with keypad 7 gives 0, 119 whether or not the key would
  // otherwise type its digit.
  if (modifiers.ctrl) {
    if (key.controlScan == 0) return std::nullopt;
    return KeyPair{0, key.controlScan};
  }
  // True when exactly one of the two is on: NumLock alone types '7', while NumLock with Shift
  // falls through to Home, 0, 71.
  if (fromKeypad && modifiers.numLock != modifiers.shift)
    return KeyPair{static_cast<std::uint8_t>(key.digit), key.scan};
  // Scan 76 is the keypad's centre key, which has a digit but no cursor movement.
  if (key.scan == 76) return std::nullopt;
  return KeyPair{0, key.scan};
}

// `number` runs from 1 to 10. The four bases keep the ranges apart: plain 59-68, Shift 84-93, Ctrl
// 94-103, Alt 104-113. Shift+F3 is 84 + 3 - 1 = 86.
std::optional<KeyPair> FunctionKey(int number, const KeyModifiers& modifiers) {
  int base = 59;
  if (modifiers.alt)
    base = 104;
  else if (modifiers.ctrl)
    base = 94;
  else if (modifiers.shift)
    base = 84;
  return KeyPair{0, static_cast<std::uint8_t>(base + number - 1)};
}

std::optional<KeyPair> OtherKey(SDL_Scancode scancode, const KeyModifiers& modifiers) {
  const bool alt = modifiers.alt;
  // Cleared while Alt is held, so the cases below need not repeat the precedence.
  const bool ctrl = !alt && modifiers.ctrl;
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      if (alt) return std::nullopt;
      return KeyPair{static_cast<std::uint8_t>(ctrl ? 10 : 13), 28};
    case SDL_SCANCODE_ESCAPE:
      if (alt) return std::nullopt;
      return KeyPair{27, 1};
    case SDL_SCANCODE_BACKSPACE:
      if (alt) return std::nullopt;
      return KeyPair{static_cast<std::uint8_t>(ctrl ? 127 : 8), 14};
    case SDL_SCANCODE_TAB:
      if (alt || ctrl) return std::nullopt;
      // Shift+Tab has character 0, so only the scan code tells it from other keys without a
      // character.
      return modifiers.shift ? KeyPair{0, 15} : KeyPair{9, 15};
    case SDL_SCANCODE_SPACE:
      // The same pair under every modifier, Alt and Ctrl included.
      return KeyPair{32, 57};
    case SDL_SCANCODE_KP_MINUS:
      if (alt || ctrl) return std::nullopt;
      return KeyPair{'-', 74};
    case SDL_SCANCODE_KP_PLUS:
      if (alt || ctrl) return std::nullopt;
      return KeyPair{'+', 78};
    case SDL_SCANCODE_KP_MULTIPLY:
      if (alt || ctrl) return std::nullopt;
      return KeyPair{'*', 55};
    case SDL_SCANCODE_KP_DIVIDE:
      if (alt || ctrl) return std::nullopt;
      return KeyPair{'/', 53};
    case SDL_SCANCODE_PAUSE:
      // Ctrl-Break leaves the pair 0, 0 in the buffer; break checking is off, so it is a key.
      if (ctrl) return KeyPair{0, 0};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The first table that holds the key decides: a nullopt from Printable or Cursor is final and is
// not tried further down. Keys in neither table go on to the function keys and then to OtherKey.
std::optional<KeyPair> BiosKeyFor(SDL_Scancode scancode, const KeyModifiers& modifiers) {
  for (std::size_t i = 0; i < PrintableKeys.size(); ++i)
    if (PrintableKeys[i].scancode == scancode) return Printable(PrintableKeys[i], i, modifiers);
  for (const CursorKey& key : CursorKeys) {
    if (key.keypad == scancode) return Cursor(key, true, modifiers);
    // The second test keeps an unidentified key from matching the centre key's row, whose `grey`
    // is SDL_SCANCODE_UNKNOWN.
    if (key.grey == scancode && scancode != SDL_SCANCODE_UNKNOWN)
      return Cursor(key, false, modifiers);
  }
  // SDL numbers F1 to F10 in sequence, so the difference gives the key's number. F11 and F12 drop
  // through to OtherKey, which has no case for them.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
    return FunctionKey(scancode - SDL_SCANCODE_F1 + 1, modifiers);
  return OtherKey(scancode, modifiers);
}

std::optional<int> KeypadDigit(SDL_Scancode scancode) {
  // SDL places KP_0 after KP_9, so zero cannot join the range test below.
  if (scancode == SDL_SCANCODE_KP_0) return 0;
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return scancode - SDL_SCANCODE_KP_1 + 1;
  return std::nullopt;
}

void AltKeypadEntry::Digit(int digit) {
  typing_ = true;
  // Reducing at each digit gives the same result as reducing the whole number, and keeps the code
  // within 0-255 however many digits come. Typing 3, 0, 0 goes 3, 30, 300 % 256 = 44.
  code_ = (code_ * 10 + digit) % 256;
}

void AltKeypadEntry::Discard() {
  typing_ = false;
  code_ = 0;
}

// Ends the entry whether or not it gives a key, so the next Alt starts from nothing. Typing 256
// wraps to 0 and thus gives none.
std::optional<KeyPair> AltKeypadEntry::AltReleased() {
  const bool typed = typing_ && code_ != 0;
  // Copied first because Discard zeroes `code_`.
  const int code = code_;
  Discard();
  if (!typed) return std::nullopt;
  return KeyPair{static_cast<std::uint8_t>(code), 0};
}

}  // namespace tabian
