// SCHOOL.DAT: the school's own texts, which the certificate headings, the credit box and the
// first signatory's position line are made of.
//
// One record of 243 bytes: three CountedStrings of capacity 80 (81 bytes each), in the
// DisplayCode, as NAME.DAT holds its names: the school's name (HeadingText1), the second heading
// piece (HeadingText2, " จังหวัด..." as a rule) and the first signatory's role label, which
// PositionLineText begins with. A folder without the file keeps the texts the program was built
// with, so an old folder prints exactly as before.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "text/counted_string.h"

namespace tabian {

inline constexpr const char* SchoolFileName = "SCHOOL.DAT";
constexpr int SchoolTextCapacity = 80;
constexpr int SchoolFileSize = 3 * (1 + SchoolTextCapacity);

struct SchoolTexts {
  CountedString SchoolName;     // HeadingText1
  CountedString HeadingPiece;   // HeadingText2
  CountedString PositionLabel;  // the first signatory's role
  friend bool operator==(const SchoolTexts&, const SchoolTexts&) = default;
};

using SchoolFileBytes = std::array<std::uint8_t, SchoolFileSize>;

// Each text cut to 80 codes, the bytes behind it zero.
SchoolFileBytes EncodeSchoolTexts(const SchoolTexts& texts);
// Nothing when a length byte is over 80: such a file was not written by the program.
std::optional<SchoolTexts> DecodeSchoolTexts(const SchoolFileBytes& bytes);

// What start-up found: no file (the built-in texts stay), the file read, or a file that cannot
// be used (another size, a length over 80, a folder or a file that does not open in its place),
// which is left as it is and said once on the screen.
enum class SchoolFileState { Missing, Read, Unusable };

// The texts now in force: the built-in ones until SCHOOL.DAT is read or the school screen sets
// them.
SchoolTexts CurrentSchoolTexts();
// Makes texts the ones in force: HeadingText1, HeadingText2, SchoolPositionLabel and
// PositionLineText (the label followed by the school's name).
void UseSchoolTexts(const SchoolTexts& texts);
// Reads SCHOOL.DAT into the texts in force; never writes it.
SchoolFileState LoadSchoolTexts();
// SCHOOL.DAT replaced whole with the texts in force; a failure stops the program with the old
// file intact, as a failed save of the names does.
void SaveSchoolTexts();

}  // namespace tabian
