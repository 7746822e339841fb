// Removing a record: what the two files hold afterwards, and that a failure or a power cut at
// any file step of the removal loses no other record and leaves the pair in step.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pc/critical_error.h"
#include "platform/pc/file_steps.h"
#include "platform/pc/program_end.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "register/remove_record.h"
#include "support/power_cut.h"
#include "support/scratch_directory.h"
#include "support/year_bytes.h"

namespace tabian {
namespace {

namespace fs = std::filesystem;
using testing::IndexFor;

std::string DataOf(int count, int without = -1) { return testing::NumberedYear(count, without); }

class RemoveRecordTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    ClearFileFault();
    previousHandler_ = SetCriticalErrorHandler([](const CriticalErrorInfo&) {});
    testing::UseStartYear();
  }
  void TearDown() override {
    ClearFileFault();
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    SetCriticalErrorHandler(previousHandler_);
    ScratchDirectoryTest::TearDown();
  }
  static void Year(int count) {
    WriteFile("M3Y2540.DTA", DataOf(count));
    WriteFile("M3Y2540.IDX", IndexFor(DataOf(count)));
  }
  // The pair as a fresh start leaves it: mended when out of step.
  static void FreshStart() { ASSERT_TRUE(PrepareYearFiles()); }

  CriticalErrorHandlerType previousHandler_;
};

TEST_F(RemoveRecordTest, TheRecordsBehindMoveDownAndTheCopiesAreGone) {
  struct Case {
    int count;
    int k;
  } cases[] = {{3, 0}, {3, 1}, {3, 2}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " records, removing " << c.k);
    Year(c.count);
    // An earlier copy of either name is overwritten, and gone afterwards.
    WriteFile("TEMP.NME", "left from before");
    WriteFile("TEMP.DTA", "left from before");
    ASSERT_TRUE(RemoveFromYearFiles(c.k, IoMode::Stopping));
    EXPECT_EQ(ReadFile("M3Y2540.DTA"), DataOf(c.count, c.k));
    EXPECT_EQ(ReadFile("M3Y2540.IDX"), IndexFor(DataOf(c.count, c.k)));
    EXPECT_FALSE(Exists("TEMP.NME"));
    EXPECT_FALSE(Exists("TEMP.DTA"));
  }
  // The only record: both files of 0 bytes.
  EXPECT_EQ(fs::file_size("M3Y2540.DTA"), 0u);
  EXPECT_EQ(fs::file_size("M3Y2540.IDX"), 0u);
}

TEST_F(RemoveRecordTest, AFailingStepKeepsEveryRecordInStep) {
  for (const DiskFailure failure : {DiskFailure::DiskFull, DiskFailure::DriveFault}) {
    for (int k = 1;; ++k) {
      SCOPED_TRACE(::testing::Message() << FailureWord(failure) << ", step " << k);
      Year(4);
      ArmFileFault({FileFault::Kind::Fail, k, failure});
      const bool removed = RemoveFromYearFiles(2, IoMode::Reporting);
      const bool faultFired = FileStepsTaken() >= k;
      ClearFileFault();
      DataFile.Close(IoMode::Reporting);
      IndexFile.Close(IoMode::Reporting);
      FreshStart();
      const std::string data = ReadFile("M3Y2540.DTA");
      // Either the removal was completed, or every record is there as it was.
      EXPECT_EQ(data, removed ? DataOf(4, 2) : DataOf(4));
      EXPECT_EQ(ReadFile("M3Y2540.IDX"), IndexFor(data));
      EXPECT_FALSE(Exists("TEMP.NME"));
      EXPECT_FALSE(Exists("TEMP.DTA"));
      if (!faultFired) break;
    }
  }
}

TEST_F(RemoveRecordTest, APowerCutAtAnyStepLeavesTheRecordWhollyThereOrWhollyGone) {
  for (int k = 1;; ++k) {
    SCOPED_TRACE(::testing::Message() << "cut at step " << k);
    Year(5);
    const testing::CutOutcome outcome =
        testing::RunWithPowerCutAt(k, [] { RemoveFromYearFiles(1, IoMode::Stopping); });
    ASSERT_NE(outcome, testing::CutOutcome::Failed);
    const bool cut = outcome == testing::CutOutcome::Cut;
    FreshStart();
    const std::string data = ReadFile("M3Y2540.DTA");
    EXPECT_TRUE(data == DataOf(5) || data == DataOf(5, 1)) << data.size() << " bytes";
    EXPECT_EQ(ReadFile("M3Y2540.IDX"), IndexFor(data));
    if (!cut) {
      EXPECT_EQ(data, DataOf(5, 1));
      break;
    }
  }
}

}  // namespace
}  // namespace tabian
