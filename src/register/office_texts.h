// The office screen's texts in the DisplayCode, each named by its role. Numbers and paths are put
// in between them where the screen says a count or a file.
#pragma once

#include <array>

#include "text/counted_string.h"

namespace tabian {

struct OfficeTextCatalogue {
  CountedString Title;
  // The entries, in the order of the screen; the seventh's label ends with the style in force.
  std::array<CountedString, 9> Entries;
  // The keys of the screen, and of a list to choose from.
  CountedString Hint;
  CountedString ListHint;
  CountedString ConfirmHint;

  // 1: export.
  CountedString ExportDone;    // before the count of records
  CountedString ExportDoneIn;  // after it, before the file's path
  CountedString ExportFailed;
  // 2: import.
  CountedString ImportNoFiles;
  CountedString ImportChooseFile;
  CountedString ImportChooseHow;
  std::array<CountedString, 2> ImportHow;  // add, replace
  CountedString ImportAddQuestion1;        // "N" rows
  CountedString ImportAddQuestion2;        // behind "M" records
  CountedString ImportReplaceQuestion1;    // "M" records
  CountedString ImportReplaceQuestion2;    // by "N" rows
  CountedString ImportRefusedAt;           // line L
  CountedString ImportRefusedColumn;       // column C
  CountedString ImportRefusedWrong;        // is wrong
  CountedString ImportRefusedMore;         // is wrong, and K more
  CountedString ImportUnreadable;          // the whole file: its bytes are no text
  CountedString ImportEmptyReplace;        // a file without rows would empty the year
  CountedString NothingChanged;
  CountedString ImportDone;                // the year now holds N
  CountedString Records;                   // the unit after a count
  CountedString Rows;
  CountedString Cancelled;
  // 3: backup.
  CountedString BackupDone;
  CountedString BackupFailed;
  // 4: restore.
  CountedString RestoreNone;
  CountedString RestoreChoose;
  CountedString RestoreQuestion;
  CountedString RestoreDone;
  CountedString RestoreBefore;
  CountedString RestoreRefused;
  CountedString Files;
  CountedString BackupDate;  // before a backup's date in the list
  CountedString BackupTime;  // before its time
  // 5: the year's list.
  CountedString ListEmptyYear;
  CountedString ListPrinted;  // before the count of records
  CountedString ListPages;    // between it and the count of pages
  CountedString ListPagesEnd;
  // 6: certificates for a range of records.
  CountedString RangeEmptyYear;
  CountedString RangeQuestion1;  // the year holds "N"
  CountedString RangeQuestion2;  // records; Enter alone takes them all
  CountedString RangeFrom;
  CountedString RangeTo;
  CountedString RangePrinted;    // before the count
  CountedString Certificates;    // after it
  CountedString RangeNone;
  // 7: the print style, each in turn with Enter, kept in PRINTER.DAT.
  std::array<CountedString, 3> Styles;  // dots; typeset; typeset with Thai digits
  CountedString StyleNow;               // before the style chosen
  CountedString StyleKept;
  CountedString StyleNoTypeface;
  // 8: the alignment test page.
  CountedString TestPagePrinted;
  CountedString TestPageHeld;  // how to read it off
  CountedString TestPageFailed;
  // 9: the printer offset.
  CountedString OffsetNow;      // before the offset in force
  CountedString OffsetAsk;      // before the field
  CountedString OffsetKept;     // before the offset kept
  CountedString OffsetRefused;
  // An entry this version does not do yet.
  CountedString NotYet;
};

// Built once, on first use.
const OfficeTextCatalogue& OfficeTexts();

}  // namespace tabian
