// The register in and out of a spreadsheet through the command line: a class list imported and
// exported again, a second year made from the export, refusals that leave nothing behind, the
// command's own mistakes, and a power cut at every file step of an import.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "scenario/scenario_support.h"
#include "text/display_code.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

constexpr int PowerCutExit = 86;

std::string U8(std::u8string_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// A header as the export writes it (a header of another wording is known by the names in its
// brackets just the same).
const std::string Header = U8(
    u8"ชื่อ (FirstName),นามสกุล (LastName),เพศ (Sex),เลขประจำตัว (NumberText),"
    u8"เกิดวันที่ (BirthDay),เดือน (BirthMonth),พ.ศ. (BirthYear),บิดาชื่อ (LongText1),"
    u8"มารดาชื่อ (LongText2),ชั้นเรียน (ClassText)\r\n");

TEST(CsvScenario, AClassListGoesInAndComesOutAgain) {
  ScenarioDir dir;
  // As a spreadsheet may save it: the Thai header alone, LF line ends, a value in quotes with a
  // comma, SARA AM with its tone mark decomposed, a tone mark typed before its upper vowel.
  dir.WriteFile("class.csv",
                U8(u8"ชื่อ,นามสกุล,เพศ,เลขประจำตัว,เกิดวันที่,เดือน,พ.ศ.,บิดาชื่อ,มารดาชื่อ,ชั้นเรียน\n"
                   u8"น้ำผึ้ง,ใจดี,หญิง,00123,5,มกราคม,2530,\"นายสมศักดิ์, ใจดี\",นางน้ํา ใจดี,ป.3/1\n"
                   u8"José,Müller,ชาย,00124,12,ธันวาคม,2531,ท่ี,x,ป.3/1\n"));
  const RunResult imported = RunProgram(dir, Command({"--import", "m3y2541", "class.csv"}));
  ASSERT_EQ(imported.exitCode, 0) << imported.standardError;
  EXPECT_EQ(imported.standardOutput, "tabian: 2 records added to M3Y2541, which now holds 2\n");
  EXPECT_EQ(dir.SizeOf("M3Y2541.DTA"), 2 * 174);
  EXPECT_EQ(dir.SizeOf("M3Y2541.IDX"), 2 * 52);

  const RunResult shown = RunProgram(dir, Command({"--export", "M3Y2541"}));
  ASSERT_EQ(shown.exitCode, 0) << shown.standardError;
  // The header names each field by its label and its name in brackets; the rows follow it.
  const std::string& shownText = shown.standardOutput;
  const std::size_t headerEnd = shownText.find("\r\n") + 2;
  EXPECT_NE(shownText.find(" (FirstName),"), std::string::npos);
  EXPECT_LT(shownText.find(" (ClassText)\r\n"), headerEnd);
  EXPECT_EQ(shownText.substr(headerEnd),
            U8(u8"น้ำผึ้ง,ใจดี,หญิง,00123,5,มกราคม,2530,\"นายสมศักดิ์, ใจดี\",นางน้ำ ใจดี,ป.3/1\r\n"
               u8"José,Müller,ชาย,00124,12,ธันวาคม,2531,ที่,x,ป.3/1\r\n"));

  const RunResult written = RunProgram(dir, Command({"--export", "M3Y2541", "out.csv"}));
  ASSERT_EQ(written.exitCode, 0) << written.standardError;
  EXPECT_EQ(written.standardOutput, "tabian: 2 records of M3Y2541 written to out.csv\n");
  EXPECT_EQ(dir.ReadFile("out.csv"), "\xEF\xBB\xBF" + shown.standardOutput);

  // The export read in again makes a year byte for byte the same.
  const RunResult again = RunProgram(dir, Command({"--import", "M6Y2599", "out.csv"}));
  ASSERT_EQ(again.exitCode, 0) << again.standardError;
  EXPECT_EQ(dir.ReadFile("M6Y2599.DTA"), dir.ReadFile("M3Y2541.DTA"));
  EXPECT_EQ(dir.ReadFile("M6Y2599.IDX"), dir.ReadFile("M3Y2541.IDX"));

  // Edited in the spreadsheet and brought back in place of the year: the year holds the sheet's
  // rows, not twice as many.
  std::string edited = dir.ReadFile("out.csv");
  edited.replace(edited.find("José"), 5, "Josef");
  dir.WriteFile("out.csv", edited + U8(u8"ก,ข,ชาย,00125,1,มกราคม,2530,ค,ง,ป.3/1\r\n"));
  const RunResult replaced =
      RunProgram(dir, Command({"--import", "M3Y2541", "out.csv", "--replace"}));
  ASSERT_EQ(replaced.exitCode, 0) << replaced.standardError;
  EXPECT_EQ(replaced.standardOutput,
            "tabian: the 2 records of M3Y2541 replaced by 3 records of out.csv\n");
  EXPECT_EQ(dir.SizeOf("M3Y2541.DTA"), 3 * 174);
  EXPECT_EQ(dir.ReadFile("M3Y2541.DTA").substr(174, 6), "\x05Josef");
}

// A year many pieces long, exported as it is read: to a file and to standard output the same
// text, and read in again the same year.
TEST(CsvScenario, ALargeYearGoesOutWholeToAFileAndToStandardOutput) {
  ScenarioDir dir;
  std::string sheet = Header;
  for (int k = 0; k < 5000; ++k)
    sheet += U8(u8"สมศักดิ์") + std::to_string(k) + U8(u8",ใจดี,ชาย,") + std::to_string(10000 + k) +
             U8(u8",12,ธันวาคม,2530,\"นายสมชาย, ใจดี\",นางน้ำผึ้ง ใจดี,ป.3/1\r\n");
  dir.WriteFile("class.csv", sheet);
  ASSERT_EQ(RunProgram(dir, Command({"--import", "M3Y2541", "class.csv"})).exitCode, 0);

  const RunResult shown = RunProgram(dir, Command({"--export", "M3Y2541"}));
  ASSERT_EQ(shown.exitCode, 0) << shown.standardError;
  EXPECT_EQ(shown.standardOutput, sheet);
  const RunResult written = RunProgram(dir, Command({"--export", "M3Y2541", "out.csv"}));
  ASSERT_EQ(written.exitCode, 0) << written.standardError;
  EXPECT_EQ(dir.ReadFile("out.csv"), "\xEF\xBB\xBF" + sheet);
  ASSERT_EQ(RunProgram(dir, Command({"--import", "M6Y2599", "out.csv"})).exitCode, 0);
  EXPECT_EQ(dir.ReadFile("M6Y2599.DTA"), dir.ReadFile("M3Y2541.DTA"));
  EXPECT_EQ(dir.ReadFile("M6Y2599.IDX"), dir.ReadFile("M3Y2541.IDX"));
}

TEST(CsvScenario, ImportedNamesAreFoundAsTheClerkTypesThem) {
  ScenarioDir dir;
  // Two names that begin with NO NU, SARA AM and MAI THO, written as Unicode stores it (the tone
  // mark first) and decomposed (NIKHAHIT, the tone mark, SARA AA); a mother's name with the tone
  // mark typed before its upper vowel.
  dir.WriteFile("class.csv",
                U8(u8"ชื่อ,นามสกุล,เพศ,เลขประจำตัว,เกิดวันที่,เดือน,พ.ศ.,บิดาชื่อ,มารดาชื่อ,ชั้นเรียน\r\n"
                   u8"สมชาย,ใจดี,ชาย,00121,5,มกราคม,2540,นายสมศักดิ์ ใจดี,นางสมศรี ใจดี,ป.3/1\r\n"
                   u8"น้ำผึ้ง,ศักดิ์สิทธิ์,หญิง,00122,17,มีนาคม,2541,\"นายกิตติ, ศักดิ์สิทธิ์\","
                   u8"นางน่ิม ศักดิ์สิทธิ์,ป.3/1\r\n"
                   u8"นํ้าทิพย์,Müller,หญิง,00123,2,ธันวาคม,2540,นายJosé Müller,นางนิ่ม Müller,"
                   u8"ป.3/2\r\n"));
  const RunResult imported = RunProgram(dir, Command({"--import", "M3Y2540", "class.csv"}));
  ASSERT_EQ(imported.exitCode, 0) << imported.standardError;

  // Item 3; the search typed on the Thai keyboard as NO NU, SARA AM, MAI THO (o e h): records 2
  // and 3, then the end notice; "0" (Shift+Q) back to the menu; leave.
  const std::string keys = "Space Right Right Enter \"oeh\" Enter shot:" + dir.Shot("found-2.png") +
                           " Enter shot:" + dir.Shot("found-3.png") +
                           " Enter Enter \"Q\" Enter Esc Esc";
  const RunResult run = RunProgram(dir, Keys(keys));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const RunResult exported = RunProgram(dir, Command({"--export", "M3Y2540"}));
  ASSERT_EQ(exported.exitCode, 0) << exported.standardError;

  const testing::ReferenceRun reference("csv-import-find");
  for (const char* file : {"M3Y2540.DTA", "M3Y2540.IDX"}) reference.ExpectFile(file, dir.PathOf(file));
  reference.Expect("export.csv", exported.standardOutput);
  for (const char* shot : {"found-2.png", "found-3.png"}) reference.ExpectFile(shot, dir.Shot(shot));
}


TEST(CsvScenario, ARefusedFileLeavesNothingBehind) {
  ScenarioDir dir;
  dir.WriteFile("bad.csv", Header + "A,B,,1,1,มกราคม,2530,,,\r\n" + U8(u8"A,B,,๑๒,,,,,,\r\n") +
                               "A,B,,1,1,มกราคม,2530,\r\n" + "A,B,,123456789012,,,,,,\r\n" +
                               U8(u8"A,B,,ABC,45,มีนา,9999,,,\r\n"));
  const RunResult run = RunProgram(dir, Command({"--import", "M3Y2541", "bad.csv"}));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.standardOutput, "");
  for (const char* where : {"bad.csv, line 3, column 4: NumberText, letter 1: the letter U+0E51",
                            "bad.csv, line 4, column 9: 8 columns, 10 expected",
                            "bad.csv, line 5, column 4: NumberText: 12 codes, the field holds 11",
                            "bad.csv, line 6, column 4: NumberText: \"ABC\" holds more than digits",
                            "bad.csv, line 6, column 5: BirthDay: \"45\" is not a day (1 to 31)",
                            "bad.csv, line 6, column 6: BirthMonth: \"มีนา\" is not one of the twelve",
                            "bad.csv, line 6, column 7: BirthYear: \"9999\" is not a Buddhist-era year",
                            "tabian: the file was read as UTF-8, fields split by commas (as "
                            "guessed; --encoding names another)",
                            "tabian: nothing imported; M3Y2541 is as it was",
                            "\"CSV UTF-8 (comma delimited)\""})
    EXPECT_NE(run.standardError.find(where), std::string::npos) << run.standardError;
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"LOGO.PIC", "bad.csv"}));

  // Bytes of no encoding the import knows: the message says what was tried, for the whole file.
  dir.WriteFile("odd.csv", "A,\xA1\xFF,,1,,,,,,\r\n");
  const RunResult odd = RunProgram(dir, Command({"--import", "M3Y2541", "odd.csv"}));
  EXPECT_EQ(odd.exitCode, 1);
  for (const char* says : {"odd.csv: the file is neither UTF-8 (its bytes at 2 are not) nor "
                           "Windows-874 (its byte 3 (0xFF) is no letter of Windows-874)",
                           "read as an unknown encoding", "CSV UTF-8"})
    EXPECT_NE(odd.standardError.find(says), std::string::npos) << odd.standardError;
}

