// Backups from the command line and at the end of a run: a backup written, a record removed on
// the screen, the backup restored byte for byte; a damaged zip refused with nothing changed; a
// run that changes nothing leaves no backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenario/scenario_support.h"

namespace tabian::scenario {
namespace {

namespace fs = std::filesystem;

std::string U8(std::u8string_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// The backups in the register folder's BACKUP, oldest first.
std::vector<std::string> BackupsOf(const ScenarioDir& dir) {
  std::vector<std::string> names;
  if (!fs::is_directory(dir.PathOf("BACKUP"))) return names;
  for (const auto& entry : fs::directory_iterator(dir.PathOf("BACKUP")))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BackupScenario, ABackupBringsBackTheYearARemovalChanged) {
  ScenarioDir dir;
  dir.WriteFile("class.csv", U8(u8"Anan,Boon,ชาย,1021,9,มีนาคม,2556,,,1/2\r\n"
                                u8"Chai,Dee,ชาย,1022,1,มกราคม,2555,,,1/2\r\n"
                                u8"Dao,Euea,หญิง,1023,3,ธันวาคม,2555,,,1/2\r\n"));
  ASSERT_EQ(RunProgram(dir, Command({"--import", "M3Y2540", "class.csv"})).exitCode, 0);
  ASSERT_EQ(BackupsOf(dir).size(), 1u) << "the import made one first";
  const std::string data = dir.ReadFile("M3Y2540.DTA");
  const std::string index = dir.ReadFile("M3Y2540.IDX");

  const RunResult backup = RunProgram(dir, Command({"--backup"}));
  ASSERT_EQ(backup.exitCode, 0) << backup.standardError;
  EXPECT_NE(backup.standardOutput.find("files of the register backed up into BACKUP"),
            std::string::npos)
      << backup.standardOutput;
  const std::string asked = "BACKUP/" + BackupsOf(dir).back();

  // Item 3, "Anan" found, removed (Ctrl-Q, Ctrl-C), the notice, the search left with Esc, leave.
  const RunResult removal = RunProgram(
      dir, Keys("Space Right Right Enter \"`Anan\" Enter Ctrl-Q Ctrl-C Enter Esc Esc Esc"));
  ASSERT_EQ(removal.exitCode, 0) << removal.standardError;
  ASSERT_EQ(dir.SizeOf("M3Y2540.DTA"), 2 * 174);
  EXPECT_EQ(BackupsOf(dir).size(), 3u) << "the run that removed a record left a backup";

  const RunResult restore = RunProgram(dir, Command({"--restore", asked}));
  ASSERT_EQ(restore.exitCode, 0) << restore.standardError;
  EXPECT_EQ(dir.ReadFile("M3Y2540.DTA"), data);
  EXPECT_EQ(dir.ReadFile("M3Y2540.IDX"), index);
  EXPECT_EQ(BackupsOf(dir).size(), 4u) << "the files as they were, backed up before";

  // A run that only looks changes nothing and leaves no backup.
  ASSERT_EQ(RunProgram(dir, Keys("Space Esc Esc")).exitCode, 0);
  EXPECT_EQ(BackupsOf(dir).size(), 4u);

  // A backup cut short, or not a zip at all, is refused and changes nothing.
  const std::string zip = dir.ReadFile(asked);
  dir.WriteFile("cut.zip", zip.substr(0, zip.size() - 40));
  dir.WriteFile("M3Y2540.DTA", data.substr(0, 174));
  dir.WriteFile("M3Y2540.IDX", index.substr(0, 52));
  for (const char* offered : {"cut.zip", "class.csv"}) {
    const RunResult refused = RunProgram(dir, Command({"--restore", offered}));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.standardError.find("nothing restored; the register is as it was"),
              std::string::npos)
        << refused.standardError;
    EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 174);
    EXPECT_EQ(BackupsOf(dir).size(), 4u);
  }
}

TEST(BackupScenario, ABackupGoesIntoAFolderNamedAndAFolderThatCannotBeIsSaid) {
  ScenarioDir dir;
  dir.WriteFile("NAME.DAT", std::string(216, '\0'));
  dir.WriteFile("stick", "a file, not a folder");
  const RunResult usb = RunProgram(dir, Command({"--backup", "usb/"}));
  EXPECT_EQ(usb.exitCode, 0) << usb.standardError;
  EXPECT_TRUE(fs::is_directory(dir.PathOf("usb")));
  const RunResult file = RunProgram(dir, Command({"--backup", "stick"}));
  EXPECT_EQ(file.exitCode, 1);
  EXPECT_NE(file.standardError.find("cannot use stick as a folder"), std::string::npos)
      << file.standardError;
  EXPECT_NE(file.standardError.find("no backup made"), std::string::npos);
}

}  // namespace
}  // namespace tabian::scenario
