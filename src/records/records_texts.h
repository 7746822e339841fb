// The texts the program starts with, shared by start-up and the operations: the fields' labels,
// the title, the school's headings, the signatory names NAME.DAT is created with and the month
// names of the certificate date. Counts given in comments are codes unless they say cells.
#pragma once

#include <array>

#include "text/counted_string.h"

namespace tabian {

struct RecordTextCatalogue {
  // The ten fields' labels, as the record form shows them and the CSV header names its columns,
  // FirstName first; their cells are 2, 6, 3, 10, 6, 4, 4, 5, 7, 6. The labels of fields 8 and 9
  // end with the label of field 1; field 7's is the era abbreviation.
  std::array<CountedString, 10> FieldLabels;
  // TitleText is TitleLabel + WorkYear; PositionLineText is PositionLabel + HeadingText1; the
  // credit box's middle line is HeadingText1 + HeadingText2.
  CountedString TitleLabel;
  std::array<CountedString, 6> DefaultSignatoryNames;  // each at most 35 codes
  CountedString HeadingText1;
  CountedString HeadingText2;
  CountedString PositionLabel;
  std::array<CountedString, 12> MonthNames;  // January first
};

// Built once, on first use.
const RecordTextCatalogue& RecordTexts();

}  // namespace tabian
