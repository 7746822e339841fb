// The key script: one format for tests, demos and bug reports.
//
// Whitespace-separated items; "#" to the end of a line is a comment. An item is a key name
// (Enter, Esc, Tab, Space, Backspace, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
// F1-F10, KP0-KP9, A-Z, 0-9, with modifiers joined by '-': Alt-F1, Ctrl-C, Shift-F2, Alt-X); a
// quoted string, typed key by key as on a US keyboard ("l,=kp"); wait:MS, which makes the items
// after it due MS milliseconds of the run's clock after the item before it was taken (the first
// items: after the start); shot:FILE.png, which saves the visual page the first time, once it is
// due, that the program reads or polls for a key; code:N, the code N (1-255) typed with Alt held
// and the keypad digits, which the BIOS gives as the pair (N, 0).
//
// Inside a quoted string, \" types a double quote and \\ a backslash; a string ends on its line.
//
// The pairs are those INT 16h function 0 gives on a US keyboard. A-Z name the unshifted letter
// key ('a', its scan); Shift- gives the capital, Ctrl- the control code 1-26, Alt- (0, scan).
// 0-9 are the digit row; Alt-digit gives (0, 120-129). KP0-KP9 are the keypad with NumLock on:
// the digit as ASCII with the keypad key's own scan code (KP7 = ('7', 71), KP4 = ('4', 75)).
// A combination the BIOS gave no pair for (Alt-Up, Ctrl-Esc) is an unknown key name.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/services/types.h"

namespace tabian {

class KeyScriptError : public std::runtime_error {
 public:
  KeyScriptError(int line, const std::string& message);
  int Line() const { return line_; }

 private:
  int line_;
};

struct ScriptItem {
  enum class Kind { Key, Shot };
  Kind kind = Kind::Key;
  KeyPair key;
  std::string shotFile;
  // Milliseconds after the item before it was taken (the sum of the waits in between).
  std::int64_t delay = 0;
  int line = 0;
};

// Parses a script; throws KeyScriptError naming the line of the first bad item.
std::deque<ScriptItem> ParseKeyScript(const std::string& text);
// The BIOS pair of one key name ("Alt-F1", "KP7", "Q"); nullopt for an unknown name.
std::optional<KeyPair> KeyNamed(const std::string& name);
// The BIOS pair a US keyboard gives for a printable character (with Shift where needed).
std::optional<KeyPair> KeyForCharacter(char c);

// The script as it is played against a clock: keys become available when due.
class KeyScriptPlayer {
 public:
  KeyScriptPlayer() = default;
  explicit KeyScriptPlayer(std::deque<ScriptItem> items) : items_(std::move(items)) {}

  bool Empty() const { return items_.empty(); }
  // Adds items after the last one; the first is due its delay after the item taken last.
  void Append(std::deque<ScriptItem> items);
  // Shots at the head that are due at `now` are handed to saveShot and taken; then the head key,
  // if it is due at `now`, is returned (without taking it).
  template <typename SaveShot>
  std::optional<KeyPair> DueKey(std::int64_t now, SaveShot&& saveShot);
  // When the head item (key or shot) is due; nullopt when the script is used up.
  std::optional<std::int64_t> HeadDueAt() const;
  // Takes the head key at `now`: the items after it are due from then on.
  KeyPair TakeKey(std::int64_t now);

 private:
  std::deque<ScriptItem> items_;
  std::int64_t lastTaken_ = 0;
};

template <typename SaveShot>
std::optional<KeyPair> KeyScriptPlayer::DueKey(std::int64_t now, SaveShot&& saveShot) {
  while (!items_.empty() && items_.front().kind == ScriptItem::Kind::Shot &&
         lastTaken_ + items_.front().delay <= now) {
    saveShot(items_.front().shotFile);
    items_.pop_front();
    lastTaken_ = now;
  }
  if (!items_.empty() && items_.front().kind == ScriptItem::Kind::Key &&
      lastTaken_ + items_.front().delay <= now)
    return items_.front().key;
  return std::nullopt;
}

}  // namespace tabian
