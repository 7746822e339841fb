// The checks a birth date passes, the same for the record form and for a spreadsheet import:
// digits only, the day within its month (29 February only in a leap year of the Buddhist era),
// the month one of the twelve names, the year within the register's years.
#pragma once

#include <optional>

#include "text/counted_string.h"

namespace tabian {

// The birth years a record takes: from 2400 to the last year the year files can be named for.
constexpr int FirstBirthYear = 2400;
constexpr int LastBirthYear = 2599;

enum class DateFault {
  None,
  NotDigits,       // empty, or a code other than 0-9 (a sign, a full stop)
  DayOutOfRange,   // not 1 to 31
  DayNotInMonth,   // 31 April, 30 February, 29 February of a common year
  YearOutOfRange,  // outside the range asked for
  UnknownMonth,    // no month has that name or begins with it
  AmbiguousMonth,  // more than one month begins with it
};

// The value of a text of 1 to 9 digits and nothing else.
std::optional<int> WholeNumber(const CountedString& text);
// A year of the Buddhist era (Gregorian + 543) that has a 29 February.
bool IsLeapBuddhistYear(int year);
// The days of month 1-12; with year 0 (not known yet) February has 29.
int DaysInMonth(int month, int year);
// The month, 1-12, whose name is `typed` or begins with it (the name itself wins over a longer
// name it begins); nullopt with `fault` set otherwise.
std::optional<int> MatchMonth(const CountedString& typed, DateFault* fault = nullptr);
// The name of month 1-12, as the certificate date and the form write it.
const CountedString& MonthName(int month);

DateFault CheckDay(const CountedString& day);
DateFault CheckYear(const CountedString& year, int low = FirstBirthYear, int high = LastBirthYear);
// A whole birth date as a file or an import holds it: the month must be one of the twelve
// names exactly (no completion), and the day must fall within it in that year.
DateFault CheckBirthDate(const CountedString& day, const CountedString& month,
                         const CountedString& year);

}  // namespace tabian
