// The record form's texts in the DisplayCode, each named by its role. Counts given in comments
// are codes (Length) or screen cells (ScreenCellCount), as the layout depends on them.
#pragma once

#include <array>

#include "text/counted_string.h"

namespace tabian {

struct RecordFormTextCatalogue {
  // The ten field labels, FirstName first; their cells are 2, 6, 3, 10, 6, 4, 4, 5, 7, 6. The
  // labels of fields 8 and 9 end with the label of field 1; field 7's is the era abbreviation.
  std::array<CountedString, 10> FieldLabels;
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
};

// Built once, on first use.
const RecordFormTextCatalogue& RecordFormTexts();

}  // namespace tabian
