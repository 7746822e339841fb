// The adding and year-files screens' texts: the counts their layouts depend on, that each fits
// where it is drawn, and that each reads back as the Thai it was written in.
#include <gtest/gtest.h>

#include "register/register_texts.h"
#include "screen/counting.h"
#include "text/display_code.h"

namespace tabian {
namespace {

TEST(RegisterTexts, CountsTheLayoutsDependOn) {
  const RegisterTextCatalogue& t = RegisterTexts();
  const struct {
    const char* role;
    const CountedString& text;
    int codes;
  } lengths[] = {
      {"room heading", t.RoomHeading, 39},  {"room label", t.RoomLabel, 27},
      {"year title", t.YearTitle, 17},      {"year or", t.YearOr, 6},
      {"rule part 1", t.YearRulePart1, 28}, {"rule part 2", t.YearRulePart2, 9},
      {"rule part 3", t.YearRulePart3, 55}, {"stem label", t.StemLabel, 14},
      {"list heading", t.YearListHeading, 43}, {"stem error", t.StemError, 44},
      {"title prefix", t.TitlePrefix, 7},   {"title middle", t.TitleMiddle, 12},
  };
  for (const auto& l : lengths) EXPECT_EQ(l.text.Length(), l.codes) << l.role;
  EXPECT_EQ(ScreenCellCount(t.NextStepPrompt), 44);
  EXPECT_EQ(ScreenCellCount(t.YearListHeading), 29);
}

TEST(RegisterTexts, ShapesTheScreensRelyOn) {
  const RegisterTextCatalogue& t = RegisterTexts();
  EXPECT_EQ(t.RoomLabel.Last(), 160);
  EXPECT_EQ(t.RoomUnit[0], ' ');
  EXPECT_EQ(t.RoomUnit.Length(), 4);
  for (const char* key : {"Ctrl-C", "Enter"})
    EXPECT_NE(t.NextStepPrompt.Bytes().find(key), std::string::npos) << key;
  const std::string& explanation = t.YearExplanation.Bytes();
  EXPECT_EQ(explanation.substr(explanation.size() - 3), "M3Y");
  EXPECT_EQ(t.YearOr[0], 160);
  EXPECT_EQ(t.YearOr.Last(), 160);
  EXPECT_EQ(t.YearRulePart2.Last(), ')');
  EXPECT_EQ(t.YearRulePart3.Bytes().substr(0, 9), std::string(9, ' '));
  EXPECT_NE(t.YearRulePart3[9], ' ');
  EXPECT_NE(t.YearRulePart3.Bytes().find('0'), std::string::npos);
  EXPECT_EQ(t.TitleMiddle[0], ' ');
  EXPECT_EQ(t.TitleMiddle.Last(), ' ');
}

TEST(RegisterTexts, EachTextFitsWhereItIsDrawn) {
  const RegisterTextCatalogue& t = RegisterTexts();
  const CountedString year = CountedString::Ascii("2540");
  const struct {
    const char* role;
    CountedString text;
    int cells;
  } fits[] = {
      // The room panel's inside from x 30 to 248, with five digits.
      {"room heading", t.RoomHeading, 26},
      {"room line", t.RoomLabel + CountedString::Ascii("99999") + t.RoomUnit, 26},
      // The year screen's lines from x 10 inside the frame that ends at 636.
      {"explanation", t.YearExplanation + year + t.YearOr + CountedString::Ascii("m3y") + year,
       78},
      {"rule line", t.YearRulePart1 + year + t.YearRulePart2 + t.YearRulePart3, 78},
      // The stem label from x 28 inside the frame that ends at 120.
      {"stem label", t.StemLabel, 11},
      // The error from x 220 to the frame.
      {"stem error", t.StemError, 51},
      {"next step prompt", t.NextStepPrompt, 76},
      {"year full", t.YearFull, 76},
  };
  for (const auto& f : fits) EXPECT_LE(ScreenCellCount(f.text), f.cells) << f.role;
  for (const CountedString* text :
       {&t.RoomHeading, &t.RoomLabel, &t.RoomUnit, &t.NextStepPrompt, &t.YearFull, &t.YearTitle,
        &t.YearExplanation, &t.YearOr, &t.YearRulePart1, &t.YearRulePart2, &t.YearRulePart3,
        &t.StemLabel, &t.YearListHeading, &t.StemError, &t.TitlePrefix, &t.TitleMiddle}) {
    const std::string utf8 = ToUtf8(*text);
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << utf8;
    EXPECT_EQ(FromUtf8(utf8), *text) << utf8;
  }
}

}  // namespace
}  // namespace tabian
