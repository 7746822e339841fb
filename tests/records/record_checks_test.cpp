// The form's checks of a record's values: the birth date against the calendar and the form's
// range, the number field against what the form types.
#include <gtest/gtest.h>

#include "records/record_checks.h"
#include "records/records_texts.h"
#include "text/display_code.h"

namespace tabian {
namespace {

// Builds records that differ only in birth date and number, and compares the faults RecordFaults
// lists for them with the expected ones. The default number is valid, so a row about the date gets
// no fault from field 4. A second test holds MonthOfName to the catalogue's full names and adds up
// the days of a leap year.
PersonRecord Born(const std::string& day, std::u8string_view month, const std::string& year,
                  const std::string& number = "1021") {
  PersonRecord record;
  record.NumberText = CountedString::Ascii(number);
  record.BirthDay = CountedString::Ascii(day);
  record.BirthMonth = FromUtf8(month);
  record.BirthYear = CountedString::Ascii(year);
  return record;
}

TEST(RecordChecks, TheBirthDateAndNumberAsTheFormTakesThem) {
  using K = FieldFaultKind;
  struct Case {
    const char* name;
    PersonRecord record;
    // Field numbers count from 1 in record order: 4 is the number, 5 the day, 6 the month and 7
    // the year. An empty list means the record is accepted, as with the number 12-3.4 or no number
    // at all. Day 45 with an unknown month gives both faults, since no month has 45 days.
    std::vector<std::pair<int, K>> faults;
  } cases[] = {
      {"a plain date", Born("9", u8"มีนาคม", "2556"), {}},
      {"leading zeros", Born("09", u8"มีนาคม", "2556"), {}},
      {"the last of a long month", Born("31", u8"ธันวาคม", "2599", "12-3.4"), {}},
      {"29 February of a leap year (2024)", Born("29", u8"กุมภาพันธ์", "2567"), {}},
      {"29 February of a common year (2025)", Born("29", u8"กุมภาพันธ์", "2568"), {{5, K::DayBeyondMonth}}},
      {"29 February 1900, no leap year", Born("29", u8"กุมภาพันธ์", "2443"), {{5, K::DayBeyondMonth}}},
      {"29 February 2000, a leap year", Born("29", u8"กุมภาพันธ์", "2543"), {}},
      {"31 April", Born("31", u8"เมษายน", "2530"), {{5, K::DayBeyondMonth}}},
      {"day 0", Born("0", u8"มกราคม", "2530"), {{5, K::DayOutOfRange}}},
      {"day 32", Born("32", u8"มกราคม", "2530"), {{5, K::DayOutOfRange}}},
      {"day 45 of an unknown month", Born("45", u8"มีนา", "2530"), {{5, K::DayOutOfRange}, {6, K::MonthUnknown}}},
      {"a day in letters", Born("ABC", u8"มกราคม", "2530"), {{5, K::DayNotNumber}}},
      {"no day", Born("", u8"มกราคม", "2530"), {{5, K::DayNotNumber}}},
      {"a short month name", Born("1", u8"มีนา", "2530"), {{6, K::MonthUnknown}}},
      // Which April the day is in is not known until the year is right: only the year is said.
      {"31 April 2600", Born("31", u8"เมษายน", "2600"), {{7, K::YearOutOfRange}}},
      {"year 9999", Born("1", u8"มกราคม", "9999"), {{7, K::YearOutOfRange}}},
      {"a year before the range", Born("1", u8"มกราคม", "2399"), {{7, K::YearOutOfRange}}},
      {"a year with a letter", Born("1", u8"มกราคม", "25A0"), {{7, K::YearNotNumber}}},
      {"a number in letters", Born("1", u8"มกราคม", "2530", "ABC"), {{4, K::NumberNotDigits}}},
      {"no number", Born("1", u8"มกราคม", "2530", ""), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int, K>> faults;
    for (const FieldFault& fault : RecordFaults(c.record)) {
      faults.emplace_back(fault.field, fault.kind);
      // Each fault found must also have words to show the operator, whatever its kind.
      EXPECT_FALSE(FieldFaultText(fault, c.record).empty());
    }
    // The whole lists are compared, so a missing, extra or reordered fault fails the row.
    EXPECT_EQ(faults, c.faults);
  }
}

TEST(RecordChecks, EveryMonthNameIsKnownAndNothingElse) {
  const auto& names = RecordTexts().MonthNames;
  // The names are indexed from 0 but months count from 1, so names[0] must give 1; 0 is left to
  // mean no such month.
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(MonthOfName(names[k]), k + 1);
    CountedString cut = names[k];
    // Without its last code a name must no longer match, so this lookup takes no beginnings,
    // unlike MatchMonth.
    cut.RemoveLast();
    EXPECT_EQ(MonthOfName(cut), 0);
  }
  int days = 0;
  for (int month = 1; month <= 12; ++month) days += DaysInMonth(month, 2567);
  // 2567 is 2024, a leap year: seven months of 31 days, four of 30 and a February of 29 make 217 +
  // 120 + 29 = 366.
  EXPECT_EQ(days, 366);
}

}  // namespace
}  // namespace tabian
