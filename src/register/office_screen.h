// The office screen, F2 at the main menu: the clerk's work on the whole register without a
// terminal. Six entries, chosen with the arrows and Enter, Esc back to the menu:
//   1 the open year exported to <STEM>.CSV in the register folder;
//   2 a spreadsheet of the register folder imported into the open year, added or in place of its
//     records, after the count is shown and confirmed;
//   3 a backup made now;
//   4 a backup chosen from the folder's list put back;
//   5 the year's list printed;
//   6 certificates for a range of the year's records printed in one run.
// Every outcome and refusal is said on the screen; nothing is written but through the safe
// replacement every whole file goes through.
#pragma once

namespace tabian {

void OfficeScreen();

}  // namespace tabian
