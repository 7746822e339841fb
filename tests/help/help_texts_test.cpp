// The help viewer's texts: the counts its layouts depend on, and that each fits its box.
#include <gtest/gtest.h>

#include "help/help_texts.h"
#include "screen/counting.h"
#include "text/display_code.h"

namespace tabian {
namespace {

TEST(HelpTexts, CountsTheLayoutsCentreBy) {
  const HelpTextCatalogue& t = HelpTexts();
  EXPECT_EQ(ScreenCellCount(t.HelpTitle), 22);
  EXPECT_EQ(ScreenCellCount(t.KeyHint), 73);
  // Four cells and a space before the number.
  EXPECT_EQ(ScreenCellCount(t.PageLabel), 5);
  EXPECT_EQ(t.PageLabel.Last(), ' ');
}

TEST(HelpTexts, TheKeyHintNamesTheKeysInTurn) {
  const std::string hint = ToUtf8(HelpTexts().KeyHint);
  EXPECT_EQ(hint.rfind("Enter,PgDn-", 0), 0u);
  std::size_t at = 0;
  for (const char* key : {"PgUp-", "Home-", "End-", "Esc-"}) {
    const std::size_t found = hint.find(key, at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
}

TEST(HelpTexts, EachTextFitsInsideItsPanel) {
  const HelpTextCatalogue& t = HelpTexts();
  // The field of an inset panel starts 11 pixels inside its outer edge.
  const struct {
    const char* role;
    const CountedString& text;
    int left;  // where the text starts; -1 when centred on the screen
    int right;  // the panel's outer right edge
    int panelLeft;
  } cases[] = {
      {"intro title", t.HelpTitle, -1, 470, 170},
      {"open label", t.OpenLabel, 283, 470, 170},
      {"keep-out label", t.KeepOutLabel, 283, 470, 170},
      {"missing line 1", t.MissingLine1, -1, 470, 170},
      {"missing line 2", t.MissingLine2, -1, 470, 170},
      {"missing Enter label", t.MissingEnterLabel, 283, 470, 170},
      {"closing text", t.ClosingText, -1, 450, 190},
      {"closing Enter label", t.ClosingEnterLabel, 283, 450, 190},
  };
  for (const auto& c : cases) {
    const int cells = ScreenCellCount(c.text);
    const int left = c.left >= 0 ? c.left : CentredX(cells);
    EXPECT_GE(left, c.panelLeft + 11) << c.role;
    EXPECT_LE(left + 8 * cells, c.right - 11) << c.role;
  }
}

}  // namespace
}  // namespace tabian
