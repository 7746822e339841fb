// The folder's lock where only POSIX can set the scene: a forked copy that dies holding it, a
// symbolic link in the lock file's place.
#include "platform/pc/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_directory.h"

namespace tabian {
namespace {

using Kind = FolderLockKind;
using Outcome = FolderLockOutcome;

class FolderLockAcrossProcesses : public ScratchDirectoryTest {};

// A lock file a crash left behind is only a file: the lock went with the process.
TEST_F(FolderLockAcrossProcesses, ACopyThatDiesLeavesTheFolderFree) {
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

TEST_F(FolderLockAcrossProcesses, ALinkInItsPlaceIsRefusedAndLeftAlone) {
  WriteFile("target", "keep");
  ASSERT_EQ(::symlink("target", FolderLockName), 0);
  FolderLock lock;
  EXPECT_EQ(lock.Take(Kind::Exclusive), Outcome::Failed);
  EXPECT_NE(lock.Reason().find("symbolic link"), std::string::npos) << lock.Reason();
  EXPECT_EQ(ReadFile("target"), "keep");
  EXPECT_FALSE(FolderLockedByThisCopy());
}

}  // namespace
}  // namespace tabian
