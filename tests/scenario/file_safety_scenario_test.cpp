// The whole program under a power cut or a failing disk at every file step of a run that saves
// the names, mends a pair out of step, or makes the first files: started again on what is left,
// it finds every name and record as they were confirmed, and the pair in step.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "scenario/scenario_support.h"

namespace tabian::scenario {
namespace {

constexpr int PowerCutExit = 86;
constexpr int Records = 8;  // the file layer's test seam ends a cut-off run with it

std::string Field(const std::string& text, std::size_t bytes) {
  std::string field(1, static_cast<char>(text.size()));
  field += text;
  field.resize(bytes, '\0');
  return field;
}

std::string OldNames() {
  std::string names;
  for (int k = 0; k < 6; ++k) names += Field("Old name " + std::to_string(k), 36);
  return names;
}

std::string DataOf(int records) {
  std::string data;
  for (int k = 0; k < records; ++k) {
    std::string person = Field("First" + std::to_string(k), 26) + Field("Last", 26);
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

struct Case {
  const char* name;
  bool withFiles;     // NAME.DAT with the old names and a pair of Records records
  std::string index;  // the index the pair starts with
  std::string keys;
  // The records the run leaves without a fault: proof that it did what it is there for.
  int recordsAfter;
};

std::string NamesTyped() {
  std::string typed = "Space Alt-F10 ";
  for (int k = 0; k < 6; ++k) typed += "\"n" + std::to_string(k) + "\" Enter ";
  return typed + "Esc Esc";
}

// One person added through menu item 1, then the stop value and the way out.
constexpr const char* OneAdded =
    "Space Enter \"okp\" Enter \"lkp\" Enter \"=\" Enter \"4417\" Enter \"12\" Enter \",uok\" Enter "
    "\"2530\" Enter \"okp\" Enter \"'kp\" Enter \",!$\" Enter Ctrl-C \"Q\" Enter Esc Esc";

const Case Cases[] = {
    {"NamesSave", true, IndexFor(DataOf(Records)), NamesTyped(), Records},
    {"Append", true, IndexFor(DataOf(Records)), OneAdded, Records + 1},
    {"PairOutOfStep", true, IndexFor(DataOf(3)), "Esc Esc Esc", Records},
    {"FirstStart", false, "", "Esc Esc Esc", 0},
};

class FileSafetyScenario : public ::testing::TestWithParam<Case> {
 protected:
  void TearDown() override { ::unsetenv("TABIAN_FILE_FAULT"); }

  static void Prepare(const ScenarioDir& dir, const Case& c) {
    if (!c.withFiles) return;
    dir.WriteFile("NAME.DAT", OldNames());
    dir.WriteFile("M3Y2540.DTA", DataOf(Records));
    dir.WriteFile("M3Y2540.IDX", c.index);
  }

  // The run with the fault; then a plain start and exit on what it left, which must hold the
  // names and records either as they were or as the run without a fault left them, and the
  // pair in step.
  static void RunWithFault(const Case& c, const std::string& fault, const ScenarioDir& clean,
                           bool& cut) {
    ScenarioDir dir;
    Prepare(dir, c);
    ::setenv("TABIAN_FILE_FAULT", fault.c_str(), 1);
    const RunResult faulted = RunProgram(dir, Keys(c.keys), 30);
    ::unsetenv("TABIAN_FILE_FAULT");
    cut = faulted.exitCode == PowerCutExit;

    const RunResult again = RunProgram(dir, Keys("Esc Esc Esc"), 30);
    ASSERT_EQ(again.exitCode, 0) << "after " << faulted.exitCode << ": " << faulted.standardError
                                 << again.standardError;
    const std::string oldNames = c.withFiles ? OldNames() : "";
    const std::string oldData = c.withFiles ? DataOf(Records) : "";
    const std::string names = dir.ReadFile("NAME.DAT");
    const std::string data = dir.ReadFile("M3Y2540.DTA");
    EXPECT_EQ(names.size(), 216u);
    EXPECT_TRUE(names == oldNames || names == clean.ReadFile("NAME.DAT"))
        << "the names are the old or the new";
    EXPECT_TRUE(data == oldData || data == clean.ReadFile("M3Y2540.DTA"))
        << "no record is lost: " << data.size() << " bytes";
    EXPECT_EQ(dir.ReadFile("M3Y2540.IDX"), IndexFor(data)) << "the pair is in step";
    // A cut that came after the run's last step changed nothing: the run is the clean one.
    if (fault.rfind("cut:", 0) == 0 && !cut) {
      EXPECT_EQ(names, clean.ReadFile("NAME.DAT"));
      EXPECT_EQ(data, clean.ReadFile("M3Y2540.DTA"));
    }
  }
};

// Each case in a test of its own, so they run side by side.
TEST_P(FileSafetyScenario, NothingIsLostAtAnyFileStep) {
  const Case& c = GetParam();
  // What the run gives without a fault.
  ScenarioDir clean;
  Prepare(clean, c);
  const RunResult run = RunProgram(clean, Keys(c.keys), 30);
  ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.standardError;
  ASSERT_EQ(clean.SizeOf("M3Y2540.DTA"), 174 * c.recordsAfter);
  if (std::string(c.name) == "NamesSave") {
    ASSERT_NE(clean.ReadFile("NAME.DAT"), OldNames());
  }

  // A cut run ends with the seam's own exit code until k passes the run's last file step.
  int steps = 0;
  for (int k = 1; k < 200; ++k) {
    SCOPED_TRACE(std::string(c.name) + ", cut:" + std::to_string(k));
    bool cut = false;
    RunWithFault(c, "cut:" + std::to_string(k), clean, cut);
    if (HasFatalFailure()) return;
    if (!cut) break;
    steps = k;
  }
  EXPECT_GT(steps, 3) << c.name;
  for (const char* error : {"", ":full"}) {
    for (int k = 1; k <= steps; ++k) {
      const std::string fault = "fail:" + std::to_string(k) + error;
      SCOPED_TRACE(std::string(c.name) + ", " + fault);
      bool cut = false;
      RunWithFault(c, fault, clean, cut);
      if (HasFatalFailure()) return;
    }
  }
}

// A link in the place of one of the program's files is refused, naming it, and nothing outside
// the directory is written or made through it.
TEST(FileSafety, LinksAreRefusedAndNothingOutsideIsWritten) {
  struct LinkCase {
    const char* name;
    bool dangling;
  } cases[] = {
      {"NAME.DAT", false}, {"NAME.DAT", true}, {"M3Y2540.DTA", false}, {"M3Y2540.IDX", true}};
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.dangling ? " dangling" : " to a file outside"));
    ScenarioDir dir;
    const std::string outside = dir.Root() + "/outside.txt";
    if (!c.dangling) dir.WriteFile("../outside.txt", "root:x:0:0:root:/root:/bin/sh\n");
    if (std::string(c.name) != "NAME.DAT") dir.WriteFile("NAME.DAT", OldNames());
    if (std::string(c.name) == "M3Y2540.IDX") dir.WriteFile("M3Y2540.DTA", DataOf(2));
    if (std::string(c.name) == "M3Y2540.DTA") dir.WriteFile("M3Y2540.IDX", "");
    ASSERT_EQ(::symlink(outside.c_str(), dir.PathOf(c.name).c_str()), 0);
    const RunResult run = RunProgram(dir, Keys("Esc Esc Esc"), 30);
    EXPECT_EQ(run.exitCode, 5) << run.standardError;
    EXPECT_NE(run.standardError.find(c.name), std::string::npos) << run.standardError;
    EXPECT_NE(run.standardError.find("symbolic link"), std::string::npos) << run.standardError;
    if (c.dangling) {
      EXPECT_FALSE(dir.Exists("../outside.txt")) << "nothing is made through a dangling link";
    } else {
      EXPECT_EQ(dir.ReadFile("../outside.txt"), "root:x:0:0:root:/root:/bin/sh\n");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, FileSafetyScenario, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tabian::scenario
