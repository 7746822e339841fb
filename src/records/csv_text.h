// A field's text between the DisplayCode and the UTF-8 of a spreadsheet, through the one
// DisplayCode table (screen/display_code.h).
//
// Written out, every code with a letter becomes that letter, a tone mark over SARA AM moving
// before it as Unicode stores it. The few codes that stand for no letter (the empty codes a file
// may hold) become the private-use letter U+F700 + code, so that no byte is lost on the way out
// and back.
//
// Read in, a Latin letter written as its base letter and a combining accent is the one letter
// (as NFC composes it), and the text is put in the order the field editor stores: a tone mark
// written before SARA AM goes after it; SARA AM written as NIKHAHIT and SARA AA, alone or around
// a tone mark (the compatibility decomposition, as text copied out of a PDF has it), becomes SARA
// AM (and the tone mark); the marks over and under one letter stand below vowel or PHINTHU first,
// then upper vowel, NIKHAHIT, MAITAIKHU or YAMAKKAN, then tone mark or THANTHAKHAT, however they
// were typed. A text the field editor can store with Thai input is never changed by this but for
// NIKHAHIT typed before SARA AA, which is stored as the SARA AM it shows, so that every SARA AM of
// a year is the same code; any other text written out and read back in is the same.
#pragma once

#include <string>
#include <string_view>

#include "text/counted_string.h"

namespace tabian {

std::string CsvTextOf(const CountedString& text);

// Why a value cannot become codes: the letter (1-based, counted in letters) and the reason.
struct CsvTextFault {
  int letter = 0;
  std::string what;
};

// All the codes of utf8, in the field editor's order and not cut to any capacity, so that a
// value too long for its field is seen as too long. False with the first letter that has no
// code, or the first bytes that are not UTF-8.
bool CodesOfCsvText(std::string_view utf8, std::string& codes, CsvTextFault& fault);

// The marks of codes put in the field editor's order, as described above.
void PutMarksInEditorOrder(std::string& codes);

}  // namespace tabian
