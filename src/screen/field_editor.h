// The single-line field editor with the built-in Thai keyboard.
#pragma once

#include <cstdint>

#include "text/counted_string.h"

namespace tabian {

// What a field takes (the numbers are the modes' own): text, with Thai input switched by the key
// that gives code 96; letters and digits; digits, "-" and ".".
enum class FieldMode { Text = 0, LettersAndDigits = 2, Numbers = 3 };

// Why the editor refused a code: the caller may say it where the operator looks.
enum class FieldRefusal {
  CannotBegin,    // a vowel or mark that leans on a letter, typed first
  NoLetterUnder,  // a mark after a digit, a sign or a vowel that takes none
  MarkTaken,      // a second vowel or tone mark on a letter that has one it cannot join
  FieldFull,      // no room for the letter, or a mark of the letter that found none
};

// How a field was left: Enter always; Esc and Back only when the caller asked for them.
enum class FieldEnd { Enter, Escape, Back };

// What the caller hears while the operator types. Both are called after the editor's own sound.
class FieldWatcher {
 public:
  virtual ~FieldWatcher() = default;
  virtual void Refused(FieldRefusal) {}
  // Thai input switched on or off (mode 0 only); it starts on.
  virtual void InputSwitched(bool /*thaiInput*/) {}
};

struct FieldOptions {
  // Esc on an empty text leaves the field with FieldEnd::Escape (the text stays empty).
  bool escapeWhenEmpty = false;
  // Up and Shift-Tab leave the field with FieldEnd::Back, the text as typed.
  bool back = false;
  FieldWatcher* watcher = nullptr;
};

// Returns on Enter with the typed codes in text (emptied at the start). Draws in the drawing
// colour current at the call.
FieldEnd EditField(FieldMode mode, int x, int y, int xLimit, CountedString& text,
                   const FieldOptions& options = {});
// The Thai keyboard: printable ASCII to DisplayCode.
void TranslateKey(std::uint8_t& code);
// A block (rows y+3..y+11) or an underline (rows y+10, y+11), columns x+1..x+7, current colour.
void Cursor(int x, int y, bool block);

}  // namespace tabian
