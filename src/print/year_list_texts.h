// The year's list's texts in the DisplayCode, each named by its role.
#pragma once

#include "text/counted_string.h"

namespace tabian {

struct YearListTextCatalogue {
  CountedString ListTitle;  // before TitleText
  CountedString Page;       // before the page number
  CountedString Of;         // between it and the count of pages
  CountedString NumberHeading;
  CountedString NameHeading;
  CountedString SexHeading;
  CountedString BirthHeading;
  CountedString ClassHeading;
  CountedString Boys;
  CountedString Girls;
  CountedString All;
  CountedString Persons;  // after each count
};

// Built once, on first use.
const YearListTextCatalogue& YearListTexts();

}  // namespace tabian
