// The help builder: what it refuses, with the line to mend, and the bytes it writes.
#include <gtest/gtest.h>

#include "help_builder/help_source.h"
#include "text/display_code.h"

namespace tabian {
namespace {

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(HelpSource, TwoPagesGiveTheirRecordsByteForByte) {
  const HelpBuild build = BuildHelpPages(
      "# a comment before the first page\n"
      "= first page\n"
      "กา\r\n"
      "น้ำ   \n"
      "\n"
      "\n"
      "= second page\n"
      "\n"
      "  A\n");
  ASSERT_TRUE(build.faults.empty()) << build.faults[0].message;
  std::string want(2 * 1610, '\0');
  // Page 1, line 1: KO KAI, SARA AA.
  want.replace(0, 3, "\x02\xA1\xCE");
  // Line 2: NO NU, then the tone mark stored after SARA AM, as the system types it.
  want.replace(161, 4, "\x03\xB7\xCF\xE1");
  // Page 2: its first line is empty, its second keeps the indent.
  want.replace(1610 + 161, 4, "\x03  A");
  EXPECT_EQ(HelpFileBytes(build.pages), want);
}

TEST(HelpSource, LinesAtTheLimitsAreTaken) {
  // 77 cells, 160 codes (KO KAI with SARA II and MAI THO: three codes in one cell), and ten lines
  // with the empty lines after them not counted.
  const std::string widest = Repeat("ก", 77);
  const std::string longest = Repeat("กี้", 53) + "ก";
  const HelpBuild build =
      BuildHelpPages("=\n" + widest + "\n" + longest + "\n" + Repeat("x\n", 8) + "\n\n\n=\nB\n");
  ASSERT_TRUE(build.faults.empty()) << build.faults[0].line << ": " << build.faults[0].message;
  ASSERT_EQ(build.pages.size(), 2u);
  EXPECT_EQ(DrawnCells(build.pages[0].lines[0]), 77);
  EXPECT_EQ(build.pages[0].lines[1].Length(), 160);
  EXPECT_EQ(build.pages[0].lines[9], CountedString::Ascii("x"));
}

TEST(HelpSource, RefusesWhatThePageCouldNotShowWithTheLineToMend) {
  const struct {
    const char* what;
    std::string source;
    int line;
    const char* says;
  } cases[] = {
      {"a letter without a code", "= p\nข\nกขฃ\n", 3, "U+0E03"},
      {"the Thai digits have no code", "= p\nปีที่ ๒\n", 2, "U+0E52"},
      {"a backquote has no glyph", "= p\nkey `\n", 2, "no DisplayCode"},
      {"161 codes", "= p\n\n" + Repeat("กี้", 53) + "กา\n", 3, "161 codes"},
      {"78 cells", "= p\n" + Repeat("A", 78) + "\n", 2, "78 cells"},
      {"eleven lines", "= p\n" + Repeat("x\n", 10) + "eleventh\n", 12, "more than 10 lines"},
      {"an empty line inside a page counts", "= p\n" + Repeat("x\n\n", 5) + "y\n", 12,
       "more than 10 lines"},
      {"a tab", "= p\nก\tข\n", 2, "tab"},
      {"a control code", "= p\nA\x01" "B\n", 2, "control character"},
      {"a line that begins with a mark", "= p\n\xE0\xB9\x88ก\n", 2, "begins with a mark"},
      {"a line that begins with SARA AM", "= p\nำ\n", 2, "SARA AM"},
      {"bytes that are not UTF-8", "= p\nok\n\xE0\xB8\n", 3, "not UTF-8"},
      {"text before the first page", "# note\nหน้าแรก\n= p\nx\n", 2, "before the first page"},
      {"no page at all", "# only a comment\n\n", 1, "no page"},
  };
  for (const auto& c : cases) {
    const HelpBuild build = BuildHelpPages(c.source);
    ASSERT_EQ(build.faults.size(), 1u) << c.what;
    EXPECT_EQ(build.faults[0].line, c.line) << c.what;
    EXPECT_NE(build.faults[0].message.find(c.says), std::string::npos)
        << c.what << ": " << build.faults[0].message;
    EXPECT_TRUE(build.pages.empty()) << c.what;
  }
}

TEST(HelpSource, ReportsEveryFaultInOneGo) {
  const HelpBuild build =
      BuildHelpPages("= one\nฃ\nfine\n= two\n" + Repeat("W", 80) + "\n= three\nok\n");
  ASSERT_EQ(build.faults.size(), 2u);
  EXPECT_EQ(build.faults[0].line, 2);
  EXPECT_EQ(build.faults[1].line, 5);
  EXPECT_TRUE(build.pages.empty());
}

}  // namespace
}  // namespace tabian
