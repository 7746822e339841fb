// The office screen at F2: the open year exported into the register folder, a spreadsheet chosen
// from the folder's list added and then put in place of the year's records (the count the
// sheet's, not doubled), a bad sheet refused with its line and column and nothing written, a
// backup made and put back; kept as a reference run of its screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "scenario/scenario_support.h"
#include "text/display_code.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

namespace fs = std::filesystem;

std::string U8(std::u8string_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

int BackupsOf(const ScenarioDir& dir) {
  if (!fs::is_directory(dir.PathOf("BACKUP"))) return 0;
  return static_cast<int>(std::distance(fs::directory_iterator(dir.PathOf("BACKUP")), fs::directory_iterator()));
}

TEST(OfficeScenario, TheClerksSpreadsheetAndBackupWorkFromTheMenu) {
  ScenarioDir dir;
  // The list is in name order, capitals first: M3Y2540.CSV (the export), a.csv, class.csv.
  dir.WriteFile("class.csv", U8(u8"\uFEFFAnan,Boon,ชาย,1021,9,มีนาคม,2556,,,1/2\r\n"
                                u8"Chai,Dee,ชาย,1022,1,มกราคม,2555,,,1/2\r\n"
                                u8"Dao,Euea,หญิง,1023,3,ธันวาคม,2555,,,1/2\r\n"));
  dir.WriteFile("a.csv", U8(u8"Eak,Fah,ชาย,1024,31,เมษายน,2555,,,1/2\r\n"));
  const std::string s = dir.Shot("");
  const std::string keys =
      "Space F2 shot:" + s + "office.png Enter shot:" + s + "exported.png "
      // 2: class.csv (third in the list), added: the question, yes.
      "Down Enter Down Down Enter Enter shot:" + s + "ask-add.png Enter shot:" + s + "added.png "
      // 2 again: class.csv in place of the year's records.
      "Enter Down Down Enter Down Enter shot:" + s + "ask-replace.png Enter "
      // 2 again: a.csv, whose day is past its month.
      "Enter Down Enter Enter shot:" + s + "refused.png "
      // 3: a backup; 4: the newest backup put back after the question.
      "Down Enter shot:" + s + "backed-up.png Down Enter Enter Enter shot:" + s + "restored.png "
      "Esc Esc Esc";
  const RunResult run = RunProgram(dir, Keys(keys));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // Exported before any import: the empty year's header alone, with the byte order mark.
  EXPECT_EQ(dir.ReadFile("M3Y2540.CSV").substr(0, 3), "\xEF\xBB\xBF");
  // Added (3), then replaced by the same sheet: 3, not 6; a.csv added nothing.
  EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 3 * 174);
  EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 3 * 52);
  // Automatic before each import that went in (2), the clerk's own, the one before the restore,
  // and the one at the end of the run.
  EXPECT_EQ(BackupsOf(dir), 5);
  const testing::ReferenceRun reference("office");
  // The screens that say a file's full path (exported, backed up) differ from folder to folder.
  for (const char* shot : {"office.png", "ask-add.png", "added.png", "ask-replace.png", "refused.png",
                           "restored.png"})
    reference.ExpectFile(shot, dir.Shot(shot));
}

// The names of a class whose code order is not a dictionary's, one row each.
std::string ClassOf(const std::vector<std::u8string>& names) {
  std::string csv;
  int number = 1021;
  for (const std::u8string& name : names)
    csv += U8(name) + U8(u8",ใจดี,ชาย,") + std::to_string(number++) + U8(u8",9,มีนาคม,2556,,,3/1\r\n");
  return csv;
}

// Where a first name of ClassOf stands in a printer stream: in the base row, its marks in the row
// above, the last name ใจดี behind it after one filler or two; npos when it is not there.
std::size_t NameIn(const std::string& stream, const std::u8string& name) {
  const std::string first = FromUtf8(name).Bytes();
  const std::string last = FromUtf8(u8"ใจด").Bytes();
  const std::size_t one = stream.find(first + " " + last);
  return one != std::string::npos ? one : stream.find(first + "  " + last);
}

std::vector<std::string> PdfsOf(const ScenarioDir& dir) {
  std::vector<std::string> names;
  if (!fs::is_directory(dir.PathOf("PRINTOUT"))) return names;
  for (const auto& entry : fs::directory_iterator(dir.PathOf("PRINTOUT")))
    names.push_back("PRINTOUT/" + entry.path().filename().string());
  return names;
}

int PagesOf(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page "); at != std::string::npos;
       at = pdf.find("/Type /Page ", at + 1))
    ++pages;
  return pages;
}

