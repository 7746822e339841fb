// The main menu: five items under a title bar, with the clock, the date and the F1 button, and
// the loop that carries out the choices.
#pragma once

#include <array>

#include "text/counted_string.h"

namespace tabian {

// The highlighted item 1-5; the menu reopens on it.
extern int MenuItem;
// '1'-'5', ';' (F1), 'h' (Alt-F1), 'p' (Alt-F9) or 'q' (Alt-F10).
extern char MenuChoice;

inline constexpr std::array<int, 5> ItemLeft = {0, 136, 265, 393, 535};
inline constexpr std::array<int, 5> ItemRight = {100, 235, 365, 510, 639};
inline constexpr int ItemTop = 37;
inline constexpr int ItemBottom = 65;

// Runs the menu and the chosen operations until the operator confirms the exit.
void MenuLoop();
// Draws the menu, reads keys and sets MenuChoice and MenuItem.
void MainMenu();
// True when the operator leaves the program (Esc), false for back to the menu (Enter).
bool ConfirmExit();
// Everything of the menu screen but the highlight.
void DrawMenuScreen();
// The hint line of an item 1-5.
void StatusLine(int item);
// The day's date text and weekday name; also renews the certificate date from DOS unless
// CertificateDateHeld (certificate_date.h).
void MakeDateTexts(int dayOfWeek, CountedString& dateText, CountedString& weekdayName);

}  // namespace tabian
