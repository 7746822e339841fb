// What the record form takes in a field, as plain checks on a record's values, so that every way
// a record comes in (typed, imported from a spreadsheet) takes the same values.
//
// A birth date is a day, one of the twelve month names the certificate prints and a Buddhist-era
// year: the day a number within its month (29 February only in a leap year, counted in the
// Gregorian year the Buddhist one stands for), the year within the form's range. A number field
// holds what the form types there: digits, "-" and ".".
#pragma once

#include <string>
#include <vector>

#include "records/records.h"
#include "text/counted_string.h"

namespace tabian {

// The birth years the form takes, Buddhist era.
constexpr int BirthYearFirst = 2400;
constexpr int BirthYearLast = 2599;

enum class FieldFaultKind {
  DayNotNumber,     // empty, or more than digits
  DayOutOfRange,    // not 1 to 31
  DayBeyondMonth,   // 31 April, 30 February, 29 February in a common year
  MonthUnknown,     // not one of the twelve names
  YearNotNumber,
  YearOutOfRange,   // outside BirthYearFirst to BirthYearLast
  NumberNotDigits,  // NumberText with a code other than a digit, "-" or "."
};

struct FieldFault {
  // The field, numbered as the form numbers it: 1 FirstName ... 10 ClassText.
  int field = 0;
  FieldFaultKind kind{};
};

// 1 to 12 for one of the twelve month names, as the form and the certificate spell them; 0 for
// any other text.
int MonthOfName(const CountedString& text);

// The month a typed text names: its name, or failing that the one month whose name begins with
// it ("มีนา" March); 0 when none does, -1 when more than one does ("ม").
int MonthBegunBy(const CountedString& typed);

// The days of month (1 to 12) in a Buddhist-era year.
int DaysInMonth(int month, int buddhistYear);

// The value of a text of ASCII digits only (leading zeros allowed, at most 9 of them); -1 for
// any other text, an empty one included.
int DigitsValue(const CountedString& text);

// Every fault of the record's values, in field order; empty when the form takes them all.
std::vector<FieldFault> RecordFaults(const PersonRecord& record);

// The fault in a line, in English, with the value it found ("BirthDay: 31 is past the end of
// April").
std::string FieldFaultText(const FieldFault& fault, const PersonRecord& record);

}  // namespace tabian
