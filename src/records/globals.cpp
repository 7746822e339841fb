// The program-wide state.
#include "records/globals.h"

namespace tabian {

// Defines the one copy of each shared object that the header declares extern. SignatureKind starts
// at 1; the others start as their default constructors leave them.
std::array<CountedString, 6> SignatoryNames;
CountedString HeadingText1;
CountedString HeadingText2;
CountedString PositionLineText;
CountedString SchoolPositionLabel;
CountedString TodayDay;
CountedString TodayMonthName;
CountedString TodayYear;
CountedString WorkYear;
CountedString TitleText;
CountedString DataFileName;
CountedString IndexFileName;
RecordFile DataFile;
RecordFile IndexFile;
std::int16_t SignatureKind = 1;
CountedString RememberedSex;
CountedString RememberedClassText;

}  // namespace tabian
