// The texts of finding, changing and removing records in the DisplayCode, each named by its
// role. Counts given in comments are screen cells (ScreenCellCount), the counts the layouts
// centre by.
#pragma once

#include "text/counted_string.h"

namespace tabian {

struct FindTextCatalogue {
  CountedString FindTitle;     // 11 codes
  CountedString SearchLabel;   // field 1's label, "/", field 2's label: 9 cells
  // Names the digit 0 and Esc that end the search, for plain input; SearchPromptThai names the
  // key Q that types the 0 in Thai input.
  CountedString SearchPrompt;
  CountedString SearchPromptThai;
  CountedString KeyHelp;       // 76 cells; names Enter, 0, 1, Ctrl-Q and Ctrl-P
  CountedString PrintAgainPrompt;  // 52 cells; names Ctrl-P
  // The notices that end a run, centred by their own counts: every match shown, nothing
  // matched, the operator stopped.
  CountedString EndNotice;
  CountedString NotFoundNotice;
  CountedString StoppedNotice;
  CountedString EndEnterLabel;     // after the Enter button; begins with "-"

  // The removal's question and its answers.
  CountedString RemoveQuestion;  // 24 cells
  CountedString RemoveLabel;     // after "Ctrl " "  C  "; begins with "-"
  CountedString KeepLabel;       // after " Esc "; begins with "-"
  CountedString WorkingLine1;    // 23 cells
  CountedString WorkingLine2;    // 10 cells
  // When a removal could not be completed: every record is kept; names Enter.
  CountedString RemoveFailed;
  // RemovedPrefix + first name + " " + last name + RemovedSuffix: a removal done.
  CountedString RemovedPrefix;
  CountedString RemovedSuffix;
};

// Built once, on first use.
const FindTextCatalogue& FindTexts();

}  // namespace tabian
