// The register folder --home works in, the installed data folder, and the shipped files taken
// from it when the working folder has none.
#include "platform/host/home_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "platform/pc/dosfile.h"
#include "platform/pc/program_end.h"
#include "support/scratch_directory.h"

namespace tabian {
namespace {

// The text of user-dirs.dirs and the home folder go in as plain strings, so no case depends on the
// machine's own files or environment. A line that can't be used gives no value at all, which keeps
// it apart from a documents folder that is the home folder itself.
TEST(DocumentsFolder, UserDirsLinesAsTheDesktopWritesThem) {
  const std::string home = "/home/clerk";
  struct Case {
    const char* text;
    std::optional<std::string> expected;
  };
  // The escaped quotes reach the parser as \" and must come back as plain quotes; that line also
  // has no newline at its end. An absolute path keeps its trailing slash, while "$HOME/" loses it.
  // "$HOMEWORK" shows that matching the first five characters is not enough.
  const Case cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/clerk/Documents"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_DOCUMENTS_DIR=\"$HOME/เอกสาร\"\n",
       "/home/clerk/เอกสาร"},
      {"XDG_DOCUMENTS_DIR=\"/srv/office/docs/\"\n", "/srv/office/docs/"},
      {"  XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Files\\\"\"", "/home/clerk/My \"Files\""},
      // Disabled on this desktop: the documents are the home folder itself.
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/clerk"},
      // The file is sourced: the last line wins.
      {"XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", "/home/clerk/B"},
      // Forms the desktop never writes, and no line at all.
      {"XDG_DOCUMENTS_DIR=\"Documents\"\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=$HOME/Documents\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\n", std::nullopt},
      {"XDG_DOCUMENTS_DIR=\"$HOMEWORK\"\n", std::nullopt},
      {"# XDG_DOCUMENTS_DIR=\"$HOME/Old\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DocumentsFolderOf(c.text, home), c.expected) << c.text;
}

// Sets environment variables for one test and puts the old values back.
class EnvironmentTest : public ScratchDirectoryTest {
 protected:
  void Set(const char* name, const char* value) {
    // Only the first call for a name saves. A test that sets TABIAN_HOME twice would otherwise
    // record its own first value as the old one.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // No value means the variable was not set, which differs from set but empty. The text is
      // copied here because setenv below may invalidate the pointer getenv gave.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // GoogleTest runs this after a failed ASSERT as well, so a test that stops halfway leaves no
  // changed variables to the next one.
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    ScratchDirectoryTest::TearDown();
  }
  std::string Here() const { return directory_.string(); }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// Each step adds a source that outranks the ones before and leaves those in place, so the result
// proves the precedence: HOME alone, then user-dirs.dirs in .config, then the one under
// XDG_CONFIG_HOME, then TABIAN_HOME.
TEST_F(EnvironmentTest, RegisterFolderFromTheEnvironmentAndTheDesktop) {
  std::string folder, error;
  // Both are removed first, or the values of whoever runs the tests would decide the result.
  Set("TABIAN_HOME", nullptr);
  Set("XDG_CONFIG_HOME", nullptr);
  Set("HOME", Here().c_str());
  ASSERT_TRUE(RegisterHomeFolder(folder, error)) << error;
  EXPECT_EQ(folder, Here() + "/Documents/Tabian") << "no user-dirs.dirs";

  // The relative path lands under HOME because the scratch directory is also the working folder.
  std::filesystem::create_directories(".config");
  WriteFile(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/เอกสาร\"\n");
  ASSERT_TRUE(RegisterHomeFolder(folder, error)) << error;
  EXPECT_EQ(folder, Here() + "/เอกสาร/Tabian");

  std::filesystem::create_directories("elsewhere");
  WriteFile("elsewhere/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
  Set("XDG_CONFIG_HOME", (Here() + "/elsewhere").c_str());
  ASSERT_TRUE(RegisterHomeFolder(folder, error)) << error;
  EXPECT_EQ(folder, "/srv/docs/Tabian");

  // This folder is used as given, while a documents folder gets "/Tabian" added.
  Set("TABIAN_HOME", "/srv/office/register");
  ASSERT_TRUE(RegisterHomeFolder(folder, error)) << error;
  EXPECT_EQ(folder, "/srv/office/register");

  // The root and the system's folders are refused, however spelled; HOME that is no path from
  // the root is said as such, not as missing.
  for (const char* system : {"/", "//", "/etc/", "/usr/../", "/proc/self", "/home"}) {
    Set("TABIAN_HOME", system);
    EXPECT_FALSE(RegisterHomeFolder(folder, error)) << system;
    EXPECT_NE(error.find("not a place for the register"), std::string::npos) << error;
  }
  // With TABIAN_HOME gone, HOME counts again. It is refused even though XDG_CONFIG_HOME still
  // leads to a file naming an absolute folder.
  Set("TABIAN_HOME", nullptr);
  Set("HOME", "relative/home");
  EXPECT_FALSE(RegisterHomeFolder(folder, error));
  EXPECT_NE(error.find("relative/home"), std::string::npos) << error;
  EXPECT_EQ(error.find("not set"), std::string::npos) << error;
  Set("HOME", nullptr);
  EXPECT_FALSE(RegisterHomeFolder(folder, error));
  EXPECT_NE(error.find("TABIAN_HOME"), std::string::npos) << error;
}

TEST_F(EnvironmentTest, EnteringMakesTheFolderAndItsParentsForTheUserAlone) {
  const std::string folder = Here() + "/Documents/Tabian";
  std::string error;
  ASSERT_TRUE(EnterWorkFolder(folder, error)) << error;
  // The path is compared in canonical form, since the scratch directory may be reached through a
  // symbolic link. canonical needs an existing folder, so it can only follow the entering.
  EXPECT_EQ(CurrentFolder(), std::filesystem::canonical(folder).string());
  struct stat status;
  ASSERT_EQ(::stat(folder.c_str(), &status), 0);
  // The mask keeps the group's and others' bits: 0700 leaves 0, 0755 would leave 055. Only the
  // last folder is checked, not Documents above it.
  EXPECT_EQ(status.st_mode & 0077, 0u) << "a register of persons is not for others to read";
  // Entered again, the existing folder is taken as it is.
  ASSERT_TRUE(EnterWorkFolder(folder, error)) << error;

  // The path is absolute because the working folder is now the register folder. A plain file
  // stands where a parent folder is needed, so nothing can be made below it.
  WriteFile(Here() + "/a-file", "x");
  EXPECT_FALSE(EnterWorkFolder(Here() + "/a-file/Tabian", error));
  EXPECT_NE(error.find("a-file"), std::string::npos) << error;
}

TEST_F(EnvironmentTest, ShippedFilesComeFromTheFolderElseTheInstalledOnes) {
  std::filesystem::create_directories("installed");
  std::filesystem::create_directories("work");
  WriteFile("installed/LOGO.PIC", "installed");
  // An absolute path is needed here, as the working folder changes before the file is looked up.
  Set("TABIAN_DATA", (Here() + "/installed").c_str());
  EXPECT_EQ(InstalledDataFolder(), Here() + "/installed");
  std::filesystem::current_path("work");

  RecordFile logo("LOGO.PIC");
  std::int32_t size = 0;
  // With records of one byte, FileSize counts bytes: 9 for "installed" and 3 for "own", so the
  // size tells which copy was opened.
  ASSERT_EQ(logo.ResetShipped(1), 0);
  ASSERT_EQ(logo.FileSize(size), 0);
  EXPECT_EQ(size, 9) << "the installed copy";
  const char byte = 'x';
  EXPECT_NE(logo.Write(&byte, IoMode::Reporting), 0) << "the installed copy is never changed";
  logo.Close(IoMode::Reporting);
  EXPECT_EQ(ReadFile("../installed/LOGO.PIC"), "installed");

  // An office's own logo beside the register, in any letter case, is taken first.
  WriteFile("logo.pic", "own");
  // The same object is reset again after Close and searches afresh, so the new file in the working
  // folder now hides the installed one.
  ASSERT_EQ(logo.ResetShipped(1), 0);
  ASSERT_EQ(logo.FileSize(size), 0);
  EXPECT_EQ(size, 3);
  logo.Close();

  RecordFile help("HELP.VGA");
  // The same missing file is tried in both modes: Reporting hands back the error code, the default
  // throws RunTimeError.
  EXPECT_EQ(help.ResetShipped(1610, IoMode::Reporting), DosError::FileNotFound);
  try {
    help.ResetShipped(1610);
    ADD_FAILURE() << "a file in neither folder stops the program";
  } catch (const RunTimeError& error) {
    // 2 is the DOS code for a file not found.
    EXPECT_EQ(error.ExitCode(), 2);
    EXPECT_NE(std::string(error.what()).find("HELP.VGA"), std::string::npos) << error.what();
  }

  Set("TABIAN_DATA", "");
  EXPECT_EQ(InstalledDataFolder(), "");
}

}  // namespace
}  // namespace tabian
