// Backups of the register folder: what goes into one, the round trip byte for byte, every damaged
// or foreign zip refused with nothing changed, and the rotation of the automatic ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/pc/outside_file.h"
#include "records/backup.h"
#include "records/backup_zip.h"
#include "support/scratch_directory.h"
#include "support/year_bytes.h"

namespace tabian {
namespace {

using testing::IndexFor;
using testing::NumberedYear;

namespace fs = std::filesystem;

class BackupTest : public ScratchDirectoryTest {
 protected:
  // A register: two years, the names, the school's settings.
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    WriteFile("M3Y2540.DTA", NumberedYear(5));
    WriteFile("M3Y2540.IDX", IndexFor(NumberedYear(5)));
    WriteFile("M1Y2541.DTA", NumberedYear(2));
    WriteFile("M1Y2541.IDX", IndexFor(NumberedYear(2)));
    WriteFile("NAME.DAT", std::string(216, '\x03'));
    WriteFile("SCHOOL.DAT", "school");
  }
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator("."))
      if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFile(entry.path().string());
    return files;
  }
  static std::vector<std::string> Backups() {
    std::vector<std::string> names = BackupsIn(BackupFolderName);
    return names;
  }
  static std::string Zip(const std::vector<BackupEntry>& entries, BackupKind kind = BackupKind::Asked) {
    std::string zip;
    std::string why;
    EXPECT_TRUE(MakeBackupZip(entries, kind, zip, why)) << why;
    return zip;
  }
};

TEST_F(BackupTest, ARegisterBackedUpComesBackByteForByte) {
  const auto before = Files();
  BackupMade made;
  std::string message;
  ASSERT_TRUE(MakeBackup(BackupFolderName, BackupKind::Asked, made, message)) << message;
  EXPECT_EQ(made.files, 6);
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_TRUE(IsBackupFileName(Backups()[0]));
  EXPECT_EQ(made.path, PathIn(BackupFolderName, Backups()[0]));

  // A record removed, the names changed: the backup puts the register back as it was.
  WriteFile("M3Y2540.DTA", NumberedYear(5, 2));
  WriteFile("M3Y2540.IDX", IndexFor(NumberedYear(5, 2)));
  WriteFile("NAME.DAT", std::string(216, '\x04'));
  const auto changed = Files();
  int restored = 0;
  BackupMade first;
  ASSERT_TRUE(RestoreBackup(made.path, BackupFolderName, restored, first, message)) << message;
  EXPECT_EQ(restored, 6);
  EXPECT_EQ(Files(), before);
  // The register as it stood before is in the automatic backup the restore made first.
  ASSERT_EQ(Backups().size(), 2u);
  ASSERT_TRUE(RestoreBackup(first.path, BackupFolderName, restored, first, message)) << message;
  EXPECT_EQ(Files(), changed);
}

TEST_F(BackupTest, ABackupHoldsEachYearInStepAndOnlyTheProgramsFiles) {
  // A data file with a partial record and a stale index, one without its index, an index without
  // its data file, a file in small letters, and files that are not the program's.
  WriteFile("M3Y2540.DTA", NumberedYear(5) + "partial");
  WriteFile("M3Y2540.IDX", IndexFor(NumberedYear(3)));
  WriteFile("M4Y2545.DTA", NumberedYear(4));
  WriteFile("M5Y2550.IDX", IndexFor(NumberedYear(1)));
  fs::rename("SCHOOL.DAT", "school.dat");
  WriteFile("class.csv", "A,B");
  WriteFile("M3Y2540.IX1", "aside");
  std::vector<BackupEntry> entries;
  std::string message;
  ASSERT_TRUE(ProgramFilesHere(entries, message)) << message;
  std::map<std::string, std::string> held;
  for (const BackupEntry& entry : entries) held[entry.name] = entry.bytes;
  EXPECT_EQ(held, (std::map<std::string, std::string>{
                      {"M1Y2541.DTA", NumberedYear(2)},
                      {"M1Y2541.IDX", IndexFor(NumberedYear(2))},
                      {"M3Y2540.DTA", NumberedYear(5)},
                      {"M3Y2540.IDX", IndexFor(NumberedYear(5))},
                      {"M4Y2545.DTA", NumberedYear(4)},
                      {"M4Y2545.IDX", IndexFor(NumberedYear(4))},
                      {"NAME.DAT", std::string(216, '\x03')},
                      {"SCHOOL.DAT", "school"},
                  }));
  EXPECT_EQ(ReadFile("M3Y2540.IDX"), IndexFor(NumberedYear(3))) << "a backup writes nothing";
}

