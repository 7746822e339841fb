// Certificates printed through main-menu item 2 in whole headless runs, the printer's bytes in a
// file: the stream of a run against its stored reference, CRUT.COM at its place before each
// certificate, a printer that cannot be reached.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "scenario/other_school.h"
#include "scenario/scenario_support.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

using Codes = std::vector<int>;

// One CountedString field of the record files: the length byte and `capacity` bytes.
std::string Field(const Codes& codes, int capacity) {
  std::string field(1, static_cast<char>(codes.size()));
  for (int c : codes) field += static_cast<char>(c);
  field.resize(1 + capacity, '\0');
  return field;
}

Codes Ascii(const std::string& text) { return Codes(text.begin(), text.end()); }

struct Person {
  Codes firstName, lastName, sex, numberText, birthDay, birthMonth, birthYear, longText1,
      longText2, classText;
};

std::string DataRecord(const Person& p) {
  return Field(p.firstName, 25) + Field(p.lastName, 25) + Field(p.sex, 5) +
         Field(p.numberText, 11) + Field(p.birthDay, 3) + Field(p.birthMonth, 12) +
         Field(p.birthYear, 5) + Field(p.longText1, 35) + Field(p.longText2, 35) +
         Field(p.classText, 8);
}

std::string IndexRecord(const Person& p) { return Field(p.firstName, 25) + Field(p.lastName, 25); }

// ส ม ช า ย, ใ จ ด ี, ช า ย; ม า ล ี, ห ญ ิ ง; ม ี น า ค ม; น า ย ...
const Person Boy{{198, 191, 168, 206, 192}, {211, 166, 178, 218}, {168, 206, 192},
                 Ascii("1021"), Ascii("9"), {191, 218, 183, 206, 163, 191}, Ascii("2556"),
                 {183, 206, 192, 191, 206, 183, 204, 32, 211, 166, 178, 218},
                 {183, 206, 165, 191, 206, 194, 218, 32, 211, 166, 178, 218}, {191, 46, 49, 47, 50}};
const Person Girl{{191, 206, 194, 218}, {198, 215, 162, 211, 166}, {199, 171, 217, 165},
                  Ascii("1022"), Ascii("30"), {191, 218, 183, 206, 163, 191}, Ascii("2550"),
                  {183, 206, 192, 186, 224, 183}, {183, 206, 165, 186, 224, 183},
                  {191, 46, 51, 47, 50}};

void WriteYear(const ScenarioDir& dir, const std::vector<Person>& persons) {
  std::string data, index;
  for (const Person& p : persons) {
    data += DataRecord(p);
    index += IndexRecord(p);
  }
  dir.WriteFile("M3Y2540.DTA", data);
  dir.WriteFile("M3Y2540.IDX", index);
}

// Records CRUT.COM's argument and how many bytes the printer had when it ran.
void WriteRecordingCrut(const ScenarioDir& dir) {
  dir.WriteFile("CRUT.COM",
                "#!/bin/sh\nprintf '%s %s\\n' \"$1\" \"$(wc -c < \"$LPT1\")\" >> crut.log\n");
  ::chmod(dir.PathOf("CRUT.COM").c_str(), 0755);
}

RunOptions PrintingTo(const std::string& keys, const std::string& printer) {
  RunOptions options = Keys(keys);
  options.arguments = {"--printer", printer};
  return options;
}

