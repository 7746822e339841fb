// PrintLine's three rows byte for byte, the mode counters across lines and PrinterSetup, and a
// printer that refuses its writes.
#include "print/print_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/printer/printer_glyphs.h"
#include "platform/pc/program_end.h"
#include "print/printer_capture.h"

namespace tabian::testing {
namespace {

using Codes = std::vector<int>;

std::string Bytes(const Codes& codes) {
  std::string bytes;
  for (int c : codes) bytes += static_cast<char>(c);
  return bytes;
}

std::string Rows(const Codes& upper, const Codes& base, const Codes& lower) {
  return Bytes(upper) + "\r\n" + Bytes(base) + "\r\n" + Bytes(lower) + "\r\n";
}

// Shown as numbers, so a failing row reads as the codes it holds.
std::string Readable(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) out += std::to_string(c) + (c == 10 ? "\n" : " ");
  return out;
}

struct LineCase {
  const char* what;
  Codes text;
  Codes upper, base, lower;
};

const LineCase LineCases[] = {
    {"empty text: a space in each row", {}, {32}, {32}, {32}},
    {"plain ASCII", {65, 66}, {32, 32, 32}, {65, 66, 32}, {32, 32, 32}},
    {"emphasis on and off in all rows",
     {2, 65, 2},
     {27, 69, 32, 27, 70, 32},
     {27, 69, 65, 27, 70, 32},
     {27, 69, 32, 27, 70, 32}},
    {"condensed", {3, 65, 3}, {15, 32, 18, 32}, {15, 65, 18, 32}, {15, 32, 18, 32}},
    {"double-strike",
     {4, 65, 4},
     {27, 71, 32, 27, 72, 32},
     {27, 71, 65, 27, 72, 32},
     {27, 71, 32, 27, 72, 32}},
    {"double width", {5, 65, 5}, {14, 32, 20, 32}, {14, 65, 20, 32}, {14, 32, 20, 32}},
    {"underline only in the base row",
     {19, 65, 19},
     {32, 32},
     {27, 45, 1, 65, 27, 45, 0, 32},
     {32, 32}},
    {"table switch only in the base row",
     {1, 65, 1},
     {32, 32},
     {27, 116, 1, 65, 27, 116, 0, 32},
     {32, 32}},
    {"upper mark over its glyph", {161, 224, 162}, {224, 32, 32}, {161, 162, 32}, {32, 32, 32}},
    {"lower mark under its glyph", {161, 215, 162}, {32, 32, 32}, {161, 162, 32}, {215, 32, 32}},
    {"217 + 224 is one mark 238", {161, 217, 224}, {238, 32}, {161, 32}, {32, 32}},
    {"218 + 225 is 244", {161, 218, 225}, {244, 32}, {161, 32}, {32, 32}},
    {"219 + 228 is 251", {161, 219, 228}, {251, 32}, {161, 32}, {32, 32}},
    {"220 + 227 is 254", {161, 220, 227}, {254, 32}, {161, 32}, {32, 32}},
    {"221 + 226 is 236", {161, 221, 226}, {236, 32}, {161, 32}, {32, 32}},
    {"upper vowel before a glyph stays", {161, 217, 162}, {217, 32, 32}, {161, 162, 32},
     {32, 32, 32}},
    {"upper vowel at the end stays", {161, 217}, {217, 32}, {161, 32}, {32, 32}},
    {"upper vowel before an empty mark code is dropped with it", {161, 217, 240}, {32, 32},
     {161, 32}, {32, 32}},
    {"SARA AM after a glyph: 222 over it, 206 on the base row",
     {183, 207},
     {222, 32, 32},
     {183, 206, 32},
     {32, 32, 32}},
    {"SARA AM after a lower mark: only 206", {161, 215, 207}, {32, 32, 32}, {161, 206, 32},
     {215, 32, 32}},
    {"SARA AM after an upper mark: only 206", {161, 224, 207}, {224, 32, 32}, {161, 206, 32},
     {32, 32, 32}},
    {"SARA AM first on its line", {207}, {32, 32}, {206, 32}, {32, 32}},
    {"SARA AM + 225 is 231 over the glyph before, no 222",
     {183, 207, 225},
     {231, 32, 32},
     {183, 206, 32},
     {32, 32, 32}},
    {"SARA AM + 224, 226, 227", {183, 207, 224, 184, 207, 226, 186, 207, 227},
     {230, 32, 232, 32, 233, 32, 32},
     {183, 206, 184, 206, 186, 206, 32},
     {32, 32, 32, 32, 32, 32, 32}},
    {"SARA AM + 228 keeps 222 and puts 228 over the SARA AM",
     {183, 207, 228},
     {222, 228, 32},
     {183, 206, 32},
     {32, 32, 32}},
    {"130 between table switches", {130}, {32, 32}, {27, 116, 1, 130, 27, 116, 0, 32}, {32, 32}},
    {"143 prints as 144", {143}, {32, 32}, {27, 116, 1, 144, 27, 116, 0, 32}, {32, 32}},
    {"151 and 128, the ends of the range",
     {128, 151},
     {32, 32, 32},
     {27, 116, 1, 128, 27, 116, 0, 27, 116, 1, 151, 27, 116, 0, 32},
     {32, 32, 32}},
    {"filler 160 is a space", {65, 160, 66}, {32, 32, 32, 32}, {65, 32, 66, 32}, {32, 32, 32, 32}},
    {"92, 96 and 205 print nothing", {65, 92, 96, 205, 66}, {32, 32, 32}, {65, 66, 32},
     {32, 32, 32}},
    {"152-154 and 159 add no lower column: the lower mark shifts left",
     {161, 152, 153, 154, 159, 162, 216},
     {32, 32, 32, 32, 32, 32, 32},
     {161, 152, 153, 154, 159, 162, 32},
     {32, 216, 32}},
    {"155-158 keep their lower column", {155, 158}, {32, 32, 32}, {155, 158, 32}, {32, 32, 32}},
    {"control codes print nothing", {0, 6, 18, 20, 31, 65}, {32, 32}, {65, 32}, {32, 32}},
    {"a mark first on its line is dropped", {224, 215, 65}, {32, 32}, {65, 32}, {32, 32}},
    {"a mark behind a mode code stays over its glyph, not in the sequence",
     {65, 2, 224, 2},
     {224, 27, 69, 27, 70, 32},
     {65, 27, 69, 27, 70, 32},
     {32, 27, 69, 27, 70, 32}},
};

TEST(PrintLine, EachCombinationRuleGivesItsRows) {
  for (const LineCase& c : LineCases) {
    PrinterCapture capture;
    ModeToggles.fill(0);
    PrintLine(Bytes(c.text));
    EXPECT_EQ(Readable(capture.Take()), Readable(Rows(c.upper, c.base, c.lower))) << c.what;
  }
}

// ESC "\\" and a move of `units` 1/180 in, as a row holds it.
Codes Move(int units) {
  const int word = units < 0 ? units + 65536 : units;
  return {27, 92, word & 0xFF, word >> 8};
}

Codes Moved(int mark, int units) {
  Codes codes = Move(-units);
  codes.push_back(mark);
  const Codes back = Move(units);
  codes.insert(codes.end(), back.begin(), back.end());
  return codes;
}

Codes Joined(std::initializer_list<Codes> parts) {
  Codes all;
  for (const Codes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Where a mark stands depends on the letter under it: over the tall stems of PO PLA, FO FA, FO FAN
// and LO CHULA the upper row moves it left by its shift and back (never at the row's first column,
// where the printer would refuse the move left and not the move back), twice as far in double
// width; under the tails of DO CHADA, TO PATAK and THO THAN SARA U and SARA UU are the lowered
// 229 and 207, and YO YING before them is the tailless 205.
TEST(PrintLine, MarksMoveForTheLetterUnderThem) {
  PrinterCapture capture;
  for (const int tall : {185, 187, 189, 200}) {
    // The typed marks and the one code they print as.
    const std::pair<Codes, int> marks[] = {{{218}, 218}, {{224}, 224}, {{225}, 225},
                                           {{221, 226}, 236}, {{220, 225}, 252}};
    for (const auto& [typed, mark] : marks) {
      ModeToggles.fill(0);
      const int shift = PrinterMarkShift(static_cast<std::uint8_t>(mark), static_cast<std::uint8_t>(tall));
      ASSERT_GT(shift, 0) << mark << " over " << tall;
      PrintLine(Bytes(Joined({{161, tall}, typed})));
      EXPECT_EQ(Readable(capture.Take()),
                Readable(Rows(Joined({{32}, Moved(mark, shift), {32}}), {161, tall, 32},
                              {32, 32, 32})))
          << mark << " over " << tall;
      PrintLine(Bytes(Joined({{tall}, typed})));
      EXPECT_EQ(Readable(capture.Take()), Readable(Rows({mark, 32}, {tall, 32}, {32, 32})))
          << mark << " over " << tall << " first on its line";
    }
  }
  ModeToggles.fill(0);
  const int shift = PrinterMarkShift(225, 185);
  PrintLine(Bytes({5, 161, 185, 225, 5}));
  EXPECT_EQ(Readable(capture.Take()),
            Readable(Rows(Joined({{14, 32}, Moved(225, 2 * shift), {20, 32}}),
                          {14, 161, 185, 20, 32}, {14, 32, 32, 20, 32})));
  // Under DO CHADA, TO PATAK and THO THAN both lower vowels are printed lowered; YO YING is
  // printed without its tail before either, and they stand as they are.
  for (const int tail : {172, 173, 174}) {
    PrintLine(Bytes({tail, 215, tail, 216, 161, 215, 161, 216}));
    EXPECT_EQ(Readable(capture.Take()),
              Readable(Rows({32, 32, 32, 32, 32}, {tail, tail, 161, 161, 32},
                            {229, 207, 215, 216, 32})))
        << tail;
  }
  PrintLine(Bytes({171, 215, 171, 216, 171, 161}));
  EXPECT_EQ(Readable(capture.Take()),
            Readable(Rows({32, 32, 32, 32, 32}, {205, 205, 171, 161, 32}, {215, 216, 32, 32, 32})));
  // A tone mark over YO YING with SARA U under it: the letter still loses its tail.
  PrintLine(Bytes({171, 215, 224}));
  EXPECT_EQ(Readable(capture.Take()), Readable(Rows({224, 32}, {205, 32}, {215, 32})));
}

// A printer with a Thai set of its own (a file, a device, a queue nothing is loaded into) gets the
// rows as the PC made them: no mark moved, no lowered vowel, no tailless YO YING, since its
// glyphs are not ours.
TEST(PrintLine, APrintersOwnThaiSetGetsTheMarksUnmoved) {
  PrinterCapture capture;
  capture.Printer().programThaiSet = false;
  ModeToggles.fill(0);
  PrintLine(Bytes({161, 185, 218, 172, 215, 171, 216, 174, 216}));
  EXPECT_EQ(Readable(capture.Take()),
            Readable(Rows({32, 218, 32, 32, 32, 32}, {161, 185, 172, 171, 174, 32},
                          {32, 32, 215, 216, 216, 32})));
}

TEST(PrintLine, ModeCountersCarryAcrossLinesUntilPrinterSetup) {
  PrinterCapture capture;
  PrinterSetup(10, 19);
  capture.Take();
  // Emphasis left open at the end of a line stays on into the next, which closes it.
  PrintLine(Bytes({2, 65}));
  EXPECT_EQ(Readable(capture.Take()),
            Readable(Rows({27, 69, 32, 32}, {27, 69, 65, 32}, {27, 69, 32, 32})));
  PrintLine(Bytes({66, 2}));
  EXPECT_EQ(Readable(capture.Take()),
            Readable(Rows({32, 27, 70, 32}, {66, 27, 70, 32}, {32, 27, 70, 32})));
  // A PrinterSetup between sets the counter to 0 without switching the printer back: the next
  // code 2 is an "on" again.
  PrintLine(Bytes({2, 65}));
  PrinterSetup(10, 19);
  capture.Take();
  PrintLine(Bytes({2, 66}));
  EXPECT_EQ(Readable(capture.Take()),
            Readable(Rows({27, 69, 32, 32}, {27, 69, 66, 32}, {27, 69, 32, 32})));
  // The table switch counts afresh on every line.
  PrintLine(Bytes({1, 65}));
  PrintLine(Bytes({1, 66}));
  EXPECT_EQ(Readable(capture.Take()),
            Readable(Rows({32, 32}, {27, 116, 1, 65, 32}, {32, 32}) +
                     Rows({32, 32}, {27, 116, 1, 66, 32}, {32, 32})));
}

TEST(PrintLine, UnderlineCounterIsOneOfTheModeToggles) {
  PrinterCapture capture;
  PrinterSetup(10, 19);
  PrintLine(Bytes({19, 65}));
  EXPECT_EQ(ModeToggles[4], 1);
  capture.Take();
  PrintLine(Bytes({65, 19}));
  EXPECT_EQ(Readable(capture.Take()), Readable(Rows({32, 32}, {65, 27, 45, 0, 32}, {32, 32})));
}

TEST(PrinterSetup, SendsMarginSpacingQualityAndPitchAndZeroesTheCounters) {
  PrinterCapture capture;
  ModeToggles = {1, 3, 5, 7, 9};
  PrinterSetup(12, 36);
  EXPECT_EQ(Readable(capture.Take()),
            Readable(Bytes({27, 108, 12, 27, 51, 36, 27, 120, 1, 27, 77})));
  EXPECT_EQ(ModeToggles, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 0}));
}

TEST(PrintLine, TextGrownPastTheBufferIsCutBeforeTheClusterThatDoesNotFit) {
  PrinterCapture capture;
  ModeToggles.fill(0);
  // 130 grows to three codes: 3 + 251 = 254, and the glyph with its mark would make 256.
  Codes text{130};
  text.insert(text.end(), 251, 65);
  text.insert(text.end(), {161, 224});
  PrintLine(Bytes(text));
  Codes base{27, 116, 1, 130, 27, 116, 0};
  base.insert(base.end(), 251, 65);
  base.push_back(32);
  EXPECT_EQ(Readable(capture.Take()),
            Readable(Rows(Codes(253, 32), base, Codes(253, 32))));

  // Table switches are never parted from their code: 86 codes of 130 keep 85 whole.
  PrintLine(Bytes(Codes(86, 130)));
  Codes bracketed;
  for (int i = 0; i < 85; ++i) bracketed.insert(bracketed.end(), {27, 116, 1, 130, 27, 116, 0});
  bracketed.push_back(32);
  EXPECT_EQ(Readable(capture.Take()), Readable(Rows(Codes(86, 32), bracketed, Codes(86, 32))));
}

TEST(PrintLine, RowsLongerThanTheBufferAreSentWhole) {
  PrinterCapture capture;
  ModeToggles.fill(0);
  // 80 underlined glyphs: the base row holds 80 x 7 + 1 bytes.
  Codes text;
  for (int i = 0; i < 80; ++i) text.insert(text.end(), {19, 65, 19});
  PrintLine(Bytes(text));
  const std::string bytes = capture.Take();
  const std::size_t firstEnd = bytes.find("\r\n");
  const std::size_t secondEnd = bytes.find("\r\n", firstEnd + 2);
  EXPECT_EQ(secondEnd - firstEnd - 2, 80u * 7 + 1);
  EXPECT_EQ(bytes.substr(secondEnd - 8, 7), Bytes({27, 45, 1, 65, 27, 45, 0}));
}

TEST(PrinterOutput, RefusedWriteEndsTheProgramWithTheDeviceWriteFault) {
  const std::vector<std::pair<const char*, void (*)()>> writes = {
      {"PrintLine", [] { PrintLine(Bytes({65})); }},
      {"PrinterSetup", [] { PrinterSetup(10, 19); }},
      {"empty line", [] { PrintEmptyLines(1); }},
      {"form feed", [] { PrintFormFeed(); }},
  };
  for (const auto& [what, write] : writes) {
    PrinterCapture capture;
    capture.Printer().refuse = true;
    try {
      write();
      ADD_FAILURE() << what << " went on after a refused write";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.Code(), PrinterWriteFault) << what;
      EXPECT_EQ(error.File(), "LPT1") << what;
    }
  }
}

TEST(PrinterOutput, EmptyLinesAndFormFeedAreBareBytes) {
  PrinterCapture capture;
  PrintEmptyLines(3);
  PrintFormFeed();
  EXPECT_EQ(capture.Take(), "\r\n\r\n\r\n\x0c");
}

}  // namespace
}  // namespace tabian::testing
