// The birth-date checks the form and an import share: leap years of the Buddhist era, the days
// of each month, the month names and their beginnings, whole dates.
#include <gtest/gtest.h>

#include "records/date_checks.h"
#include "text/display_code.h"

namespace tabian {
namespace {

// Runs each check over a table whose rows hold the input and the expected result, so a new case is
// one more row. The tests go from year and month lengths to a typed month and then to a whole
// date. The last two differ on purpose: MatchMonth takes the beginning มีนา as month 3, while
// CheckBirthDate refuses it as UnknownMonth.
TEST(DateChecks, LeapYearsOfTheBuddhistEraFollowTheGregorianRule) {
  // The Gregorian year is 543 less: 2567 is 2024, and 2443 is 1900, which divides by 100 but not
  // by 400. 2400 is 1857, so a rule applied to the unconverted year would wrongly call it leap.
  const struct {
    int year;
    bool leap;
  } cases[] = {{2567, true}, {2568, false}, {2543, true} /* 2000 */, {2443, false} /* 1900 */,
               {2571, true}, {2400, false}};
  for (const auto& c : cases) EXPECT_EQ(IsLeapBuddhistYear(c.year), c.leap) << c.year;
  EXPECT_EQ(DaysInMonth(2, 2567), 29);
  EXPECT_EQ(DaysInMonth(2, 2568), 28);
  EXPECT_EQ(DaysInMonth(2, 0), 29) << "a year not known yet allows the 29th";
  EXPECT_EQ(DaysInMonth(4, 2568), 30);
  EXPECT_EQ(DaysInMonth(12, 2568), 31);
}

TEST(DateChecks, AMonthIsItsNameOrABeginningThatNamesItAlone) {
  // ม and ก each begin three month names, while พฤศ already differs from พฤษภาคม at its third
  // letter. Empty text begins all twelve, yet counts as unknown, not ambiguous.
  const struct {
    const char* typed;
    std::optional<int> month;
    DateFault fault;
  } cases[] = {
      {"มีนาคม", 3, DateFault::None},       {"มีนา", 3, DateFault::None},
      {"กุ", 2, DateFault::None},           {"พฤศ", 11, DateFault::None},
      {"ม", std::nullopt, DateFault::AmbiguousMonth},
      {"ก", std::nullopt, DateFault::AmbiguousMonth},
      {"มีนาคมม", std::nullopt, DateFault::UnknownMonth},
      {"กา", std::nullopt, DateFault::UnknownMonth},
      {"", std::nullopt, DateFault::UnknownMonth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    DateFault fault = DateFault::None;
    EXPECT_EQ(MatchMonth(FromUtf8(c.typed), &fault), c.month);
    EXPECT_EQ(fault, c.fault);
  }
}

TEST(DateChecks, AWholeBirthDateAsAnImportHoldsIt) {
  // Only one fault comes back per date. Day 31 of เมษายน is within 1 to 31 but past that month's
  // 30 days, hence DayNotInMonth and not DayOutOfRange. Years 2400 and 2599 are both still
  // accepted.
  const struct {
    const char* day;
    const char* month;
    const char* year;
    DateFault fault;
  } cases[] = {
      {"12", "มีนาคม", "2530", DateFault::None},
      {"29", "กุมภาพันธ์", "2567", DateFault::None},
      {"29", "กุมภาพันธ์", "2568", DateFault::DayNotInMonth},
      {"31", "เมษายน", "2530", DateFault::DayNotInMonth},
      {"31", "ธันวาคม", "2599", DateFault::None},
      {"0", "มีนาคม", "2530", DateFault::DayOutOfRange},
      {"32", "มีนาคม", "2530", DateFault::DayOutOfRange},
      {"3-", "มีนาคม", "2530", DateFault::NotDigits},
      {"", "มีนาคม", "2530", DateFault::NotDigits},
      {"12", "มีนา", "2530", DateFault::UnknownMonth},
      {"12", "มีนาคม", "2600", DateFault::YearOutOfRange},
      {"12", "มีนาคม", "2399", DateFault::YearOutOfRange},
      {"12", "มีนาคม", "2400", DateFault::None},
      {"12", "มีนาคม", "25.0", DateFault::NotDigits},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.day) + " " + c.month + " " + c.year);
    EXPECT_EQ(CheckBirthDate(CountedString::Ascii(c.day), FromUtf8(c.month),
                             CountedString::Ascii(c.year)),
              c.fault);
  }
}

}  // namespace
}  // namespace tabian