TEST(CertificateScenario, ARunPrintsBothCertificatesWithTheDateAndSignerChosenOnTheWay) {
  ScenarioDir dir;
  WriteYear(dir, {Boy, Girl});
  WriteRecordingCrut(dir);
  // Item 2; the boy with title 2 forced, a P certificate; the girl after a new date (9 January
  // 2570) and signer 3 chosen from the dialog, a Q certificate; the finished box; leave.
  const std::string keys =
      "Space Right Enter "
      "Ctrl-P 2 P "
      "Ctrl-P Alt-F1 \"9\" Enter \",dik8,\" Enter \"2570\" Enter Down Down Enter Q "
      "Enter Esc Esc";
  const RunResult run = RunProgram(dir, PrintingTo(keys, "out.prn"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string printed = dir.ReadFile("out.prn");
  testing::ReferenceRun("print-run").Expect("printer.prn", printed);

  // Two certificates, each ending in a form feed after its last line (byte 12 also stands in
  // the P certificate's margin of 12); CRUT.COM ran before each after its first 23 bytes.
  const std::size_t firstEnd = printed.find("\r\n\x0c") + 2;
  ASSERT_NE(firstEnd, std::string::npos + 2);
  EXPECT_EQ(printed.find("\r\n\x0c", firstEnd), printed.size() - 3);
  EXPECT_EQ(dir.ReadFile("crut.log"),
            "31 23\n31 " + std::to_string(firstEnd + 1 + 23) + "\n");
  // The second certificate carries the date typed in the dialog, the first the system's.
  EXPECT_NE(printed.find("2569"), std::string::npos);
  EXPECT_LT(printed.find("2569"), firstEnd);
  EXPECT_GT(printed.find("2570"), firstEnd);
  // Printing wrote none of the register's files.
  EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 2 * 174);
  EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 2 * 52);
}

