// The notice a run-time error gives on the program's own screen before the program stops: in
// Thai, naming the file and saying what the clerk can do, with the English report (what standard
// error says) under it for whoever the clerk asks for help.
#pragma once

#include <string>
#include <vector>

#include "platform/pc/program_end.h"
#include "text/counted_string.h"

namespace tabian {

// Cells a line of the notice may take: the panel's field holds 72, two are kept clear.
constexpr int EndNoticeCells = 70;

struct EndNoticeText {
  CountedString title;               // the program stops, with the error's number
  std::vector<CountedString> lines;  // what went wrong with which file, and what to do
  CountedString report;              // the English report, as ASCII
};

// The notice for run-time error `code` on `file` (as the report names it); report is the English
// line. Every number the file layer or the printer can stop with has its own lines; any other
// gets the general ones.
EndNoticeText RunTimeNoticeText(int code, const std::string& file, const std::string& report);

// Draws the notice over whatever the screen shows (opening graphics for it when the run stopped
// before its screen opened) and waits for Enter. A used-up key script or a closed window ends the
// wait too: the run ends as it was going to.
void ShowRunTimeNotice(const RunTimeError& error);

}  // namespace tabian
