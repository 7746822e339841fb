// The year's list from the command line.
#include "list_run.h"

#include <iostream>

#include "csv_run.h"
#include "platform/pc/clock.h"
#include "platform/pc/dosdir.h"
#include "platform/pc/printer.h"
#include "print/year_list_print.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "register/year_files.h"
#include "shell/startup.h"

namespace tabian {

// Runs inside Run in main, with the backend made and the folder locked; a ProgramEnd thrown here
// is caught there.
int RunPrintList(const std::string& typedStem) {
  const std::string stem = CheckedStem(typedStem);
  // CheckedStem has already said why on standard error.
  if (stem.empty()) return 2;
  // Tested before anything is set up, so a mistyped year ends here.
  if (!FileExists(stem + ".DTA")) {
    std::cerr << "tabian: there is no year " << stem << " here (no file " << stem << ".DTA)\n";
    return 1;
  }
  SetUpForPrinting();
  // PrepareYearFiles and PrintYearList take no arguments: the year reaches them through these
  // globals, which must be set first.
  DataFileName = CountedString::Ascii(stem + ".DTA");
  IndexFileName = CountedString::Ascii(stem + ".IDX");
  TitleText = YearTitleOf(CountedString::Ascii(stem));
  // The pair bound and mended as every opening of a year does it.
  PrepareYearFiles();
  const YearListPrinted printed = PrintYearList();
  // The job is ended before LastPrintout is asked for its name.
  EndPrintJob();
  std::cout << "tabian: the list of " << stem << ": " << printed.records << " records on "
            << printed.pages << (printed.pages == 1 ? " page" : " pages") << ", " << printed.boys
            << " boys and " << printed.girls << " girls";
  // Without a printout name the line ends after the counts.
  if (!LastPrintout().empty()) std::cout << ", printed into " << LastPrintout();
  std::cout << "\n";
  return 0;
}

}  // namespace tabian
