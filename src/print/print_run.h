// The print run of main-menu item 2: the year's records one by one in the record form, each
// printed on Ctrl-P, passed with Enter, or the run stopped with "0".
#pragma once

namespace tabian {

// Walks the current year's data file from its first record. Ends when the operator stops it or
// the last record is passed, or at once when the disk is not writable or the year is empty.
void PrintRun();
// The notice that the current year holds no records; waits for Enter. Finding records shows it
// too.
void ShowEmptyYearNotice();
// The print job ended (the virtual printer's PDF written) and where it went said in the form's
// strip: the PDF's or file's path in the register folder, or the queue's name. It stands for a
// moment, or until a key is typed.
void TellWherePrinted();

}  // namespace tabian
