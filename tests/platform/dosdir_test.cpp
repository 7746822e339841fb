// Directory search: DOS pattern matching, attributes, hidden names and deep directories.
#include "platform/pc/dosdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/dosdir_fixture.h"

namespace tabian {
namespace {

TEST(DosPattern, MatchesAsDosMatched83Names) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "M3Y2540.DTA", true},
      {"*.*", "README", true},
      {"*.*", "a.b.c", true},
      {"M3Y2540.DTA", "m3y2540.dta", true},
      {"M3Y2540.DTA", "M3Y2540.DT", false},
      {"M3Y2540.DTA", "M3Y2540.DTAX", false},
      {"*.IDX", "M1Y2599.IDX", true},
      {"*.IDX", "M1Y2599.DTA", false},
      {"*.IDX", "IDX", false},
      // "*" fills the rest of its part: what follows it in the part is never looked at.
      {"M*Y.DTA", "M3Y2540.DTA", true},
      {"M*Y.DTA", "MX.DTA", true},
      {"M3*.*", "M3Y2540.IDX", true},
      {"M3*.*", "M4Y2540.IDX", false},
      // "?" takes one character, or none at the end of a part.
      {"M?Y25??.DTA", "M3Y2540.DTA", true},
      {"M?Y25??.DTA", "MAY25.DTA", true},
      {"M?Y25??.DTA", "MY2540.DTA", false},
      {"M?Y25??.DTA", "M3Y25401.DTA", false},
      {"A?C", "A", false},
      {"???.?", "AB", true},
      {"???.?", "ABCD", false},
      // Without a dot the pattern asks for names without an extension.
      {"*", "NOEXT", true},
      {"*", "FILE.TXT", false},
      {"*.", "NOEXT", true},
      {"NAME.*", "NAME", true},
      {"NAME.*", "NAME.DAT", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosPatternMatches(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
  }
}

TEST_F(DirectorySearchTest, FindsMatchesWithAttributesAndSizes) {
  WriteFile("M3Y2540.DTA", std::string(348, 'x'));
  WriteFile("m3y2541.dta", "");
  WriteFile("M3Y2540.IDX", std::string(52, 'x'));
  WriteFile("LOCKED.DTA", "abc");
  MakeReadOnly("LOCKED.DTA");
  ASSERT_TRUE(std::filesystem::create_directory("OLD.DTA"));
  WriteFile(".hidden.dta", "x");

  using V = std::vector<std::string>;
  EXPECT_EQ(Search("*.DTA", FileAttr::ReadOnly | FileAttr::Archive),
            (V{"LOCKED.DTA 33 3", "M3Y2540.DTA 32 348", "m3y2541.dta 32 0"}));
  EXPECT_EQ(Search("*.DTA", FileAttr::AnyFile),
            (V{"LOCKED.DTA 33 3", "M3Y2540.DTA 32 348", "OLD.DTA 16 0", "m3y2541.dta 32 0"}));
  // The archive and read-only bits do not narrow a search: plain files are always found.
  EXPECT_EQ(Search("M3Y2540.*", 0), (V{"M3Y2540.DTA 32 348", "M3Y2540.IDX 32 52"}));
  EXPECT_EQ(Search("M3Y2541.DTA", 0), (V{"m3y2541.dta 32 0"}));
  EXPECT_EQ(Search("*.*", FileAttr::AnyFile).size(), 5u) << "dot files are never found";
}

TEST_F(DirectorySearchTest, NoMoreFilesIs18) {
  SearchRec rec;
  EXPECT_EQ(FindFirst("*.*", FileAttr::AnyFile, rec), 18);
  WriteFile("ONE.DAT", "1");
  ASSERT_EQ(FindFirst("*.DAT", FileAttr::AnyFile, rec), 0);
  EXPECT_EQ(rec.name, "ONE.DAT");
  EXPECT_EQ(FindNext(rec), 18);
  EXPECT_EQ(FindNext(rec), 18);
  EXPECT_EQ(FindFirst("*.IDX", FileAttr::AnyFile, rec), 18);
}

}  // namespace
}  // namespace tabian
