// Record and text files: positions, error numbers per operation and mode, critical errors.
#include "platform/pc/dosfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/dosfile_fixture.h"
#include "platform/pc/program_end.h"

namespace tabian {
namespace {

// Positions and counts are in records of Size bytes, not in bytes: the 12 letters written here
// come back as 3 records, so Size is 4 in these tests. Write takes no length, so each string must
// supply at least a full record.
TEST_F(DosFileTest, RecordsRoundTripWithPositionSizeAndEnd) {
  RecordFile file("DATA.DTA");
  ASSERT_EQ(file.Rewrite(Size), 0);
  for (const char* record : {"aaaa", "bbbb", "cccc"}) ASSERT_EQ(file.Write(record), 0);
  ASSERT_EQ(file.Close(), 0);
  EXPECT_EQ(ReadFile("DATA.DTA"), "aaaabbbbcccc");

  ASSERT_EQ(file.Reset(Size), 0);
  // Each start value differs from the first result expected of it (3, 2 and false), so an out
  // parameter that was never filled in fails its check.
  std::int32_t count = 0, position = -1;
  bool atEnd = true;
  EXPECT_EQ(file.FileSize(count), 0);
  EXPECT_EQ(count, 3);
  ASSERT_EQ(file.Seek(1), 0);
  // Seek(1) skips "aaaa". The read then moves the position on by one record, to 2, which still
  // leaves "cccc" before the end.
  EXPECT_EQ(ReadText(file), "bbbb");
  file.FilePos(position);
  EXPECT_EQ(position, 2);
  file.Eof(atEnd);
  EXPECT_FALSE(atEnd);
  EXPECT_EQ(ReadText(file), "cccc");
  file.Eof(atEnd);
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(ReadText(file), "[100]");
  file.FilePos(position);
  EXPECT_EQ(position, 3) << "a failed read leaves the position";

  // Overwriting in place keeps the other records.
  file.Seek(0);
  // Reset opened the file for writing as well as reading and kept its contents. Rewrite here would
  // have emptied it and lost the other two records.
  file.Write("zzzz");
  file.Close();
  EXPECT_EQ(ReadFile("DATA.DTA"), "zzzzbbbbcccc");
}

// Ten bytes make 10 / 4 = 2 whole records with 2 bytes over. The end is therefore at record 2,
// although bytes remain there, and a read at that position fails instead of giving a short record.
TEST_F(DosFileTest, TrailingPartialRecordIsNeitherCountedNorRead) {
  WriteFile("PART.DAT", "aaaabbbbcc");
  RecordFile file("PART.DAT");
  ASSERT_EQ(file.Reset(Size), 0);
  std::int32_t count = 0;
  file.FileSize(count);
  EXPECT_EQ(count, 2);
  file.Seek(2);
  bool atEnd = false;
  file.Eof(atEnd);
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(ReadText(file), "[100]");
  file.Close();
}

TEST_F(DosFileTest, SeekBeyondTheEndIsAllowedAndWritingThereExtends) {
  WriteFile("S.DAT", "aaaa");
  RecordFile file("S.DAT");
  file.Reset(Size);
  EXPECT_EQ(file.Seek(5, IoMode::Reporting), 0);
  EXPECT_EQ(ReadText(file), "[100]");
  // Record 5 starts at byte 20 and the file holds only 4 bytes. Writing there makes it 24 bytes
  // long, so the count goes from 1 to 6 and takes in the gap.
  EXPECT_EQ(file.Write("eeee", IoMode::Reporting), 0);
  std::int32_t count = 0;
  file.FileSize(count);
  EXPECT_EQ(count, 6);

  // DOS took a negative position as a huge offset: reading there finds nothing, writing fails.
  EXPECT_EQ(file.Seek(-1, IoMode::Reporting), 0);
  EXPECT_EQ(ReadText(file), "[100]");
  EXPECT_EQ(file.Write("xxxx", IoMode::Reporting), DosError::DiskWriteFailed);
  file.Close();
  // Neither the reads past the end nor the refused write counts as a critical error. They come
  // back as plain error numbers.
  EXPECT_TRUE(raised_.empty());
}

TEST_F(DosFileTest, EveryOperationOnAClosedFileGives103) {
  RecordFile file("CLOSED.DAT");
  char record[Size] = {};
  std::int32_t number = 0;
  bool atEnd = false;
  // The mode is left as a parameter so that each operation can run twice: Reporting must return
  // the number, Stopping must throw it. The lambdas capture the file and the out variables by
  // reference, so those must outlive the table.
  const std::vector<std::pair<const char*, std::function<int(IoMode)>>> operations = {
      {"Seek", [&](IoMode mode) { return file.Seek(0, mode); }},
      {"Read", [&](IoMode mode) { return file.Read(record, mode); }},
      {"Write", [&](IoMode mode) { return file.Write(record, mode); }},
      {"FileSize", [&](IoMode mode) { return file.FileSize(number, mode); }},
      {"FilePos", [&](IoMode mode) { return file.FilePos(number, mode); }},
      {"Eof", [&](IoMode mode) { return file.Eof(atEnd, mode); }},
      {"Close", [&](IoMode mode) { return file.Close(mode); }},
  };
  // Never opened, and opened then closed.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [name, operation] : operations) {
      EXPECT_EQ(operation(IoMode::Reporting), DosError::FileNotOpen) << name;
      try {
        operation(IoMode::Stopping);
        // Reached only when the operation returned instead of throwing. ADD_FAILURE does not leave
        // the test, so the remaining operations are still tried.
        ADD_FAILURE() << name << " must stop";
      } catch (const RunTimeError& error) {
        EXPECT_EQ(error.Code(), 103) << name;
        EXPECT_STREQ(error.what(), "Runtime error 103: CLOSED.DAT: file not open");
      }
    }
    // This turns the never opened file of round 0 into the opened and closed one of round 1. Both
    // must behave alike.
    file.Rewrite(Size);
    file.Close();
  }
}

