// The register's whole-file writes under a fault or a power cut at every one of their file steps:
// after each, a fresh start on what is left finds every name and record confirmed before, and
// the year's pair in step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/pc/critical_error.h"
#include "platform/pc/file_steps.h"
#include "platform/pc/program_end.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "support/power_cut.h"
#include "support/scratch_directory.h"
#include "support/year_bytes.h"

namespace tabian {
namespace {

namespace fs = std::filesystem;
using testing::IndexFor;

std::string DataOf(int count) { return testing::NumberedYear(count); }

std::array<CountedString, 6> Names(const std::string& stem) {
  std::array<CountedString, 6> names;
  for (int k = 0; k < 6; ++k) names[k] = CountedString::Ascii(stem + std::to_string(k));
  return names;
}

// One whole-file write of the register: the files before it, the write, and what a fresh start
// afterwards must find.
struct Operation {
  const char* name;
  std::function<void()> prepare;
  std::function<void()> run;
  // Called after the fresh start; `completed` says whether the operation had reported success.
  std::function<void(bool completed)> check;
};

class FileSafetyTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    ClearFileFault();
    previousHandler_ = SetCriticalErrorHandler([](const CriticalErrorInfo&) {});
    DataFileName = CountedString::Ascii("M3Y2540.DTA");
    IndexFileName = CountedString::Ascii("M3Y2540.IDX");
  }
  void TearDown() override {
    ClearFileFault();
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    SetCriticalErrorHandler(previousHandler_);
    ScratchDirectoryTest::TearDown();
  }

  // What start-up does with the files: NAME.DAT read (created when missing), the pair prepared.
  static void FreshStart() {
    SignatoryNames = Names("Default");
    LoadSignatoryNames();
    ASSERT_TRUE(PrepareYearFiles());
  }

  static void EmptyDirectory() {
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  }

  static void ExpectPairInStep(const std::string& data) {
    EXPECT_EQ(ReadFile("M3Y2540.DTA"), data) << "the data file is never touched";
    EXPECT_EQ(ReadFile("M3Y2540.IDX"), IndexFor(data));
  }

  static std::vector<Operation> Operations() {
    return {
        {"names save",
         [] {
           const NameFileBytes old = EncodeSignatoryNames(Names("Old"));
           WriteFile("NAME.DAT", std::string(old.begin(), old.end()));
           WriteFile("M3Y2540.DTA", "");
           WriteFile("M3Y2540.IDX", "");
         },
         [] {
           SignatoryNames = Names("New");
           SaveSignatoryNames();
         },
         [](bool completed) {
           if (completed) {
             EXPECT_EQ(SignatoryNames, Names("New"));
           } else {
             EXPECT_TRUE(SignatoryNames == Names("Old") || SignatoryNames == Names("New"));
           }
         }},
        {"index rebuild of a pair out of step",
         [] {
           WriteFile("M3Y2540.DTA", DataOf(20));
           WriteFile("M3Y2540.IDX", IndexFor(DataOf(3)));
         },
         [] { PrepareYearFiles(); }, [](bool) { ExpectPairInStep(DataOf(20)); }},
        {"index rebuild of a missing index",
         [] { WriteFile("M3Y2540.DTA", DataOf(5)); }, [] { PrepareYearFiles(); },
         [](bool) { ExpectPairInStep(DataOf(5)); }},
        {"year creation", [] {}, [] { PrepareYearFiles(); },
         [](bool) { ExpectPairInStep(""); }},
    };
  }

  CriticalErrorHandlerType previousHandler_;
};

