// The main menu: its screen in colour and mono, the moves of the highlight, the choices, the
// exit question and the loop that runs the operations.
#include <gtest/gtest.h>

#include "platform/pc/graph.h"
#include "platform/pc/keyboard.h"
#include "print/print_texts.h"
#include "records/globals.h"
#include "records/records_texts.h"
#include "screen/counting.h"
#include "text/display_code.h"
#include "screen/ink.h"
#include "screen/screen_texts.h"
#include "shell/menu.h"
#include "shell/opening_screens.h"
#include "shell/shell_texts.h"
#include "shell_rig.h"

namespace tabian {
namespace {

using testing::Page;
using testing::ReadBigText;
using Rig = testing::ShellRig;
using testing::RigOptions;
using testing::ExpectText;
using testing::TextPixels;

class MainMenuTest : public ::testing::Test {
 protected:
  // What start-up leaves before the menu: the credit box taken, the screen cleared.
  static void AsAfterTheOpeningScreen() {
    ShowCreditBox();
    GetImage(150, 80, 490, 295, CreditImage);
    ClearViewPort();
    MenuItem = 1;
  }



  // A sunken panel has its dark edge on top, a raised one its light edge (inside the black
  // outline of the edge).
  static bool Sunken(const Page& page, int item) {
    const int middle = (ItemLeft[item - 1] + ItemRight[item - 1]) / 2;
    return page.At(middle, ItemTop + 1) == 8 && page.At(middle, ItemBottom - 1) == 15;
  }
  static bool Raised(const Page& page, int item) {
    const int middle = (ItemLeft[item - 1] + ItemRight[item - 1]) / 2;
    return page.At(middle, ItemTop + 1) == 15 && page.At(middle, ItemBottom - 1) == 8;
  }