TEST_F(DosFileTest, OpenFailuresGiveThePcsNumbers) {
  ASSERT_TRUE(std::filesystem::create_directory("SUBDIR"));
  WriteFile("LOCKED.DAT", "aaaa");
  MakeReadOnly("LOCKED.DAT");
  struct Case {
    const char* name;
    bool create;
    int expected;
  } cases[] = {
      {"MISSING.DAT", false, DosError::FileNotFound},
      {"NODIR/MISSING.DAT", false, DosError::PathNotFound},
      {"NODIR/NEW.DAT", true, DosError::PathNotFound},
      {"SUBDIR", false, DosError::AccessDenied},
      {"SUBDIR", true, DosError::AccessDenied},
      // The read-only attribute refuses opening for writing and replacing, even to root.
      {"LOCKED.DAT", false, DosError::AccessDenied},
      {"LOCKED.DAT", true, DosError::AccessDenied},
  };
  // Each case opens the same RecordFile twice, first reporting and then stopping, so a failed open
  // must leave the object closed and ready for another try.
  for (const Case& c : cases) {
    RecordFile file(c.name);
    const auto open = [&](IoMode mode) {
      return c.create ? file.Rewrite(Size, mode) : file.Reset(Size, mode);
    };
    EXPECT_EQ(open(IoMode::Reporting), c.expected) << c.name << " create " << c.create;
    EXPECT_FALSE(file.IsOpen());
    try {
      open(IoMode::Stopping);
      ADD_FAILURE() << c.name << " must stop";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.Code(), c.expected) << c.name;
      EXPECT_EQ(error.File(), c.name);
      EXPECT_FALSE(error.Reason().empty());
    }
  }
  // One of the cases asked to create this file anew. The old contents show that the refusal came
  // before anything was truncated.
  EXPECT_EQ(ReadFile("LOCKED.DAT"), "aaaa");
  // AccessDenied alone does not tell the cause: a write-protected disk gives the same number for
  // Rewrite but raises a critical error as well. A read-only attribute or a directory must not.
  EXPECT_TRUE(raised_.empty()) << "none of these is a critical error";
}

TEST_F(DosFileTest, StoppingModeReportsTheSystemsReason) {
  RecordFile file("GONE.DAT");
  try {
    // No mode is given, and the failure has to throw: stopping is the default. Calls elsewhere
    // that pass no mode depend on that.
    file.Reset(Size);
    FAIL() << "a missing file must stop";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.ExitCode(), 2);
    // The reason is the system's own words, in its own language.
    EXPECT_FALSE(error.Reason().empty());
    EXPECT_EQ(error.what(), "Runtime error 2: GONE.DAT: " + error.Reason());
  }
}

TEST_F(DosFileTest, NamesAreFoundWithoutRegardToCase) {
  WriteFile("m3y2540.dta", "aaaabbbb");
  RecordFile file("M3Y2540.DTA");
  ASSERT_EQ(file.Reset(Size), 0);
  EXPECT_EQ(ReadText(file), "aaaa");
  // Creating again truncates the file that is there rather than adding a second spelling.
  ASSERT_EQ(file.Rewrite(Size), 0);
  file.Write("cccc");
  file.Close();
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"m3y2540.dta"});
  EXPECT_EQ(ReadFile("m3y2540.dta"), "cccc");

  // A new file gets the name as given.
  RecordFile other("New.Idx");
  other.Rewrite(Size);
  other.Close();
  // The expected order is by character code, not by age: 'N' (78) comes before 'm' (109).
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"New.Idx", "m3y2540.dta"}));
}

