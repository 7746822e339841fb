// The typeset style from the command line: a print run's certificates set in Laksaman, the PDF's
// one embedded subset with its text map, every field read back in order and exact, Thai digits
// where asked, and the dot style where the printer takes only its own bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>

#include "scenario/scenario_support.h"
#include "support/tools_on_path.h"

namespace tabian::scenario {
namespace {

using testing::HaveTool;

// Two persons in the DisplayCode, written as the import takes them.
void WriteClass(const ScenarioDir& dir) {
  dir.WriteFile("class.csv",
                "สมชาย,ใจดี,ช,12345,5,มีนาคม,2555,นายสมศักดิ์ ใจดี,นางสมศรี ใจดี,ม.3/1\r\n"
                "กัญญารัตน์,ศรีสุข,ญ,01234,17,กุมภาพันธ์,2552,นายประยุทธ์ ศรีสุข,"
                "นางน้ำฝน ศรีสุข,ม.3/2\r\n");
  const RunResult imported = RunProgram(dir, Command({"--import", "M3Y2540", "class.csv"}));
  ASSERT_EQ(imported.exitCode, 0) << imported.standardError;
}

// The print run: a Q certificate of the first, a P certificate of the second, back to the menu.
const char* const PrintTwo =
    "Space wait:500 Right Enter wait:4000 Ctrl-P wait:200 \"Q\" wait:200 Ctrl-P wait:200 \"P\" "
    "wait:500 Enter wait:500 Esc Esc Esc";

// What a poppler tool says of the PDF on its standard output.
std::string Tool(const ScenarioDir& dir, const std::string& command, const std::string& pdf) {
  const std::string out = dir.Root() + "/tool.txt";
  // pdftotext writes to the file named after the PDF unless told "-"; pdffonts takes one name.
  const std::string to = command.rfind("pdftotext", 0) == 0 ? " -" : "";
  EXPECT_EQ(std::system((command + " '" + dir.PathOf(pdf) + "'" + to + " > '" + out + "'").c_str()), 0);
  std::string text;
  FILE* file = std::fopen(out.c_str(), "rb");
  if (file) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
  }
  return text;
}

bool HaveFace() {
  return std::system("test -r /usr/share/fonts/truetype/tlwg/Laksaman.ttf") == 0;
}

TEST(Typeset, ACertificateRunIsSetInTheNationalTypefaceAsRealText) {
  if (!HaveFace() || !HaveTool("pdftotext") || !HaveTool("pdffonts"))
    GTEST_SKIP() << "needs fonts-tlwg-laksaman-ttf and poppler-utils";
  ScenarioDir dir;
  WriteClass(dir);
  RunOptions options = Keys(PrintTwo);
  options.arguments = {"--print-style", "typeset"};
  const RunResult run = RunProgram(dir, options);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string pdf = "PRINTOUT/2026-03-05_09-00-04.pdf";
  ASSERT_TRUE(dir.Exists(pdf)) << run.standardError;
  EXPECT_LT(dir.SizeOf(pdf), 2 * 30 * 1024) << "at most 30 KB a page";

  const std::string fonts = Tool(dir, "pdffonts", pdf);
  EXPECT_NE(fonts.find("+Laksaman"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("CID TrueType      Identity-H       yes yes yes"), std::string::npos)
      << "one embedded subset with a text map:\n" << fonts;
  EXPECT_EQ(fonts.find("Type 3"), std::string::npos);

  // Every field of both certificates, in the order of the page, the names exact.
  const std::string text = Tool(dir, "pdftotext -layout", pdf);
  std::size_t at = 0;
  for (const char* field :
       {"ใบรับรองความประพฤติ", "โรงเรียนบ้านหนองบัววิทยา จังหวัดขอนแก่น", "เด็กชายสมชาย", "ใจดี",
        "12345", "เดือนมีนาคม", "พ.ศ. 2555", "นายสมศักดิ์ ใจดี", "นางสมศรี ใจดี",
        "ใบรับรองผลการศึกษา", "นางสาวกัญญารัตน์", "ศรีสุข", "01234", "เดือนกุมภาพันธ์",
        "นางน้ำฝน ศรีสุข"}) {
    const std::size_t found = text.find(field, at);
    EXPECT_NE(found, std::string::npos) << field << " after byte " << at << " of\n" << text;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(text.find("๒"), std::string::npos);
}

TEST(Typeset, ThaiDigitsSetTheDatesAndNumbersInThaiDigits) {
  if (!HaveFace() || !HaveTool("pdftotext")) GTEST_SKIP() << "needs Laksaman and pdftotext";
  ScenarioDir dir;
  WriteClass(dir);
  RunOptions options = Keys(PrintTwo);
  options.arguments = {"--print-style", "typeset", "--thai-digits"};
  const RunResult run = RunProgram(dir, options);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string text = Tool(dir, "pdftotext", "PRINTOUT/2026-03-05_09-00-04.pdf");
  EXPECT_NE(text.find("พ.ศ. ๒๕๖๙"), std::string::npos) << "the date's year, 2569:\n" << text;
  EXPECT_NE(text.find("๐๑๒๓๔"), std::string::npos);
  EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
}

TEST(Typeset, APrinterThatTakesOnlyItsOwnBytesGetsTheDotStyle) {
  ScenarioDir dir;
  WriteClass(dir);
  RunOptions options = Keys(PrintTwo);
  options.arguments = {"--print-style", "typeset", "--printer", "PRINTER.PRN"};
  const RunResult run = RunProgram(dir, options);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string stream = dir.ReadFile("PRINTER.PRN");
  int headings = 0;
  for (std::size_t at = stream.find("\x1bw1\x1bU1"); at != std::string::npos;
       at = stream.find("\x1bw1\x1bU1", at + 1))
    ++headings;
  EXPECT_EQ(headings, 2) << "each certificate's headings in the dot style";
}

// The office screen's printer entries: the style in turn (kept beside the offset in PRINTER.DAT,
// read again at the next start), the test page, and the offset typed in millimetres (on the
// English keys: ` leaves Thai input first).
TEST(Typeset, TheOfficeScreenSetsTheStyleThePaperOffsetAndPrintsTheTestPage) {
  if (!HaveFace()) GTEST_SKIP() << "needs fonts-tlwg-laksaman-ttf";
  ScenarioDir dir;
  WriteClass(dir);
  const RunResult run = RunProgram(
      dir, Keys("Space F2 Down Down Down Down Down Down Enter Enter Down Enter wait:500 "
                "Down Enter \"`5,-3\" Enter Esc Esc Esc"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.ReadFile("PRINTER.DAT"), std::string("\x32\x00\xE2\xFF\x01\x01", 6))
      << "+5.0,-3.0 mm, the typeset style with Thai digits";
  ASSERT_TRUE(dir.Exists("PRINTOUT"));
  // The next start prints in the style kept: a certificate set with Thai digits.
  const RunResult printed = RunProgram(dir, Keys(PrintTwo));
  ASSERT_EQ(printed.exitCode, 0) << printed.standardError;
  if (!HaveTool("pdftotext")) return;
  int sets = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.PathOf("PRINTOUT"))) {
    const std::string pdf = "PRINTOUT/" + entry.path().filename().string();
    if (Tool(dir, "pdftotext", pdf).find("๐๑๒๓๔") != std::string::npos) ++sets;
  }
  EXPECT_EQ(sets, 1) << "one job of certificates set with Thai digits beside the test page";
}

}  // namespace
}  // namespace tabian::scenario
