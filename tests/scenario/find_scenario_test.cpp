// Finding records through main-menu item 3 in a whole headless run: a search, a change, a
// certificate and a removal, kept as a reference run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/scenario_support.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

std::string Field(const std::string& text, int capacity) {
  std::string field(1, static_cast<char>(text.size()));
  field += text;
  field.resize(static_cast<std::size_t>(capacity) + 1, '\0');
  return field;
}

struct Person {
  std::string first, last;
  std::string number = "1021";
};

void WriteYear(const ScenarioDir& dir, const std::vector<Person>& persons) {
  std::string data, index;
  for (const Person& p : persons) {
    // Sex "ช" (168), number, birth day, month, year, the two long texts and the class.
    const std::string rest = Field("\xA8", 5) + Field(p.number, 11) + Field("9", 3) +
                             Field("\xBF\xDA\xB7\xCE\xA3\xBF", 12) + Field("2556", 5) +
                             Field("", 35) + Field("", 35) + Field("1/2", 8);
    data += Field(p.first, 25) + Field(p.last, 25) + rest;
    index += Field(p.first, 25) + Field(p.last, 25);
  }
  dir.WriteFile("M3Y2540.DTA", data);
  dir.WriteFile("M3Y2540.IDX", index);
}

TEST(FindScenario, ASearchChangesPrintsAndRemovesAsTheReferenceRun) {
  ScenarioDir dir;
  WriteYear(dir, {{"Anan", "Boon"}, {"Chai", "Dee"}, {"Anong", "Euea"}});
  // Item 3; "a", a part of all three names, typed in plain input; at Anan: "1", field 1 changed
  // to "Arun", Ctrl-C; at Chai:
  // Ctrl-P, a P certificate, any key; at Anong: Ctrl-Q, Ctrl-C; the end notice; "0" (the Thai
  // input's Shift+Q) back to the menu; leave.
  const std::string keys =
      "Space Right Right Enter shot:" + dir.Shot("search.png") + " \"`a\" Enter shot:" +
      dir.Shot("found.png") + " 1 Space \"`Arun\" Enter Enter Enter Enter Enter Enter Enter "
      "Enter Enter Enter Ctrl-C Ctrl-P P X Ctrl-Q shot:" + dir.Shot("remove.png") +
      " Ctrl-C shot:" + dir.Shot("end.png") + " Enter \"Q\" Enter Esc Esc";
  RunOptions options = Keys(keys);
  options.arguments = {"--printer", "out.prn"};
  const RunResult run = RunProgram(dir, options);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const testing::ReferenceRun reference("find-change-print-remove");
  for (const char* file : {"M3Y2540.DTA", "M3Y2540.IDX", "out.prn"})
    reference.ExpectFile(file, dir.PathOf(file));
  for (const char* shot : {"search.png", "found.png", "remove.png", "end.png"})
    reference.ExpectFile(shot, dir.Shot(shot));
  // Two records left: Arun (changed) and Chai; the copies are gone.
  EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 2 * 174);
  EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 2 * 52);
  EXPECT_EQ(dir.ReadFile("M3Y2540.IDX").substr(0, 5), "\x04" "Arun");
  EXPECT_FALSE(dir.Exists("TEMP.NME"));
  EXPECT_FALSE(dir.Exists("TEMP.DTA"));
  EXPECT_GT(dir.SizeOf("out.prn"), 1000);
}

// Finding by a record's number, by a student number and by a part of a name, with the matches
// counted in the heading, and the notices that end a run, stored whole: at each shot the form
// shows the match named, or the notice.
TEST(FindScenario, FindingByNumberByStudentNumberAndByAnyPartOfAName) {
  std::vector<Person> year = {{"Anan", "Boon", "1001"}, {"Somchai", "Jaidee", "1002"},
                              {"Chai", "Dee", "1003"}, {"Malee", "Somsri", "1004"}};
  for (int k = 5; k <= 11; ++k) year.push_back({"Pim" + std::to_string(k), "Kaew", std::to_string(1000 + k)});
  year.push_back({"Wichai", "Chaiyo", "1012"});
  year.push_back({"Anong", "Euea", "1002"});
  const struct {
    const char* name;
    const char* search;  // typed in plain input
    std::vector<const char*> keys;  // after the search; a shot is taken before each
  } cases[] = {
      // The record numbered 12, the one match: "1 / 1".
      {"record-12", "#12", {"Enter", "Enter"}},
      // Student number 1002: records 2 and 13, "1 / 2" and "2 / 2", then every match shown.
      {"number-1002", "1002", {"Enter", "Enter", "Enter"}},
      // "hai" inside Somchai, Chai and Wichai: three matches; "0" at the second stops.
      {"part-hai", "hai", {"Enter", "0", "Enter"}},
      // Nothing matches: its own notice.
      {"none", "zzz", {"Enter"}},
      // A removal names the record gone, then the next match shows.
      {"removed", "om", {"Ctrl-Q", "Ctrl-C", "Enter", "Enter"}},
  };
  const testing::ReferenceRun reference("find-tells");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioDir dir;
    WriteYear(dir, year);
    std::string keys = std::string("Space Right Right Enter \"`") + c.search + "\" Enter ";
    std::vector<std::string> shots;
    for (const char* key : c.keys) {
      shots.push_back(std::string(c.name) + "-" + std::to_string(shots.size() + 1) + ".png");
      keys += "shot:" + dir.Shot(shots.back()) + " " + key + " ";
    }
    keys += "\"Q\" Enter Esc Esc";
    const RunResult run = RunProgram(dir, Keys(keys));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    for (const std::string& shot : shots) reference.ExpectFile(shot, dir.Shot(shot));
    EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 174 * (c.name == std::string("removed") ? 12 : 13));
  }
}

// After a certificate printed from a found record, and after a print run, the strip says where
// the job went: the virtual printer's PDF (ended there and then), or the file LPT1 names. Stored
// whole: the strip at that moment.
TEST(FindScenario, PrintingSaysWhereTheCertificatesWent) {
  const struct {
    const char* name;
    const char* keys;  // after the tune's key; "told" is the shot while the strip tells
    std::vector<std::string> printer;
    const char* written;  // the file the strip names
  } cases[] = {
      {"find-pdf", "Right Right Enter \"`a\" Enter Ctrl-P P told X 0 Enter \"Q\" Enter", {},
       "PRINTOUT/2026-03-05_09-00-00.pdf"},
      {"find-file", "Right Right Enter \"`a\" Enter Ctrl-P P told X 0 Enter \"Q\" Enter",
       {"--printer", "out.prn"}, "out.prn"},
      {"run-pdf", "Right Enter Ctrl-P P 0 told Enter", {}, "PRINTOUT/2026-03-05_09-00-03.pdf"},
  };
  const testing::ReferenceRun reference("printing-tells");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioDir dir;
    WriteYear(dir, {{"Anan", "Boon"}, {"Chai", "Dee"}});
    std::string keys = std::string("Space ") + c.keys + " Esc Esc";
    const std::string shot = std::string(c.name) + ".png";
    keys.replace(keys.find("told"), 4, "shot:" + dir.Shot(shot));
    RunOptions options = Keys(keys);
    options.arguments = c.printer;
    const RunResult run = RunProgram(dir, options);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    reference.ExpectFile(shot, dir.Shot(shot));
    // The job was ended when it was told: the file the strip names holds the certificate.
    EXPECT_GT(dir.SizeOf(c.written), 1000);
  }
}

}  // namespace
}  // namespace tabian::scenario
