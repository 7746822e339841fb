// The screens that open and close a run: the logo test and its error screen, the opening screen
// with the credit box and the logo, the farewell screen and its bounded wait.
#pragma once

#include <cstdint>

#include "platform/services/surface.h"
#include "text/counted_string.h"

namespace tabian {

// The credit box of the opening screen, put again on every menu screen.
extern ImageBlock CreditImage;

// True when LOGO.PIC is exactly 9008 bytes; a missing LOGO.PIC ends the run (runtime error 2).
bool CheckLogoFile();
// Says LOGO.PIC is not right; returns on Enter.
void ShowLogoError();
// Says another copy of the program works in this folder; returns on Enter.
void ShowFolderInUse();
// The copy runs from inside a zip: its register would be lost; left with Enter.
void ShowStartedFromZip();
// The credit box and the logo, drawn on page 0 and then shown; takes CreditImage.
void ShowOpeningScreen();
void ShowCreditBox();
// CreditImage taken again from the texts in force, once the school screen has changed them.
void RenewCreditImage();
// Says SCHOOL.DAT cannot be used and the built-in texts are; returns on Enter.
void ShowSchoolFileUnusable();
// The picture of a logo file with its top-left at (x, y) rounded down to multiples of 8.
void ShowLogo(int x, int y, const CountedString& fileName, std::uint8_t colour);
void ShowFarewell();
// Returns when a key is waiting (it is consumed) or after 300,000 tests or 3 seconds.
void FarewellWait();

}  // namespace tabian