TEST(CertificateScenario, ADateSetAtTheMenuHoldsUntilAnotherIsSetAndTheMenuSaysSo) {
  ScenarioDir dir;
  WriteYear(dir, {Boy});
  // Alt-F1 at the menu: 31 March 2570 and signer 2; the help and the year screen on the way
  // ("0" leaves it). Item 2 prints the boy with title 2 as a P certificate (the dialog looked
  // at first) and the finished box is closed; item 2 again prints him once more.
  const std::string keys =
      "Space Alt-F1 \"31\" Enter \",uok8,\" Enter \"2570\" Enter Down Enter "
      "F1 Esc Right Right Right Enter \"0\" Enter wait:100 shot:" + dir.Shot("menu.png") +
      " Left Left Enter Ctrl-P shot:" + dir.Shot("dialog.png") + " 2 shot:" +
      dir.Shot("dialog-title-2.png") + " P Enter "
      "Enter Ctrl-P 2 P Enter Esc Esc";
  const RunResult run = RunProgram(dir, PrintingTo(keys, "out.prn"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string printed = dir.ReadFile("out.prn");
  const testing::ReferenceRun reference("menu-date");
  reference.Expect("printer.prn", printed);
  for (const char* shot : {"menu.png", "dialog.png", "dialog-title-2.png"})
    reference.ExpectFile(shot, dir.Shot(shot));

  const std::size_t firstEnd = printed.find("\r\n\x0c") + 2;
  ASSERT_NE(firstEnd, std::string::npos + 2);
  // Both certificates carry the date set at the menu and not the clock's (5 March 2569).
  for (const std::string& certificate : {printed.substr(0, firstEnd), printed.substr(firstEnd)}) {
    EXPECT_NE(certificate.find("31"), std::string::npos);
    EXPECT_NE(certificate.find("2570"), std::string::npos);
    EXPECT_EQ(certificate.find("2569"), std::string::npos);
  }
}

// โรงเรียนบ้านหนองบัววิทยา, " จังหวัดขอนแก่น" and ผู้อำนวยการ: the texts the program is built with.
const Codes BuiltInName{210, 193, 165, 208, 193, 218, 192, 183, 184, 225, 206, 183,
                        199, 183, 201, 165, 184, 221, 195, 195, 217, 181, 192, 206};
const Codes BuiltInPiece{32, 166, 221, 165, 199, 195, 221, 178, 162, 201, 183, 209, 161, 224, 183};
const Codes BuiltInRole{186, 216, 225, 201, 207, 183, 195, 192, 161, 206, 193};

// Whether the stream's row of letters holds the text: its marks above and below (codes 213 to
// 228) go in the rows around it.
bool Holds(const std::string& stream, const Codes& codes) {
  std::string letters;
  for (int c : codes)
    if (c < 213 || c > 228) letters += static_cast<char>(c);
  return stream.find(letters) != std::string::npos;
}
Codes Joined(Codes first, const Codes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Item 2 prints the one record with title 2 as a P certificate; the finished box; leave.
constexpr const char* PrintTheBoy = "Space Right Enter Ctrl-P 2 P Enter Esc Esc";

std::string PrintedIn(const ScenarioDir& dir, const std::string& keys = PrintTheBoy) {
  WriteYear(dir, {Boy});
  const RunResult run = RunProgram(dir, PrintingTo(keys, "out.prn"));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  return dir.ReadFile("out.prn");
}

TEST(CertificateScenario, ASchoolsOwnTextsAreItsCertificatesHeadingAndPositionLine) {
  ScenarioDir plain;
  const std::string builtIn = PrintedIn(plain);
  ASSERT_TRUE(Holds(builtIn, BuiltInName));

  ScenarioDir same;
  same.WriteFile("SCHOOL.DAT", SchoolFile(BuiltInName, BuiltInPiece, BuiltInRole));
  EXPECT_EQ(PrintedIn(same), builtIn) << "the built-in texts in the file print as no file does";

  ScenarioDir other;
  const std::string file = SchoolFile(OtherSchoolName, OtherSchoolPiece, OtherSchoolRole);
  other.WriteFile("SCHOOL.DAT", file);
  const std::string printed = PrintedIn(other);
  testing::ReferenceRun("school-own").Expect("printer.prn", printed);
  EXPECT_TRUE(Holds(printed, OtherSchoolName));
  EXPECT_TRUE(Holds(printed, OtherSchoolPiece));
  EXPECT_TRUE(Holds(printed, Joined(OtherSchoolRole, OtherSchoolName))) << "the position line";
  EXPECT_FALSE(Holds(printed, BuiltInName));
  EXPECT_FALSE(Holds(printed, BuiltInRole));
  EXPECT_EQ(other.ReadFile("SCHOOL.DAT"), file) << "reading never writes it";
}

TEST(CertificateScenario, ASchoolFileThatCannotBeUsedIsSaidOnceAndLeftAsItIs) {
  ScenarioDir plain;
  const std::string builtIn = PrintedIn(plain);
  const std::string good = SchoolFile(OtherSchoolName, OtherSchoolPiece, OtherSchoolRole);
  std::string overlong = good;
  overlong[81] = 81;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"short", good.substr(0, 242)},
               {"long", good + "x"},
               {"a length byte of 81", overlong},
               {"empty", ""}};
  // The notice after the tune takes its Enter; everything else as in a folder without the file.
  const std::string keys = std::string("Space Enter ") + (PrintTheBoy + 6);
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.what);
    ScenarioDir dir;
    dir.WriteFile("SCHOOL.DAT", bad.bytes);
    EXPECT_EQ(PrintedIn(dir, keys), builtIn);
    EXPECT_EQ(dir.ReadFile("SCHOOL.DAT"), bad.bytes);
  }
  ScenarioDir folder;
  ASSERT_EQ(::mkdir(folder.PathOf("SCHOOL.DAT").c_str(), 0755), 0);
  EXPECT_EQ(PrintedIn(folder, keys), builtIn) << "a folder in its place";
  struct stat status {};
  EXPECT_EQ(::stat(folder.PathOf("SCHOOL.DAT").c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
}

TEST(CertificateScenario, APrinterThatCannotBeReachedIsCancelledAndTheRunGoesOn) {
  ScenarioDir dir;
  WriteYear(dir, {Boy, Girl});
  WriteRecordingCrut(dir);
  // The destination's folder does not exist: the printer is not ready. Esc (with no key behind
  // it) cancels; the run shows the girl next, "0" stops it.
  const std::string keys = "Space Right Enter Ctrl-P Esc wait:50 \"0\" Enter Esc Esc";
  const RunResult run = RunProgram(dir, PrintingTo(keys, "no-such-folder/out.prn"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_FALSE(dir.Exists("crut.log"));
  EXPECT_FALSE(dir.Exists("no-such-folder"));
}

TEST(CertificateScenario, AnEmptyYearSaysSoAndTheMenuComesBack) {
  ScenarioDir dir;
  WriteYear(dir, {});
  const RunResult run = RunProgram(
      dir, PrintingTo("Space Right Enter shot:" + dir.Shot("empty.png") + " Enter Esc Esc",
                      "out.prn"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_FALSE(dir.Exists("out.prn") && dir.SizeOf("out.prn") > 0);
  Picture shot;
  ASSERT_TRUE(LoadPng(dir.Shot("empty.png"), shot));
  // The notice's panel field (colour 2) stands where it should.
  EXPECT_EQ(shot.At(320, 200), Ega(2));
}

}  // namespace
}  // namespace tabian::scenario
