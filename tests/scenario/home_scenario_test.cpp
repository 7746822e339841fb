// --home in whole runs: the register folder made on first start, the shipped files taken from the
// installed data folder, the folder the program was started in left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scenario/scenario_support.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

// A run with --home under a scratch HOME, the build tree's installed data found beside the binary.
RunOptions HomeRun(const ScenarioDir& dir, const std::string& script) {
  std::ofstream(dir.Root() + "/home-keys.txt", std::ios::trunc) << script;
  RunOptions options;
  options.keysOption = false;
  // Relative to the folder the program was started in, not to the register folder.
  options.arguments = {"--home", "--keys", "../home-keys.txt"};
  options.environment = {{"HOME", dir.Root() + "/home"},
                         {"TABIAN_HOME", std::nullopt},
                         {"XDG_CONFIG_HOME", std::nullopt},
                         {"TABIAN_DATA", std::nullopt}};
  return options;
}

TEST(Home, TheRegisterFolderIsMadeOnFirstStartAndTheShippedFilesAreTheInstalledOnes) {
  ScenarioDir dir(false);
  // The first run's three steps passed over with Esc; help page 1, as the shipped help shows
  // it, then out again.
  const RunResult run = RunProgram(
      dir, HomeRun(dir, "Space Esc Esc Esc wait:200 F1 Enter shot:" + dir.Shot("page-01.png") +
                            " Esc Enter Esc Esc"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::filesystem::path folder = dir.Root() + "/home/Documents/Tabian";
  for (const char* name : {"NAME.DAT", "M3Y2540.DTA", "M3Y2540.IDX"})
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
  for (const char* name : {"LOGO.PIC", "HELP.VGA"})
    EXPECT_FALSE(std::filesystem::exists(folder / name)) << name << " is read where it is installed";
  EXPECT_TRUE(dir.Names().empty()) << "the folder it was started in is left alone";
  testing::ReferenceRun("help").ExpectFile("page-01.png", dir.Shot("page-01.png"));
}

// The first run of a new office from the launcher, on 5 January 2027 (2570): Esc on the school
// screen and on the names screen keeps their defaults, Enter takes the year proposed.
TEST(Home, ANewOfficeIsAskedForItsSchoolNamesAndYearBeforeTheMenu) {
  ScenarioDir dir(false);
  RunOptions options = HomeRun(
      dir, "Space shot:" + dir.Shot("school.png") + " Esc shot:" + dir.Shot("names.png") +
               " Esc shot:" + dir.Shot("year.png") + " Enter wait:100 shot:" +
               dir.Shot("menu.png") + " Esc Esc");
  options.clock = "2027-01-05T09:00:00";
  const RunResult run = RunProgram(dir, options);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::filesystem::path folder = dir.Root() + "/home/Documents/Tabian";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"M3Y2570.DTA", "M3Y2570.IDX", "NAME.DAT",
                                             "SCHOOL.DAT", "YEAR.DAT"}));
  std::ifstream year(folder / "YEAR.DAT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(year), {}), "M3Y2570\r\n");
  EXPECT_EQ(std::filesystem::file_size(folder / "SCHOOL.DAT"), 243u);
  EXPECT_EQ(std::filesystem::file_size(folder / "NAME.DAT"), 216u);
  const testing::ReferenceRun reference("first-run-home");
  for (const char* shot : {"school.png", "names.png", "year.png", "menu.png"})
    reference.ExpectFile(shot, dir.Shot(shot));
}

