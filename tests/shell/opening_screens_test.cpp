// The logo test, the logo picture, the opening, logo-error and farewell screens.
#include <gtest/gtest.h>

#include "platform/pc/graph.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/program_end.h"
#include "records/globals.h"
#include "screen/counting.h"
#include "screen/ink.h"
#include "shell/opening_screens.h"
#include "shell/shell_texts.h"
#include "shell_rig.h"

namespace tabian {
namespace {

using testing::Page;
using Rig = testing::ShellRig;
using testing::RigOptions;

// Stores the low byte first, so 300 becomes 0x2C 0x01. A negative value keeps its two's complement
// bits: -2 becomes 0xFE 0xFF, which the one-row test below relies on.
std::string Word(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// Eight bytes. Both ends are inclusive, but columns count tiles while rows count pixel lines in
// steps of eight: 3 to 4 is two columns, and 10 to 18 is (18 - 10) / 8 + 1 = 2 rows of tiles.
std::string Header(int firstColumn, int topRow, int lastColumn, int bottomRow) {
  return Word(firstColumn) + Word(topRow) + Word(lastColumn) + Word(bottomRow);
}

// One byte for each of the tile's eight pixel lines, all alike here. The highest bit is the
// leftmost pixel, so 0x80 gives a single line down the left edge.
std::string Tile(unsigned char row) { return std::string(8, static_cast<char>(row)); }

TEST(CheckLogoFile, AcceptsExactly9008Bytes) {
  // 9008 is the 8-byte header plus 45 x 25 tiles of 8 bytes. The sizes on either side must be
  // refused, and an empty file must give false rather than a run-time error.
  for (const auto& [size, accepted] :
       {std::pair{9007, false}, std::pair{9008, true}, std::pair{9009, false},
        std::pair{0, false}}) {
    Rig rig;
    // The filler is no sensible header, yet 9008 bytes of it are accepted: the length alone
    // decides.
    rig.WriteFile("LOGO.PIC", std::string(static_cast<std::size_t>(size), '\x55'));
    EXPECT_EQ(CheckLogoFile(), accepted) << size;
  }
}

TEST(CheckLogoFile, AMissingLogoEndsTheRunWithError2) {
  Rig rig;
  try {
    CheckLogoFile();
    // FAIL returns from the test without throwing, so the handler below sees nothing but what
    // CheckLogoFile throws.
    FAIL() << "no run-time error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Code(), 2);
  }
}

// This matters on a file system that tells upper from lower case, where logo.pic and LOGO.PIC are
// different names.
TEST(CheckLogoFile, FindsALowerCaseName) {
  Rig rig;
  rig.WriteFile("logo.pic", std::string(9008, '\0'));
  EXPECT_TRUE(CheckLogoFile());
}

// Two rows of two tiles: full, empty / left column only, checker.
const std::string TwoByTwo = Header(3, 10, 4, 18) + Tile(0xFF) + Tile(0x00) + Tile(0x80) +
                             std::string("\xAA\x55\xAA\x55\xAA\x55\xAA\x55", 8) + "extra";

TEST(ShowLogo, TilesLandOnMultiplesOfEight) {
  // All three starting points round down to (144, 80): 145 and 151 both give 18 whole tiles of 8,
  // and 85 and 87 both give 10. One set of expected pixels therefore serves them all.
  for (const auto& [x, y] : {std::pair{145, 85}, std::pair{144, 80}, std::pair{151, 87}}) {
    Rig rig;
    rig.WriteFile("PIC", TwoByTwo);
    // The ground is colour 4, so that a pixel the logo clears to 0 can be told from one it never
    // touched. The bar reaches past the picture on each side, where the last four checks look.
    SetFillStyle(SolidFill, 4);
    Bar(130, 70, 190, 110);
    ShowLogo(x, y, CountedString::Ascii("PIC"), 14);
    const Page page = rig.Visual();
    const std::string at = std::to_string(x) + "," + std::to_string(y);
    EXPECT_EQ(page.Where(14, 144, 80, 151, 87).size(), 64u) << at;  // full tile
    EXPECT_EQ(page.Where(0, 152, 80, 159, 87).size(), 64u) << at;   // empty tile clears
    EXPECT_EQ(page.Where(14, 144, 88, 144, 95).size(), 8u) << at;   // left column
    EXPECT_EQ(page.Where(0, 145, 88, 151, 95).size(), 56u) << at;
    EXPECT_EQ(page.At(152, 88), 14) << at;                           // checker
    EXPECT_EQ(page.At(153, 88), 0) << at;
    EXPECT_EQ(page.At(153, 89), 14) << at;
    // Nothing beyond the two rows and two columns.
    EXPECT_EQ(page.At(143, 85), 4) << at;
    EXPECT_EQ(page.At(160, 85), 4) << at;
    EXPECT_EQ(page.At(150, 96), 4) << at;
    EXPECT_EQ(page.At(150, 79), 4) << at;
  }
}

TEST(ShowLogo, OneRowWhenTopEqualsBottomAndMonoIsWhite) {
  for (const bool mono : {false, true}) {
    Rig rig({"", mono});
    // Two columns (-2 to -1) and one row (7 to 7) call for two tiles, but four are supplied; the
    // spare two must not appear as a second row. The negative bounds give the size and leave the
    // place to ShowLogo's arguments.
    rig.WriteFile("PIC", Header(-2, 7, -1, 7) + Tile(0xFF) + Tile(0xFF) + Tile(0xFF) + Tile(0xFF));
    ShowLogo(16, 16, CountedString::Ascii("PIC"), 14);
    const Page page = rig.Visual();
    // Two full tiles side by side are 16 x 8 = 128 pixels. On a mono screen the colour asked for,
    // 14, comes out as 1.
    EXPECT_EQ(page.Where(mono ? 1 : 14, 16, 16, 31, 23).size(), 128u) << mono;
    EXPECT_TRUE(page.Where(mono ? 1 : 14, 16, 24, 31, 31).empty()) << mono;
  }
}

TEST(ShowLogo, AFileShorterThanItsHeaderSaysEndsTheRun) {
  Rig rig;
  // Columns 0 to 1 promise two tiles and the file holds one, so reading the second must fail
  // instead of drawing whatever is left.
  rig.WriteFile("PIC", Header(0, 0, 1, 0) + Tile(0xFF));
  EXPECT_THROW(ShowLogo(0, 0, CountedString::Ascii("PIC"), 14), RunTimeError);
}

TEST(ShowLogoError, OnlyEnterEndsIt) {
  for (const bool mono : {false, true}) {
    Rig rig({"A Esc Space Enter", mono});
    ShowLogoError();
    // A, Esc and Space are each read and passed over, and Enter is the fourth and last read.
    EXPECT_EQ(rig.Reads().size(), 4u);
    rig.Save(mono ? "logo-error-mono.png" : "logo-error-colour.png");
    // The first entry shows the screen as it stood when the first key was read.
    const Page& page = rig.Reads()[0];
    const ShellTextCatalogue& texts = ShellTexts();
    EXPECT_FALSE(page.Where(mono ? 1 : 14, CentredTextX(texts.LogoErrorLine2), 135, 472, 145)
                     .empty());
    if (!mono) {
      EXPECT_EQ(page.At(244, 170), 6);
    }
  }
}

TEST(ShowOpeningScreen, TakesTheCreditBoxAndShowsTheLogoOnPageZero) {
  Rig rig;
  std::string logo = Header(0, 0, 44, 192);
  // Odd tiles are full and even ones empty. With 45 tiles to a row, tile 1 starts at x = 144 + 8 =
  // 152, and the last, 24 x 45 + 44 = 1124, is even and so empty.
  for (int tile = 0; tile < 45 * 25; ++tile) logo += Tile(tile % 2 ? 0xFF : 0x00);
  ASSERT_EQ(logo.size(), 9008u);
  rig.WriteFile("LOGO.PIC", logo);
  ShowOpeningScreen();
  rig.Save("opening.png");
  // The program's own page variable and the graphics layer's must agree.
  EXPECT_EQ(VisualPage, 0);
  EXPECT_EQ(Graph().VisualPage(), 0);
  const Page page = rig.Visual();
  EXPECT_EQ(page.At(120, 290), 13);  // the panel
  EXPECT_EQ(page.At(152, 80), 14);   // the second tile of the first row
  EXPECT_EQ(page.At(144, 80), 0);
  EXPECT_EQ(page.At(144 + 44 * 8, 80 + 24 * 8), 0);
  // One tile past the last column the panel colour is still there, so the logo did not run wide.
  EXPECT_EQ(page.At(144 + 45 * 8, 100), 13);
  // The credit box was drawn, taken and cleared away.
  EXPECT_EQ(CreditImage.width, 341);
  EXPECT_EQ(CreditImage.height, 216);
  // Pixels are stored row by row, and the box was taken with its corner at (150, 80). Screen point
  // (200, 135) is therefore row 55, column 50: 55 x 341 + 50 = 18805.
  EXPECT_EQ(CreditImage.pixels[static_cast<std::size_t>(135 - 80) * 341 + (200 - 150)], 3);
}

TEST(ShowFarewell, SixLinesInTheirColours) {
  for (const bool mono : {false, true}) {
    Rig rig({"", mono});
    ShowFarewell();
    rig.Save(mono ? "farewell-mono.png" : "farewell-colour.png");
    const Page page = rig.Visual();
    const std::array<CountedString, 6>& lines = ShellTexts().FarewellLines;
    const int colours[] = {15, 14, 6, 1, 1, 1};
    const int ys[] = {125, 148, 178, 205, 225, 245};
    for (int k = 0; k < 6; ++k) {
      const int x = CentredTextX(lines[static_cast<std::size_t>(k)]);
      // Looks at the first character cell of the line alone, which is enough to prove both its
      // place and its colour.
      EXPECT_FALSE(page.Where(mono ? 1 : colours[k], x, ys[k], x + 7, ys[k] + 8).empty()) << k;
    }
    if (!mono) {
      EXPECT_EQ(page.At(165, 265), 3);
    }
  }
}

TEST(FarewellWait, AKeyEndsItAndIsConsumed) {
  // Space ends the wait and must be taken from the queue, leaving Enter (13) as the next key. Had
  // Space stayed, ReadChar would return 32.
  Rig rig({"wait:1000 Space Enter"});
  FarewellWait();
  EXPECT_GE(rig.Backend().Now(), 1000);
  EXPECT_LE(rig.Backend().Now(), 1001);
  ASSERT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadChar(), 13);
}

TEST(FarewellWait, WithoutAKeyItEndsAfterThreeSeconds) {
  Rig rig;
  // The wait is measured as a difference, so the test does not depend on where the clock starts.
  const std::int64_t start = rig.Backend().Now();
  FarewellWait();
  EXPECT_GE(rig.Backend().Now() - start, 3000);
  EXPECT_LE(rig.Backend().Now() - start, 3001);
}

}  // namespace
}  // namespace tabian
