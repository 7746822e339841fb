// Cutting a record file back at its position and syncing a file that stays open.
#include <gtest/gtest.h>


#include "platform/pc/dosfile.h"
#include "platform/pc/file_steps.h"
#include "support/scratch_directory.h"

namespace tabian {
namespace {

class RecordFileCutTest : public ScratchDirectoryTest {
 protected:
  void TearDown() override {
    // Disarmed first, so that a fault a test left armed cannot reach later file work.
    ClearFileFault();
    ScratchDirectoryTest::TearDown();
  }
};

TEST_F(RecordFileCutTest, TruncateCutsAtThePositionAndKeepsWhatStandsBefore) {
  WriteFile("F.DAT", "aaaabbbbccccdd");
  RecordFile file("F.DAT");
  file.Reset(4);
  file.Seek(2);
  // Records are 4 bytes long, so position 2 is byte 8: the third record and the odd "dd" go, and 8
  // / 4 leaves 2 records.
  EXPECT_EQ(file.Truncate(), DosError::None);
  std::int32_t records = -1;
  file.FileSize(records);
  EXPECT_EQ(records, 2);
  // The position stays where it was: the next write appends.
  EXPECT_EQ(file.Write("zzzz"), DosError::None);
  EXPECT_EQ(file.Flush(), DosError::None);
  EXPECT_EQ(ReadFile("F.DAT"), "aaaabbbbzzzz");
  file.Close();
}

TEST_F(RecordFileCutTest, FailuresAreReportedWithTheirNumbers) {
  WriteFile("F.DAT", "aaaabbbb");
  // Never reset, so both calls must report a file that is not open.
  RecordFile closed("F.DAT");
  EXPECT_EQ(closed.Truncate(IoMode::Reporting), DosError::FileNotOpen);
  EXPECT_EQ(closed.Flush(IoMode::Reporting), DosError::FileNotOpen);

  RecordFile file("F.DAT");
  file.Reset(4);
  file.Seek(1);
  ArmFileFault({FileFault::Kind::Fail, 1, DiskFailure::DriveFault});
  EXPECT_EQ(file.Truncate(IoMode::Reporting), DosError::DiskWriteFailed);
  // The failed cut must leave the contents as they were.
  EXPECT_EQ(ReadFile("F.DAT"), "aaaabbbb");
  file.Write("cccc");
  // Armed anew after the write, so that the fault is there for Flush to meet.
  ArmFileFault({FileFault::Kind::Fail, 1, DiskFailure::DriveFault});
  EXPECT_NE(file.Flush(IoMode::Reporting), DosError::None);
  file.Close(IoMode::Reporting);
}

}  // namespace
}  // namespace tabian
