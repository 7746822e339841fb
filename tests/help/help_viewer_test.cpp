// The help viewer's keys and boxes, driven through ShowHelp as F1 on the menu drives it.
#include <gtest/gtest.h>

#include <string>

#include "help/help_page.h"
#include "help/help_texts.h"
#include "help/help_viewer.h"
#include "screen/counting.h"
#include "support/screen_rig.h"

namespace tabian {
namespace {

using testing::Page;
using testing::Rig;
using testing::RigOptions;

// Page k carries the line "PAGE" followed by k letters X, so each page tells itself apart.
CountedString MarkOf(int k) { return CountedString::Ascii("PAGE " + std::string(k, 'X')); }

std::string HelpFileOf(int pages) {
  std::string bytes;
  for (int k = 1; k <= pages; ++k) {
    HelpPage page;
    page.lines[0] = MarkOf(k);
    bytes += EncodeHelpPage(page);
  }
  return bytes;
}

bool Drawn(const Page& page, int x, int y, const CountedString& text, int value) {
  const auto pixels = testing::TextPixels(x, y, text);
  for (const auto& [px, py] : pixels)
    if (page.At(px, py) != value) return false;
  return !pixels.empty();
}

// What the operator sees at a key read: "intro", "page k", "closing", "missing" or "?", in a
// file of `pages` pages.
std::string Shown(const Page& page, int pages) {
  const HelpTextCatalogue& t = HelpTexts();
  if (Drawn(page, CentredTextX(t.ClosingText), 145, t.ClosingText, 14)) return "closing";
  if (Drawn(page, CentredTextX(t.MissingLine1), 123, t.MissingLine1, 14)) return "missing";
  if (Drawn(page, CentredX(22), 140, t.HelpTitle, 15)) return "intro";
  for (int k = 9; k >= 1; --k)
    if (Drawn(page, 19, 45, MarkOf(k), 15)) {
      // The title bar numbers the page, of how many, ending at the bar's right edge.
      const CountedString label = t.PageLabel + CountedString::Ascii(std::to_string(k)) +
                                  t.OfLabel + CountedString::Ascii(std::to_string(pages));
      return Drawn(page, 628 - 8 * ScreenCellCount(label), 15, label, 0)
                 ? "page " + std::to_string(k)
                 : "page ? (label)";
    }
  return "?";
}

struct Visit {
  std::vector<std::string> shown;  // at each key read
  std::vector<Page> reads;
};

// Runs F1's help with the key script; pages < 0 leaves HELP.VGA out, bytes >= 0 writes that many
// bytes of a file of whole pages.
Visit RunHelp(const std::string& keys, int pages, long bytes = -1, bool mono = false) {
  RigOptions options;
  options.keys = keys;
  options.mono = mono;
  Rig rig(options);
  if (pages >= 0) {
    std::string file = HelpFileOf(pages);
    if (bytes >= 0) file.resize(static_cast<std::size_t>(bytes));
    rig.WriteFile("HELP.VGA", file);
  }
  ShowHelp();
  Visit visit;
  visit.reads = rig.Reads();
  const int whole = bytes >= 0 ? static_cast<int>(bytes / HelpPageBytes) : pages;
  for (const Page& page : visit.reads) visit.shown.push_back(Shown(page, whole));
  return visit;
}

using Screens = std::vector<std::string>;

TEST(HelpViewer, TwoPagesThenEnterOnTheLastShowsTheClosingBox) {
  const Visit visit = RunHelp("Enter Enter Enter Enter", 2);
  EXPECT_EQ(visit.shown, (Screens{"intro", "page 1", "page 2", "closing"}));
}

TEST(HelpViewer, KeysThatCannotMoveLeaveTheScreenAsItWas) {
  // PgUp and Home on page 1, End on the last page; then End, PgUp and Home do move.
  const Visit visit = RunHelp("Enter PgUp Home End End PgUp Home Esc Enter", 2);
  EXPECT_EQ(visit.shown, (Screens{"intro", "page 1", "page 1", "page 1", "page 2", "page 2",
                                  "page 1", "page 1", "closing"}));
  const std::vector<Page>& reads = visit.reads;
  for (const auto& [was, now] : {std::pair{1, 2}, {1, 3}, {4, 5}, {6, 7}})
    EXPECT_EQ(reads[was].pixels, reads[now].pixels) << "read " << now;
}

TEST(HelpViewer, OnePageTakesOnlyEscEnterAndPgDn) {
  const Visit paged = RunHelp("Enter Home End PgUp Tab X Space F1 Up PgDn Enter", 1);
  EXPECT_EQ(paged.shown, (Screens{"intro", "page 1", "page 1", "page 1", "page 1", "page 1",
                                  "page 1", "page 1", "page 1", "page 1", "closing"}));
  for (std::size_t i = 2; i + 1 < paged.reads.size(); ++i)
    EXPECT_EQ(paged.reads[i].pixels, paged.reads[1].pixels) << "read " << i;
  EXPECT_EQ(RunHelp("Enter Enter Enter", 1).shown, (Screens{"intro", "page 1", "closing"}));
  EXPECT_EQ(RunHelp("Enter Esc Enter", 1).shown, (Screens{"intro", "page 1", "closing"}));
}

TEST(HelpViewer, WholePagesOnly) {
  // An empty file shows the closing box at once; a page and a half is one page.
  EXPECT_EQ(RunHelp("Enter Enter", 0).shown, (Screens{"intro", "closing"}));
  EXPECT_EQ(RunHelp("Enter End Enter Enter", 2, HelpPageBytes * 3 / 2).shown,
            (Screens{"intro", "page 1", "page 1", "closing"}));
}

TEST(HelpViewer, TheKeypadWithNumLockPagesAsHomeEndPgUpAndPgDn) {
  const Visit visit = RunHelp("Enter KP3 KP3 KP7 KP1 KP9 Esc Enter", 3);
  EXPECT_EQ(visit.shown, (Screens{"intro", "page 1", "page 2", "page 3", "page 1", "page 3",
                                  "page 2", "closing"}));
}

// The contents page lists the pages by number: typed on the keyboard's top row and ended with
// Enter, a number goes to its page; Backspace takes a digit back, and a page the file lacks is
// refused with a beep, the page shown staying. Home is the way back to the contents.
TEST(HelpViewer, ATypedPageNumberAndEnterGoThere) {
  const Visit visit = RunHelp("Enter 7 Enter 4 Backspace 2 Enter 9 9 Enter Home 0 Enter Esc Enter", 9);
  // At each read: the label says the number typed so far ("page ? (label)") until Enter.
  EXPECT_EQ(visit.shown, (Screens{"intro", "page 1", "page ? (label)", "page 7", "page ? (label)",
                                  "page 7", "page ? (label)", "page 2", "page ? (label)",
                                  "page ? (label)", "page 2", "page 1", "page ? (label)", "page 1",
                                  "closing"}));
}

TEST(HelpViewer, EscOnTheIntroBoxReturnsWithoutLookingForTheFile) {
  // Without HELP.VGA, opening would show the missing-file box; Esc returns at once.
  EXPECT_EQ(RunHelp("Esc", -1).shown, (Screens{"intro"}));
  // Keys other than Enter and Esc are ignored there.
  EXPECT_EQ(RunHelp("Space X PgDn Esc", 2).shown, (Screens{"intro", "intro", "intro", "intro"}));
}

TEST(HelpViewer, AMissingFileGivesItsBoxUntilEnter) {
  EXPECT_EQ(RunHelp("Enter Esc Space Enter", -1).shown,
            (Screens{"intro", "missing", "missing", "missing"}));
}

}  // namespace
}  // namespace tabian
