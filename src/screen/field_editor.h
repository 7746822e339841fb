// The single-line field editor with the built-in Thai keyboard.
#pragma once

#include <cstdint>

#include "text/counted_string.h"

namespace tabian {

// What a field takes (the numbers are the modes' own): text, with Thai input switched by the key
// that gives code 96; letters and digits; digits, "-" and ".".
enum class FieldMode { Text = 0, LettersAndDigits = 2, Numbers = 3 };

// Returns on Enter with the typed codes in text (emptied at the start). Draws in the drawing
// colour current at the call.
void EditField(FieldMode mode, int x, int y, int xLimit, CountedString& text);
// The Thai keyboard: printable ASCII to DisplayCode.
void TranslateKey(std::uint8_t& code);
// A block (rows y+3..y+11) or an underline (rows y+10, y+11), columns x+1..x+7, current colour.
void Cursor(int x, int y, bool block);

}  // namespace tabian