TEST(OfficeScenario, TheYearsListIsInDictionaryOrderOnThePrinterAndOnTheScreen) {
  ScenarioDir dir;
  // Names without marks, whose letters the printer's base row holds as they are; a dictionary
  // puts a name with a leading vowel after those of its consonant without one.
  const std::vector<std::u8string> names = {u8"ขจร", u8"เกษม", u8"กมล", u8"โกสน", u8"แกน", u8"กอน"};
  dir.WriteFile("class.csv", ClassOf(names));
  ASSERT_EQ(RunProgram(dir, Command({"--import", "M3Y2540", "class.csv"})).exitCode, 0);
  RunOptions list = Keys("");
  list.keysOption = false;
  list.arguments = {"--print-list", "M3Y2540", "--printer", "list.prn"};
  const RunResult printed = RunProgram(dir, list);
  ASSERT_EQ(printed.exitCode, 0) << printed.standardError;
  EXPECT_EQ(printed.standardOutput, "tabian: the list of M3Y2540: 6 records on 1 page, 6 boys and 0 girls\n");
  // Where each name stands in the printer's bytes: กมล กอน เกษม แกน โกสน ขจร.
  const std::string stream = dir.ReadFile("list.prn");
  std::vector<std::size_t> at;
  for (const int k : {2, 5, 1, 4, 3, 0}) {
    at.push_back(NameIn(stream, names[static_cast<std::size_t>(k)]));
    ASSERT_NE(at.back(), std::string::npos) << k;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));

  // Entry 5 of the office screen: the same list as one PDF.
  ASSERT_EQ(RunProgram(dir, Keys("Space F2 Down Down Down Down Enter Esc Esc Esc")).exitCode, 0);
  ASSERT_EQ(PdfsOf(dir).size(), 1u);
  EXPECT_EQ(PagesOf(dir.ReadFile(PdfsOf(dir)[0])), 1);
}

TEST(OfficeScenario, CertificatesThreeToFiveComeInOneJobWithOneDialog) {
  ScenarioDir dir;
  const std::vector<std::u8string> names = {u8"ขจร", u8"เกษม", u8"กมล", u8"โกสน", u8"แกน", u8"กอน"};
  dir.WriteFile("class.csv", ClassOf(names));
  ASSERT_EQ(RunProgram(dir, Command({"--import", "M3Y2540", "class.csv"})).exitCode, 0);
  // Entry 6: from 3 to 5, the Q certificate for all three.
  const std::string keys = "Space F2 Down Down Down Down Down Enter \"3\" Enter \"5\" Enter Q Esc Esc Esc";
  RunOptions options = Keys(keys);
  ASSERT_EQ(RunProgram(dir, options).exitCode, 0);
  ASSERT_EQ(PdfsOf(dir).size(), 1u) << "one job";
  EXPECT_EQ(PagesOf(dir.ReadFile(PdfsOf(dir)[0])), 3);

  // The same run on a printer file: records 3, 4 and 5 in order, no other.
  options.arguments = {"--printer", "out.prn"};
  ASSERT_EQ(RunProgram(dir, options).exitCode, 0);
  const std::string stream = dir.ReadFile("out.prn");
  std::size_t last = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::size_t at = NameIn(stream, names[k]);
    if (k >= 2 && k <= 4) {
      ASSERT_NE(at, std::string::npos) << k;
      EXPECT_GT(at, last);
      last = at;
    } else {
      EXPECT_EQ(at, std::string::npos) << k;
    }
  }
}

// A title chosen in the run's one dialog (4, นางสาว, where the record would print เด็กชาย) is for
// the certificate the dialog shows, the run's first: the others keep their own records' titles.
TEST(OfficeScenario, ATitleChosenForARunIsTheFirstCertificatesAlone) {
  ScenarioDir dir;
  dir.WriteFile("class.csv", ClassOf({u8"ขจร", u8"กมล"}));
  ASSERT_EQ(RunProgram(dir, Command({"--import", "M3Y2540", "class.csv"})).exitCode, 0);
  RunOptions options =
      Keys("Space F2 Down Down Down Down Down Enter \"1\" Enter \"2\" Enter 4 P Esc Esc Esc");
  options.arguments = {"--printer", "out.prn"};
  ASSERT_EQ(RunProgram(dir, options).exitCode, 0);
  const std::string stream = dir.ReadFile("out.prn");
  const std::string miss = FromUtf8(u8"นางสาว").Bytes();
  EXPECT_NE(stream.find(miss + FromUtf8(u8"ขจร").Bytes()), std::string::npos);
  EXPECT_EQ(stream.find(miss + FromUtf8(u8"กมล").Bytes()), std::string::npos);
  EXPECT_NE(NameIn(stream, u8"กมล"), std::string::npos);
}

}  // namespace
}  // namespace tabian::scenario
