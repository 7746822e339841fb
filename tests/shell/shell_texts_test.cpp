// The shell's texts: the counts the layouts depend on, and that every text fits where it goes.
#include <gtest/gtest.h>

#include "records/records_texts.h"
#include "screen/counting.h"
#include "text/display_code.h"
#include "shell/menu.h"
#include "shell/shell_texts.h"

namespace tabian {
namespace {

TEST(ShellTexts, CountsTheLayoutsCentreBy) {
  const ShellTextCatalogue& t = ShellTexts();
  const struct {
    const char* role;
    const CountedString& text;
    int cells;
  } cases[] = {
      {"menu title", t.MenuTitle, 18},       {"hint 1", t.HintTexts[0], 33},
      {"hint 2", t.HintTexts[1], 57},        {"hint 3", t.HintTexts[2], 52},
      {"hint 4", t.HintTexts[3], 37},        {"hint 5", t.HintTexts[4], 38},
      {"exit question", t.ExitQuestion, 27}, {"F1 caption", t.F1Caption, 4},
      {"help label", t.HelpLabel, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenCellCount(c.text), c.cells) << c.role;
}

TEST(ShellTexts, EachMenuLabelFallsInsideItsPanel) {
  // Drawn from x = 2, cell c covers 2 + 8c .. 9 + 8c; a label is a run of cells without spaces.
  const CountedString& line = ShellTexts().MenuLine;
  std::vector<std::pair<int, int>> labels;
  int cell = 0;
  bool inLabel = false;
  for (int k = 0; k < line.Length(); ++k) {
    if (IsMarkCode(line[k])) continue;
    const int left = 2 + 8 * cell;
    if (line[k] == ' ') {
      inLabel = false;
    } else if (!inLabel) {
      labels.emplace_back(left, left + 7);
      inLabel = true;
    } else {
      labels.back().second = left + 7;
    }
    ++cell;
  }
  ASSERT_EQ(labels.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // The bevel edges take a few pixels; the label must clear them.
    EXPECT_GE(labels[i].first, ItemLeft[i] + 3) << "item " << i + 1;
    EXPECT_LE(labels[i].second, ItemRight[i] - 3) << "item " << i + 1;
  }
}

TEST(ShellTexts, TextsFitTheirPlaces) {
  const ShellTextCatalogue& t = ShellTexts();
  // The title bar: the title with the year must end clear of the clock at x = 260, and the
  // menu title's visible cells before the bar's edge at x = 635.
  EXPECT_LE(15 + 8 * ScreenCellCount(RecordTexts().TitleLabel + CountedString::Ascii("2540")),
            244);
  CountedString visibleTitle = t.MenuTitle;
  while (visibleTitle.Length() > 0 && visibleTitle.Last() == ' ') visibleTitle.RemoveLast();
  EXPECT_LE(500 + 8 * ScreenCellCount(visibleTitle), 632);
  // The credit box's inner panel runs from 160 to 480, the farewell panel from 150 to 490.
  const CountedString middle = RecordTexts().HeadingText1 + RecordTexts().HeadingText2;
  for (const CountedString* line : {&t.CreditLine1, &middle, &t.CreditLine3})
    EXPECT_LE(ScreenCellCount(*line), 38) << ToUtf8(*line);
  for (const CountedString& line : t.FarewellLines) EXPECT_LE(ScreenCellCount(line), 40);
  // Labels beside the key buttons end inside their panels (x = 472 and 475).
  for (const CountedString* label : {&t.ExitEnterLabel, &t.ExitEscLabel})
    EXPECT_LE(263 + 8 * ScreenCellCount(*label), 466);
  for (const CountedString* label : {&t.LogoEnterLabel, &t.GoOnLabel})
    EXPECT_LE(298 + 8 * ScreenCellCount(*label), 466);
  // The notice's lines in its panel (168 to 472), the school key's label before the frame's edge.
  for (const CountedString* line : {&t.SchoolFileLine1, &t.SchoolFileLine2})
    EXPECT_LE(ScreenCellCount(*line), 36) << ToUtf8(*line);
  EXPECT_LE(564 + 8 * ScreenCellCount(t.SchoolKeyLabel), 632);
  // The office key's label from x 468, before the F1 button at 550.
  EXPECT_LE(468 + 8 * ScreenCellCount(t.OfficeLabel), 548);
  // The first run's bars across the screen; the year step's lines, label and hint in its panel
  // (100 to 540), its first line with the year and the stem behind it.
  for (const CountedString& step : t.FirstRunSteps) EXPECT_LE(ScreenCellCount(step), 76);
  EXPECT_LE(ScreenCellCount(t.YearStepLine1) + 15, 52);
  for (const CountedString* line : {&t.YearStepTitle, &t.YearStepLine2, &t.YearStepLine3})
    EXPECT_LE(ScreenCellCount(*line), 52) << ToUtf8(*line);
  EXPECT_LE(ScreenCellCount(t.YearStepLabel), 8);
  EXPECT_LE(ScreenCellCount(t.YearStepHint), 50);
  // The certificate date with the widest date, from x 10, ends before the school key at 494.
  EXPECT_LE(10 + 8 * ScreenCellCount(t.CertificateDateLabel +
                                     CountedString::Ascii("31 ") + FromUtf8("พฤศจิกายน") +
                                     CountedString::Ascii(" 2599")),
            490);
  EXPECT_NE(ToUtf8(t.LogoErrorLine2).find("LOGO.PIC"), std::string::npos);
}

TEST(ShellTexts, EveryTextConvertsBackToTheSameThai) {
  const ShellTextCatalogue& t = ShellTexts();
  std::vector<const CountedString*> all = {
      &t.MenuTitle,      &t.MenuLine,       &t.ExitQuestion,   &t.ExitEnterLabel,
      &t.ExitEscLabel,   &t.CreditLine1,    &t.CreditLine3,    &t.LogoErrorLine1,
      &t.LogoErrorLine2, &t.LogoEnterLabel, &t.SchoolFileLine1, &t.SchoolFileLine2,
      &t.GoOnLabel,      &t.SchoolKeyLabel, &t.OfficeLabel,   &t.YearStepTitle, &t.YearStepLine1,
      &t.YearStepLine2,  &t.YearStepLine3,  &t.YearStepHint,  &t.CertificateDateLabel};
  for (const CountedString& text : t.FirstRunSteps) all.push_back(&text);
  for (const CountedString& text : t.FarewellLines) all.push_back(&text);
  for (const CountedString& text : t.WeekdayNames) all.push_back(&text);
  for (const CountedString& text : t.HintTexts) all.push_back(&text);
  for (const CountedString* text : all) {
    const std::string utf8 = ToUtf8(*text);
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << utf8;
    EXPECT_EQ(FromUtf8(utf8), *text) << utf8;
  }
  EXPECT_EQ(ToUtf8(t.WeekdayNames[0]), "วันอาทิตย์");
  EXPECT_EQ(ToUtf8(t.WeekdayNames[6]), "วันเสาร์");
}

}  // namespace
}  // namespace tabian
