// The run-time error's notice: for every number the program can stop with, Thai lines that name
// the file, say what to do and fit the panel, with the English report under them.
#include <gtest/gtest.h>

#include <set>

#include "screen/counting.h"
#include "shell/end_notice.h"
#include "text/display_code.h"

namespace tabian {
namespace {

// Compares UTF-8 bytes, so the Thai literals in the tests can be searched for in text held in
// display codes.
bool Contains(const CountedString& text, const std::string& utf8) {
  return ToUtf8(text).find(utf8) != std::string::npos;
}

TEST(EndNotice, EveryNumberHasItsOwnThaiLinesThatFitAndNameTheFile) {
  const struct {
    int code;
    const char* file;
    const char* says;  // what to do, in part
  } cases[] = {
      {2, "LOGO.PIC", "คัดลอก"},         {3, "M3Y2567.DTA", "เสียบกลับ"},
      {4, "M3Y2567.IDX", "ปิดโปรแกรมอื่น"}, {5, "NAME.DAT", "Read-only"},
      {100, "NAME.DAT", "แฟ้มสำรอง"},     {101, "M3Y2567.DTA", "ที่ว่าง"},
      {103, "M3Y2567.DTA", "แจ้งผู้ดูแล"},  {160, "LPT1", "เครื่องพิมพ์"},
      {12, "M3Y2567.DTA", "ตรวจดิสก์"},    // a number without lines of its own: the general ones
  };
  // Gathers the opening line of each case; insert reports false on a duplicate, which fails the
  // case that repeats an earlier number's wording.
  std::set<std::string> firstLines;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string report = "Runtime error " + std::to_string(c.code) + ": " + c.file + ": x";
    const EndNoticeText text = RunTimeNoticeText(c.code, c.file, report);
    EXPECT_TRUE(Contains(text.title, "(ข้อผิดพลาดที่ " + std::to_string(c.code) + ")"));
    // Fatal, unlike the checks around it: lines[0] is read further down and must exist.
    ASSERT_GE(text.lines.size(), 2u);
    EXPECT_LE(text.lines.size(), 4u) << "the panel has four rows";
    // Both flags gather over all the lines, so the file name and the advice may stand on different
    // ones.
    bool named = false;
    bool said = false;
    for (const CountedString& line : text.lines) {
      EXPECT_LE(ScreenCellCount(line), EndNoticeCells) << ToUtf8(line);
      named = named || Contains(line, c.file);
      said = said || Contains(line, c.says);
    }
    EXPECT_TRUE(named || c.code == 160) << "the printer is named by what it is";
    EXPECT_TRUE(said);
    EXPECT_TRUE(firstLines.insert(ToUtf8(text.lines[0])).second) << "said like another number";
    EXPECT_EQ(ToUtf8(text.report), report);
  }
}

TEST(EndNotice, ReadOnlyFileSaysHowToMakeItWritableOnBothSystems) {
  const EndNoticeText text = RunTimeNoticeText(5, "NAME.DAT", "Runtime error 5: NAME.DAT: x");
  // Joined with a newline after each line, so the chmod command is found only if it stands
  // unbroken on one line.
  std::string all;
  for (const CountedString& line : text.lines) all += ToUtf8(line) + "\n";
  EXPECT_NE(all.find("Properties"), std::string::npos) << all;
  EXPECT_NE(all.find("chmod u+w NAME.DAT"), std::string::npos) << all;
}

TEST(EndNotice, NamesTheScreenCannotShowAndLongReportsStayInside) {
  const std::string longReason(200, 'r');
  // The name starts with one character of four UTF-8 bytes, and a question mark is expected for
  // each byte, hence four.
  const EndNoticeText text =
      RunTimeNoticeText(2, "\xF0\x9F\x98\x80.DAT", "Runtime error 2: \xF0\x9F\x98\x80.DAT: " + longReason);
  EXPECT_TRUE(Contains(text.lines[0], "????.DAT")) << ToUtf8(text.lines[0]);
  EXPECT_LE(text.report.Length(), EndNoticeCells);
  // 21 is the 17 characters of "Runtime error 2: " plus the four question marks.
  EXPECT_EQ(ToUtf8(text.report).substr(0, 21), "Runtime error 2: ????");
  // Length() can serve as a byte offset here because the shortened report is plain ASCII, one byte
  // to a code.
  EXPECT_EQ(ToUtf8(text.report).substr(static_cast<std::size_t>(text.report.Length()) - 3), "...");
}

}  // namespace
}  // namespace tabian
