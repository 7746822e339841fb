// The ESC/P interpreter: where each sequence puts the next glyph, in dots of 1/360 in; what is
// skipped; the paper's end; a stream cut anywhere.
#include "platform/escp_printer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tabian {
namespace {

struct Recorder : PageSink {
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::vector<PlacedGlyph>> pages;
  void Glyph(const PlacedGlyph& glyph) override { glyphs.push_back(glyph); }
  void EndPage() override {
    pages.push_back(glyphs);
    glyphs.clear();
  }
};

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string S(std::initializer_list<int> bytes) {
  std::string text;
  for (const int b : bytes) text += static_cast<char>(b);
  return text;
}

const std::string Esc = "\x1b";
constexpr int Left = PrintableLeftDots;
constexpr int Top = TopOfFormDots;

// What printing `stream` and then "X" does to the position of the X.
struct PositionCase {
  const char* what;
  std::string stream;
  int x, y, advance;
};

class PositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionTest, PutsTheNextGlyphWhereThePrinterWould) {
  const PositionCase& c = GetParam();
  Recorder page;
  EscpPrinter printer(page);
  printer.Feed(Bytes(c.stream + "X"));
  ASSERT_FALSE(page.glyphs.empty()) << c.what;
  SCOPED_TRACE(c.what);
  const PlacedGlyph& x = page.glyphs.back();
  EXPECT_EQ(x.code, 'X');
  EXPECT_EQ(x.x, c.x);
  EXPECT_EQ(x.y, c.y);
  EXPECT_EQ(x.advance, c.advance);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PositionTest,
    ::testing::Values(
        PositionCase{"power-on: 10 cpi at the top of form", "", Left, Top, 36},
        PositionCase{"12 cpi", Esc + "M" + "AB", Left + 60, Top, 30},
        PositionCase{"15 cpi", Esc + "g" + "A", Left + 24, Top, 24},
        PositionCase{"back to 10 cpi", Esc + "M" + Esc + "P" + "A", Left + 36, Top, 36},
        PositionCase{"left margin in 12 cpi columns moves the position at a line's start",
                     Esc + "M" + Esc + "l" + S({10}), Left + 300, Top, 30},
        PositionCase{"a carriage return goes to the margin",
                     Esc + "l" + S({2}) + "AB\r", Left + 72, Top, 36},
        PositionCase{"a line feed returns the carriage and feeds 1/6 in", "AB\n", Left, Top + 60,
                     36},
        PositionCase{"ESC 3 n feeds n/180 in", Esc + "3" + S({19}) + "\r\n", Left, Top + 38, 36},
        PositionCase{"ESC 0 feeds 1/8 in", Esc + "0" + "\r\n\r\n", Left, Top + 90, 36},
        PositionCase{"ESC 2 feeds 1/6 in again", Esc + "0" + Esc + "2" + "\n", Left, Top + 60, 36},
        PositionCase{"ESC J n feeds n/180 in without a carriage return",
                     "A" + Esc + "J" + S({10}), Left + 36, Top + 20, 36},
        PositionCase{"ESC $ goes to n/60 in from the margin", Esc + "$" + S({60, 0}), Left + 360,
                     Top, 36},
        PositionCase{"a tab goes to the next multiple of 8 characters", "AB\t", Left + 288, Top,
                     36},
        PositionCase{"tab stops of ESC D", Esc + "D" + S({3, 20, 0}) + "\t\t", Left + 720, Top,
                     36},
        PositionCase{"a backspace steps one character back", "AB\b", Left + 36, Top, 36},
        PositionCase{"a backspace stops at the margin", "\b\b", Left, Top, 36},
        PositionCase{"SO doubles the width", "\x0e" "A", Left + 72, Top, 72},
        PositionCase{"DC4 ends SO", "\x0e" "A\x14", Left + 72, Top, 36},
        PositionCase{"a line feed ends SO", "\x0e" "A\n", Left, Top + 60, 36},
        PositionCase{"ESC W 1 doubles the width until ESC W 0", Esc + "W1" + "A\n", Left, Top + 60,
                     72},
        PositionCase{"SI condenses 10 cpi to 17 cpi", "\x0f", Left, Top, 21},
        PositionCase{"SI condenses 12 cpi to 20 cpi", Esc + "M" + "\x0f", Left, Top, 18},
        PositionCase{"DC2 ends condensed", "\x0f\x12", Left, Top, 36},
        PositionCase{"ESC ! selects 12 cpi and double width", Esc + "!" + S({33}), Left, Top, 60},
        PositionCase{"ESC @ restores pitch and margin",
                     Esc + "M" + Esc + "l" + S({5}) + Esc + "@" + "\r", Left, Top, 36},
        PositionCase{"a line past the right margin wraps", std::string(80, 'A'), Left, Top + 60,
                     36}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(EscpPrinterTest, StylesReachTheGlyph) {
  Recorder page;
  EscpPrinter printer(page);
  printer.Feed(Bytes(Esc + "E" + Esc + "G" + Esc + "-" + S({1}) + Esc + "w1" + Esc + "t" +
                     S({1}) + "A" + Esc + "F" + Esc + "H" + Esc + "-0" + Esc + "w" + S({0}) +
                     Esc + "t0" + "B"));
  ASSERT_EQ(page.glyphs.size(), 2u);
  const GlyphStyle& a = page.glyphs[0].style;
  EXPECT_TRUE(a.emphasised && a.doubleStrike && a.underline && a.doubleHeight);
  EXPECT_EQ(page.glyphs[0].table, 1);
  const GlyphStyle& b = page.glyphs[1].style;
  EXPECT_FALSE(b.emphasised || b.doubleStrike || b.underline || b.doubleHeight);
  EXPECT_EQ(page.glyphs[1].table, 0);
}

// Sequences whose arguments or data hold printable bytes: none of them may be printed.
struct SkipCase {
  const char* what;
  std::string sequence;
};

class SkipTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkipTest, NothingOfTheSequenceIsPrinted) {
  Recorder page;
  EscpPrinter printer(page);
  printer.Feed(Bytes(GetParam().sequence + "X"));
  ASSERT_EQ(page.glyphs.size(), 1u) << GetParam().what;
  EXPECT_EQ(page.glyphs[0].code, 'X');
  EXPECT_EQ(page.glyphs[0].x, Left);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SkipTest,
    ::testing::Values(
        SkipCase{"download of two characters, 2 and 1 columns",
                 Esc + "&" + S({0, 'A', 'B'}) + S({0, 2, 0}) + "ABCDEF" + S({1, 1, 1}) + "GHI"},
        SkipCase{"a download with no characters", Esc + "&" + S({0, 'B', 'A'})},
        SkipCase{"select the download set", Esc + "%" + S({'1'})},
        SkipCase{"copy the ROM into the download area", Esc + ":" + S({0, 'A', 0})},
        SkipCase{"24-dot bit image of 2 columns", Esc + "*" + S({39, 2, 0}) + "ABCDEF"},
        SkipCase{"8-dot bit image of 3 columns", Esc + "*" + S({1, 3, 0}) + "ABC"},
        SkipCase{"ESC K image", Esc + "K" + S({2, 0}) + "AB"},
        SkipCase{"extended sequence with parameters", Esc + "(" + S({'C', 2, 0}) + "AB"},
        SkipCase{"raster graphics, uncompressed", Esc + "." + S({0, 20, 20, 2, 16, 0}) + "ABCD"},
        SkipCase{"raster graphics, run-length: 3 literal bytes, then 1 byte times 3",
                 Esc + "." + S({1, 20, 20, 1, 48, 0}) + S({2}) + "ABC" + S({254}) + "D"},
        SkipCase{"horizontal tabs list", Esc + "D" + S({'A', 'B', 0})},
        SkipCase{"vertical tabs list", Esc + "B" + S({'A', 0})},
        SkipCase{"vertical tabs in a channel", Esc + "b" + S({1, 'A', 0})},
        SkipCase{"page length in inches", Esc + "C" + S({0, 'A'})},
        SkipCase{"select a font by pitch and point", Esc + "X" + S({'A', 'B', 'C'})},
        SkipCase{"international set and typeface", Esc + "R" + S({'A'}) + Esc + "k" + "A"},
        SkipCase{"an unknown command takes no argument", Esc + "z"},
        SkipCase{"control codes that print nothing", S({0, 7, 17, 19, 24, 127})}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(EscpPrinterTest, FormFeedEndsThePageAndStartsAtTheTopOfForm) {
  Recorder page;
  EscpPrinter printer(page);
  printer.Feed(Bytes("A\n\nB\fC"));
  ASSERT_EQ(page.pages.size(), 1u);
  EXPECT_EQ(page.pages[0].size(), 2u);
  ASSERT_EQ(page.glyphs.size(), 1u);
  EXPECT_EQ(page.glyphs[0].x, Left);
  EXPECT_EQ(page.glyphs[0].y, Top);
}

TEST(EscpPrinterTest, PaperEndStartsANewPageAndAFormFeedThenEjectsNoBlankSheet) {
  Recorder page;
  EscpPrinter printer(page);
  // 1/6 in lines from 1/3 in: the 65th line would not fit above the foot of an A4 sheet.
  std::string stream;
  for (int line = 0; line < 70; ++line) stream += "L\n";
  printer.Feed(Bytes(stream));
  ASSERT_EQ(page.pages.size(), 1u);
  EXPECT_EQ(page.pages[0].size(), 67u);
  for (const PlacedGlyph& glyph : page.pages[0]) EXPECT_LE(glyph.y + 48, PrintableBottomDots);
  EXPECT_EQ(page.glyphs.front().y, Top);

  Recorder full;
  EscpPrinter exact(full);
  std::string filled;
  for (int line = 0; line < 67; ++line) filled += "L\n";
  exact.Feed(Bytes(filled + "\f"));
  EXPECT_EQ(full.pages.size(), 1u) << "the form feed ejects the full sheet, not another";
}

TEST(EscpPrinterTest, EndOfJobEndsAMarkedPageOnlyAndDropsACutSequence) {
  Recorder empty;
  EscpPrinter quiet(empty);
  quiet.Feed(Bytes(Esc + "@" + Esc + "M" + Esc + "3" + S({19})));
  quiet.EndJob();
  EXPECT_TRUE(empty.pages.empty()) << "settings alone put nothing on paper";

  Recorder page;
  EscpPrinter printer(page);
  printer.Feed(Bytes("A" + Esc + "&" + S({0, 'A', 'A', 0, 5, 0}) + "ABC"));
  printer.EndJob();
  ASSERT_EQ(page.pages.size(), 1u);
  printer.Feed(Bytes("Z"));
  ASSERT_EQ(page.glyphs.size(), 1u) << "the next job does not take its bytes as download data";
  EXPECT_EQ(page.glyphs[0].code, 'Z');
}

TEST(EscpPrinterTest, AStreamCutAnywhereGivesTheSamePages) {
  const std::string stream = Esc + "l" + S({10}) + Esc + "3" + S({19}) + Esc + "x" + S({1}) +
                             Esc + "M" + "\r\n" + Esc + "w1" + "\x0e" "AB\x14" + Esc + "w0" +
                             "\r\n" + Esc + "*" + S({39, 1, 0}) + "XYZ" + Esc + "$" + S({9, 0}) +
                             Esc + "E" + "\xa1\xe0 " + Esc + "F" + "\r\n\f" + "C";
  Recorder whole;
  EscpPrinter once(whole);
  once.Feed(Bytes(stream));
  Recorder pieces;
  EscpPrinter bytewise(pieces);
  for (const char c : stream) bytewise.Feed(Bytes(std::string(1, c)));
  ASSERT_EQ(whole.pages.size(), pieces.pages.size());
  auto same = [](const std::vector<PlacedGlyph>& a, const std::vector<PlacedGlyph>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].code != b[i].code ||
          !(a[i].style == b[i].style))
        return false;
    return true;
  };
  EXPECT_TRUE(same(whole.pages[0], pieces.pages[0]));
  EXPECT_TRUE(same(whole.glyphs, pieces.glyphs));
}

// Random streams, rich in ESC and control codes: the interpreter never leaves the sheet, never
// loops, and keeps its state bounded.
TEST(EscpPrinterTest, RandomStreamsStayOnTheSheet) {
  std::mt19937 random(1234);
  for (int run = 0; run < 300; ++run) {
    std::string stream;
    const int length = 2000 + static_cast<int>(random() % 6000);
    for (int i = 0; i < length; ++i) {
      const unsigned pick = random() % 10;
      if (pick < 2) stream += '\x1b';
      else if (pick < 4) stream += static_cast<char>(random() % 32);
      else stream += static_cast<char>(random() % 256);
    }
    struct Bounds : PageSink {
      int glyphs = 0;
      void Glyph(const PlacedGlyph& g) override {
        ++glyphs;
        EXPECT_GE(g.x, PrintableLeftDots);
        EXPECT_LE(g.x + g.advance, PrintableLeftDots + PrintableWidthDots + 72);
        EXPECT_GE(g.y, TopOfFormDots);
        EXPECT_LE(g.y, SheetHeightDots);
      }
      void EndPage() override {}
    } bounds;
    EscpPrinter printer(bounds);
    printer.Feed(Bytes(stream));
    printer.EndJob();
    EXPECT_LE(bounds.glyphs, length);
  }
}

}  // namespace
}  // namespace tabian
