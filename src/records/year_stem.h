// The name of a year: "M", a level 1 to 6, "Y" and a Buddhist-era year 2534 to 2599, as M3Y2540.
#pragma once

#include <string_view>

namespace tabian {

// True for a year stem in upper case, exactly as the year screen takes it.
bool IsYearStem(std::string_view stem);

}  // namespace tabian
