// --home in whole runs: the register folder made on first start, the shipped files taken from the
// installed data folder, the folder the program was started in left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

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
  // Help page 1, as the shipped help shows it, then out again.
  const RunResult run = RunProgram(
      dir, HomeRun(dir, "Space wait:200 F1 Enter shot:" + dir.Shot("page-01.png") +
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
