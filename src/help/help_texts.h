// The help viewer's own texts in the DisplayCode. Counts given in comments are screen cells
// (ScreenCellCount), the counts the layouts centre by.
#pragma once

#include "text/counted_string.h"

namespace tabian {

struct HelpTextCatalogue {
  CountedString HelpTitle;  // 22 cells: the intro box centres it, the page's title bar shows it
  CountedString OpenLabel;     // beside Enter on the intro box: open the help
  CountedString KeepOutLabel;  // beside Esc on the intro box: back to the menu
  CountedString MissingLine1;  // the help file is not there
  CountedString MissingLine2;  // what the operator can do
  CountedString MissingEnterLabel;
  CountedString PageLabel;  // 4 cells and a space, followed by the page number
  CountedString OfLabel;    // between the page number and the number of pages
  CountedString GoToLabel;  // before the page number being typed
  // 73 cells; begins "Enter,PgDn-", names PgUp-, Home- (the contents, the first page), End-, Esc-
  CountedString KeyHint;
  CountedString ClosingText;
  CountedString ClosingEnterLabel;
};

// Built once, on first use.
const HelpTextCatalogue& HelpTexts();

}  // namespace tabian
