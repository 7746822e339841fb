// The program-wide state that start-up sets and the operations share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/pc/dosfile.h"
#include "text/counted_string.h"

namespace tabian {

// Names printed on certificates, 1 to 6 (index 0 is name 1).
extern std::array<CountedString, 6> SignatoryNames;
extern CountedString HeadingText1;
extern CountedString HeadingText2;
extern CountedString PositionLineText;
// The first signatory's role, which PositionLineText begins with (the school's own, SCHOOL.DAT).
extern CountedString SchoolPositionLabel;
// The certificate date.
extern CountedString TodayDay;
extern CountedString TodayMonthName;
extern CountedString TodayYear;
extern CountedString WorkYear;
extern CountedString TitleText;
// The current year's files and their names.
extern CountedString DataFileName;
extern CountedString IndexFileName;
extern RecordFile DataFile;
extern RecordFile IndexFile;
// The signatory who signs, 1 to 5.
extern std::int16_t SignatureKind;
// Carried fields of the record form.
extern CountedString RememberedSex;
extern CountedString RememberedClassText;

// The name of a DisplayCode file-name text as the file layer takes it.
inline std::string FileNameOf(const CountedString& name) { return name.Bytes(); }

}  // namespace tabian
