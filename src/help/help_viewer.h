// The help viewer: F1 on the main menu asks whether to open the help, then shows HELP.VGA (the
// current directory's, else the installed one) one page per screen (help_page.h gives its records). The operator pages
// with Enter, PgDn, PgUp, Home and End and leaves with Esc; a closing box ends every visit that
// opened the file. The pages are drawn on the page the menu left shown.
#pragma once

#include "help/help_page.h"
#include "platform/pc/dosfile.h"
#include "text/counted_string.h"

namespace tabian {

// Called by the main menu for F1; the menu draws its screen again afterwards.
void ShowHelp();
// The question whether to open the help: 1 for Esc, 2 for Enter.
int HelpIntroBox();
// Binds file to HELP.VGA and shows its pages from firstPage (counted from 0; the first page when
// the file has no such page); the file is closed again when it returns. closingBox: whether the
// visit ends with the closing box (the help opened from another screen goes straight back).
void HelpViewer(RecordFile& file, int firstPage = 0, bool closingBox = true);
// True when HELP.VGA can be opened for reading with its 1610-byte records (it is closed again).
bool HelpFileExists(RecordFile& file);
// The ten lines at x 19, y 45, 73, ..., 297 in the current colour, without clearing first.
void DrawHelpPage(const HelpPage& page);
// MessageBox with its text at y1 + 10 instead of y1 + 11.
void HelpMessageBox(int n, int x1, int y1, int x2, int y2, const CountedString& text);

}  // namespace tabian
