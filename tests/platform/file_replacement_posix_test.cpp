// Whole-file replacement where only POSIX can set the scene: symbolic links and FIFOs in the
// file's place, permission bits.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replacement_fixture.h"
#include "platform/pc/dosfile.h"
#include "platform/pc/folder_lock.h"
#include "platform/pc/program_end.h"

namespace tabian {
namespace {

TEST_F(FileReplacementTest, TheReplacementKeepsTheOldFilesPermissions) {
  WriteFile("NAME.DAT", OldContent);
  ASSERT_EQ(::chmod("NAME.DAT", 0640), 0);
  EXPECT_EQ(Replace(), 0);
  EXPECT_EQ(ReadFile("NAME.DAT"), NewContent);
  struct stat status;
  ASSERT_EQ(::stat("NAME.DAT", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

// A link, a folder in the name or something other than a regular file is refused before
// anything is written, by every way of opening a file for writing.
TEST_F(FileReplacementTest, LinksFoldersAndDevicesAreRefused) {
  ASSERT_EQ(::mkdir("outside", 0777), 0);
  WriteFile("outside/passwd", "root:x:0:0");
  ASSERT_EQ(::mkdir("SUBDIR", 0777), 0);
  ASSERT_EQ(::mkfifo("FIFO.DTA", 0666), 0);
  struct Case {
    const char* name;
    int expected;
  } cases[] = {
      {"LINKED.DAT", DosError::AccessDenied},    // a link to a file outside
      {"DANGLING.DAT", DosError::AccessDenied},  // a link to a file that does not exist yet
      {"SUBDIR", DosError::AccessDenied},
      {"FIFO.DTA", DosError::AccessDenied},
      {"outside/passwd", DosError::PathNotFound},
  };
  ASSERT_EQ(::symlink("outside/passwd", "LINKED.DAT"), 0);
  ASSERT_EQ(::symlink("outside/new", "DANGLING.DAT"), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplaceFile(c.name, "abc", 3, IoMode::Reporting), c.expected);
    RecordFile file(c.name);
    EXPECT_EQ(file.Rewrite(4, IoMode::Reporting), c.expected);
    EXPECT_EQ(file.Reset(4, IoMode::Reporting), c.expected) << "opening for writing too";
    EXPECT_FALSE(file.IsOpen());
  }
  EXPECT_EQ(ReadFile("outside/passwd"), "root:x:0:0");
  EXPECT_FALSE(Exists("outside/new"));

  try {
    ReplaceFile("LINKED.DAT", "abc", 3);
    FAIL() << "stopping mode stops";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Code(), 5);
    EXPECT_NE(std::string(error.what()).find("LINKED.DAT"), std::string::npos);
    EXPECT_NE(error.Reason().find("symbolic link"), std::string::npos);
  }
}

// A leftover temporary an intruder made a link is removed under the lock, never followed.
TEST_F(FileReplacementTest, ALeftoverThatIsALinkIsRemovedNotFollowed) {
  ASSERT_TRUE(std::filesystem::create_directory("outside"));
  WriteFile("outside/file", "keep");
  WriteFile("NAME.DAT", OldContent);
  ASSERT_EQ(::symlink("outside/file", ".NAME.DAT.Q7X2K9ZA.new"), 0);
  FolderLock lock;
  ASSERT_EQ(lock.Take(FolderLockKind::Exclusive), FolderLockOutcome::Taken);
  EXPECT_EQ(Replace(), 0);
  lock.Release();
  EXPECT_EQ(ReadFile("NAME.DAT"), NewContent);
  EXPECT_EQ(ReadFile("outside/file"), "keep");
  EXPECT_FALSE(Exists(".NAME.DAT.Q7X2K9ZA.new"));
}

}  // namespace
}  // namespace tabian