TEST_F(FileSafetyTest, AFailingStepLosesNothing) {
  for (const Operation& operation : Operations()) {
    for (const DiskFailure failure : {DiskFailure::DiskFull, DiskFailure::DriveFault}) {
      for (int k = 1;; ++k) {
        SCOPED_TRACE(::testing::Message() << operation.name << ", " << FailureWord(failure)
                                        << ", step " << k);
        EmptyDirectory();
        operation.prepare();
        ArmFileFault({FileFault::Kind::Fail, k, failure});
        bool completed = true;
        try {
          operation.run();
        } catch (const RunTimeError&) {
          completed = false;
        }
        const bool faultFired = FileStepsTaken() >= k;
        ClearFileFault();
        DataFile.Close(IoMode::Reporting);
        IndexFile.Close(IoMode::Reporting);
        FreshStart();
        operation.check(completed);
        for (const auto& entry : fs::directory_iterator("."))
          EXPECT_NE(entry.path().filename().string()[0], '.') << "no temporary after a failure";
        if (!faultFired) break;
      }
    }
  }
}

TEST_F(FileSafetyTest, APowerCutAtAnyStepLosesNothing) {
  for (const Operation& operation : Operations()) {
    for (int k = 1;; ++k) {
      SCOPED_TRACE(::testing::Message() << operation.name << ", cut at step " << k);
      EmptyDirectory();
      operation.prepare();
      const testing::CutOutcome outcome = testing::RunWithPowerCutAt(k, operation.run);
      ASSERT_NE(outcome, testing::CutOutcome::Failed);
      const bool cut = outcome == testing::CutOutcome::Cut;
      FreshStart();
      operation.check(!cut);
      if (!cut) break;
    }
  }
}

TEST_F(FileSafetyTest, APairOutOfStepIsMendedFromTheDataFile) {
  struct Case {
    int dataRecords;
    std::string index;
  } cases[] = {
      {3, IndexFor(DataOf(1))},
      {1, IndexFor(DataOf(5))},
      {20, ""},
      {2, IndexFor(DataOf(1)) + "partial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dataRecords << " data records, index of "
                                    << c.index.size() << " bytes");
    const std::string data = DataOf(c.dataRecords) + "tail";  // a partial record is kept too
    WriteFile("M3Y2540.DTA", data);
    WriteFile("M3Y2540.IDX", c.index);
    ASSERT_TRUE(PrepareYearFiles());
    EXPECT_EQ(ReadFile("M3Y2540.DTA"), data);
    EXPECT_EQ(ReadFile("M3Y2540.IDX"), IndexFor(data));

    // Each operation's open mends it too, and leaves both open at the first record.
    WriteFile("M3Y2540.IDX", c.index);
    ASSERT_TRUE(OpenYearFiles());
    std::int32_t records = -1;
    IndexFile.FileSize(records);
    EXPECT_EQ(records, c.dataRecords);
    DataFile.FilePos(records);
    EXPECT_EQ(records, 0);
    DataFile.Close();
    IndexFile.Close();
  }
}

// Only a missing NAME.DAT is made anew: one that fails to open for another reason keeps its names.
TEST_F(FileSafetyTest, ANameFileThatFailsToOpenIsNotReplaced) {
  const NameFileBytes old = EncodeSignatoryNames(Names("Old"));
  WriteFile("NAME.DAT", std::string(old.begin(), old.end()));
  for (const DiskFailure failure : {DiskFailure::DriveFault, DiskFailure::TooManyOpenFiles}) {
    ArmFileFault({FileFault::Kind::Fail, 1, failure});
    SignatoryNames = Names("Default");
    // The passing failure is gone by the second open, which reads the names.
    LoadSignatoryNames();
    EXPECT_EQ(SignatoryNames, Names("Old")) << FailureWord(failure);
    EXPECT_EQ(ReadFile("NAME.DAT"), std::string(old.begin(), old.end()));
  }
}

TEST_F(FileSafetyTest, AFullDiskAtTheFirstStartLeavesNoEmptyNameFile) {
  // The first start on a full disk stops; the next one, with room again, goes on.
  ArmFileFault(FailingWrites(DiskFailure::DiskFull, 1));
  SignatoryNames = Names("Default");
  try {
    LoadSignatoryNames();
    FAIL() << "a NAME.DAT that cannot be created stops the program";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Code(), 101);
  }
  EXPECT_FALSE(fs::exists("NAME.DAT"));
  FreshStart();
  EXPECT_EQ(SignatoryNames, Names("Default"));
}

}  // namespace
}  // namespace tabian
