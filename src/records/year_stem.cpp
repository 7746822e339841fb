// The year stem's form.
#include "records/year_stem.h"

namespace tabian {

bool IsYearStem(std::string_view stem) {
  if (stem.size() != 7) return false;
  if (stem[0] != 'M' || stem[1] < '1' || stem[1] > '6' || stem[2] != 'Y') return false;
  int year = 0;
  for (std::size_t i = 3; i < 7; ++i) {
    // Characters that do not form a number count as 0.
    if (stem[i] < '0' || stem[i] > '9') return false;
    year = year * 10 + (stem[i] - '0');
  }
  return year > 2533 && year < 2600;
}

}  // namespace tabian
