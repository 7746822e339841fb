// The year files and NAME.DAT on disk, each case in a fresh directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pc/program_end.h"
#include "records/globals.h"
#include "records/register_csv.h"
#include "records/register_files.h"
#include "support/scratch_directory.h"

namespace tabian {
namespace {

namespace fs = std::filesystem;

// Runs the year-file and NAME.DAT routines against real files and judges them by the bytes left on
// the disk. A test writes its starting files, calls PrepareYearFiles, WriteRecordPair or the
// signatory-name routines, then reads the files back. The routines find their files through the
// globals DataFileName and IndexFileName, so SetUp must set these before a test calls them. The
// sizes tie the checks together: a data record is 174 bytes, and its index record is a copy of the
// first 52.
class RegisterFilesTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    DataFileName = CountedString::Ascii("M3Y2540.DTA");
    IndexFileName = CountedString::Ascii("M3Y2540.IDX");
  }
  // DataFile and IndexFile are globals, and WriteRecordPair leaves both open, so they are closed
  // here before the base class tears down. Otherwise an open file would carry over into the next
  // test.
  void TearDown() override {
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    ScratchDirectoryTest::TearDown();
  }
  static std::string Read(const std::string& name) { return ReadFile(name); }
  static void Write(const std::string& name, const std::string& bytes) { WriteFile(name, bytes); }
  // The names come first in the encoded record, 26 bytes apiece: a length byte and room for 25
  // characters. "AB" therefore starts at byte 0 and "CD" at byte 26, which is why the tests can
  // cut an index record out with substr(0, 52).
  static std::string PersonBytes(const std::string& first, const std::string& last) {
    PersonRecord person;
    person.FirstName = CountedString::Ascii(first);
    person.LastName = CountedString::Ascii(last);
    person.ClassText = CountedString::Ascii("M.3");
    const PersonRecordBytes bytes = EncodePersonRecord(person);
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(RegisterFilesTest, NeitherFileMakesAnEmptyPair) {
  EXPECT_TRUE(PrepareYearFiles());
  EXPECT_EQ(fs::file_size("M3Y2540.DTA"), 0u);
  EXPECT_EQ(fs::file_size("M3Y2540.IDX"), 0u);
  // Preparing leaves both files closed, so a caller has to open them for itself.
  EXPECT_FALSE(DataFile.IsOpen());
  EXPECT_FALSE(IndexFile.IsOpen());
}

TEST_F(RegisterFilesTest, BothFilesAreKeptAsTheyAre) {
  // 174 + 3 = 177 bytes still count as one whole record, which agrees with the single 52-byte
  // index record below. The tail must neither force a rebuild nor be trimmed.
  const std::string data = PersonBytes("AB", "CD") + "xyz";  // a trailing partial record too
  // The same names, with bytes behind the texts that no reader looks at.
  std::string index = std::string("\2AB") + std::string(23, '\7') + "\2CD" + std::string(23, '\7');
  Write("M3Y2540.DTA", data);
  Write("M3Y2540.IDX", index);
  EXPECT_TRUE(PrepareYearFiles());
  EXPECT_EQ(Read("M3Y2540.DTA"), data);
  EXPECT_EQ(Read("M3Y2540.IDX"), index);
}

TEST_F(RegisterFilesTest, AnIndexNamingOtherThanItsDataIsRebuilt) {
  // Equal counts, the second name differing: a change cut off between its two writes.
  const std::string data = PersonBytes("AB", "CD") + PersonBytes("EF", "GH");
  // Index record 0 matches its data, while record 1 says "XY" where the data says "EF". Comparing
  // counts would find 2 and 2 and miss it, so the names themselves have to be compared.
  const std::string index = data.substr(0, 52) + PersonBytes("XY", "GH").substr(0, 52);
  Write("M3Y2540.DTA", data);
  Write("M3Y2540.IDX", index);
  EXPECT_TRUE(PrepareYearFiles());
  EXPECT_EQ(Read("M3Y2540.DTA"), data);
  EXPECT_EQ(Read("M3Y2540.IDX"), data.substr(0, 52) + data.substr(174, 52));
}

TEST_F(RegisterFilesTest, LowerCaseFilesFromADosDiskAreFound) {
  Write("m3y2540.dta", PersonBytes("AB", "CD"));
  Write("m3y2540.idx", std::string(52, '\0'));
  EXPECT_TRUE(PrepareYearFiles());
  // This needs a file system that tells upper case from lower. Where case is ignored, the
  // upper-case name would find the lower-case file and the check would fail.
  EXPECT_FALSE(fs::exists("M3Y2540.DTA")) << "no second pair beside the lower-case one";
  EXPECT_EQ(fs::file_size("m3y2540.dta"), 174u);
}

TEST_F(RegisterFilesTest, MissingIndexIsRebuiltFromTheDataFile) {
  const std::string data = PersonBytes("Somchai", "Jaidee") + PersonBytes("Malee", "Srisuk");
  Write("M3Y2540.DTA", data);
  EXPECT_TRUE(PrepareYearFiles());
  EXPECT_EQ(Read("M3Y2540.DTA"), data) << "the data file is the source of truth";
  const std::string index = Read("M3Y2540.IDX");
  ASSERT_EQ(index.size(), 104u);
  EXPECT_EQ(index.substr(0, 52), data.substr(0, 52));
  // The second person starts at byte 174 of the data but at byte 52 of the index.
  EXPECT_EQ(index.substr(52, 52), data.substr(174, 52));
}

TEST_F(RegisterFilesTest, IndexWithoutDataIsKeptAsideAndAFreshPairMade) {
  Write("M3Y2540.IDX", std::string(104, 'i'));
  EXPECT_TRUE(PrepareYearFiles());
  EXPECT_EQ(Read("M3Y2540.IX1"), std::string(104, 'i')) << "never emptied or erased";
  EXPECT_EQ(fs::file_size("M3Y2540.DTA"), 0u);
  EXPECT_EQ(fs::file_size("M3Y2540.IDX"), 0u);

  // Taking the data file away again repeats the scene with M3Y2540.IX1 already in use, so the
  // second index has to go to the next number, IX2.
  fs::remove("M3Y2540.DTA");
  Write("M3Y2540.IDX", std::string(52, 'j'));
  EXPECT_TRUE(PrepareYearFiles());
  EXPECT_EQ(Read("M3Y2540.IX1"), std::string(104, 'i')) << "an earlier backup is not replaced";
  EXPECT_EQ(Read("M3Y2540.IX2"), std::string(52, 'j'));
}

// A data file of more records than a year holds (a 2 GB sparse file, nothing on the disk) is
// refused as it is, saying why: no index of millions of records is written, no export held.
TEST_F(RegisterFilesTest, ADataFileOfMoreThanAYearHoldsIsRefusedAsItIs) {
  Write("M3Y2540.IDX", "");
  // The first size is one record over the limit, to catch an off-by-one. The second, 2147483648
  // bytes, is one more than a signed 32-bit number can hold, so a size kept in one would go wrong.
  for (const std::uintmax_t bytes :
       {std::uintmax_t{MaxYearRecords + 1} * 174, std::uintmax_t{2} << 30}) {
    SCOPED_TRACE(bytes);
    Write("M3Y2540.DTA", "");
    fs::resize_file("M3Y2540.DTA", bytes);
    // The same refusal is tried both ways: Reporting mode returns false, while the default mode
    // throws a RunTimeError that carries the reason.
    EXPECT_FALSE(PrepareYearFiles(IoMode::Reporting));
    try {
      PrepareYearFiles();
      ADD_FAILURE() << "a stop was expected";
    } catch (const RunTimeError& stop) {
      EXPECT_NE(stop.Reason().find("more than the 32767 a year can hold"), std::string::npos)
          << stop.Reason();
    }
    EXPECT_EQ(fs::file_size("M3Y2540.IDX"), 0u) << "no index written";
    EXPECT_EQ(fs::file_size("M3Y2540.DTA"), bytes);
    std::string csv, message;
    int records = 0;
    // ExportYear is given the year's name and must refuse by itself, with the reason in message
    // and no partial text in csv.
    EXPECT_FALSE(ExportYear("M3Y2540", csv, records, message));
    EXPECT_NE(message.find("more than the 32767"), std::string::npos) << message;
    EXPECT_TRUE(csv.empty());
  }
}

TEST_F(RegisterFilesTest, WriteRecordPairRewritesInPlaceAndLeavesBothOpenBehindIt) {
  Write("M3Y2540.DTA", PersonBytes("A", "1") + PersonBytes("B", "2") + PersonBytes("C", "3"));
  Write("M3Y2540.IDX", std::string(156, '\0'));
  ASSERT_TRUE(PrepareYearFiles());
  PersonRecord person;
  person.FirstName = CountedString::Ascii("Changed");
  person.LastName = CountedString::Ascii("Name");
  // Record numbers given here start at 1, so record 2 lies at byte 174 of the data and byte 52 of
  // the index.
  WriteRecordPair(person, MakeIndexRecord(person), 2);

  ASSERT_TRUE(DataFile.IsOpen());
  ASSERT_TRUE(IndexFile.IsOpen());
  // Starting from -1 makes a FilePos that sets nothing fail the check. Positions count records
  // from 0, so 2 means just behind the second record.
  std::int32_t position = -1;
  DataFile.FilePos(position);
  EXPECT_EQ(position, 2);
  IndexFile.FilePos(position);
  EXPECT_EQ(position, 2);
  DataFile.Close();
  IndexFile.Close();

  const std::string data = Read("M3Y2540.DTA");
  // Still 3 * 174 bytes: the record was replaced, not added at the end.
  ASSERT_EQ(data.size(), 522u);
  const PersonRecordBytes written = EncodePersonRecord(person);
  EXPECT_EQ(data.substr(174, 174), std::string(written.begin(), written.end()));
  EXPECT_EQ(data.substr(0, 174), PersonBytes("A", "1"));
  EXPECT_EQ(Read("M3Y2540.IDX").substr(52, 52), data.substr(174, 52));
}

TEST_F(RegisterFilesTest, NameFileIsCreatedFromTheNamesInMemory) {
  for (int k = 0; k < 6; ++k) SignatoryNames[k] = CountedString::Ascii("Default " + std::to_string(k));
  LoadSignatoryNames();
  const std::string bytes = Read("NAME.DAT");
  // Six names of 36 bytes, a length byte and 35 characters apiece. The last one starts at 180,
  // where the 9 is the length of "Default 5", and its text follows from 181.
  ASSERT_EQ(bytes.size(), 216u);
  EXPECT_EQ(bytes[36 * 5], 9);
  EXPECT_EQ(bytes.substr(36 * 5 + 1, 9), "Default 5");
}

TEST_F(RegisterFilesTest, OnlyTheFirstNameRecordIsReadAndASaveLeavesOne) {
  std::array<CountedString, 6> names;
  for (int k = 0; k < 6; ++k) names[k] = CountedString::Ascii("Name " + std::to_string(k));
  const NameFileBytes first = EncodeSignatoryNames(names);
  // The 216 bytes of 'q' make a second whole record. Reading it would spoil the names, and a save
  // that did not shorten the file would leave 432 bytes.
  Write("NAME.DAT", std::string(first.begin(), first.end()) + std::string(216, 'q'));
  LoadSignatoryNames();
  EXPECT_EQ(SignatoryNames, names);

  // 40 characters do not fit the 35 a name has on disk. The cut shows after the reload, which is
  // why the names are loaded again before comparing.
  SignatoryNames[0] = CountedString::FromBytes(std::string(40, 'L'));
  SaveSignatoryNames();
  EXPECT_EQ(fs::file_size("NAME.DAT"), 216u);
  LoadSignatoryNames();
  EXPECT_EQ(SignatoryNames[0], CountedString::FromBytes(std::string(35, 'L')));
}

TEST_F(RegisterFilesTest, ShortNameFileStopsWithTheReadError) {
  // One byte less than the 216 of a whole record, the nearest miss there is.
  Write("NAME.DAT", std::string(215, 'x'));
  try {
    LoadSignatoryNames();
    FAIL() << "a short NAME.DAT must stop the program";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Code(), 100);
  }
}

}  // namespace
}  // namespace tabian
