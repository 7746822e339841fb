// The folder search where only POSIX can set the scene: a pipe in the folder, and a current folder
// deeper than Windows' path limit (260 characters without long-path support; wine keeps Linux's).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dosdir_fixture.h"

namespace tabian {
namespace {

// A pipe was never an entry of a DOS directory: it is never found, whatever the search asks for.
TEST_F(DirectorySearchTest, PipesAreNeverFound) {
  WriteFile("FILE.DTA", "x");
  ASSERT_EQ(::mkfifo("PIPE.DTA", 0666), 0);
  EXPECT_EQ(Search("*.DTA", FileAttr::AnyFile), std::vector<std::string>{"FILE.DTA 32 1"});
}

// The search works in a current directory whose path is longer than any path buffer.
TEST_F(DirectorySearchTest, WorksInADirectoryOfAnyDepth) {
  const std::string level(200, 'd');
  for (int depth = 0; depth < 30; ++depth) {
    ASSERT_TRUE(std::filesystem::create_directory(level));
    std::filesystem::current_path(level);
  }
  WriteFile("DEEP.DAT", "x");
  SearchRec rec;
  EXPECT_EQ(FindFirst("*.DAT", FileAttr::AnyFile, rec), 0);
  EXPECT_EQ(rec.name, "DEEP.DAT");
  // Taken down level by level: the whole path is too long for the system to remove it at once.
  std::filesystem::remove("DEEP.DAT");
  for (int depth = 0; depth < 30; ++depth) {
    std::filesystem::current_path("..");
    std::filesystem::remove(level);
  }
}

}  // namespace
}  // namespace tabian
