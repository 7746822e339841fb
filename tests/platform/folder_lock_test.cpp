// The folder's lock: which holders exclude which, and that nothing but a lock file is taken.
#include "platform/pc/folder_lock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "support/scratch_directory.h"

namespace tabian {
namespace {

using Kind = FolderLockKind;
using Outcome = FolderLockOutcome;

class FolderLockTest : public ScratchDirectoryTest {};

// Two locks of one process stand for two copies: each opens the file anew, and the system's
// locks belong to the open file, not to the process.
TEST_F(FolderLockTest, WritersExcludeEveryoneAndReadersOnlyWriters) {
  struct Case {
    Kind first;
    Kind second;
    Outcome expected;
  } cases[] = {
      {Kind::Exclusive, Kind::Exclusive, Outcome::InUse},
      {Kind::Exclusive, Kind::Shared, Outcome::InUse},
      {Kind::Shared, Kind::Exclusive, Outcome::InUse},
      {Kind::Shared, Kind::Shared, Outcome::Taken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.first) << " then "
                                      << static_cast<int>(c.second));
    FolderLock first;
    ASSERT_EQ(first.Take(c.first), Outcome::Taken);
    EXPECT_EQ(FolderLockedByThisCopy(), c.first == Kind::Exclusive);
    FolderLock second;
    EXPECT_EQ(second.Take(c.second), c.expected);
    second.Release();
    first.Release();
    EXPECT_FALSE(FolderLockedByThisCopy());
    EXPECT_FALSE(Exists(FolderLockName)) << "the last holder removes the file";
    FolderLock after;
    EXPECT_EQ(after.Take(c.second), Outcome::Taken) << "free again once both let go";
  }
}

TEST_F(FolderLockTest, AReaderLeavesTheFileWhileAnotherStillReads) {
  FolderLock first;
  FolderLock second;
  ASSERT_EQ(first.Take(Kind::Shared), Outcome::Taken);
  ASSERT_EQ(second.Take(Kind::Shared), Outcome::Taken);
  first.Release();
  EXPECT_TRUE(Exists(FolderLockName));
  FolderLock writer;
  EXPECT_EQ(writer.Take(Kind::Exclusive), Outcome::InUse);
  second.Release();
  EXPECT_FALSE(Exists(FolderLockName));
}

// Something else in the lock file's place is refused.
TEST_F(FolderLockTest, AFolderInItsPlaceIsRefused) {
  ASSERT_TRUE(std::filesystem::create_directory(FolderLockName));
  FolderLock lock;
  EXPECT_EQ(lock.Take(Kind::Shared), Outcome::Failed);
  EXPECT_EQ(lock.Take(Kind::Exclusive), Outcome::Failed);
  EXPECT_FALSE(FolderLockedByThisCopy());
}

TEST_F(FolderLockTest, TheTestSeamLetsEveryCopyPast) {
  ASSERT_EQ(::setenv("TABIAN_SKIP_FOLDER_LOCK", "1", 1), 0);
  FolderLock first;
  FolderLock second;
  EXPECT_EQ(first.Take(Kind::Exclusive), Outcome::Taken);
  EXPECT_EQ(second.Take(Kind::Exclusive), Outcome::Taken);
  EXPECT_FALSE(FolderLockedByThisCopy()) << "a copy past the lock cannot know it is alone";
  EXPECT_FALSE(Exists(FolderLockName));
  ::unsetenv("TABIAN_SKIP_FOLDER_LOCK");
}

}  // namespace
}  // namespace tabian
