// The year's list on the printer: the current year's records one line each (record number, title
// and name, sex, birth date, class) in Thai dictionary order of the name (records/year_list.h),
// under a heading with the school's name and the year, page by page with page numbers, and the
// counts of boys and girls at the end. It goes through the same printer lines and set-up as a
// certificate, so it prints wherever certificates print.
#pragma once

namespace tabian {

struct YearListPrinted {
  int records = 0;
  int pages = 0;
  int boys = 0;
  int girls = 0;
};

// Records on a page of the list.
inline constexpr int ListLinesPerPage = 30;

// Prints the list of the current year (DataFileName); its files are opened and closed again.
YearListPrinted PrintYearList();

}  // namespace tabian
