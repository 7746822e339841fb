// The program-wide state that start-up sets and the operations share.
#pragma once

#include <array>
#include <cstdint>

#include "platform/dosfile.h"
#include "platform/surface.h"
#include "screen/counted_string.h"

namespace tabian {

// The graphics page shown; full screens are drawn on the other one and then shown.
extern int VisualPage;
// 1 + the start-up number: slows the start-up tune.
extern int TuneFactor;

// Names printed on certificates, 1 to 6 (index 0 is name 1).
extern std::array<CountedString, 6> SignatoryNames;
extern CountedString HeadingText1;
extern CountedString HeadingText2;
extern CountedString PositionLineText;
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

// Saved screen areas: highlights, and the credit box put on every menu screen.
extern ImageBlock ItemImage;
extern ImageBlock CreditImage;

// The name of a DisplayCode file-name text as the file layer takes it.
inline std::string FileNameOf(const CountedString& name) { return name.Bytes(); }

}  // namespace tabian
