// The folder's lock: which holders exclude which, that the system drops it with a process that
// dies, and that the lock file is never taken through a link.
#include "platform/pc/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A lock file a crash left behind is only a file: the lock went with the process.
TEST_F(FolderLockTest, ACopyThatDiesLeavesTheFolderFree) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    FolderLock held;
    const char taken = held.Take(Kind::Exclusive) == Outcome::Taken ? 'y' : 'n';
    (void)!::write(ready[1], &taken, 1);
    ::pause();
    ::_exit(0);
  }
  char taken = 0;
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  FolderLock second;
  EXPECT_EQ(second.Take(Kind::Exclusive), Outcome::InUse);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(Exists(FolderLockName));
  EXPECT_EQ(second.Take(Kind::Exclusive), Outcome::Taken);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(FolderLockTest, ALinkOrAFolderInItsPlaceIsRefusedAndLeftAlone) {
  WriteFile("target", "keep");
  ASSERT_EQ(::symlink("target", FolderLockName), 0);
  FolderLock lock;
  EXPECT_EQ(lock.Take(Kind::Exclusive), Outcome::Failed);
  EXPECT_NE(lock.Reason().find("symbolic link"), std::string::npos) << lock.Reason();
  EXPECT_EQ(ReadFile("target"), "keep");
  ASSERT_EQ(::unlink(FolderLockName), 0);

  ASSERT_EQ(::mkdir(FolderLockName, 0777), 0);
  EXPECT_EQ(lock.Take(Kind::Shared), Outcome::Failed);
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