// What the year step takes, and what starts as always: a folder holding any of the register's
// files, and Esc at the year step.
TEST(Home, TheFirstRunIsForANewOfficeAndItsYearStepTakesAnotherYearOrNone) {
  const struct {
    const char* what;
    const char* holds;  // a file already in the register folder, or nullptr
    const char* keys;
    const char* year;   // the pair it ends with
    bool remembered;
  } cases[] = {
      {"another year typed", nullptr, "Space Esc Esc \"2569\" Enter Esc Esc", "M3Y2569", true},
      {"a year out of range first", nullptr, "Space Esc Esc \"2600\" Enter \"2571\" Enter Esc Esc",
       "M3Y2571", true},
      {"Esc at the year step", nullptr, "Space Esc Esc Esc Esc Esc", "M3Y2540", false},
      {"NAME.DAT there", "NAME.DAT", "Space Esc Esc", "M3Y2540", false},
      {"SCHOOL.DAT there", "SCHOOL.DAT", "Space Esc Esc", "M3Y2540", false},
      {"a year's index there", "M1Y2560.IDX", "Space Esc Esc", "M3Y2540", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioDir dir(false);
    const std::filesystem::path folder = dir.Root() + "/home/Documents/Tabian";
    if (c.holds != nullptr) {
      std::filesystem::create_directories(folder);
      std::string bytes(std::string(c.holds) == "NAME.DAT" ? 216 : 0, '\0');
      if (std::string(c.holds) == "SCHOOL.DAT") bytes = std::string(243, '\0');
      std::ofstream(folder / c.holds, std::ios::binary) << bytes;
    }
    RunOptions options = HomeRun(dir, c.keys);
    options.clock = "2027-01-05T09:00:00";
    const RunResult run = RunProgram(dir, options);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(c.year) + ".DTA")));
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(c.year) + ".IDX")));
    EXPECT_EQ(std::filesystem::exists(folder / "YEAR.DAT"), c.remembered);
    EXPECT_EQ(std::filesystem::exists(folder / "M3Y2540.DTA"), std::string(c.year) == "M3Y2540")
        << "no other pair is made";
  }
}

// The window's title names the register folder by its own name; --help names it in full, and
// makes nothing.
TEST(Home, HelpNamesTheWholeRegisterFolder) {
  ScenarioDir dir(false);
  RunOptions options = Command({"--help"});
  options.environment = {{"TABIAN_HOME", dir.Root() + "/office/Tabian"}};
  const RunResult run = RunProgram(dir, options);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(run.standardOutput.find("register folder (--home): " + dir.Root() + "/office/Tabian\n"),
            std::string::npos)
      << run.standardOutput;
  EXPECT_FALSE(std::filesystem::exists(dir.Root() + "/office"));
}

TEST(Home, AFolderThatCannotBeMadeIsSaidInOneLine) {
  ScenarioDir dir(false);
  std::ofstream(dir.Root() + "/taken") << "a file";
  RunOptions options = HomeRun(dir, "Esc Esc Esc");
  options.environment.push_back({"TABIAN_HOME", dir.Root() + "/taken/Tabian"});
  const RunResult run = RunProgram(dir, options);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.standardError.find("taken/Tabian cannot be made"), std::string::npos)
      << run.standardError;
  EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1)
      << run.standardError;
  EXPECT_EQ(run.messageBoxes, "") << "a headless run is read from its standard error";
}

// Started from the desktop (standard error goes to no terminal), the same refusal is also said
// in the desktop's box, in Thai first, naming the folder, with the English line under it.
TEST(Home, AFolderThatCannotBeMadeIsSaidInABoxFromTheDesktop) {
  ScenarioDir dir(false);
  std::ofstream(dir.Root() + "/taken") << "a file";
  RunOptions options = HomeRun(dir, "Esc Esc Esc");
  options.headless = false;
  options.clock.clear();
  options.environment.push_back({"TABIAN_HOME", dir.Root() + "/taken/Tabian"});
  const RunResult run = RunProgram(dir, options);
  EXPECT_EQ(run.exitCode, 2);
  const std::string& box = run.messageBoxes;
  EXPECT_EQ(box.rfind("โปรแกรมทะเบียนเปิดไม่ได้", 0), 0u) << box;
  EXPECT_NE(box.find(dir.Root() + "/taken/Tabian\n"), std::string::npos) << box;
  EXPECT_NE(box.find("\n\nthe register folder " + dir.Root() + "/taken/Tabian cannot be made"),
            std::string::npos)
      << box;
  EXPECT_EQ(box.find("\n--\n"), box.size() - 4) << "one box: " << box;
}

// TABIAN_HOME comes from a launcher or a profile, where no shell expands ~ and the folder a
// program starts in is anyone's guess: only a whole path is taken.
TEST(Home, TabianHomeMustBeAWholePath) {
  for (const std::string value : {"~/Tabian", "Tabian", "./Tabian", "../Tabian"}) {
    SCOPED_TRACE(value);
    ScenarioDir dir(false);
    RunOptions options = HomeRun(dir, "Esc Esc Esc");
    options.environment.push_back({"TABIAN_HOME", value});
    const RunResult run = RunProgram(dir, options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.standardError.find("TABIAN_HOME=" + value + ": "), std::string::npos)
        << run.standardError;
    EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1)
        << run.standardError;
    EXPECT_TRUE(dir.Names().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Root() + "/home/Tabian"));
  }
}

}  // namespace
}  // namespace tabian::scenario
