// The physical keys' BIOS pairs.
#include "platform/backends/window_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>


namespace tabian {
namespace {

// Checks how a pressed key becomes the ascii and scan pair a BIOS would give, with no window or
// event loop, by calling the mapping directly. A table pairs SDL scancodes and modifier states
// with expected pairs; BiosKeyFor is run on each row and both sides go through Show before they
// are compared. Two further tests cover typing a character by number: KeypadDigit picks out the
// keypad's digits, and AltKeypadEntry gathers digits until Alt is released. That last test keeps
// one entry object throughout, so its steps depend on their order.
struct KeyCase {
  // Used only as the failure message, so it should tell apart rows that share a scancode.
  std::string name;
  // SDL's number for a key's position, not the scan code in the expected pair: A is 4 to SDL but
  // 30 in the pair.
  SDL_Scancode scancode;
  KeyModifiers modifiers;
  // Empty when the key gives no pair at all, which differs from a pair of zeros: Ctrl-Break
  // expects (0, 0), Pause alone expects nothing.
  std::optional<KeyPair> expected;
};

// Flags left out of an initialiser take their defaults, and the table counts on those being off.
constexpr KeyModifiers Plain{};
// Shift moves the function keys to another scan range as well as changing characters: F1 goes from
// 59 to 84.
constexpr KeyModifiers Shift{.shift = true};
// Ctrl changes a letter's ascii and leaves its scan alone: C gives (3, 46).
constexpr KeyModifiers Ctrl{.ctrl = true};
// Alt gives ascii 0, so the scan alone tells the keys apart; the digits therefore leave their own
// scans, 1 going from 2 to 120.
constexpr KeyModifiers Alt{.alt = true};
// Matters to the keypad only: KP7 becomes '7', while the grey Down key stays (0, 80).
constexpr KeyModifiers NumLock{.numLock = true};
// Shift undoes NumLock on the keypad, so KP4 gives Left, (0, 75), where Shift without NumLock
// gives '4'.
constexpr KeyModifiers ShiftNumLock{.shift = true, .numLock = true};
constexpr KeyModifiers CapsLock{.capsLock = true};
// The two cancel out on a letter: L gives 'l' again.
constexpr KeyModifiers ShiftCapsLock{.shift = true, .capsLock = true};
// Shift makes no difference to a Ctrl letter: C is still (3, 46).
constexpr KeyModifiers CtrlShift{.shift = true, .ctrl = true};
// With both held Alt wins: X gives (0, 45), not the control code 24.
constexpr KeyModifiers AltCtrl{.ctrl = true, .alt = true};

// Writes the ascii as a number, so control codes stay readable in a failure: Ctrl-C shows as "(3,
// 46)".
std::string Show(const std::optional<KeyPair>& key) {
  // A word no pair can produce, so a missing key never compares equal to (0, 0).
  if (!key) return "none";
  // Appended: GCC 12 at -O3 mistakes "(" + a temporary string for an overlapping copy.
  return std::string("(")
      .append(std::to_string(key->ascii))
      .append(", ")
      .append(std::to_string(key->scan))
      .append(")");
}

TEST(WindowKeysTest, PhysicalKeysGiveTheUsKeyboardsBiosPairs) {
  const KeyCase cases[] = {
      // Letters, digits and punctuation, with and without Shift; Caps Lock only for letters.
      {"a", SDL_SCANCODE_A, Plain, KeyPair{'a', 30}},
      {"Shift-A", SDL_SCANCODE_A, Shift, KeyPair{'A', 30}},
      {"q", SDL_SCANCODE_Q, Plain, KeyPair{'q', 16}},
      {"m", SDL_SCANCODE_M, Plain, KeyPair{'m', 50}},
      {"z", SDL_SCANCODE_Z, Plain, KeyPair{'z', 44}},
      {"Caps l", SDL_SCANCODE_L, CapsLock, KeyPair{'L', 38}},
      {"Caps Shift-l", SDL_SCANCODE_L, ShiftCapsLock, KeyPair{'l', 38}},
      {"Caps 1", SDL_SCANCODE_1, CapsLock, KeyPair{'1', 2}},
      {"1", SDL_SCANCODE_1, Plain, KeyPair{'1', 2}},
      {"0", SDL_SCANCODE_0, Plain, KeyPair{'0', 11}},
      {"Shift-2", SDL_SCANCODE_2, Shift, KeyPair{'@', 3}},
      {"Shift-0", SDL_SCANCODE_0, Shift, KeyPair{')', 11}},
      {"-", SDL_SCANCODE_MINUS, Plain, KeyPair{'-', 12}},
      {"Shift-=", SDL_SCANCODE_EQUALS, Shift, KeyPair{'+', 13}},
      {"[", SDL_SCANCODE_LEFTBRACKET, Plain, KeyPair{'[', 26}},
      {"Shift-]", SDL_SCANCODE_RIGHTBRACKET, Shift, KeyPair{'}', 27}},
      {";", SDL_SCANCODE_SEMICOLON, Plain, KeyPair{';', 39}},
      {"Shift-'", SDL_SCANCODE_APOSTROPHE, Shift, KeyPair{'"', 40}},
      {"Shift-`", SDL_SCANCODE_GRAVE, Shift, KeyPair{'~', 41}},
      {"\\", SDL_SCANCODE_BACKSLASH, Plain, KeyPair{'\\', 43}},
      {",", SDL_SCANCODE_COMMA, Plain, KeyPair{',', 51}},
      {"Shift-.", SDL_SCANCODE_PERIOD, Shift, KeyPair{'>', 52}},
      {"Shift-/", SDL_SCANCODE_SLASH, Shift, KeyPair{'?', 53}},
      // Ctrl: letters 1-26 with the letter's scan, Ctrl-C among them; a few others.
      {"Ctrl-A", SDL_SCANCODE_A, Ctrl, KeyPair{1, 30}},
      {"Ctrl-C", SDL_SCANCODE_C, Ctrl, KeyPair{3, 46}},
      {"Ctrl-P", SDL_SCANCODE_P, Ctrl, KeyPair{16, 25}},
      {"Ctrl-Z", SDL_SCANCODE_Z, Ctrl, KeyPair{26, 44}},
      {"Ctrl-Shift-C", SDL_SCANCODE_C, CtrlShift, KeyPair{3, 46}},
      {"Ctrl-[", SDL_SCANCODE_LEFTBRACKET, Ctrl, KeyPair{27, 26}},
      {"Ctrl-2", SDL_SCANCODE_2, Ctrl, KeyPair{0, 3}},
      {"Ctrl-1", SDL_SCANCODE_1, Ctrl, std::nullopt},
      {"Ctrl-;", SDL_SCANCODE_SEMICOLON, Ctrl, std::nullopt},
      // Alt: letters (0, scan), digits 120-129, '-' and '=' 130 and 131; Alt beats Ctrl.
      {"Alt-A", SDL_SCANCODE_A, Alt, KeyPair{0, 30}},
      {"Alt-X", SDL_SCANCODE_X, Alt, KeyPair{0, 45}},
      {"Alt-1", SDL_SCANCODE_1, Alt, KeyPair{0, 120}},
      {"Alt-9", SDL_SCANCODE_9, Alt, KeyPair{0, 128}},
      {"Alt-0", SDL_SCANCODE_0, Alt, KeyPair{0, 129}},
      {"Alt-=", SDL_SCANCODE_EQUALS, Alt, KeyPair{0, 131}},
      {"Alt-Ctrl-X", SDL_SCANCODE_X, AltCtrl, KeyPair{0, 45}},
      {"Alt-;", SDL_SCANCODE_SEMICOLON, Alt, std::nullopt},
      // F1-F10 and their Shift, Ctrl and Alt ranges; F11 is enhanced-only.
      {"F1", SDL_SCANCODE_F1, Plain, KeyPair{0, 59}},
      {"F10", SDL_SCANCODE_F10, Plain, KeyPair{0, 68}},
      {"Shift-F1", SDL_SCANCODE_F1, Shift, KeyPair{0, 84}},
      {"Shift-F2", SDL_SCANCODE_F2, Shift, KeyPair{0, 85}},
      {"Shift-F10", SDL_SCANCODE_F10, Shift, KeyPair{0, 93}},
      {"Ctrl-F1", SDL_SCANCODE_F1, Ctrl, KeyPair{0, 94}},
      {"Ctrl-F10", SDL_SCANCODE_F10, Ctrl, KeyPair{0, 103}},
      {"Alt-F1", SDL_SCANCODE_F1, Alt, KeyPair{0, 104}},
      {"Alt-F10", SDL_SCANCODE_F10, Alt, KeyPair{0, 113}},
      {"F11", SDL_SCANCODE_F11, Plain, std::nullopt},
      // The grey cursor block, the same with Shift or NumLock.
      {"Up", SDL_SCANCODE_UP, Plain, KeyPair{0, 72}},
      {"Down", SDL_SCANCODE_DOWN, NumLock, KeyPair{0, 80}},
      {"Left", SDL_SCANCODE_LEFT, Shift, KeyPair{0, 75}},
      {"Right", SDL_SCANCODE_RIGHT, Plain, KeyPair{0, 77}},
      {"Home", SDL_SCANCODE_HOME, Plain, KeyPair{0, 71}},
      {"End", SDL_SCANCODE_END, Plain, KeyPair{0, 79}},
      {"PgUp", SDL_SCANCODE_PAGEUP, Plain, KeyPair{0, 73}},
      {"PgDn", SDL_SCANCODE_PAGEDOWN, Plain, KeyPair{0, 81}},
      {"Ins", SDL_SCANCODE_INSERT, Plain, KeyPair{0, 82}},
      {"Del", SDL_SCANCODE_DELETE, Plain, KeyPair{0, 83}},
      {"Ctrl-Left", SDL_SCANCODE_LEFT, Ctrl, KeyPair{0, 115}},
      {"Ctrl-PgUp", SDL_SCANCODE_PAGEUP, Ctrl, KeyPair{0, 132}},
      {"Ctrl-Up", SDL_SCANCODE_UP, Ctrl, std::nullopt},
      {"Alt-Up", SDL_SCANCODE_UP, Alt, std::nullopt},
      // The keypad: its digit with NumLock on, its cursor meaning with NumLock off, Shift
      // turning the one into the other; 5 without NumLock gives nothing.
      {"KP7 NumLock", SDL_SCANCODE_KP_7, NumLock, KeyPair{'7', 71}},
      {"KP0 NumLock", SDL_SCANCODE_KP_0, NumLock, KeyPair{'0', 82}},
      {"KP5 NumLock", SDL_SCANCODE_KP_5, NumLock, KeyPair{'5', 76}},
      {"KP. NumLock", SDL_SCANCODE_KP_PERIOD, NumLock, KeyPair{'.', 83}},
      {"KP7", SDL_SCANCODE_KP_7, Plain, KeyPair{0, 71}},
      {"KP8", SDL_SCANCODE_KP_8, Plain, KeyPair{0, 72}},
      {"KP3", SDL_SCANCODE_KP_3, Plain, KeyPair{0, 81}},
      {"KP.", SDL_SCANCODE_KP_PERIOD, Plain, KeyPair{0, 83}},
      {"KP5", SDL_SCANCODE_KP_5, Plain, std::nullopt},
      {"Shift-KP4 NumLock", SDL_SCANCODE_KP_4, ShiftNumLock, KeyPair{0, 75}},
      {"Shift-KP4", SDL_SCANCODE_KP_4, Shift, KeyPair{'4', 75}},
      {"Ctrl-KP7", SDL_SCANCODE_KP_7, Ctrl, KeyPair{0, 119}},
      {"KP-", SDL_SCANCODE_KP_MINUS, Plain, KeyPair{'-', 74}},
      {"KP+", SDL_SCANCODE_KP_PLUS, NumLock, KeyPair{'+', 78}},
      {"KP*", SDL_SCANCODE_KP_MULTIPLY, Plain, KeyPair{'*', 55}},
      {"KP/", SDL_SCANCODE_KP_DIVIDE, Plain, KeyPair{'/', 53}},
      {"KP Enter", SDL_SCANCODE_KP_ENTER, Plain, KeyPair{13, 28}},
      {"Alt-KP7", SDL_SCANCODE_KP_7, Alt, std::nullopt},
      // The named keys.
      {"Enter", SDL_SCANCODE_RETURN, Plain, KeyPair{13, 28}},
      {"Ctrl-Enter", SDL_SCANCODE_RETURN, Ctrl, KeyPair{10, 28}},
      {"Esc", SDL_SCANCODE_ESCAPE, Plain, KeyPair{27, 1}},
      {"Shift-Esc", SDL_SCANCODE_ESCAPE, Shift, KeyPair{27, 1}},
      {"Backspace", SDL_SCANCODE_BACKSPACE, Plain, KeyPair{8, 14}},
      {"Ctrl-Backspace", SDL_SCANCODE_BACKSPACE, Ctrl, KeyPair{127, 14}},
      {"Tab", SDL_SCANCODE_TAB, Plain, KeyPair{9, 15}},
      {"Shift-Tab", SDL_SCANCODE_TAB, Shift, KeyPair{0, 15}},
      {"Alt-Tab", SDL_SCANCODE_TAB, Alt, std::nullopt},
      {"Space", SDL_SCANCODE_SPACE, Plain, KeyPair{32, 57}},
      {"Shift-Space", SDL_SCANCODE_SPACE, Shift, KeyPair{32, 57}},
      {"Ctrl-Break", SDL_SCANCODE_PAUSE, Ctrl, KeyPair{0, 0}},
      {"Pause", SDL_SCANCODE_PAUSE, Plain, std::nullopt},
      // Keys that put nothing in the buffer.
      {"Shift alone", SDL_SCANCODE_LSHIFT, Shift, std::nullopt},
      {"Alt alone", SDL_SCANCODE_LALT, Alt, std::nullopt},
      {"NumLock", SDL_SCANCODE_NUMLOCKCLEAR, Plain, std::nullopt},
      {"CapsLock", SDL_SCANCODE_CAPSLOCK, Plain, std::nullopt},
  };
  // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
  for (const KeyCase& key : cases)
    EXPECT_EQ(Show(BiosKeyFor(key.scancode, key.modifiers)), Show(key.expected)) << key.name;
}

// KeypadDigit is given the scancode alone, so the NumLock state cannot reach it.
TEST(WindowKeysTest, KeypadDigitsAreRecognisedWhateverNumLockSays) {
  // A digit of 0 is a found value, not an empty result, so callers must test for presence and not
  // for non-zero. SDL also numbers KP_0 after KP_9, so plain subtraction from KP_0 would not give
  // the digits.
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_KP_0), 0);
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_KP_1), 1);
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_KP_9), 9);
  // The 0 of the top row must not count, or Alt-0 would feed the code instead of giving its own
  // pair (0, 129).
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_0), std::nullopt);
  EXPECT_EQ(KeypadDigit(SDL_SCANCODE_KP_PERIOD), std::nullopt);
}

