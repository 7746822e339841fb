// A year's data file that is not a file (a folder, a FIFO, a link to a device): where only POSIX
// can set the scene.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/pc/program_end.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "support/scratch_directory.h"

namespace tabian {
namespace {

namespace fs = std::filesystem;

class YearFileNotAFile : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    DataFileName = CountedString::Ascii("M3Y2540.DTA");
    IndexFileName = CountedString::Ascii("M3Y2540.IDX");
  }
  void TearDown() override {
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    ScratchDirectoryTest::TearDown();
  }
};

// Refused as a data file that is there but will not open: the index stays where it is, as it
// is, however many starts try, and nothing else is made.
TEST_F(YearFileNotAFile, IsRefusedWithoutMovingTheIndex) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a folder", [] { fs::create_directory("M3Y2540.DTA"); }},
      {"a FIFO", [] { ASSERT_EQ(::mkfifo("M3Y2540.DTA", 0600), 0); }},
      {"a link to a device", [] { ASSERT_EQ(::symlink("/dev/null", "M3Y2540.DTA"), 0); }},
  };
  const std::string index(104, 'i');
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    make();
    WriteFile("M3Y2540.IDX", index);
    for (int start = 0; start < 3; ++start) {
      EXPECT_FALSE(PrepareYearFiles(IoMode::Reporting));
      try {
        PrepareYearFiles();
        ADD_FAILURE() << "a stop was expected";
      } catch (const RunTimeError& stop) {
        EXPECT_EQ(stop.Code(), 5);
      }
    }
    EXPECT_EQ(ReadFile("M3Y2540.IDX"), index);
    EXPECT_FALSE(Exists("M3Y2540.IX1"));
  }
}

}  // namespace
}  // namespace tabian
