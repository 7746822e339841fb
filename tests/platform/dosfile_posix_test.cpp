// Record files where only POSIX can set the scene: a read-only file system, and names that differ
// only in case (Windows' file system itself ignores case).
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/dosfile_fixture.h"

namespace tabian {
namespace {

// A name is looked for without regard to case, in the spelling the disk has; the exact spelling
// wins when both are there.
TEST_F(DosFileTest, TheSpellingOnTheDiskIsFound) {
  WriteFile("m3y2540.dta", "aaaa");
  EXPECT_EQ(ResolveFileName("M3Y2540.DTA"), "m3y2540.dta");
  EXPECT_EQ(ResolveFileName("NEW.DTA"), "NEW.DTA");
  WriteFile("M3Y2540.DTA", "dddd");
  EXPECT_EQ(ResolveFileName("M3Y2540.DTA"), "M3Y2540.DTA");
}

// A real read-only file system, in a private mount namespace of a child process. Reading works
// as it did from a write-protected diskette; writing raises the write-protect error.
TEST_F(DosFileTest, ReadOnlyFileSystemRaisesTheWriteProtectError) {
  WriteFile("RO.DAT", "aaaa");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string here = std::filesystem::current_path().string();
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(here.c_str(), here.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, here.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      ::_exit(77);
    }
    ::chdir(here.c_str());
    int failures = 0;
    RecordFile file("RO.DAT");
    char record[Size];
    if (file.Reset(Size, IoMode::Reporting) != 0) failures |= 1;
    if (file.Read(record, IoMode::Reporting) != 0) failures |= 2;
    if (file.Seek(0, IoMode::Reporting) != 0 || file.Write("bbbb", IoMode::Reporting) != 101) failures |= 4;
    file.Close(IoMode::Reporting);
    if (file.Rewrite(Size, IoMode::Reporting) != 5) failures |= 8;
    if (raised_.size() != 2 || raised_[0].errorCode != 0 || raised_[1].errorCode != 0) failures |= 16;
    ::_exit(failures);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private read-only mount here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failure bits";
  EXPECT_EQ(ReadFile("RO.DAT"), "aaaa");
}

}  // namespace
}  // namespace tabian