TEST(WindowKeysTest, AltWithKeypadDigitsTypesTheCodeWhenAltIsLetGo) {
  AltKeypadEntry entry;
  EXPECT_EQ(entry.AltReleased(), std::nullopt) << "Alt alone types nothing";

  // Each digit shifts the code one decimal place: 1, 16, 161.
  for (int digit : {1, 6, 1}) entry.Digit(digit);
  // The scan is 0, which marks a typed code off from a key press with the same ascii.
  EXPECT_EQ(entry.AltReleased(), (KeyPair{161, 0}));
  EXPECT_EQ(entry.AltReleased(), std::nullopt) << "the code is typed once";

  // The code is kept in a byte, as the BIOS kept it.
  for (int digit : {3, 0, 0}) entry.Digit(digit);
  // 300 - 256 = 44, the comma's code, but with scan 0 where the comma key gives 51.
  EXPECT_EQ(entry.AltReleased(), (KeyPair{44, 0}));

  // Also shows that the release above cleared the code: a leftover 44 would become 4400, which is
  // 48 in a byte, and not 0.
  for (int digit : {0, 0}) entry.Digit(digit);
  EXPECT_EQ(entry.AltReleased(), std::nullopt) << "a code of 0 types nothing";

  entry.Digit(6);
  entry.Discard();
  entry.Digit(5);
  // Without the Discard the 6 would still count and the code would be 65.
  EXPECT_EQ(entry.AltReleased(), (KeyPair{5, 0})) << "another key pressed starts the code afresh";
}

}  // namespace
}  // namespace tabian