TEST_F(DosFileTest, EraseRemovesAClosedFileOnly) {
  WriteFile("old.dat", "aaaa");
  RecordFile file("OLD.DAT");
  file.Reset(Size);
  // The refusal must leave the file open, because the Close that follows runs in stopping mode and
  // would throw on a closed file.
  EXPECT_EQ(file.Erase(IoMode::Reporting), DosError::AccessDenied) << "the file is open";
  file.Close();
  EXPECT_EQ(file.Erase(), 0);
  EXPECT_FALSE(Exists("old.dat"));
  // Erasing again looks for the name on disk, so the answer is FileNotFound. It is not
  // FileNotOpen, as Erase works on closed files.
  EXPECT_EQ(file.Erase(IoMode::Reporting), DosError::FileNotFound);

  WriteFile("KEEP.DAT", "aaaa");
  MakeReadOnly("KEEP.DAT");
  RecordFile kept("KEEP.DAT");
  EXPECT_EQ(kept.Erase(IoMode::Reporting), DosError::AccessDenied);
  EXPECT_TRUE(Exists("KEEP.DAT"));
}

TEST_F(DosFileTest, RenameReplacesAnExistingTargetWhateverItsCase) {
  WriteFile("TEMP.NME", "new!");
  WriteFile("m3y2540.dta", "old!");
  RecordFile file("TEMP.NME");
  file.Reset(Size);
  EXPECT_EQ(file.Rename("M3Y2540.DTA", IoMode::Reporting), DosError::AccessDenied)
      << "an open file is not renamed";
  file.Close();
  // On a file system that tells case apart, a plain rename would put M3Y2540.DTA beside
  // m3y2540.dta. The rename has to find the target under its other spelling and remove it.
  ASSERT_EQ(file.Rename("M3Y2540.DTA"), 0);
  EXPECT_EQ(file.Name(), "M3Y2540.DTA");
  EXPECT_EQ(FolderNames().size(), 1u) << "the old spelling is replaced, not kept beside the new one";
  EXPECT_EQ(ReadFile("M3Y2540.DTA"), "new!");
  // The file keeps working under its new name.
  ASSERT_EQ(file.Reset(Size), 0);
  EXPECT_EQ(ReadText(file), "new!");
  file.Close();

  RecordFile missing("NONE.DAT");
  EXPECT_EQ(missing.Rename("OTHER.DAT", IoMode::Reporting), DosError::FileNotFound);
  // The object takes the new name only when the rename succeeds; after a failure it still refers
  // to the old one.
  EXPECT_EQ(missing.Name(), "NONE.DAT");
}

TEST_F(DosFileTest, TextFileCreatesAndReplaces) {
  WriteFile("DUMMY.FIL", "left over");
  TextFile text("DUMMY.FIL");
  // Opening and closing without a write is enough to empty the file, as the old text is dropped by
  // Rewrite itself.
  ASSERT_EQ(text.Rewrite(), 0);
  ASSERT_EQ(text.Close(), 0);
  EXPECT_EQ(ReadFile("DUMMY.FIL"), "");
  text.Rewrite();
  // Write adds no line end of its own: the caller supplies the CR and LF, and "more" goes out
  // without any.
  text.Write("line\r\n");
  text.Write("more");
  text.Close();
  EXPECT_EQ(ReadFile("DUMMY.FIL"), "line\r\nmore");
  EXPECT_EQ(text.Close(IoMode::Reporting), DosError::FileNotOpen);
}

TEST_F(DosFileTest, DiskFreeIsTheRoomOfTheCurrentDirectory) {
  // The result is 64 bits wide because free space can exceed the 2 GiB that a signed 32-bit count
  // can hold.
  const std::int64_t free = DiskFree();
  EXPECT_GT(free, 0);
  EXPECT_EQ(free % 512, 0);
}