TEST(CsvScenario, ASheetSavedOnThaiWindowsComesInAsGuessedOrAsTold) {
  ScenarioDir dir;
  // ส ม ช า ย born 1 ม ก ร า ค ม 2530, in Windows-874, a tab between the fields.
  dir.WriteFile("thai.txt",
                "\xCA\xC1\xAA\xD2\xC2\tB\t\t1\t1\t\xC1\xA1\xC3\xD2\xA4\xC1\t2530\t\t\t\r\n");
  const RunResult run = RunProgram(dir, Command({"--import", "M3Y2540", "thai.txt"}));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.ReadFile("M3Y2540.IDX").substr(0, 6), "\x05\xC6\xBF\xA8\xCE\xC0");
  // Told it is UTF-8, the same file is refused and nothing is added.
  const RunResult told =
      RunProgram(dir, Command({"--import", "M3Y2540", "thai.txt", "--encoding", "UTF-8"}));
  EXPECT_EQ(told.exitCode, 1);
  for (const char* says : {"thai.txt: the bytes at 0 are not UTF-8", "read as UTF-8\n"})
    EXPECT_NE(told.standardError.find(says), std::string::npos) << told.standardError;
  EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 52);
}

TEST(CsvScenario, TheCommandsOwnMistakes) {
  ScenarioDir dir;
  dir.WriteFile("M3Y2540.DTA", "");
  dir.WriteFile("M3Y2540.IDX", "");
  dir.WriteFile("list.csv", "A,B,,1,1,มกราคม,2530,,,\r\n");
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string says;
  } cases[] = {
      {{"--import", "M7Y2540", "list.csv"}, 2, "not a year stem: M7Y2540"},
      {{"--export", "M3Y2533"}, 2, "not a year stem: M3Y2533"},
      {{"--export", "M3Y2540\x1B[2J"}, 2, "not a year stem: M3Y2540\\x1B[2J"},
      {{"--import", "M3Y2540"}, 2, "--import needs a year stem and a spreadsheet file"},
      {{"--export", "M3Y2540", "--import", "M3Y2541", "list.csv"}, 2, "one at a time"},
      {{"--export", "M3Y2540", "m3y2540.dta"}, 2, "one of the program's own files"},
      {{"--export", "M3Y2541"}, 1, "there is no year M3Y2541 here"},
      {{"--import", "M3Y2540", "missing.csv"}, 1, "cannot read missing.csv"},
      {{"--import", "M3Y2540", "."}, 1, "not a regular file"},
      {{"--import", "M3Y2540", "list.csv", "--encoding", "latin-1"}, 2,
       "option --encoding: utf-8 or windows-874, not latin-1"},
      {{"--export", "M3Y2540", "--encoding", "utf-8"}, 2, "--encoding goes with --import"},
      {{"--export", "M3Y2540", "--replace"}, 2, "--replace goes with --import"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunProgram(dir, Command(c.arguments));
    EXPECT_EQ(run.exitCode, c.exitCode) << c.says;
    EXPECT_NE(run.standardError.find(c.says), std::string::npos) << run.standardError;
  }
  EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 0);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"LOGO.PIC", "M3Y2540.DTA", "M3Y2540.IDX",
                                                   "list.csv"}));
}

