// The adding and year-files screens' texts in the DisplayCode, each named by its role. Counts
// given in comments are codes (Length) or screen cells (ScreenCellCount), as a layout depends on
// them.
#pragma once

#include "text/counted_string.h"

namespace tabian {

struct RegisterTextCatalogue {
  // The room-left panel before the first record: heading (39 codes), the label before the
  // number (27 codes, ending in the filler 160) and the unit after it (a space and 3 codes).
  CountedString RoomHeading;
  CountedString RoomLabel;
  CountedString RoomUnit;
  // After each record: names the keys Ctrl-C and Enter; 44 cells.
  CountedString NextStepPrompt;
  // A year that holds the most records a year can hold; names no key but asks for one.
  CountedString YearFull;
  // A year chosen for this run that YEAR.DAT could not keep for the next start (a full disk);
  // names no key but asks for one.
  CountedString YearNotRemembered;

  // The year-files screen.
  CountedString YearTitle;        // 17 codes
  CountedString YearExplanation;  // ends with the ASCII letters "M3Y"
  CountedString YearOr;           // 6 codes, beginning and ending with the filler 160
  CountedString YearRulePart1;    // 28 codes
  CountedString YearRulePart2;    // 9 codes, ending with ")"
  CountedString YearRulePart3;    // 55 codes: nine spaces first, and the 0 that leaves
  CountedString StemLabel;        // 14 codes
  CountedString YearListHeading;  // 43 codes, 29 cells
  CountedString StemError;        // 44 codes
  // TitleText of a chosen year: prefix, level digit, middle, year.
  CountedString TitlePrefix;  // 7 codes
  CountedString TitleMiddle;  // 12 codes, beginning and ending with a space
};

// Built once, on first use.
const RegisterTextCatalogue& RegisterTexts();

}  // namespace tabian
