// The bytes of a spreadsheet file as UTF-8 text, and the separator of its fields.
//
// Spreadsheet programs save text in more than one form. "CSV UTF-8" is UTF-8 with a byte order
// mark; a plain "CSV" saved on Thai Windows is in the Windows code page 874 (TIS-620 with a few
// punctuation marks in 0x80-0x9F); "Unicode text" is UTF-16 little-endian with a byte order mark
// and tabs between the fields. The guess: a byte order mark decides; otherwise a file that is
// valid UTF-8 is UTF-8, and any other is Windows-874 as long as it holds only bytes that code page
// has. The operator may name the encoding instead of the guess.
//
// The separator is the one of commas and tabs that the first row (the header row, when there is
// one) is split by: the one that gives the ten fields of a record, else the more frequent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/display_code.h"

namespace tabian {

enum class CsvEncoding { Guess, Utf8, Windows874 };

// "utf-8" or "windows-874" (any case; also "utf8", "cp874", "tis-620"); false for another name.
bool CsvEncodingNamed(std::string_view name, CsvEncoding& encoding);

struct CsvText {
  // Without the byte order mark.
  std::string utf8;
  // What the bytes were read as, for messages: "UTF-8", "UTF-8 with a byte order mark",
  // "UTF-16 LE", "UTF-16 BE" or "Windows-874".
  std::string readAs;
};

// False with the reason (which names what was seen) when the bytes are not text in the asked or
// guessed encoding.
bool DecodeCsvBytes(std::string_view bytes, CsvEncoding asked, CsvText& text,
                    std::string& reason);
// The same, the text given as utf8: a view of the bytes themselves (their mark left off) when
// they are UTF-8 already, so a large file is not held twice, else of text.utf8. It lasts as long
// as both.
bool DecodeCsvBytes(std::string_view bytes, CsvEncoding asked, CsvText& text,
                    std::string_view& utf8, std::string& reason);

// ',' or '\t'.
char CsvSeparatorOf(std::string_view utf8, std::size_t fieldsWanted);

// The letter of utf8 at `at`, which moves past it; nullopt for bytes that are not UTF-8 (overlong
// forms and surrogates included), `at` then unmoved.
std::optional<char32_t> NextUtf8Letter(std::string_view utf8, std::size_t& at);

// What a refused file's message ends with: how to save a spreadsheet as UTF-8 CSV.
extern const char* const SaveAsUtf8Hint;

}  // namespace tabian
