// The certificate date screen and the signer screen: the entries they take and refuse, the
// signer chosen and its highlight, the column of names.
#include <gtest/gtest.h>

#include <string>

#include "print/certificate_date.h"
#include "print/print_texts.h"
#include "records/globals.h"
#include "text/display_code.h"
#include "support/screen_rig.h"

namespace tabian::testing {
namespace {

// MO MA, KO KAI, RO RUA, SARA AA, KHO KHWAI, MO MA: January.
constexpr const char* January = "\",dik8,\" Enter";

struct Former {
  Former() {
    TodayDay = CountedString::Ascii("5");
    TodayMonthName = FromUtf8("มีนาคม");
    TodayYear = CountedString::Ascii("2569");
    SignatureKind = 3;
    for (int k = 0; k < 6; ++k) SignatoryNames[k] = FromUtf8("นายสมชาย ใจดี");
  }
};

TEST(EditCertificateDate, DayEntriesOutsideOneToThirtyOneAreRefusedErasedAndSaid) {
  Rig rig({std::string("\"0\" Enter \"32\" Enter \"3-\" Enter \"31\" Enter ") + January +
           " \"2570\" Enter Enter"});
  Former former;
  EditCertificateDate();
  EXPECT_EQ(TodayDay, CountedString::Ascii("31"));
  EXPECT_EQ(TodayMonthName, FromUtf8("มกราคม"));
  EXPECT_EQ(TodayYear, CountedString::Ascii("2570"));
  // The screen's own beep and one for each refusal.
  EXPECT_EQ(rig.Beeps(), 4);
  // Each refused entry is gone from the field before the next one is typed: at the read of the
  // first key of "31" the field holds nothing lit in the entry colour.
  const auto& pages = rig.Reads();
  ASSERT_GE(pages.size(), 9u);
  for (int y = 114; y < 133; ++y)
    for (int x = 165; x < 181; ++x) {
      const bool cursor = y >= 127 && y <= 128 && x >= 166 && x <= 172;
      ASSERT_EQ(pages[8].At(x, y) == 14, cursor) << x << ", " << y;
    }
  // The refusal stands in the hint's place meanwhile, and the hint is back once a day is taken.
  ExpectText(pages[8], 68, 200, PrintTexts().DayRefused, 0, "refusal");
  ExpectText(pages[11], 68, 200, PrintTexts().ConfirmFieldHint, 0, "hint");
}

TEST(EditCertificateDate, DaysAreStoredAsTyped) {
  for (const char* day : {"7", "07", "1", "31"}) {
    Rig rig({std::string("\"") + day + "\" Enter " + January + " Enter Enter"});
    Former former;
    EditCertificateDate();
    EXPECT_EQ(TodayDay, CountedString::Ascii(day));
    EXPECT_EQ(rig.Beeps(), 1) << day;
  }
}

TEST(EditCertificateDate, EmptyDayKeepsTheWholeDateAndGoesToTheSigner) {
  // Were the month asked, the second Enter would be refused as an empty month and the script
  // would run out.
  Rig rig({"Enter Enter"});
  Former former;
  EditCertificateDate();
  EXPECT_EQ(TodayDay, CountedString::Ascii("5"));
  EXPECT_EQ(TodayMonthName, FromUtf8("มีนาคม"));
  EXPECT_EQ(TodayYear, CountedString::Ascii("2569"));
  EXPECT_EQ(SignatureKind, 1);
}

// The month must be one of the twelve names; a beginning that names one alone is completed. The
// day must fall within the month, 29 February only in a leap year of the Buddhist era (2567 is
// 2024, 2568 2025; the former year 2569 is 2026). Keys: ",uok" มีนา, "d6" กุ, "g,Kkpo" เมษายน.
TEST(EditCertificateDate, TheMonthIsOneOfTheTwelveAndTheDayWithinIt) {
  const PrintTextCatalogue& t = PrintTexts();
  const struct {
    const char* what;
    const char* keys;  // from the day to the year
    const char* day;
    const char* month;
    const char* year;
    std::vector<const CountedString*> said;  // the refusals, in order
  } cases[] = {
      {"มีนา completed", "\"9\" Enter \",uok\" Enter Enter", "9", "มีนาคม", "2569", {}},
      {"not a month, then March", "\"9\" Enter \"abc\" Enter \",uok\" Enter Enter", "9", "มีนาคม",
       "2569", {&t.MonthUnknown}},
      {"ม names three", "\"9\" Enter \",\" Enter \",uok\" Enter Enter", "9", "มีนาคม", "2569",
       {&t.MonthAmbiguous}},
      {"an empty month is asked again", "\"9\" Enter Enter \",uok\" Enter Enter", "9", "มีนาคม",
       "2569", {}},
      {"31 April, then March", "\"31\" Enter \"g,Kkpo\" Enter \",uok\" Enter Enter", "31", "มีนาคม",
       "2569", {&t.DayNotInMonth}},
      {"29 February 2567", "\"29\" Enter \"d6\" Enter \"2567\" Enter", "29", "กุมภาพันธ์", "2567", {}},
      {"29 February 2568, then 2567", "\"29\" Enter \"d6\" Enter \"2568\" Enter \"2567\" Enter", "29",
       "กุมภาพันธ์", "2567", {&t.NoLeapDay}},
      {"29 February in the common year in force", "\"29\" Enter \"d6\" Enter Enter \"2571\" Enter",
       "29", "กุมภาพันธ์", "2571", {&t.NoLeapDay}},
      {"30 February", "\"30\" Enter \"d6\" Enter \",uok\" Enter Enter", "30", "มีนาคม", "2569",
       {&t.DayNotInMonth}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig({std::string(c.keys) + " Enter"});
    Former former;
    EditCertificateDate();
    EXPECT_EQ(TodayDay, CountedString::Ascii(c.day));
    EXPECT_EQ(TodayMonthName, FromUtf8(c.month));
    EXPECT_EQ(TodayYear, CountedString::Ascii(c.year));
    EXPECT_EQ(rig.Beeps(), 1 + static_cast<int>(c.said.size()));
    // Each refusal stood in the hint's place at a later key read.
    std::size_t next = 0;
    for (const Page& page : rig.Reads()) {
      if (next == c.said.size()) break;
      bool shown = true;
      for (const auto& [x, y] : TextPixels(68, 200, *c.said[next])) shown = shown && page.At(x, y) == 0;
      if (shown) ++next;
    }
    EXPECT_EQ(next, c.said.size());
  }
}

TEST(EditCertificateDate, YearsOutside2534To2599AreRefusedAndAnEmptyYearKeepsTheFormer) {
  struct Case {
    const char* entries;
    const char* year;
    int refusals;
  };
  for (const Case c : {Case{"\"2533\" Enter \"2534\" Enter", "2534", 1},
                       Case{"\"2600\" Enter \"2599\" Enter", "2599", 1},
                       Case{"\"25.5\" Enter \"-254\" Enter Enter", "2569", 2},
                       Case{"Enter", "2569", 0}}) {
    SCOPED_TRACE(c.entries);
    Rig rig({std::string("\"9\" Enter ") + January + " " + c.entries + " Enter"});
    Former former;
    EditCertificateDate();
    EXPECT_EQ(TodayYear, CountedString::Ascii(c.year));
    EXPECT_EQ(rig.Beeps(), 1 + c.refusals);
  }
}

TEST(EditCertificateDate, SignerWrapsAroundAndEnterOrEscSetsTheRowHighlighted) {
  struct Case {
    const char* keys;
    int kind;
  };
  for (const Case c : {Case{"Enter", 1}, Case{"Esc", 1}, Case{"Up Enter", 5},
                       Case{"Up Down Enter", 1}, Case{"Down Down Esc", 3},
                       Case{"Down Left Space \"x\" F1 Enter", 2}}) {
    SCOPED_TRACE(c.keys);
    Rig rig({std::string("Enter ") + c.keys});
    Former former;
    EditCertificateDate();
    EXPECT_EQ(SignatureKind, c.kind);
  }
}

int RowTop(int k) { return 60 + 30 * k; }

// The pixels of row k's rectangle on a page.
std::vector<int> RowPixels(const Page& page, int k) {
  std::vector<int> pixels;
  for (int y = RowTop(k); y <= RowTop(k) + 28; ++y)
    for (int x = 210; x <= 430; ++x) pixels.push_back(page.At(x, y));
  return pixels;
}
std::vector<int> Inverted(std::vector<int> pixels) {
  for (int& p : pixels) p ^= 15;
  return pixels;
}

TEST(EditCertificateDate, TheHighlightIsTheRowInvertedAndLeavesNothingBehind) {
  Rig rig({"Enter Up Up Enter"});
  Former former;
  EditCertificateDate();
  const auto& pages = rig.Reads();
  ASSERT_EQ(pages.size(), 4u);
  const auto after = rig.Visual();
  // pages[1]: row 1 highlighted; pages[2]: row 5; pages[3]: row 4; at the end: none.
  EXPECT_EQ(RowPixels(pages[1], 1), Inverted(RowPixels(after, 1)));
  EXPECT_EQ(RowPixels(pages[1], 5), RowPixels(after, 5));
  EXPECT_EQ(RowPixels(pages[2], 1), RowPixels(after, 1));
  EXPECT_EQ(RowPixels(pages[2], 5), Inverted(RowPixels(after, 5)));
  EXPECT_EQ(RowPixels(pages[3], 5), RowPixels(after, 5));
  EXPECT_EQ(RowPixels(pages[3], 4), Inverted(RowPixels(after, 4)));
  EXPECT_EQ(SignatureKind, 4);
}

TEST(EditCertificateDate, TheNamesStandInAColumnWhoseLongestEntryIsCentred) {
  struct Case {
    int longest;  // cells of name 3
    int x;
  };
  for (const Case c : {Case{12, 240}, Case{19, 240}, Case{20, 240}, Case{30, 200}}) {
    Rig rig({"Enter Enter"});
    Former former;
    SignatoryNames[2] = CountedString::Ascii(std::string(c.longest, 'W'));
    SignatoryNames[5] = CountedString::Ascii(std::string(40, 'W'));  // name 6 never counts
    EditCertificateDate();
    const auto page = rig.Visual();
    for (int k = 1; k <= 5; ++k) {
      const auto mask = TextMask(c.x, RowTop(k) + 10, SignatoryNames[k - 1]);
      for (int y = RowTop(k) + 1; y < RowTop(k) + 28; ++y)
        for (int x = 150; x < 500; ++x)
          ASSERT_EQ(page.At(x, y) == 15, mask[y * 640 + x])
              << "longest " << c.longest << ", name " << k << " at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace tabian::testing
