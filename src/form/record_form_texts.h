// The record form's texts in the DisplayCode, each named by its role. Counts given in comments
// are codes (Length) or screen cells (ScreenCellCount), as the layout depends on them.
#pragma once

#include <array>

#include "text/counted_string.h"

namespace tabian {

struct RecordFormTextCatalogue {
  // Before TitleText in the heading bar; ends in " : ".
  CountedString HeadingLabel;
  // Before the record number in the heading bar; ends in a space.
  CountedString RecordNumberLabel;
  CountedString AddTitle;     // 15 codes
  CountedString ChangeTitle;  // 11 codes
  // The first field's prompt when adding; ends with the digit 0, the entry that stops adding.
  CountedString FirstNamePrompt;
  // How to go over a shown record field by field; names the Enter key.
  CountedString ChangeInstruction;
  // The full Sex texts that the one-code short forms 168 and 171 stand for.
  CountedString SexMale;    // 3 codes, the first 168
  CountedString SexFemale;  // 4 codes, the first not 168

  // The first field's prompt while Thai input is on, where the key Q gives the "0" that stops
  // (FirstNamePrompt names the digit, for plain input); both name Esc, which stops in either.
  CountedString FirstNamePromptThai;

  // Why the editor refused a code, by FieldRefusal: CannotBegin, NoLetterUnder, MarkTaken,
  // FieldFull. One strip line each.
  std::array<CountedString, 4> RefusalReasons;
  // An empty entry in a field that must hold something.
  CountedString FieldRequired;
  // The pieces of the refusals of a date; each message is put together in the form, the typed
  // or known values in between: DayPrefix + day + DayRefused; MonthUnknown + typed + MonthHint;
  // MonthAmbiguous + typed + MonthMore; YearPrefix + year + YearRefused + the range;
  // [YearPrefix + year + " "] + MonthPrefix + month name + DaysInLabel + days + DaysUnit +
  // NoDayLabel + day.
  CountedString DayPrefix;
  CountedString DayRefused;
  CountedString MonthUnknown;
  CountedString MonthHint;
  CountedString MonthAmbiguous;
  CountedString MonthMore;
  CountedString YearPrefix;
  CountedString YearRefused;
  CountedString MonthPrefix;
  CountedString DaysInLabel;
  CountedString DaysUnit;
  CountedString NoDayLabel;
  // NumberTaken + number + NumberTakenAt + the record number + NumberConfirm: a student number
  // already in the year, taken when the clerk confirms.
  CountedString NumberTaken;
  CountedString NumberTakenAt;
  CountedString NumberConfirm;
  // SexCopied + the value + SexCopiedEnd: an empty Sex took the last record's.
  CountedString SexCopied;
  CountedString SexCopiedEnd;
};

// Built once, on first use.
const RecordFormTextCatalogue& RecordFormTexts();

}  // namespace tabian
