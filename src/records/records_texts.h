// The texts the program starts with, shared by start-up and the operations: the title, the
// school's headings, the signatory names NAME.DAT is created with and the month names of the
// certificate date. Counts given in comments are codes.
#pragma once

#include <array>

#include "text/counted_string.h"

namespace tabian {

struct RecordTextCatalogue {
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
