// An import under a fault or a power cut at every one of its file steps: afterwards a fresh
// start finds the year as it was or with every row added, its pair in step, never part of the
// rows or an empty year.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pc/critical_error.h"
#include "platform/pc/file_steps.h"
#include "platform/pc/program_end.h"
#include "records/globals.h"
#include "records/records_texts.h"
#include "records/register_csv.h"
#include "text/display_code.h"
#include "records/register_files.h"
#include "support/power_cut.h"
#include "support/scratch_directory.h"
#include "support/year_bytes.h"

namespace tabian {
namespace {

using testing::IndexFor;

namespace fs = std::filesystem;

// Imports four rows into a year while a fault or a power cut strikes at file step k, and raises k
// until the import finishes before reaching it. After a round, PrepareYearFiles plays the fresh
// start and the year's bytes are compared with those expected. DataOf builds these bytes and CsvOf
// the matching rows, so a field changed in one must change in the other. The armed fault, the
// critical error handler and the open files are global, so the fixture resets them around a test.
std::string DataOf(const std::string& prefix, int count) {
  std::string data;
  for (int k = 0; k < count; ++k) {
    PersonRecord person;
    person.FirstName = CountedString::Ascii(prefix + std::to_string(k));
    person.NumberText = CountedString::Ascii(std::to_string(k));
    person.BirthDay = CountedString::Ascii("1");
    person.BirthMonth = RecordTexts().MonthNames[0];
    person.BirthYear = CountedString::Ascii("2530");
    const PersonRecordBytes bytes = EncodePersonRecord(person);
    data.append(bytes.begin(), bytes.end());
  }
  return data;
}

// For "New" and k = 0 the row is New0,,,0,1,month,2530,,, with the month converted to UTF-8. There
// is no heading row, and the blank columns match fields that DataOf leaves unset.
std::string CsvOf(const std::string& prefix, int count) {
  std::string csv;
  for (int k = 0; k < count; ++k) csv += prefix + std::to_string(k) + ",,," + std::to_string(k) + ",1," +
           ToUtf8(RecordTexts().MonthNames[0]) + ",2530,,,\r\n";
  return csv;
}

// A count of 0 would mean a year that exists without rows, which is a different scene from -1.
struct Year {
  const char* name;
  int oldRecords;  // -1: the year is not there
};

class ImportSafetyTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    ClearFileFault();
    // A handler that does nothing stands in while faults are raised on purpose; the earlier one is
    // kept for TearDown to put back.
    previousHandler_ = SetCriticalErrorHandler([](const CriticalErrorInfo&) {});
  }
  void TearDown() override {
    // The fault is cleared first so that it cannot strike the closing of the files.
    ClearFileFault();
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    SetCriticalErrorHandler(previousHandler_);
    ScratchDirectoryTest::TearDown();
  }

  // All rounds of a test share one directory, so what the last round left is removed first. This
  // runs before the fault is armed.
  static void Prepare(const Year& year) {
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    if (year.oldRecords < 0) return;
    WriteFile("M3Y2541.DTA", DataOf("Old", year.oldRecords));
    WriteFile("M3Y2541.IDX", IndexFor(DataOf("Old", year.oldRecords)));
  }

  // It takes no arguments so that it can be handed to RunWithPowerCutAt as it is.
  static void Import() { ImportYear("M3Y2541", CsvOf("New", 4)); }

  // What a fresh start on the year finds.
  static void ExpectBeforeOrComplete(const Year& year, bool completed) {
    const bool wasThere = year.oldRecords >= 0;
    const std::string before = DataOf("Old", std::max(year.oldRecords, 0));
    const std::string complete = before + DataOf("New", 4);
    // This has to be settled before PrepareYearFiles, which would make an empty pair and hide that
    // the year was missing.
    if (!wasThere && !Exists("M3Y2541.DTA")) {
      EXPECT_FALSE(completed);
      EXPECT_FALSE(Exists("M3Y2541.IDX")) << "no year, or the whole one";
      return;
    }
    DataFileName = CountedString::Ascii("M3Y2541.DTA");
    IndexFileName = CountedString::Ascii("M3Y2541.IDX");
    ASSERT_TRUE(PrepareYearFiles());
    const std::string data = ReadFile("M3Y2541.DTA");
    if (completed) {
      EXPECT_EQ(data, complete);
    } else {
      // For a new year, before is an empty string, so without wasThere an empty data file would
      // pass. With 3 old records, 522 or 1218 bytes are right; for a new year, just 696.
      EXPECT_TRUE(data == complete || (wasThere && data == before)) << data.size() << " bytes";
    }
    EXPECT_EQ(ReadFile("M3Y2541.IDX"), IndexFor(data));
  }

  CriticalErrorHandlerType previousHandler_;
};

const Year Years[] = {{"a year of 3 records", 3}, {"a year not there yet", -1}};

TEST_F(ImportSafetyTest, AFailingStepLeavesTheYearAsItWasOrComplete) {
  for (const Year& year : Years) {
    for (const DiskFailure failure : {DiskFailure::DiskFull, DiskFailure::DriveFault}) {
      // If the import takes N steps, rounds 1 to N meet the fault and round N + 1 runs
      // undisturbed, is checked too, and ends the loop.
      for (int k = 1;; ++k) {
        SCOPED_TRACE(::testing::Message() << year.name << ", " << FailureWord(failure) << ", step "
                                          << k);
        Prepare(year);
        ArmFileFault({FileFault::Kind::Fail, k, failure});
        bool completed = true;
        std::string message;
        try {
          Import();
        } catch (const RunTimeError& error) {
          completed = false;
          message = error.what();
        }
        // The count is read before the fault is cleared and the fresh start does file work of its
        // own.
        const bool faultFired = FileStepsTaken() >= k;
        ClearFileFault();
        for (const auto& entry : fs::directory_iterator("."))
          EXPECT_NE(entry.path().filename().string()[0], '.') << "no temporary after a failure";
        // A failure that comes after the rows are in says so, so they are not imported twice.
        const bool rowsIn = Exists("M3Y2541.DTA") &&
                            ReadFile("M3Y2541.DTA") ==
                                DataOf("Old", std::max(year.oldRecords, 0)) + DataOf("New", 4);
        // The check works both ways: the message must say the records are in when they are, and
        // must not when they are not.
        if (!completed) {
          EXPECT_EQ(message.find("the records are in") != std::string::npos, rowsIn) << message;
        }
        ExpectBeforeOrComplete(year, completed);
        if (!faultFired) break;
      }
    }
  }
}

TEST_F(ImportSafetyTest, APowerCutAtAnyStepLeavesTheYearAsItWasOrComplete) {
  for (const Year& year : Years) {
    for (int k = 1;; ++k) {
      SCOPED_TRACE(::testing::Message() << year.name << ", cut at step " << k);
      Prepare(year);
      const testing::CutOutcome outcome = testing::RunWithPowerCutAt(k, Import);
      // Going on after Failed would treat the round as an import that completed.
      ASSERT_NE(outcome, testing::CutOutcome::Failed);
      const bool cut = outcome == testing::CutOutcome::Cut;
      ExpectBeforeOrComplete(year, !cut);
      if (!cut) break;
    }
  }
}

}  // namespace
}  // namespace tabian
