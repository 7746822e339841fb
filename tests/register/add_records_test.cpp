// Adding records: the room left, the numbers in the heading, a full year, and appends that
// fail at any step of the disk without leaving the two files out of step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "form/record_form_texts.h"
#include "platform/pc/file_steps.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "register/add_records.h"
#include "register/register_texts.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "support/screen_rig.h"
#include "support/year_bytes.h"

namespace tabian {
namespace {

using testing::ExpectText;
using testing::Rig;

PersonRecord Person(const std::string& first) {
  PersonRecord p;
  p.FirstName = CountedString::Ascii(first);
  p.LastName = CountedString::Ascii("LAST");
  p.NumberText = CountedString::Ascii("17");
  p.ClassText = CountedString::Ascii("M.3");
  return p;
}

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteRecords(int count) {
  std::ofstream data("M3Y2540.DTA", std::ios::binary);
  std::ofstream index("M3Y2540.IDX", std::ios::binary);
  for (int k = 0; k < count; ++k) {
    const PersonRecord p = Person(std::string(1, static_cast<char>('A' + k)));
    const PersonRecordBytes pb = EncodePersonRecord(p);
    const IndexRecordBytes ib = EncodeIndexRecord(MakeIndexRecord(p));
    data.write(reinterpret_cast<const char*>(pb.data()), pb.size());
    index.write(reinterpret_cast<const char*>(ib.data()), ib.size());
  }
}

// Fields 2 to 10 of one person, typed as the form asks for them.
std::string PersonKeys(const std::string& number = "17") {
  return "\"lkp\" Enter \"=\" Enter \"" + number + "\" Enter \"3\" Enter \",uok\" Enter \"2530\" Enter "
         "\"okp\" Enter \"okp\" Enter \",!$\" Enter ";
}

class AddRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseStartYear();
    TitleText = CountedString::Ascii("TITLE 2540");
    RememberedSex.Clear();
    RememberedClassText.Clear();
    InstallErrorHandler();
  }
  void TearDown() override {
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    ClearFileFault();
    RemoveErrorHandler();
  }
  static void OpenAtEnd(int count) {
    DataFile.Reset(PersonRecordSize);
    IndexFile.Reset(IndexRecordSize);
    DataFile.Seek(count);
    IndexFile.Seek(count);
  }
};

TEST(RoomLeft, RecordPairsOf226BytesCappedToWhatThePanelShows) {
  const struct {
    std::int64_t freeBytes;
    std::int64_t room;
  } cases[] = {
      {45200, 200}, {225, 0}, {226, 1}, {0, 0}, {-1, 0},
      // Two and four gigabytes: the 32-bit count of the PC went negative here.
      {std::int64_t{1} << 31, 99999}, {std::int64_t{1} << 32, 99999},
      {22599774, 99999}, {22599773, 99998},
  };
  for (const auto& c : cases) EXPECT_EQ(RoomLeft(c.freeBytes), c.room) << c.freeBytes;
}

TEST_F(AddRecordsTest, TheRoomLeftPanelShowsItsHeadingAndTheCount) {
  Rig rig;
  ShowRoomLeft();
  rig.Save("room-left.png");
  const RegisterTextCatalogue& t = RegisterTexts();
  ExpectText(rig.Visual(), 30, 37, t.RoomHeading, 1, "heading");
  // The label stands before the number; the number itself depends on the disk of the run.
  ExpectText(rig.Visual(), 30, 67, t.RoomLabel, 6, "label");
  // Two seconds of it before the form is drawn.
  EXPECT_EQ(rig.Backend().Now(), 2000);
}

