// The ESC/P interpreter: where each sequence puts the next glyph, in dots of 1/360 in; what is
// skipped; the paper's end; a stream cut anywhere.
#include "platform/printer/escp_printer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tabian {
namespace {

// The glyphs list holds the page still being printed; EndPage moves it to pages and starts an
// empty one. After a stream without a page end, everything is therefore in glyphs and pages is
// empty.
struct Recorder : PageSink {
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::vector<PlacedGlyph>> pages;
  void Glyph(const PlacedGlyph& glyph) override { glyphs.push_back(glyph); }
  void EndPage() override {
    pages.push_back(glyphs);
    glyphs.clear();
  }
};

// The span only points into the string and owns nothing. Passing a temporary is fine inside a Feed
// call, as the temporary lives until the end of that statement, but a span kept in a variable
// would dangle. The cast gives bytes 128 to 255 their unsigned values.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Building the text from numbers keeps zero bytes. A literal holding one would be cut there on
// conversion to std::string, so S({60, 0}) gives two bytes where "<\0" would give one.
std::string S(std::initializer_list<int> bytes) {
  std::string text;
  for (const int b : bytes) text += static_cast<char>(b);
  return text;
}

// A separate string also keeps a command letter out of the hex escape: "\x1bE" would be read as a
// single escape, because E is a hex digit. The literals "\x0e" "A" below are split for the same
// reason.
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
  // The printer shows its position only through the glyphs it places, so the added X makes visible
  // what the stream did to position and pitch.
  printer.Feed(Bytes(c.stream + "X"));
  ASSERT_FALSE(page.glyphs.empty()) << c.what;
  SCOPED_TRACE(c.what);
  // The last glyph is taken because many streams print letters of their own before the X.
  const PlacedGlyph& x = page.glyphs.back();
  EXPECT_EQ(x.code, 'X');
  EXPECT_EQ(x.x, c.x);
  EXPECT_EQ(x.y, c.y);
  EXPECT_EQ(x.advance, c.advance);
}

// Distances are worked out at 360 dots to the inch. 10 cpi gives 36 dots a character, 12 cpi gives
// 30, and a margin of 10 columns at 12 cpi gives 300. A feed of 19/180 in is 38 dots, and two of
// 1/8 in are 90. Condensed 17 cpi is 360 / 17 = 21.2, cut to 21. The second stop of ESC D is
// column 20, so 20 * 36 = 720. In the last case 80 letters of 36 dots fill the line, and the X
// goes to the next one.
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
  // The first half turns the settings on and the second turns them off. Arguments come both as the
  // numbers 0 and 1 and as the digits '0' and '1', and both forms must work. An argument taken for
  // text would make more than two glyphs.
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

// A single glyph at the left edge proves two things: no argument byte was printed, and the
// sequence did not move the print position.
TEST_P(SkipTest, NothingOfTheSequenceIsPrinted) {
  Recorder page;
  EscpPrinter printer(page);
  printer.Feed(Bytes(GetParam().sequence + "X"));
  ASSERT_EQ(page.glyphs.size(), 1u) << GetParam().what;
  EXPECT_EQ(page.glyphs[0].code, 'X');
  EXPECT_EQ(page.glyphs[0].x, Left);
}

