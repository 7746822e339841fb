// The DisplayCode: which letter each code stands for, its screen class, and the conversion
// between the system's texts written as UTF-8 Thai in the source and DisplayCode bytes.
//
// This one table is the source of truth for the font's coverage, the Thai keyboard, the system's
// texts and any export. Typing order differs from Unicode in one place: a tone mark over SARA AM
// (207) is stored after the 207 and drawn raised over the consonant before it, while Unicode
// stores it before the SARA AM; the conversions move such a mark across.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/counted_string.h"

namespace tabian {

enum class CodeClass { Empty, Space, Spacing, MarkAbove, MarkBelow, Underline, NoGlyph };

CodeClass ClassOf(std::uint8_t code);
// MarkCodes: 92, 205, 215-228, 235.
bool IsMarkCode(std::uint8_t code);
// AdjustedMarkCodes: 205, 222, 224-228, 235.
bool IsAdjustedMarkCode(std::uint8_t code);

// The Unicode letter a code stands for; nullopt for a code that stands for none.
std::optional<char32_t> UnicodeOf(std::uint8_t code);
// The code of a Unicode letter; nullopt for a letter the DisplayCode lacks.
std::optional<std::uint8_t> CodeOf(char32_t letter);

// Converts UTF-8 text to DisplayCode (tone marks over SARA AM moved after it). A letter without a
// code is a fault in the program's own texts: it throws std::invalid_argument naming it.
CountedString FromUtf8(std::string_view utf8);
// The same for u8"..." literals, the form the system's texts are written in.
CountedString FromUtf8(std::u8string_view utf8);
// DisplayCode to UTF-8 (tone marks after SARA AM moved before it); codes without a letter become
// U+FFFD, or what `letterless` makes of them (a writer that must bring them back gives its own).
std::string ToUtf8(const CountedString& text, char32_t (*letterless)(std::uint8_t code) = nullptr);
// One letter as UTF-8, appended to out.
void AppendUtf8(char32_t letter, std::string& out);

}  // namespace tabian
