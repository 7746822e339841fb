// The printing and settings screens' own texts in the DisplayCode, each named by its role. Counts
// given in comments are screen cells (ScreenCellCount) that a layout depends on.
#pragma once

#include "text/counted_string.h"

namespace tabian {

struct PrintTextCatalogue {
  // The era abbreviation put before a Buddhist-era year, with the space that parts them.
  CountedString EraAbbreviation;

  // The signatory names screen.
  CountedString NamesTitle;
  CountedString RoleHead;      // at most 8 cells: the role column is 80 pixels wide
  CountedString NamesInUseHead;
  CountedString NewNamesHead;
  // Rows 2 to 5: this label and the digit 1 to 4. Row 1 has the shell's position label.
  CountedString DeputyLabel;   // at most 8 cells with its space, so the digit stays in the column
  // Row 6, and the line under the photo frame of a certificate: 10 codes.
  CountedString PhotoSignatoryLabel;
  // Names Enter and the "0" that leaves from the first field, for plain input; NamesHintThai
  // names the key Q that types the 0 in Thai input. Both name Esc, which leaves too.
  CountedString NamesHint;
  CountedString NamesHintThai;

  // The certificate date screen.
  CountedString PresentDateLabel;  // with the date behind it, at most 28 cells in all
  CountedString DateHint;          // at most 28 cells
  CountedString DayLabel;          // the three field labels, at most 12 cells each
  CountedString MonthLabel;
  CountedString YearLabel;
  CountedString ConfirmFieldHint;  // at most 29 cells
  // In the hint's place, each at most 29 cells: a day not 1 to 31; a day the month lacks; a
  // month no name begins with; a beginning of more than one month; a year out of range
  // (YearRange + the first and last year); 29 February in a common year.
  CountedString DayRefused;
  CountedString DayNotInMonth;
  CountedString MonthUnknown;
  CountedString MonthAmbiguous;
  CountedString YearRange;
  CountedString NoLeapDay;

  // The school screen: its title, the labels of its three fields (at most 40 cells each) and the
  // hint under them (at most 70 cells).
  CountedString SchoolTitle;
  CountedString SchoolNameLabel;
  CountedString HeadingPieceLabel;
  CountedString PositionLabelLabel;
  CountedString InUseLabel;  // before the text in use, at most 10 cells
  CountedString SchoolHint;

  // The signer screen.
  CountedString SignerTitle;  // at most 44 cells
  CountedString SignerHint;   // at most 44 cells
};

// Built once, on first use.
const PrintTextCatalogue& PrintTexts();

}  // namespace tabian