// Standard output that takes nothing (a full disk) is said, not passed over with exit 1 alone.
TEST(CsvScenario, AnExportToAFullStandardOutputIsSaid) {
  ScenarioDir dir;
  dir.WriteFile("M3Y2540.DTA", "");
  dir.WriteFile("M3Y2540.IDX", "");
  const std::string command = "cd '" + dir.Work() + "' && '" + TABIAN_BINARY +
                              "' --export M3Y2540 > /dev/full 2> '" + dir.Root() + "/err.txt'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string said = dir.ReadFile("../err.txt");
  EXPECT_NE(said.find("could not be written to standard output"), std::string::npos) << said;
}

std::string Field(const std::string& text, std::size_t bytes) {
  std::string field(1, static_cast<char>(text.size()));
  field += text;
  field.resize(bytes, '\0');
  return field;
}

std::string DataOf(const std::string& prefix, int records) {
  std::string data;
  for (int k = 0; k < records; ++k) {
    // A birth date the form takes: 1 มกราคม 2530.
    std::string person = Field(prefix + std::to_string(k), 26) + Field("Last", 26) +
                         Field("", 6) + Field("", 12) + Field("1", 4) +
                         Field(FromUtf8(u8"มกราคม").Bytes(), 13) + Field("2530", 6);
    person.resize(174, '\0');
    data += person;
  }
  return data;
}