// The lengths must be worked out exactly, or data is printed or the X is swallowed. A download
// column is 3 bytes, so 2 columns take "ABCDEF" and 1 takes "GHI"; a range from 'B' down to 'A'
// holds no character and no data. Raster data of 2 rows by 16 dots is 2 * 2 = 4 bytes. In the
// run-length case 48 dots are 6 bytes: count 2 means 3 literal bytes, and count 254 means the next
// byte 257 - 254 = 3 times.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SkipTest,
    ::testing::Values(
        SkipCase{"download of two characters, 2 and 1 columns",
                 Esc + "&" + S({0, 'A', 'B'}) + S({0, 2, 0}) + "ABCDEF" + S({1, 1, 1}) + "GHI"},
        SkipCase{"a download with no characters", Esc + "&" + S({0, 'B', 'A'})},
        SkipCase{"select the download set", Esc + "%" + S({'1'})},
        SkipCase{"copy the ROM into the download area", Esc + ":" + S({0, 'A', 0})},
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

// A 24-pin bit image prints as one picture of its columns, spaced by its density, at the print
// position, which moves past it; the next letter follows it.
TEST(EscpPrinterTest, A24PinBitImagePrintsItsColumnsWhereThePrintPositionIs) {
  struct ImageRecorder : PageSink {
    std::vector<std::vector<std::uint32_t>> images;
    std::vector<PlacedGlyph> glyphs;
    void Glyph(const PlacedGlyph& glyph) override {
      glyphs.push_back(glyph);
      // The columns are copied during the call because the glyph only points at them. A letter
      // adds an empty entry, so images and glyphs keep the same indexes.
      images.push_back(glyph.user != nullptr ? glyph.user->columns : std::vector<std::uint32_t>{});
    }
    void EndPage() override {}
  };
  struct Case {
    int mode;
    std::vector<std::uint32_t> columns;
  };
  // A column is three bytes with the first in the highest bits: "ABC" is 0x41, 0x42, 0x43 and
  // becomes 0x414243.
  const std::uint32_t a = 0x414243, b = 0x444546;
  // The recorded columns are 1/360 in apart, so a coarser image is padded with empty ones: at 180
  // per inch each column takes 360 / 180 = 2 places, at 60 per inch it takes 6. The padding after
  // the last column belongs to the image too.
  const Case cases[] = {
      {39, {a, 0, b, 0}},                   // 180 per inch
      {40, {a, b}},                         // 360
      {33, {a, 0, 0, b, 0, 0}},             // 120
      {32, {a, 0, 0, 0, 0, 0, b, 0, 0, 0, 0, 0}},  // 60
  };
  for (const Case& c : cases) {
    ImageRecorder page;
    EscpPrinter printer(page);
    // The margin of 2 columns puts the image at 2 * 36 = 72 dots, so an image always placed at the
    // left edge would fail. The count 2, 0 announces two columns, which is the six bytes "ABCDEF".
    printer.Feed(Bytes(Esc + "l" + S({2}) + Esc + "*" + S({c.mode, 2, 0}) + "ABCDEF" + "X"));
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(page.glyphs.size(), 2u);
    EXPECT_EQ(page.glyphs[0].table, 2);
    EXPECT_EQ(page.glyphs[0].x, Left + 2 * 36);
    EXPECT_EQ(page.glyphs[0].y, Top);
    EXPECT_EQ(page.images[0], c.columns);
    EXPECT_EQ(page.glyphs[1].code, 'X');
    // The X begins where the padded image ends, for example 12 dots further on in mode 32, where
    // two columns were sent.
    EXPECT_EQ(page.glyphs[1].x, Left + 2 * 36 + static_cast<int>(c.columns.size()));
  }
}

// User-defined characters: what the last code of a stream prints, as the ROM's glyph of a table or
// as the columns of a user-defined character.
struct UserCase {
  const char* what;
  std::string stream;
  PrinterRom rom;
  int table;                           // of the ROM, or 2 for a user-defined character
  std::vector<std::uint32_t> columns;  // a user-defined character's, left space included
};

// ESC & 0 n n with one character: left space, two columns, right space.
std::string Define(int code, int left, std::uint32_t a, std::uint32_t b, int right) {
  // First and last code are the same, so the range holds one character. Each column is sent
  // highest byte first: 0x010080 goes out as 1, 0, 128.
  return Esc + "&" + S({0, code, code, left, 2, right}) +
         S({int(a >> 16), int(a >> 8 & 255), int(a & 255), int(b >> 16), int(b >> 8 & 255),
            int(b & 255)});
}

// Definitions belong to the pitch in force when they arrive, so this has to come before Define and
// must still hold when the character is printed.
const std::string Twelve = Esc + "M";
const std::string DefineA = Twelve + Define('A', 1, 0x800001, 0x010080, 2);
// One column of left space, the two defined and two of right space make five.
const std::vector<std::uint32_t> ColumnsA = {0, 0x800001, 0x010080, 0, 0};
// Code 33 is reached as 0xa1 once ESC t 2 has copied the lower half up: 33 + 128 = 161. With no
// left space, 2 columns and 28 of right space it is 30 columns wide, a full character at 12 cpi.
const std::string DefineThaiKoKai = Twelve + Define(33, 0, 0xFFFFFF, 0x000100, 28);
const std::vector<std::uint32_t> ColumnsKoKai = [] {
  std::vector<std::uint32_t> c(30, 0);
  c[0] = 0xFFFFFF;
  c[1] = 0x000100;
  return c;
}();

class UserCharacterTest : public ::testing::TestWithParam<UserCase> {};

TEST_P(UserCharacterTest, PrintsTheGlyphThePrinterHoldsForTheCode) {
  const UserCase& c = GetParam();
  SCOPED_TRACE(c.what);
  // Only the last glyph is kept, but all are counted, and each stream must print exactly one. A
  // definition byte taken for text would raise the count.
  struct Last : PageSink {
    int table = -1;
    bool user = false;
    std::vector<std::uint32_t> columns;
    int glyphs = 0;
    void Glyph(const PlacedGlyph& glyph) override {
      ++glyphs;
      table = glyph.table;
      user = glyph.user != nullptr;
      columns = user ? glyph.user->columns : std::vector<std::uint32_t>{};
    }
    void EndPage() override {}
  } last;
  EscpPrinter printer(last, c.rom);
  printer.Feed(Bytes(c.stream));
  EXPECT_EQ(last.glyphs, 1) << "no byte of a definition is printed";
  EXPECT_EQ(last.table, c.table);
  // A ROM glyph and a code that was never defined both give empty columns. Only the user pointer
  // tells them apart: it is set for table 2 even when there is nothing to print.
  EXPECT_EQ(last.user, c.table == 2);
  EXPECT_EQ(last.columns, c.columns);
}

// ESC t 2 copies the definitions at the moment it is sent, so a later definition stays out of the
// upper half until it is sent again. ESC @ returns to 10 cpi, hence the repeated Twelve after it.
// In the range 127 to 128 each character has one column, so the data is 1, 2, 3 and then 4, 5, 6;
// code 0x80 prints empty because its copy comes from code 0, which was not defined.
INSTANTIATE_TEST_SUITE_P(
    Sequences, UserCharacterTest,
    ::testing::Values(
        UserCase{"a definition alone leaves codes 0-127 the ROM's", DefineA + "A", PrinterRom::Thai,
                 0, {}},
        UserCase{"ESC % 1 prints the defined character, its spaces around its columns",
                 DefineA + Esc + "%1" + "A", PrinterRom::Thai, 2, ColumnsA},
        UserCase{"ESC % 0 goes back to the ROM", DefineA + Esc + "%1" + Esc + "%0" + "A",
                 PrinterRom::Thai, 0, {}},
        UserCase{"a code never defined prints nothing", Twelve + Esc + "%" + S({1}) + "B",
                 PrinterRom::Thai, 2, {}},
        UserCase{"ESC t 2 copies 0-127 to 128-255 and selects them",
                 DefineThaiKoKai + Esc + "t" + S({2}) + "\xa1", PrinterRom::Bare, 2, ColumnsKoKai},
        UserCase{"a code defined after ESC t 2 reaches the upper half at the next ESC t 2 only",
                 Esc + "t" + S({2}) + DefineThaiKoKai + "\xa1", PrinterRom::Thai, 2, {}},
        UserCase{"ESC t 1 after ESC t 2 is the ROM's graphics table",
                 DefineThaiKoKai + Esc + "t" + S({2}) + Esc + "t1" + "\xa1", PrinterRom::Bare, 1,
                 {}},
        UserCase{"each pitch keeps its own definitions",
                 DefineThaiKoKai + Esc + "t" + S({2}) + Esc + "P" + "\xa1", PrinterRom::Thai, 2,
                 {}},
        UserCase{"ESC @ keeps the definitions and selects the ROM again",
                 DefineThaiKoKai + Esc + "t" + S({2}) + Esc + "@" + Twelve + "\xa1",
                 PrinterRom::Thai, 0, {}},
        UserCase{"... and ESC t 2 finds them again",
                 DefineThaiKoKai + Esc + "@" + Twelve + Esc + "t2" + "\xa1", PrinterRom::Thai, 2,
                 ColumnsKoKai},
        UserCase{"codes above 127 take their data and define nothing",
                 Twelve + Esc + "&" + S({0, 127, 128, 0, 1, 29, 1, 2, 3, 0, 1, 29, 4, 5, 6}) +
                     Esc + "t" + S({2}) + "\x80",
                 PrinterRom::Thai, 2, {}},
        UserCase{"the Thai ROM prints Thai in table 0", "\xa1", PrinterRom::Thai, 0, {}},
        UserCase{"a bare ROM prints its graphics set there", "\xa1", PrinterRom::Bare, 1, {}},
        UserCase{"a bare ROM's lower half is ASCII as any", "A", PrinterRom::Bare, 0, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(EscpPrinterTest, CopyingTheRomGivesItsGlyphsAsUserDefinedCharacters) {
  struct Kept : PageSink {
    std::vector<std::vector<std::uint32_t>> columns;
    void Glyph(const PlacedGlyph& glyph) override {
      // A failed ASSERT leaves only this method, not the test. No columns are then stored, so the
      // size check below fails as well and keeps the indexing in range.
      ASSERT_NE(glyph.user, nullptr);
      columns.push_back(glyph.user->columns);
    }
    void EndPage() override {}
  } kept;
  EscpPrinter printer(kept);
  // ESC : at 12 cpi, then one code redefined over the copy.
  printer.Feed(Bytes(Twelve + Esc + ":" + S({0, 0, 0}) + Define('B', 1, 7, 7, 27) + Esc +
                     "%1" + "AB"));
  ASSERT_EQ(kept.columns.size(), 2u);
  // The copy must match the ROM's design for 12 cpi, the pitch in force when ESC : was sent.
  const auto a = PrinterGlyph(GlyphDesign::TwelvePitch, 0, 'A');
  EXPECT_EQ(kept.columns[0], std::vector<std::uint32_t>(a.begin(), a.end()));
  // The new 'B' has 1 empty column, two of value 7 and 27 empty ones: 30 in all, with the sevens
  // at indexes 1 and 2. Nothing of the copied letter may remain.
  std::vector<std::uint32_t> b(30, 0);
  b[1] = b[2] = 7;
  EXPECT_EQ(kept.columns[1], b);
}

TEST(EscpPrinterTest, FormFeedEndsThePageAndStartsAtTheTopOfForm) {
  Recorder page;
  EscpPrinter printer(page);
  // B is on the third line and leaves the position one character to the right, so the C shows that
  // a form feed resets both directions.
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
  // Lines are 60 dots apart, so the 67th starts 66 * 60 = 3960 dots below the top of form. The
  // other 3 of the 70 lines go to the second page, which has not ended and is still in glyphs.
  EXPECT_EQ(page.pages[0].size(), 67u);
  for (const PlacedGlyph& glyph : page.pages[0]) EXPECT_LE(glyph.y + 48, PrintableBottomDots);
  EXPECT_EQ(page.glyphs.front().y, Top);

  Recorder full;
  EscpPrinter exact(full);
  std::string filled;
  // The 67 lines fill the sheet exactly, so the last line feed already reaches the paper's end
  // before the form feed comes.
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
  // The header announces 5 columns, 15 bytes, and only 3 arrive. Unless EndJob drops the
  // unfinished sequence, the Z of the next job would be taken as its fourth data byte.
  printer.Feed(Bytes("A" + Esc + "&" + S({0, 'A', 'A', 0, 5, 0}) + "ABC"));
  printer.EndJob();
  ASSERT_EQ(page.pages.size(), 1u);
  printer.Feed(Bytes("Z"));
  ASSERT_EQ(page.glyphs.size(), 1u) << "the next job does not take its bytes as download data";
  EXPECT_EQ(page.glyphs[0].code, 'Z');
}

TEST(EscpPrinterTest, AStreamCutAnywhereGivesTheSamePages) {
  // The stream mixes commands with arguments, image data, styles, codes above 127 and a form feed,
  // so that cuts fall inside sequences as well as between them.
  const std::string stream = Esc + "l" + S({10}) + Esc + "3" + S({19}) + Esc + "x" + S({1}) +
                             Esc + "M" + "\r\n" + Esc + "w1" + "\x0e" "AB\x14" + Esc + "w0" +
                             "\r\n" + Esc + "*" + S({39, 1, 0}) + "XYZ" + Esc + "$" + S({9, 0}) +
                             Esc + "E" + "\xa1\xe0 " + Esc + "F" + "\r\n\f" + "C";
  Recorder whole;
  EscpPrinter once(whole);
  once.Feed(Bytes(stream));
  Recorder pieces;
  EscpPrinter bytewise(pieces);
  // Each byte comes in a temporary string that is gone before the next call, so the interpreter
  // has to keep a partly read sequence in its own state.
  for (const char c : stream) bytewise.Feed(Bytes(std::string(1, c)));
  // Must stop the test on a mismatch, as pages[0] is read from both below. The form feed ends one
  // page, and the C after it stays in glyphs.
  ASSERT_EQ(whole.pages.size(), pieces.pages.size());
  auto same = [](const std::vector<PlacedGlyph>& a, const std::vector<PlacedGlyph>& b) {
    // Has to come first: the loop runs over the length of a and would read past the end of a
    // shorter b.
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
  // The seed is fixed and the standard defines the numbers this engine gives, so a failing run can
  // be repeated exactly.
  std::mt19937 random(1234);
  for (int run = 0; run < 300; ++run) {
    std::string stream;
    const int length = 2000 + static_cast<int>(random() % 6000);
    for (int i = 0; i < length; ++i) {
      // Two bytes in ten are ESC, two are control codes below 32 and the rest are any value.
      // Evenly random bytes would start a sequence only once in 256.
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
        // The right edge of a glyph may lie up to 72 dots past the printable width, while the left
        // limit is exact.
        EXPECT_LE(g.x + g.advance, PrintableLeftDots + PrintableWidthDots + 72);
        EXPECT_GE(g.y, TopOfFormDots);
        EXPECT_LE(g.y, SheetHeightDots);
      }
      void EndPage() override {}
    } bounds;
    EscpPrinter printer(bounds);
    printer.Feed(Bytes(stream));
    printer.EndJob();
    // Each glyph needs at least one byte of the stream, and an image or a repeated run counts as
    // one glyph at most. More glyphs than bytes would mean that input was used twice.
    EXPECT_LE(bounds.glyphs, length);
  }
}

}  // namespace
}  // namespace tabian
