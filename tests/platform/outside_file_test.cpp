// The paths the operator gives: split into folder and name by "/" everywhere and by "\" on
// Windows too, a trailing separator naming a folder; a file written into a folder named so.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host/files.h"
#include "platform/pc/outside_file.h"
#include "support/scratch_directory.h"

namespace tabian {
namespace {

TEST(OutsidePaths, FolderAndNameBySeparators) {
  const bool windows = host::IsSeparator('\\');
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    bool folderNamed;
  } portable[] = {
      {"class.csv", ".", "class.csv", false},
      {"usb/class.csv", "usb", "class.csv", false},
      {"/class.csv", "/", "class.csv", false},
      {"usb/", ".", "", true},
      {"a/b//c.csv", "a/b/", "c.csv", false},
  };
  for (const Case& c : portable) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FolderOf(c.path), c.folder);
    EXPECT_EQ(NameOf(c.path), c.name);
    EXPECT_EQ(EndsWithSeparator(c.path), c.folderNamed);
  }
  // On Windows a backslash parts folders as a slash does; elsewhere it is a letter of the name.
  struct Windows {
    const char* path;
    const char* folder;
    const char* name;
  } backslashed[] = {
      {"C:\\Users\\Noi\\Desktop\\class.csv", "C:\\Users\\Noi\\Desktop", "class.csv"},
      {"C:\\class.csv", "C:\\", "class.csv"},
      {"D:\\backup\\", "D:\\", ""},
      {"usb\\sub/class.csv", "usb\\sub", "class.csv"},
  };
  for (const Windows& c : backslashed) {
    SCOPED_TRACE(c.path);
    if (windows) {
      EXPECT_EQ(FolderOf(c.path), c.folder);
      EXPECT_EQ(NameOf(c.path), c.name);
    } else {
      EXPECT_EQ(NameOf(c.path), std::string(c.path).substr(std::string(c.path).rfind('/') + 1));
    }
  }
  EXPECT_EQ(EndsWithSeparator("D:\\backup\\"), windows);
  EXPECT_EQ(PathIn("usb", "a.zip"), std::string("usb") + host::PathSeparator() + "a.zip");
  EXPECT_EQ(PathIn("usb/", "a.zip"), "usb/a.zip");
}

class OutsideFileTest : public ScratchDirectoryTest {};

TEST_F(OutsideFileTest, ANewFileNeverTakesAnotherFilesPlace) {
  std::string message;
  bool taken = false;
  ASSERT_TRUE(MakeOutsideFolder("usb", message)) << message;
  ASSERT_TRUE(MakeOutsideFolder("usb", message)) << "a folder that is there is no failure";
  ASSERT_TRUE(WriteNewOutsideFile(PathIn("usb", "a.zip"), "first", taken, message)) << message;
  EXPECT_FALSE(WriteNewOutsideFile(PathIn("usb", "a.zip"), "second", taken, message));
  EXPECT_TRUE(taken);
  EXPECT_EQ(ReadFile("usb/a.zip"), "first");
  EXPECT_EQ(OutsideFolderNames("usb"), std::vector<std::string>{"a.zip"}) << "no temporary is left";
  WriteFile("file", "x");
  EXPECT_FALSE(MakeOutsideFolder("file", message));
  EXPECT_NE(message.find("a file is there"), std::string::npos) << message;
}

}  // namespace
}  // namespace tabian