std::string IndexFor(const std::string& data) {
  std::string index;
  for (std::size_t at = 0; at + 174 <= data.size(); at += 174) index += data.substr(at, 52);
  return index;
}

class CsvPowerCut : public ::testing::Test {
 protected:
  void TearDown() override { ::unsetenv("TABIAN_FILE_FAULT"); }
};

TEST_F(CsvPowerCut, AnImportCutOffAtAnyStepLeavesTheYearAsItWasOrComplete) {
  const std::string before = DataOf("Old", 3);
  const std::string complete = before + DataOf("New", 5);
  std::string csv;
  for (int k = 0; k < 5; ++k) csv += "New" + std::to_string(k) + U8(u8",Last,,,1,มกราคม,2530,,,\r\n");
  for (int k = 1;; ++k) {
    SCOPED_TRACE(::testing::Message() << "cut at step " << k);
    ScenarioDir dir;
    dir.WriteFile("M3Y2540.DTA", before);
    dir.WriteFile("M3Y2540.IDX", IndexFor(before));
    dir.WriteFile("new.csv", csv);
    ::setenv("TABIAN_FILE_FAULT", ("cut:" + std::to_string(k)).c_str(), 1);
    const RunResult cut = RunProgram(dir, Command({"--import", "M3Y2540", "new.csv"}), 30);
    ::unsetenv("TABIAN_FILE_FAULT");
    ASSERT_TRUE(cut.exitCode == PowerCutExit || cut.exitCode == 0) << cut.standardError;

    // The next start opens the year as every start does, mending its pair.
    const RunResult start = RunProgram(dir, Keys("Esc Esc Esc"), 30);
    ASSERT_EQ(start.exitCode, 0) << start.standardError;
    const std::string data = dir.ReadFile("M3Y2540.DTA");
    if (cut.exitCode == 0) {
      EXPECT_EQ(data, complete);
    } else {
      EXPECT_TRUE(data == before || data == complete) << data.size() << " bytes";
    }
    EXPECT_EQ(dir.ReadFile("M3Y2540.IDX"), IndexFor(data)) << "the pair is in step";
    if (cut.exitCode == 0) break;
  }
}

}  // namespace
}  // namespace tabian::scenario
