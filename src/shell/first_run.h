// A new office's first start from the launcher: the school's texts, the signatory names and the
// working year, asked in turn before the main menu, so that the first certificate is the school's
// own.
#pragma once

namespace tabian {

// True for a folder that holds no year file, no NAME.DAT and no SCHOOL.DAT: a new office. Looked
// at before start-up makes any of them.
bool IsNewOffice();
// The three steps, each on a screen of its own under a bar that says which of the three it is.
// True when the working year was accepted (its pair is then current and remembered); false when
// its step was left with Esc, and start-up opens the year it always opens.
bool RunFirstRun();

}  // namespace tabian
