// The order of the year's list: Thai dictionary order, as libthai's collation gives it over
// TIS-620 (a leading vowel sorts after its consonant, tone marks count second), of the first
// name, then of the last name, then record order.
#pragma once

#include <string>
#include <vector>

#include "records/records.h"
#include "text/counted_string.h"

namespace tabian {

// A text as TIS-620 for the collation: Thai letters by their TIS-620 codes, ASCII as it is, a
// letter TIS-620 lacks (a Latin letter with an accent) as the ASCII letter "~", which sorts after
// every other ASCII one.
std::string Tis620Of(const CountedString& text);

// The record numbers (positions from 0) in the list's order.
std::vector<int> ListOrder(const std::vector<PersonRecord>& records);

}  // namespace tabian
