// The date checks: digits, days of each month, leap years of the Buddhist era, month names.
#include "records/date_checks.h"

#include "records/records_texts.h"

namespace tabian {

// Checks the typed parts of a Buddhist-era date and reports the first thing wrong as a DateFault.
// WholeNumber is the gate for day and year: the range checks work on its value, and its nullopt
// becomes NotDigits. CheckBirthDate joins the single checks and then tests the day against its
// month and year, while MatchMonth separately completes a partly typed month name.
std::optional<int> WholeNumber(const CountedString& text) {
  // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below cannot overflow.
  if (text.Empty() || text.Length() > 9) return std::nullopt;
  int value = 0;
  for (int i = 0; i < text.Length(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsLeapBuddhistYear(int year) {
  // For example 2543 is 2000, a leap year by the 400 rule, while 2443 is 1900 and is not.
  const int gregorian = year - 543;
  return (gregorian % 4 == 0 && gregorian % 100 != 0) || gregorian % 400 == 0;
}

int DaysInMonth(int month, int year) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 31;
  if (month == 2 && (year == 0 || IsLeapBuddhistYear(year))) return 29;
  return days[month - 1];
}

// The month must already be 1 to 12, as nothing here checks it.
const CountedString& MonthName(int month) {
  return RecordTexts().MonthNames[static_cast<std::size_t>(month - 1)];
}

std::optional<int> MatchMonth(const CountedString& typed, DateFault* fault) {
  int found = 0;
  int matches = 0;
  for (int month = 1; month <= 12 && !typed.Empty(); ++month) {
    const std::string& name = MonthName(month).Bytes();
    // An exact name returns at once, whatever prefix matches were counted before it.
    if (name == typed.Bytes()) return month;
    if (name.starts_with(typed.Bytes())) {
      found = month;
      ++matches;
    }
  }
  if (matches == 1) return found;
  if (fault) *fault = matches == 0 ? DateFault::UnknownMonth : DateFault::AmbiguousMonth;
  return std::nullopt;
}

DateFault CheckDay(const CountedString& day) {
  const std::optional<int> value = WholeNumber(day);
  if (!value) return DateFault::NotDigits;
  return *value >= 1 && *value <= 31 ? DateFault::None : DateFault::DayOutOfRange;
}

DateFault CheckYear(const CountedString& year, int low, int high) {
  const std::optional<int> value = WholeNumber(year);
  if (!value) return DateFault::NotDigits;
  return *value >= low && *value <= high ? DateFault::None : DateFault::YearOutOfRange;
}

DateFault CheckBirthDate(const CountedString& day, const CountedString& month,
                         const CountedString& year) {
  if (const DateFault fault = CheckDay(day); fault != DateFault::None) return fault;
  int monthNumber = 0;
  for (int m = 1; m <= 12; ++m)
    if (MonthName(m) == month) monthNumber = m;
  if (monthNumber == 0) return DateFault::UnknownMonth;
  if (const DateFault fault = CheckYear(year); fault != DateFault::None) return fault;
  // Both values exist here because CheckDay and CheckYear have passed. 29 February 2566 is
  // refused: 2023 has 28 days in that month.
  if (*WholeNumber(day) > DaysInMonth(monthNumber, *WholeNumber(year))) return DateFault::DayNotInMonth;
  return DateFault::None;
}

}  // namespace tabian
