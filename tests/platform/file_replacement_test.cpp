// Whole-file replacement: every step failing or cut off leaves the old file or the new one whole,
// never a short one, and never a temporary after a failure; leftovers go only under the lock.
#include "platform/pc/file_replacement.h"
#include "platform/pc/folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replacement_fixture.h"
#include "platform/pc/program_end.h"
#include "support/power_cut.h"

namespace tabian {
namespace {

TEST_F(FileReplacementTest, ReplacesAndCreatesWithoutLeavingATemporary) {
  EXPECT_EQ(Replace(), 0);
  EXPECT_EQ(ReadFile("NAME.DAT"), NewContent) << "created";
  WriteFile("NAME.DAT", OldContent);
  EXPECT_EQ(Replace(), 0);
  EXPECT_EQ(ReadFile("NAME.DAT"), NewContent) << "replaced";
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"NAME.DAT"});

  // A file copied from a DOS disk in lower case is the one replaced (where the file system tells
  // the cases apart, under its own spelling).
  std::filesystem::remove("NAME.DAT");
  WriteFile("name.dat", OldContent);
  EXPECT_EQ(ReplaceFile("NAME.DAT", "abc", 3), 0);
  EXPECT_EQ(FolderNames().size(), 1u);
  EXPECT_EQ(ReadFile("name.dat"), "abc");
  EXPECT_EQ(ReplaceFile("name.dat", nullptr, 0), 0);
  EXPECT_EQ(ReadFile("name.dat"), "") << "an empty file is a whole file too";
}

// What makes the replacement survive a real power cut, where writes not yet synced are lost: the
// temporary reaches the disk before the rename puts it in place, and the rename is synced too.
TEST_F(FileReplacementTest, TheTemporaryIsSyncedBeforeTheRenameAndTheDirectoryAfter) {
  using Kind = FileStepKind;
  WriteFile("NAME.DAT", OldContent);
  StartFileStepLog();
  ASSERT_EQ(Replace(), 0);
  StopFileStepLog();
  EXPECT_EQ(FileStepLog(), (std::vector<Kind>{Kind::Open, Kind::Write, Kind::Write,
                                              Kind::Sync, Kind::Close, Kind::Rename,
                                              Kind::SyncDirectory}));
}

TEST_F(FileReplacementTest, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
  const int steps = StepsOfACleanReplacement();
  ASSERT_GE(steps, 7) << "create, two block writes, sync, close, rename, directory sync";
  for (const DiskFailure failure : {DiskFailure::DiskFull, DiskFailure::DriveFault}) {
    for (int k = 1; k <= steps; ++k) {
      SCOPED_TRACE(::testing::Message() << FailureWord(failure) << " at step " << k);
      WriteFile("NAME.DAT", OldContent);
      ArmFileFault({FileFault::Kind::Fail, k, failure});
      const int result = Replace();
      EXPECT_NE(result, 0) << "the failure is reported";
      EXPECT_EQ(FolderNames(), std::vector<std::string>{"NAME.DAT"});
      // Only the directory sync comes after the rename: the new file is then whole in place.
      const std::string content = ReadFile("NAME.DAT");
      EXPECT_EQ(content, k == steps ? NewContent : OldContent);
    }
  }
}

TEST_F(FileReplacementTest, StoppingModeStopsWithTheFileIntact) {
  WriteFile("NAME.DAT", OldContent);
  ArmFileFault({FileFault::Kind::Fail, 3, DiskFailure::DiskFull});
  try {
    Replace(IoMode::Stopping);
    FAIL() << "a failed save stops the program";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Code(), 101);
    EXPECT_EQ(error.File(), "NAME.DAT");
  }
  EXPECT_EQ(ReadFile("NAME.DAT"), OldContent);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"NAME.DAT"});
}

