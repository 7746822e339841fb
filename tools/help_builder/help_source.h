// The editable help source and how it becomes the pages of HELP.VGA.
//
// The source is UTF-8 text, one help line per source line:
//   - a line beginning with "=" starts a new page; the rest of it is a note for whoever edits the
//     text (a page title, say) and is not shown;
//   - a line beginning with "#" is a comment and is not shown;
//   - every other line is the next line of the current page, drawn as it stands from the left
//     edge of the page (leading spaces indent). Spaces and a carriage return at the end of a line
//     are dropped, and so are the empty lines at the end of a page, so pages can be set apart by
//     blank lines; a page then gets empty lines up to its ten.
// Each letter goes through the one DisplayCode table. A source with a fault gives no pages; every
// fault is reported with its line number, so the editor can mend them all in one go.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "help/help_page.h"

namespace tabian {

// The cells a help page shows: lines are drawn from x 19, and 77 cells fit on the 640-pixel
// screen before the frame.
constexpr int HelpVisibleCells = 77;

struct HelpSourceFault {
  int line = 0;  // counted from 1
  std::string message;
};

struct HelpBuild {
  std::vector<HelpPage> pages;
  std::vector<HelpSourceFault> faults;  // empty when the source is sound
};

HelpBuild BuildHelpPages(std::string_view source);

// The whole HELP.VGA: the pages' records one after another.
std::string HelpFileBytes(const std::vector<HelpPage>& pages);

// The cells a line takes on screen: every code but the marks and 96 moves the pen one cell on.
int DrawnCells(const CountedString& line);

}  // namespace tabian
