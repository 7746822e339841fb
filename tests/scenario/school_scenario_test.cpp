// The school's own texts in whole headless runs: the school screen (Alt-F9) typed through, the
// menu that shows the new name at once, and the notice for a SCHOOL.DAT that cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/other_school.h"
#include "scenario/scenario_support.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

TEST(SchoolScreen, TypedThroughItWritesTheFileAndTheMenuShowsTheNewNameAtOnce) {
  for (const bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "mono" : "colour");
    ScenarioDir dir;
    const std::string tag = mono ? "-mono" : "";
    const std::string keys = "Space Alt-F9 shot:" + dir.Shot("school.png") + " " +
                             OtherSchoolNameKeys + " Enter " + OtherSchoolPieceKeys + " Enter " +
                             OtherSchoolRoleKeys + " shot:" + dir.Shot("typed.png") + " Enter " +
                             "wait:100 shot:" + dir.Shot("menu.png") + " Esc Esc";
    const RunResult run = RunProgram(dir, Keys(keys, mono));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(dir.ReadFile("SCHOOL.DAT"),
              SchoolFile(OtherSchoolName, OtherSchoolPiece, OtherSchoolRole));
    const testing::ReferenceRun reference("school-screen");
    for (const char* shot : {"school", "typed", "menu"})
      reference.ExpectFile(shot + tag + ".png", dir.Shot(std::string(shot) + ".png"));
  }
}

TEST(SchoolScreen, EscKeepsWhatWasTypedAndLeavingAtOnceWritesNothing) {
  ScenarioDir dir;
  // The name typed and Esc in the second field: the name is kept, the rest as they were.
  RunResult run = RunProgram(
      dir, Keys(std::string("Space Alt-F9 ") + OtherSchoolNameKeys + " Enter Esc Esc Esc"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string file = dir.ReadFile("SCHOOL.DAT");
  ASSERT_EQ(file.size(), 243u);
  EXPECT_EQ(file.substr(0, 81), CountedField(OtherSchoolName, 80));
  EXPECT_EQ(static_cast<unsigned char>(file[81]), 15u) << "the built-in second piece";

  ScenarioDir untouched;
  run = RunProgram(untouched, Keys("Space Alt-F9 Esc Esc Esc"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_FALSE(untouched.Exists("SCHOOL.DAT"));
}

TEST(SchoolScreen, SpacesAloneKeepTheNameAndTheRoleAsEnterAloneDoes) {
  // A Space too many typed into the name and the role: the file is the one Enter alone writes.
  ScenarioDir spaces;
  RunResult run = RunProgram(spaces, Keys(std::string("Space Alt-F9 \"  \" Enter ") +
                                          OtherSchoolPieceKeys + " Enter \" \" Enter Esc Esc"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  ScenarioDir enter;
  run = RunProgram(enter, Keys(std::string("Space Alt-F9 Enter ") + OtherSchoolPieceKeys +
                               " Enter Enter Esc Esc"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  ASSERT_EQ(enter.ReadFile("SCHOOL.DAT").size(), 243u);
  EXPECT_EQ(spaces.ReadFile("SCHOOL.DAT"), enter.ReadFile("SCHOOL.DAT"));
  EXPECT_EQ(enter.ReadFile("SCHOOL.DAT").substr(81, 81), CountedField(OtherSchoolPiece, 80));
}

TEST(SchoolScreen, AFileThatCannotBeUsedIsSaidOnTheScreenBeforeTheMenu) {
  ScenarioDir dir;
  dir.WriteFile("SCHOOL.DAT", std::string(242, '\0'));
  const RunResult run =
      RunProgram(dir, Keys("Space shot:" + dir.Shot("notice.png") + " Enter Esc Esc"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  testing::ReferenceRun("school-screen").ExpectFile("unusable.png", dir.Shot("notice.png"));
}

}  // namespace
}  // namespace tabian::scenario