TEST_F(FileReplacementTest, APowerCutAtAnyStepLeavesAWholeFile) {
  const int steps = StepsOfACleanReplacement();
  for (int k = 1; k <= steps; ++k) {
    SCOPED_TRACE(::testing::Message() << "cut at step " << k);
    WriteFile("NAME.DAT", OldContent);
    EXPECT_EQ(testing::RunWithPowerCutAt(k, [] { Replace(); }), testing::CutOutcome::Cut)
        << "the cut stopped the program";
    const std::string content = ReadFile("NAME.DAT");
    EXPECT_TRUE(content == OldContent || content == NewContent) << content.size() << " bytes";
    // Whatever the cut left behind, the next save (of the next run, which holds the folder's
    // lock) goes through and leaves one file.
    FolderLock lock;
    ASSERT_EQ(lock.Take(FolderLockKind::Exclusive), FolderLockOutcome::Taken);
    EXPECT_EQ(Replace(), 0);
    lock.Release();
    EXPECT_EQ(ReadFile("NAME.DAT"), NewContent);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"NAME.DAT"});
  }
}

// Under the folder's lock, a temporary a power cut left (of this version or an older one) is
// removed. Without it the copy cannot know the temporary is not another copy's half-written
// file, and leaves it.
TEST_F(FileReplacementTest, ALeftoverTemporaryGoesOnlyUnderTheLock) {
  const std::vector<std::string> leftovers = {".NAME.DAT.new", ".NAME.DAT.Q7X2K9ZA.new"};
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "not locked");
    WriteFile("NAME.DAT", OldContent);
    for (const std::string& left : leftovers) WriteFile(left, "half");
    FolderLock lock;
    if (locked) {
      ASSERT_EQ(lock.Take(FolderLockKind::Exclusive), FolderLockOutcome::Taken);
    }
    EXPECT_EQ(Replace(), 0);
    EXPECT_EQ(ReadFile("NAME.DAT"), NewContent);
    for (const std::string& left : leftovers) EXPECT_EQ(Exists(left), !locked) << left;
    lock.Release();
    for (const std::string& left : leftovers) std::filesystem::remove(left);
  }
}

// Two replacements of one file at once (two processes past the lock) each write their own
// temporary; each takes its place whole, and neither removes the other's.
TEST_F(FileReplacementTest, TwoReplacementsAtOnceNeverShareATemporary) {
  FileReplacement first("NAME.DAT", 1);
  FileReplacement second("NAME.DAT", 1);
  ASSERT_EQ(first.Begin(), 0);
  ASSERT_EQ(second.Begin(), 0);
  EXPECT_NE(first.TemporaryName(), second.TemporaryName());
  ASSERT_EQ(first.WriteBytes("first", 5), 0);
  ASSERT_EQ(second.WriteBytes("second", 6), 0);
  ASSERT_EQ(first.Commit(), 0);
  EXPECT_EQ(ReadFile("NAME.DAT"), "first");
  ASSERT_EQ(second.Commit(), 0);
  EXPECT_EQ(ReadFile("NAME.DAT"), "second");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"NAME.DAT"});
}

TEST(FileFaultTest, TheEnvironmentsFormIsReadStrictly) {
  struct Case {
    const char* text;
    bool valid;
    FileFault::Kind kind;
    int step;
    DiskFailure failure;
  } cases[] = {
      {"fail:3", true, FileFault::Kind::Fail, 3, DiskFailure::DriveFault},
      {"fail:12:full", true, FileFault::Kind::Fail, 12, DiskFailure::DiskFull},
      {"fail:1:readonly", true, FileFault::Kind::Fail, 1, DiskFailure::WriteProtected},
      {"fail:2:28", false, {}, 0, {}},
      {"fail:2:none", false, {}, 0, {}},
      {"cut:1", true, FileFault::Kind::PowerCut, 1, DiskFailure::DriveFault},
      {"cut:0", false, {}, 0, {}},
      {"cut:2:5", false, {}, 0, {}},
      {"fail:", false, {}, 0, {}},
      {"fail:x", false, {}, 0, {}},
      {"fail:-1", false, {}, 0, {}},
      {"fail:99999999999", false, {}, 0, {}},
      {"drop:3", false, {}, 0, {}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto fault = ParseFileFault(c.text, error);
    EXPECT_EQ(fault.has_value(), c.valid) << c.text;
    if (!fault) {
      EXPECT_NE(error.find(c.text), std::string::npos) << "the message shows what was given";
      continue;
    }
    EXPECT_EQ(fault->kind, c.kind) << c.text;
    EXPECT_EQ(fault->step, c.step) << c.text;
    EXPECT_EQ(fault->failure, c.failure) << c.text;
  }
}

}  // namespace
}  // namespace tabian
