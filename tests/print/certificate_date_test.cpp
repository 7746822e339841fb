// The certificate date screen and the signer screen: the entries they take and refuse, the
// signer chosen and its highlight, the column of names.
#include <gtest/gtest.h>

#include <string>

#include "print/certificate_date.h"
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

TEST(EditCertificateDate, DayEntriesOutsideOneToThirtyOneAreRefusedAndErased) {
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

TEST(EditCertificateDate, TheMonthIsAskedUntilItIsTypedAndTakenAsTyped) {
  Rig rig({"\"9\" Enter Enter Enter \"abc\" Enter Enter Enter"});
  Former former;
  EditCertificateDate();
  // Thai input is on in the month field: the keys a, b and c give FO FAN, SARA I, SARA AE.
  EXPECT_EQ(Codes(TodayMonthName), Codes(CountedString{189, 217, 209}));
  EXPECT_EQ(TodayDay, CountedString::Ascii("9"));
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