TEST_F(AddRecordsTest, TheHeadingNumbersTheRecordAboutToBeEntered) {
  // Five records on the disk: the first new one is 6, the next 7; "0" (Shift-Q in Thai input)
  // then stops.
  Rig rig({.keys = "\"okp\" Enter " + PersonKeys("21") + "Ctrl-C \"okp\" Enter " + PersonKeys("22") +
                   "Ctrl-C \"Q\" Enter"});
  WriteRecords(5);
  AddRecords();
  const CountedString& label = RecordFormTexts().RecordNumberLabel;
  const auto& reads = rig.Reads();
  ASSERT_GE(reads.size(), 2u);
  // The first key read is the first name of record 6; after two records and their Ctrl-C the
  // form asks for record 8.
  ExpectText(reads.front(), 562, 14, label + CountedString::Ascii("6"), 0, "first");
  ExpectText(reads.back(), 562, 14, label + CountedString::Ascii("8"), 0, "after two");
  EXPECT_EQ(FileBytes("M3Y2540.DTA").size(), 7u * PersonRecordSize);
  EXPECT_EQ(FileBytes("M3Y2540.IDX").size(), 7u * IndexRecordSize);
}

TEST_F(AddRecordsTest, AFullYearSaysSoAndWritesNothing) {
  Rig rig({.keys = "Enter"});
  WriteRecords(0);
  std::filesystem::resize_file("M3Y2540.DTA", std::uintmax_t{MaxYearRecords} * PersonRecordSize);
  std::filesystem::resize_file("M3Y2540.IDX", std::uintmax_t{MaxYearRecords} * IndexRecordSize);
  AddRecords();
  EXPECT_EQ(std::filesystem::file_size("M3Y2540.DTA"),
            std::uintmax_t{MaxYearRecords} * PersonRecordSize);
  EXPECT_EQ(std::filesystem::file_size("M3Y2540.IDX"),
            std::uintmax_t{MaxYearRecords} * IndexRecordSize);
  const CountedString& text = RegisterTexts().YearFull;
  ASSERT_EQ(rig.Reads().size(), 1u);
  ExpectText(rig.Reads().back(), CentredX(ScreenCellCount(text)), 215, text, 0, "year full");
}

TEST_F(AddRecordsTest, AFailureAtAnyStepOfAnAppendLeavesBothFilesInStep) {
  int steps = 0;
  {
    Rig rig;
    WriteRecords(2);
    OpenAtEnd(2);
    ResetFileSteps();
    int n = 2;
    ASSERT_TRUE(AppendRecordPair(Person("Z"), MakeIndexRecord(Person("Z")), n));
    steps = FileStepsTaken();
  }
  ASSERT_GE(steps, 4);
  // A failing drive and a full disk (which raises no critical error of its own), answered with
  // retry and with give up.
  for (const DiskFailure failure : {DiskFailure::DriveFault, DiskFailure::DiskFull}) {
    for (const char* answer : {"R", "A"}) {
      for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE(std::string(FailureWord(failure)) + ", answer " + answer + ", step " +
                     std::to_string(k));
        Rig rig({.keys = std::string(answer)});
        WriteRecords(2);
        OpenAtEnd(2);
        ArmFileFault({FileFault::Kind::Fail, k, failure});
        int n = 2;
        const bool added = AppendRecordPair(Person("Z"), MakeIndexRecord(Person("Z")), n);
        ClearFileFault();
        DataFile.Close(IoMode::Reporting);
        IndexFile.Close(IoMode::Reporting);
        // The operator was asked, and the answer decided.
        EXPECT_EQ(rig.Reads().size(), 1u);
        EXPECT_EQ(added, std::string(answer) == "R");
        const std::string data = FileBytes("M3Y2540.DTA");
        const std::string index = FileBytes("M3Y2540.IDX");
        const std::size_t records = added ? 3 : 2;
        EXPECT_EQ(data.size(), records * PersonRecordSize);
        EXPECT_EQ(index.size(), records * IndexRecordSize);
        PersonRecordBytes first{};
        std::copy_n(data.begin(), PersonRecordSize, first.begin());
        EXPECT_EQ(DecodePersonRecord(first), Person("A"));
        if (added) {
          PersonRecordBytes last{};
          std::copy_n(data.begin() + 2 * PersonRecordSize, PersonRecordSize, last.begin());
          EXPECT_EQ(DecodePersonRecord(last), Person("Z"));
        }
      }
    }
  }
}

}  // namespace
}  // namespace tabian