  static void ExpectHint(const Page& page, int item) {
    const CountedString& hint = ShellTexts().HintTexts[static_cast<std::size_t>(item - 1)];
    ExpectText(page, CentredX(ScreenCellCount(hint)), 325, hint, 0,
               "hint of item " + std::to_string(item));
  }
};

TEST_F(MainMenuTest, ColourScreenWhileWaiting) {
  Rig rig({"Enter"});
  AsAfterTheOpeningScreen();
  MainMenu();
  ASSERT_EQ(rig.Reads().size(), 1u);
  const Page& page = rig.Reads()[0];
  rig.Save("menu-colour.png");
  const ShellTextCatalogue& texts = ShellTexts();

  // Drawn on the page that was hidden, then shown, with blue for black.
  EXPECT_EQ(VisualPage, 0);
  EXPECT_EQ(Graph().VisualPage(), 0);
  EXPECT_EQ(Graph().ActivePage(), 0);
  EXPECT_EQ(Graph().GetBkColor(), 1);

  // Title bar, its texts and the clock.
  EXPECT_EQ(page.At(0, 0), 7);
  EXPECT_EQ(page.At(450, 6), 7);
  ExpectText(page, 15, 14, TitleText, 0, "title");
  ExpectText(page, 500, 14, texts.MenuTitle, 0, "menu title");
  EXPECT_EQ(ReadBigText(page, 260, 10, 8, 0), "09:05:07");

  // Item 1 sunken, the others raised, every label over its panel.
  EXPECT_TRUE(Sunken(page, 1));
  for (int item = 2; item <= 5; ++item) EXPECT_TRUE(Raised(page, item)) << item;
  ExpectText(page, 2, 46, texts.MenuLine, 0, "menu line");

  // The work area's frame, the credit box, the date and the weekday (5 March 2026, Thursday).
  EXPECT_EQ(page.At(0, 200), 7);
  EXPECT_EQ(page.At(639, 200), 7);
  EXPECT_EQ(page.At(200, 135), 3);
  ExpectText(page, 10, 277, texts.WeekdayNames[4], 10, "weekday");
  ExpectText(page, 10, 295,
             CountedString::Ascii("5 ") + RecordTexts().MonthNames[2] + CountedString::Ascii(" 2569"), 13,
             "date");

  // The F1 button and its label, the hint line of item 1.
  EXPECT_EQ(page.At(580, 312), 7);
  ExpectText(page, 553, 295, texts.F1Caption, 0, "F1 caption");
  ExpectText(page, 588, 295, texts.HelpLabel, 11, "help label");
  EXPECT_EQ(page.At(10, 320), 7);
  ExpectHint(page, 1);

  // After the choice the F1 button and the clock are gone; the highlight stays in colour.
  const Page after = rig.Visual();
  EXPECT_TRUE(after.Where(7, 530, 290, 627, 314).empty());
  EXPECT_TRUE(after.Where(0, 260, 10, 387, 26).empty());
  EXPECT_TRUE(Sunken(after, 1));
}

TEST_F(MainMenuTest, MonoScreenStandsFortyPixelsIn) {
  Rig rig({"Right Enter", true});
  AsAfterTheOpeningScreen();
  MainMenu();
  ASSERT_EQ(rig.Reads().size(), 2u);
  rig.Save("menu-mono.png");
  const Page& first = rig.Reads()[0];
  // Nothing left of the viewport.
  for (int y = 0; y < first.height; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(first.pixels[static_cast<std::size_t>(y) * first.width + x], 0) << x << "," << y;
  EXPECT_EQ(first.At(0, 0), 1);
  EXPECT_EQ(first.At(450, 6), 1);
  EXPECT_EQ(ReadBigText(first, 260, 10, 8, 0), "09:05:07");
  ExpectText(first, 10, 277, ShellTexts().WeekdayNames[4], 1, "weekday");
  // The highlight is the item's area inverted.
  EXPECT_EQ(first.At(90, 40), 1);
  EXPECT_EQ(first.At(230, 40), 0);
  const Page& second = rig.Reads()[1];
  EXPECT_EQ(second.At(90, 40), 0);
  EXPECT_EQ(second.At(230, 40), 1);
  ExpectHint(second, 2);
  // Taken off again before the menu returns.
  EXPECT_EQ(rig.Visual().At(230, 40), 0);
  EXPECT_EQ(MenuItem, 2);
}

TEST_F(MainMenuTest, ArrowsWrapAroundAndMoveTheHint) {
  Rig rig({"Left Right Right Enter"});
  AsAfterTheOpeningScreen();
  MainMenu();
  ASSERT_EQ(rig.Reads().size(), 4u);
  const int expected[] = {1, 5, 1, 2};
  for (std::size_t read = 0; read < 4; ++read) {
    const Page& page = rig.Reads()[read];
    for (int item = 1; item <= 5; ++item)
      EXPECT_EQ(Sunken(page, item), item == expected[read]) << "read " << read << " item " << item;
    ExpectHint(page, expected[read]);
    // A moved highlight leaves every label in place.
    ExpectText(page, 2, 46, ShellTexts().MenuLine, 0, "menu line");
  }
  EXPECT_EQ(MenuChoice, '2');
  EXPECT_EQ(MenuItem, 2);
}

TEST_F(MainMenuTest, TheKeysThatEndItAndTheChoiceTheyGive) {
  const struct {
    const char* keys;
    char choice;
    int item;
  } cases[] = {
      {"Enter", '1', 1},           {"Left Enter", '5', 5},     {"Right Right Enter", '3', 3},
      {"KP4 Enter", '5', 5},       {"KP6 Enter", '2', 2},      {"Right Esc", '5', 2},
      {"F1", ';', 1},              {"Alt-F1", 'h', 1},         {"Alt-F10", 'q', 1},
      {"Right F2", 'o', 2},         {"Up Down Home X 1 Tab F3 Enter", '1', 1},
  };
  for (const auto& c : cases) {
    Rig rig({c.keys});
    AsAfterTheOpeningScreen();
    MainMenu();
    EXPECT_EQ(MenuChoice, c.choice) << c.keys;
    EXPECT_EQ(MenuItem, c.item) << c.keys;
  }
}

TEST_F(MainMenuTest, OtherKeysChangeNothingButTheClock) {
  // The digits too: an item is chosen with the arrows and Enter only.
  Rig rig({"Up X F5 \"2345\" Enter"});
  AsAfterTheOpeningScreen();
  MainMenu();
  ASSERT_EQ(rig.Reads().size(), 8u);
  EXPECT_EQ(MenuChoice, '1');
  Page first = rig.Reads()[0];
  Page last = rig.Reads()[7];
  // Blank the clock's cells, then compare everything.
  for (Page* page : {&first, &last})
    for (int y = 10; y <= 26; ++y)
      for (int x = 260; x <= 387; ++x)
        page->pixels[static_cast<std::size_t>(y) * page->width + x + page->offset] = 0;
  EXPECT_EQ(first.pixels, last.pixels);
}

TEST_F(MainMenuTest, ExitQuestionAnswers) {
  const struct {
    const char* keys;
    bool leave;
    std::size_t reads;
  } cases[] = {
      {"Enter", false, 1},
      {"Esc", true, 1},
      {"X Space F1 Esc", true, 4},
      // An Esc with another key already waiting is ignored, and so is that key.
      {"Esc X Enter", false, 3},
  };
  for (const auto& c : cases) {
    Rig rig({c.keys});
    EXPECT_EQ(ConfirmExit(), c.leave) << c.keys;
    EXPECT_EQ(rig.Reads().size(), c.reads) << c.keys;
  }
}

TEST_F(MainMenuTest, ExitQuestionScreen) {
  for (const bool mono : {false, true}) {
    Rig rig({"Enter", mono});
    AsAfterTheOpeningScreen();
    ConfirmExit();
    const Page& page = rig.Reads()[0];
    rig.Save(mono ? "exit-mono.png" : "exit-colour.png");
    const ShellTextCatalogue& texts = ShellTexts();
    const int white = mono ? 1 : 15;
    if (!mono) {
      EXPECT_EQ(page.At(169, 113), 7);
      EXPECT_EQ(page.At(200, 135), 14);  // the question's box
      EXPECT_EQ(page.At(209, 170), 6);   // the box around the Enter button
      EXPECT_EQ(page.At(213, 190), 7);
      ExpectText(page, 215, 175, ScreenTexts().EnterCaption, 0, "Enter caption");
      ExpectText(page, 215, 205, ScreenTexts().EscCaption, 0, "Esc caption");
    }
    ExpectText(page, 263, 175, texts.ExitEnterLabel, mono ? 1 : 11, "Enter label");
    ExpectText(page, 263, 205, texts.ExitEscLabel, mono ? 1 : 11, "Esc label");
    if (mono) {
      EXPECT_EQ(page.At(210, 170), white);  // the TitleFrame of the Enter key
    } else {
      EXPECT_EQ(page.At(211, 180), white);  // the button's light edge
    }
    // The beep that opens it.
    ASSERT_FALSE(rig.Backend().SpeakerEvents().empty());
    EXPECT_EQ(rig.Backend().SpeakerEvents()[0].hertz, 440);
  }
}

TEST_F(MainMenuTest, LoopAsksBeforeLeavingAndReopensOnTheLastItem) {
  // Enter on item 5 asks; Enter there goes back to the menu on item 5; Esc asks again; Esc leaves.
  Rig rig({"Left Enter Enter Esc Esc"});
  AsAfterTheOpeningScreen();
  MenuItem = 3;  // the loop starts on item 1 whatever was left
  MenuLoop();
  ASSERT_EQ(rig.Reads().size(), 5u);
  EXPECT_TRUE(Sunken(rig.Reads()[0], 1));
  EXPECT_EQ(rig.Reads()[2].At(200, 135), 14);  // the question
  EXPECT_TRUE(Sunken(rig.Reads()[3], 5));      // the menu again, on item 5
  EXPECT_EQ(rig.Reads()[3].At(200, 135), 3);   // the credit box where the question was
  EXPECT_EQ(MenuItem, 5);
}

TEST_F(MainMenuTest, LoopOpensTheScreenOfEachChoice) {
  // Alt-F1: the date kept and the signer confirmed; Alt-F10: "0" (the Thai input's Shift+Q)
  // leaves the names as they are.
  Rig rig({"Alt-F1 Enter Enter Alt-F10 \"Q\" Enter Esc Esc"});
  AsAfterTheOpeningScreen();
  MenuLoop();
  const auto& reads = rig.Reads();
  ASSERT_EQ(reads.size(), 8u);
  ExpectText(reads[1], 75, 87, PrintTexts().DateHint, 0, "date screen");
  const CountedString& names = PrintTexts().NamesTitle;
  ExpectText(reads[4], CentredTextX(names), 62, names, 0, "names screen");
  EXPECT_TRUE(Sunken(reads[6], 1));  // back on the menu, on item 1
}

}  // namespace
}  // namespace tabian