TEST_F(BackupTest, ADamagedOrForeignBackupIsRefusedWithNothingChanged) {
  const std::string data = NumberedYear(3);
  const std::vector<BackupEntry> good = {{"M3Y2540.DTA", data}, {"M3Y2540.IDX", IndexFor(data)}};
  std::string whole = Zip(good);
  std::string flipped = whole;
  // A byte of the first file's compressed data (behind its 30-byte header and its name).
  flipped[50] = static_cast<char>(flipped[50] ^ 0x55);
  std::string foreign = whole;
  foreign.replace(foreign.rfind("tabian backup"), 13, "other program");
  struct Case {
    const char* name;
    std::string zip;
    const char* says;
  } cases[] = {
      {"the index cut off its end", whole.substr(0, whole.size() - 30), "not a whole zip file"},
      {"half the file", whole.substr(0, whole.size() / 2), "not a whole zip file"},
      {"a damaged file", flipped, "damaged"},
      {"not a zip", std::string(500, 'x'), "not a whole zip file"},
      {"another program's zip", foreign, "not a backup of this program"},
      {"a year whose index lies",
       Zip({{"M3Y2540.DTA", data}, {"M3Y2540.IDX", IndexFor(NumberedYear(4, 0))}}),
       "does not name what M3Y2540.DTA holds"},
      {"an index of fewer records", Zip({{"M3Y2540.DTA", data}, {"M3Y2540.IDX", IndexFor(NumberedYear(2))}}),
       "does not name"},
      {"a year without its index", Zip({{"M3Y2540.DTA", data}}), "has only its .DTA"},
      {"a partial record", Zip({{"M3Y2540.DTA", data + "x"}, {"M3Y2540.IDX", IndexFor(data)}}),
       "not whole records of 174"},
      {"a path", Zip({{"../NAME.DAT", std::string(216, 'x')}}), "none of the program's files"},
      {"a file of no one", Zip({{"CRUT.COM", "x"}}), "none of the program's files"},
      {"a short logo", Zip({{"LOGO.PIC", "x"}}), "not 9008"},
  };
  const auto before = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("offered.zip", c.zip);
    int restored = -1;
    BackupMade first;
    std::string message;
    EXPECT_FALSE(RestoreBackup("offered.zip", BackupFolderName, restored, first, message));
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_EQ(restored, 0);
    fs::remove("offered.zip");
    EXPECT_EQ(Files(), before);
    EXPECT_FALSE(fs::exists(BackupFolderName)) << "no backup is made for a zip refused";
  }
}

TEST_F(BackupTest, OnlyTheNewest30AutomaticBackupsAreKeptAndNoneTheClerkAsked) {
  fs::create_directory(BackupFolderName);
  const std::string automatic = Zip({{"SCHOOL.DAT", "a"}}, BackupKind::Automatic);
  const std::string asked = Zip({{"SCHOOL.DAT", "b"}}, BackupKind::Asked);
  // 33 automatic ones a minute apart, two the clerk asked for among the oldest, a zip of
  // someone else's in the folder's name form, and a file of no backup.
  const auto name = [](int minute) {
    return std::string(BackupFolderName) + "/TABIAN-2026-05-01-10" + (minute < 10 ? "0" : "") +
           std::to_string(minute) + "00.zip";
  };
  for (int minute = 0; minute < 33; ++minute) WriteFile(name(minute), automatic);
  WriteFile(name(40), asked);
  WriteFile(name(41), asked);
  WriteFile(name(42), "not a zip");
  WriteFile(std::string(BackupFolderName) + "/notes.txt", "x");
  // The clerk's and the unknown ones sort newest but are never counted nor removed.
  RotateAutomaticBackups(BackupFolderName);
  std::vector<std::string> left = Backups();
  ASSERT_EQ(left.size(), 33u);
  EXPECT_EQ(left.back(), fs::path(name(3)).filename().string()) << "the three oldest went";
  EXPECT_TRUE(fs::exists(name(40)) && fs::exists(name(41)) && fs::exists(name(42)));
  EXPECT_TRUE(fs::exists(std::string(BackupFolderName) + "/notes.txt"));

  // Each automatic backup made keeps the count at 30.
  BackupMade made;
  std::string message;
  ASSERT_TRUE(MakeBackup(BackupFolderName, BackupKind::Automatic, made, message)) << message;
  left = Backups();
  EXPECT_EQ(left.size(), 33u);
  EXPECT_FALSE(fs::exists(name(3)));
  EXPECT_TRUE(fs::exists(made.path));
}

}  // namespace
}  // namespace tabian

namespace tabian {
namespace {

class EmptyFolderBackupTest : public ScratchDirectoryTest {};

// A new office's folder holds none of the program's files: its first import needs no backup
// (the automatic one is passed over, no zip written), and one the clerk asks for says why not.
TEST_F(EmptyFolderBackupTest, AFolderWithoutTheRegistersFilesNeedsNoAutomaticBackup) {
  WriteFile("notes.txt", "not the program's");
  BackupMade made;
  std::string message;
  EXPECT_TRUE(MakeBackup(BackupFolderName, BackupKind::Automatic, made, message)) << message;
  EXPECT_TRUE(made.path.empty());
  EXPECT_FALSE(std::filesystem::exists(BackupFolderName));
  EXPECT_FALSE(MakeBackup(BackupFolderName, BackupKind::Asked, made, message));
  EXPECT_NE(message.find("nothing to back up"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(BackupFolderName));
}

}  // namespace
}  // namespace tabian
