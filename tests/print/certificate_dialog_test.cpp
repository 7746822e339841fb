// The certificate dialog: the kind printed, the title forced with 1 to 4, the date screen and
// back with the title kept, Esc, and what the operator sees of the title chosen.
#include "print/certificate_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/pc/graph.h"
#include "print/certificate.h"
#include "print/certificate_texts.h"
#include "records/globals.h"
#include "text/display_code.h"
#include "support/screen_rig.h"

namespace tabian::testing {
namespace {

PersonRecord Man() {
  PersonRecord r;
  r.FirstName = FromUtf8(u8"สมชาย");
  r.LastName = FromUtf8(u8"ใจดี");
  r.Sex = FromUtf8(u8"ชาย");
  r.NumberText = CountedString::Ascii("101");
  r.BirthDay = CountedString::Ascii("2");
  r.BirthMonth = FromUtf8(u8"มีนาคม");
  r.BirthYear = CountedString::Ascii("2540");
  r.LongText1 = FromUtf8(u8"นายสมศักดิ์ ใจดี");
  r.LongText2 = FromUtf8(u8"นางสมศรี ใจดี");
  r.ClassText = FromUtf8(u8"ม.6/1");
  return r;
}

void SetDate() {
  TodayDay = CountedString::Ascii("5");
  TodayMonthName = FromUtf8(u8"มีนาคม");
  TodayYear = CountedString::Ascii("2569");
  SignatureKind = 1;
}

std::string Printed() {
  std::ifstream file("PRINTER.PRN", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The stream PrintCertificate gives for the man with this title forced (-1: none) and kind.
std::string Expected(int title, CertificateKind kind) {
  const std::size_t before = Printed().size();
  TitleOverride = title < 0 ? CountedString() : CertificateTexts().Titles[title];
  PrintCertificate(Man(), kind);
  TitleOverride.Clear();
  return Printed().substr(before);
}

TEST(CertificateDialog, KeysChooseTheKindAndTheTitle) {
  const struct {
    const char* keys;
    int title;
    CertificateKind kind;
  } cases[] = {
      {"P", -1, CertificateKind::P},
      {"\"q\"", -1, CertificateKind::Q},
      {"3 P", 2, CertificateKind::P},  // a girl's title for a grown man, as forced
      {"1 4 Q", 3, CertificateKind::Q},  // the second choice replaces the first
      {"X F2 Enter Space 5 0 2 \"p\"", 1, CertificateKind::P},  // other keys do nothing
  };
  for (const auto& c : cases) {
    Rig rig({.keys = c.keys});
    SetDate();
    CertificateDialog(Man());
    const std::string printed = Printed();
    EXPECT_FALSE(printed.empty()) << c.keys;
    EXPECT_EQ(printed, Expected(c.title, c.kind)) << c.keys;
    EXPECT_TRUE(TitleOverride.Empty()) << c.keys;
  }
}

TEST(CertificateDialog, EscLeavesWithoutPrinting) {
  Rig rig({.keys = "2 Esc"});
  SetDate();
  CertificateDialog(Man());
  EXPECT_EQ(Printed(), "");
  EXPECT_TRUE(TitleOverride.Empty());
}

TEST(CertificateDialog, DateScreenAndBackKeepTheTitleAndTheNewDatePrints) {
  // MO MA, KO KAI, RO RUA, SARA AA, KHO KHWAI, MO MA: January.
  Rig rig({.keys = "3 Alt-F1 \"9\" Enter \",dik8,\" Enter \"2570\" Enter Enter Q"});
  SetDate();
  CertificateDialog(Man());
  const std::string printed = Printed();
  EXPECT_EQ(TodayDay, CountedString::Ascii("9"));
  EXPECT_EQ(TodayYear, CountedString::Ascii("2570"));
  EXPECT_EQ(printed, Expected(2, CertificateKind::Q));
  // The date line carries the new date.
  EXPECT_NE(printed.find("2570"), std::string::npos);
}

TEST(CertificateDialog, TheChosenTitleIsDrawnOverTheChoiceLine) {
  for (int k = 1; k <= 4; ++k) {
    Rig rig({.keys = std::to_string(k) + " Esc"});
    SetActivePage(0);
    SetVisualPage(0);
    CertificateDialog(Man());
    ASSERT_EQ(rig.Reads().size(), 2u);
    const Page& before = rig.Reads()[0];
    const Page& after = rig.Reads()[1];
    ExpectText(before, 172, 275, TitleChoiceLine(), 10, "the choice line");
    const int x = std::array<int, 4>{180, 260, 316, 396}[static_cast<std::size_t>(k - 1)];
    ExpectText(after, x, 275, TitleChoiceEntry(k), 1, "the chosen entry");
    // Only the chosen entry changed colour.
    for (int j = 1; j <= 4; ++j) {
      if (j == k) continue;
      const int other = std::array<int, 4>{180, 260, 316, 396}[static_cast<std::size_t>(j - 1)];
      ExpectText(after, other, 275, TitleChoiceEntry(j), 10, "an entry not chosen");
    }
  }
}

TEST(CertificateDialog, WhatTheDialogAndTheDateScreensCoveredIsPutBack) {
  for (const char* keys : {"Esc", "1 P", "Alt-F1 Enter Enter Esc"}) {
    Rig rig({.keys = keys});
    SetDate();
    SetActivePage(0);
    SetVisualPage(0);
    // A screen to come back to: stripes of every colour.
    for (int y = 0; y < 350; y += 10) {
      SetFillStyle(SolidFill, y / 10 % 16);
      Bar(0, y, 639, y + 9);
    }
    const Page before = rig.Visual();
    CertificateDialog(Man());
    EXPECT_TRUE(rig.Visual().pixels == before.pixels) << keys;
  }
}

TEST(CertificateDialog, ChoiceLineEntriesStandWhereTheyAreDrawnOver) {
  // Each entry's x is 172 plus 8 for every cell before it on the line.
  const CountedString line = TitleChoiceLine();
  int cells = 0;
  int found = 0;
  const int xs[4] = {180, 260, 316, 396};
  for (int i = 0; i < line.Length(); ++i) {
    if (line[i] >= '1' && line[i] <= '4' && i + 1 < line.Length() && line[i + 1] == '-') {
      EXPECT_EQ(172 + 8 * cells, xs[line[i] - '1']) << static_cast<char>(line[i]);
      ++found;
    }
    if (!(line[i] >= 215 && line[i] <= 228)) ++cells;
  }
  EXPECT_EQ(found, 4);
}

}  // namespace
}  // namespace tabian::testing
