// The year files screen: main-menu item 4 lists the year files of the current directory and
// switches the register to the year whose stem ("M", level 1-6, "Y", year 2534-2599) is typed,
// creating its pair when it does not exist yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/counted_string.h"

namespace tabian {

constexpr int MaxYearFilesListed = 44;

struct YearFileEntry {
  std::uint8_t attr = 0;
  std::int64_t size = 0;
  std::string name;
};

// The entries of the last showing, sorted by name.
extern std::vector<YearFileEntry> YearFileList;

// Valid when the upper-case stem is "M", a digit 1-6, "Y" and a year 2534-2599.
bool CheckYearStem(const CountedString& stem);
// The name as the list shows it: the part before the first ".", at most 8 characters.
std::string ListedName(const std::string& name);
// Builds YearFileList from the files with the extension (".DTA") and draws their names in five
// columns in the current ink.
void ListYearFiles(const std::string& extension);
// TitleText for a checked year stem, as the year screen makes it.
CountedString YearTitleOf(const CountedString& stem);
// The operation of main-menu item 4; on success DataFileName, IndexFileName, the two handles and
// TitleText name the chosen year, and the next start opens it (remembered_year.h).
void ChooseYear();

}  // namespace tabian
