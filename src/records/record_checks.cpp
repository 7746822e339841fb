// The record form's checks of a record's values.
#include "records/record_checks.h"

#include "records/records_texts.h"
#include "text/display_code.h"

namespace tabian {

namespace {

// Checks a record's NumberText and birth date, and words the faults found. RecordFaults reads day
// and year through DigitsValue and the month through MonthOfName, then holds the day against
// DaysInMonth. FieldFaultText reads the same record again to quote the value. Month names are
// compared as codes from RecordTexts(), not as UTF-8.
bool NumberCode(std::uint8_t code) { return (code >= '0' && code <= '9') || code == '-' || code == '.'; }

const char* const EnglishMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// A value as a line says it, in quotes; letters of the UTF-8 the spreadsheet showed.
std::string Said(const CountedString& value) { return "\"" + ToUtf8(value) + "\""; }

}  // namespace

int MonthOfName(const CountedString& text) {
  const auto& names = RecordTexts().MonthNames;
  for (std::size_t k = 0; k < names.size(); ++k)
    if (names[k] == text) return static_cast<int>(k) + 1;
  return 0;
}

int MonthBegunBy(const CountedString& typed) {
  // A whole name is settled before beginnings are tried, so it never comes back as ambiguous.
  if (const int month = MonthOfName(typed); month != 0) return month;
  const auto& names = RecordTexts().MonthNames;
  int found = 0;
  // An empty text begins every name; without the Empty test it would give -1 instead of 0.
  for (std::size_t k = 0; k < names.size() && !typed.Empty(); ++k) {
    if (!names[k].Bytes().starts_with(typed.Bytes())) continue;
    if (found != 0) return -1;
    found = static_cast<int>(k) + 1;
  }
  return found;
}

int DaysInMonth(int month, int buddhistYear) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month != 2) return days[month - 1];
  // The Gregorian year decides: 2543 becomes 2000, divisible by 400, so February has 29 days; 2443
  // becomes 1900, divisible by 100 but not by 400, so 28.
  const int year = buddhistYear - 543;
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return leap ? 29 : 28;
}

int DigitsValue(const CountedString& text) {
  // Nine digits reach at most 999999999, which fits a 32-bit int; a tenth could overflow value.
  if (text.Empty() || text.Length() > 9) return -1;
  int value = 0;
  for (int k = 0; k < text.Length(); ++k) {
    if (text[k] < '0' || text[k] > '9') return -1;
    value = value * 10 + (text[k] - '0');
  }
  return value;
}

std::vector<FieldFault> RecordFaults(const PersonRecord& record) {
  std::vector<FieldFault> faults;
  for (int k = 0; k < record.NumberText.Length(); ++k)
    if (!NumberCode(record.NumberText[k])) {
      // One fault stands for the field however many codes are wrong; an empty NumberText gives
      // none.
      faults.push_back({4, FieldFaultKind::NumberNotDigits});
      break;
    }
  const int day = DigitsValue(record.BirthDay);
  const int month = MonthOfName(record.BirthMonth);
  const int year = DigitsValue(record.BirthYear);
  const bool yearGood = year >= BirthYearFirst && year <= BirthYearLast;
  // The first test that fits ends the chain, so the day gets at most one fault: 31 in เมษายน 2540
  // is within 1 to 31 but above that month's 30, hence DayBeyondMonth.
  if (day < 0)
    faults.push_back({5, FieldFaultKind::DayNotNumber});
  else if (day < 1 || day > 31)
    faults.push_back({5, FieldFaultKind::DayOutOfRange});
  // Within its month only when the month and year say which month it is.
  else if (month != 0 && yearGood && day > DaysInMonth(month, year))
    faults.push_back({5, FieldFaultKind::DayBeyondMonth});
  if (month == 0) faults.push_back({6, FieldFaultKind::MonthUnknown});
  // The -1 for a text that is no number also makes yearGood false, so it has to be tested before
  // the range.
  if (year < 0)
    faults.push_back({7, FieldFaultKind::YearNotNumber});
  else if (!yearGood)
    faults.push_back({7, FieldFaultKind::YearOutOfRange});
  return faults;
}

std::string FieldFaultText(const FieldFault& fault, const PersonRecord& record) {
  switch (fault.kind) {
    case FieldFaultKind::DayNotNumber:
      return "BirthDay: " + Said(record.BirthDay) + " is not a day (1 to 31, in digits)";
    case FieldFaultKind::DayOutOfRange:
      return "BirthDay: " + Said(record.BirthDay) + " is not a day (1 to 31)";
    case FieldFaultKind::DayBeyondMonth: {
      // RecordFaults reports this kind only with a known month, which keeps month - 1 inside
      // EnglishMonths; pass the record the fault came from, unchanged.
      const int month = MonthOfName(record.BirthMonth);
      const int year = DigitsValue(record.BirthYear);
      return "BirthDay: " + Said(record.BirthDay) + " is past the end of " +
             EnglishMonths[month - 1] + " " + std::to_string(year) + " (" +
             std::to_string(DaysInMonth(month, year)) + " days)";
    }
    case FieldFaultKind::MonthUnknown:
      return "BirthMonth: " + Said(record.BirthMonth) +
             " is not one of the twelve month names, written out in Thai (as มกราคม)";
    case FieldFaultKind::YearNotNumber:
      return "BirthYear: " + Said(record.BirthYear) + " is not a year in digits";
    case FieldFaultKind::YearOutOfRange:
      return "BirthYear: " + Said(record.BirthYear) + " is not a Buddhist-era year from " +
             std::to_string(BirthYearFirst) + " to " + std::to_string(BirthYearLast);
    case FieldFaultKind::NumberNotDigits:
      return "NumberText: " + Said(record.NumberText) + " holds more than digits, - and .";
  }
  return std::string();
}

}  // namespace tabian