// What an injected fault does to each writing operation, and whether DOS would have raised it.
TEST_F(DosFileTest, InjectedFaultsGiveTheNumberAndCriticalErrorOfARealOne) {
  enum class Op { Rewrite, Write, Rename, TextRewrite };
  // The code field is compared only where critical is true, so its 0 in the other rows means
  // nothing. Failures can share a number: 5 comes from both WriteProtected and PermissionDenied,
  // and only the critical error tells them apart.
  struct Case {
    DiskFailure failure;
    Op op;
    int expected;
    bool critical;
    int code;
  } cases[] = {
      {DiskFailure::WriteProtected, Op::Rewrite, 5, true, 0},
      {DiskFailure::WriteProtected, Op::Write, 101, true, 0},
      {DiskFailure::WriteProtected, Op::Rename, 5, true, 0},
      {DiskFailure::WriteProtected, Op::TextRewrite, 5, true, 0},
      {DiskFailure::DriveFault, Op::Write, 101, true, 10},
      {DiskFailure::DriveFault, Op::Rewrite, 5, true, 12},
      {DiskFailure::DriveFault, Op::Rename, 5, true, 12},
      {DiskFailure::FileNotFound, Op::Rewrite, 2, false, 0},
      {DiskFailure::PermissionDenied, Op::Rewrite, 5, false, 0},
      {DiskFailure::PermissionDenied, Op::Rename, 5, false, 0},
      {DiskFailure::DiskFull, Op::Write, 101, false, 0},
      {DiskFailure::TooManyOpenFiles, Op::Rewrite, 4, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << FailureWord(c.failure) << " op " << int(c.op));
    raised_.clear();
    // Restores the contents on every pass, since the successful Rewrite at the end of the previous
    // case left the file empty.
    WriteFile("F.DAT", "aaaa");
    RecordFile file("F.DAT");
    TextFile text("F.DAT");
    // Only Write needs an open file. Rename must find it closed, or it would be refused for that
    // reason and not by the fault.
    if (c.op == Op::Write) file.Reset(Size);
    ArmFileFault(FailingWrites(c.failure, 1));
    // No case expects -1, so an operation missing from the switch would show up as a failure.
    int result = -1;
    switch (c.op) {
      case Op::Rewrite: result = file.Rewrite(Size, IoMode::Reporting); break;
      case Op::Write: result = file.Write("bbbb", IoMode::Reporting); break;
      case Op::Rename: result = file.Rename("G.DAT", IoMode::Reporting); break;
      case Op::TextRewrite: result = text.Rewrite(IoMode::Reporting); break;
    }
    EXPECT_EQ(result, c.expected);
    // A failed write leaves the file open, while the failed Rewrite and Rename leave it closed,
    // and closing then would throw.
    if (file.IsOpen()) file.Close();
    EXPECT_EQ(ReadFile("F.DAT"), "aaaa") << "the failed operation changed nothing";
    // ASSERT and not EXPECT, because raised_[0] is read next and must exist.
    ASSERT_EQ(raised_.size(), c.critical ? 1u : 0u);
    if (c.critical) {
      EXPECT_FALSE(raised_[0].nonDisk);
      EXPECT_EQ(raised_[0].driveNumber, 2) << "drive C";
      EXPECT_EQ(raised_[0].errorCode, c.code);
    }
    // The fault is used up: the same operation now succeeds.
    EXPECT_EQ(file.Rewrite(Size, IoMode::Reporting), 0);
    file.Close();
  }
}

TEST_F(DosFileTest, InjectedFaultsLastForTheirCountAndAlsoStop) {
  // Two faults are armed: the reporting Rewrite uses the first, the stopping one the second, and
  // the third attempt succeeds.
  ArmFileFault(FailingWrites(DiskFailure::WriteProtected, 2));
  TextFile probe("DUMMY.FIL");
  EXPECT_EQ(probe.Rewrite(IoMode::Reporting), 5);
  try {
    probe.Rewrite();
    FAIL() << "stopping mode must stop";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Code(), 5);
  }
  EXPECT_EQ(raised_.size(), 2u) << "the critical error is raised before the program stops";
  EXPECT_EQ(probe.Rewrite(IoMode::Reporting), 0);
  probe.Close();

  // Reads and opens of existing files are not writes: they pass a pending fault by.
  WriteFile("R.DAT", "aaaa");
  ArmFileFault(FailingWrites(DiskFailure::DriveFault, 1));
  RecordFile file("R.DAT");
  EXPECT_EQ(file.Reset(Size), 0);
  EXPECT_EQ(ReadText(file), "aaaa");
  // The single fault is still pending after the open and the read, and the first write takes it.
  EXPECT_EQ(file.Write("bbbb", IoMode::Reporting), 101);
  file.Close();
  ArmFileFault(FailingWrites(DiskFailure::DriveFault, 5));
  ClearFileFault();
  EXPECT_EQ(file.Rewrite(Size, IoMode::Reporting), 0) << "clearing disarms the faults";
  file.Close();
}

}  // namespace
}  // namespace tabian
