// The year files screen: the stems it takes and refuses, the list of years, and switching,
// creating and mending a year's pair.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/pc/graph.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "register/register_texts.h"
#include "register/remembered_year.h"
#include "register/year_files.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "screen/ink.h"
#include "support/screen_rig.h"
#include "support/year_bytes.h"

namespace tabian {
namespace {

namespace fs = std::filesystem;
using testing::ExpectText;
using testing::Rig;

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Beeps(Rig& rig) {
  int count = 0;
  for (const SpeakerEvent& e : rig.Backend().SpeakerEvents()) count += e.hertz == 440;
  return count;
}

TEST(CheckYearStem, TheFormMLevelYYear) {
  const struct {
    const char* stem;
    bool valid;
  } cases[] = {
      {"M1Y2599", true},  {"M6Y2599", true},  {"M1Y2534", true},   {"M3Y2540", true},
      {"M7Y2541", false}, {"M0Y2541", false}, {"M3X2541", false},  {"N3Y2541", false},
      {"M3Y2533", false}, {"M3Y2600", false}, {"M3Y254", false},   {"M3Y25A1", false},
      {"M3Y25401", false}, {"m3y2540", false}, {"M3Y 254", false}, {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckYearStem(CountedString::Ascii(c.stem)), c.valid) << c.stem;
}

TEST(ListedName, TheBaseNameOfAtMostEightCharacters) {
  const struct {
    const char* name;
    const char* listed;
  } cases[] = {
      {"M3Y2540.DTA", "M3Y2540"}, {"A.DTA", "A"},         {"OLD.DTA", "OLD"},
      {"LONGNAME12.DTA", "LONGNAME"}, {"NO_DOT_AT_ALL", "NO_DOT_A"}, {".DTA", ".DTA"},
      {"A.B.DTA", "A"},
  };
  for (const auto& c : cases) EXPECT_EQ(ListedName(c.name), c.listed) << c.name;
}

class YearFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseStartYear();
    TitleText = CountedString::Ascii("TITLE 2540");
    WorkYear = CountedString::Ascii("2540");
    InstallErrorHandler();
  }
  void TearDown() override { RemoveErrorHandler(); }
  static void Touch(const std::string& name, const std::string& bytes = "") {
    std::ofstream(name, std::ios::binary) << bytes;
  }
};

TEST_F(YearFilesTest, TheFirst44FoundAreListedSortedInFiveColumns) {
  Rig rig;
  // 50 year files made in descending order, an index, a hidden file and a folder named like one.
  for (int k = 49; k >= 0; --k) {
    // Appended rather than joined with +: GCC 12 at -O3 warns falsely about the joined form.
    std::string name = "M";
    name += std::to_string(1 + k % 6);
    name += "Y25";
    name += std::to_string(50 + k);
    name += ".DTA";
    Touch(name);
  }
  Touch("M3Y2540.IDX");
  Touch(".HIDDEN.DTA");
  fs::create_directory("OLD.DTA");
  SetInk(15);
  ListYearFiles(".DTA");
  ASSERT_EQ(YearFileList.size(), 44u);
  EXPECT_TRUE(std::is_sorted(YearFileList.begin(), YearFileList.end(),
                             [](const YearFileEntry& a, const YearFileEntry& b) {
                               return a.name < b.name;
                             }));
  for (const YearFileEntry& e : YearFileList) {
    EXPECT_NE(e.name, "M3Y2540.IDX");
    EXPECT_NE(e.name, ".HIDDEN.DTA");
  }
  // The entries stand at x 20, 146, 272, 398, 524, rows 15 apart from y 177.
  const testing::Page page = rig.Visual();
  for (int i : {0, 4, 5, 43}) {
    const int x = 20 + 126 * (i % 5);
    const int y = 177 + 15 * (i / 5);
    ExpectText(page, x, y, CountedString::Ascii(ListedName(YearFileList[i].name)), 15,
               YearFileList[i].name);
  }
}

TEST_F(YearFilesTest, AFolderNamedLikeAYearFileIsListedByItsBaseName) {
  Rig rig;
  fs::create_directory("OLD.DTA");
  Touch("A.DTA");
  SetInk(15);
  ListYearFiles(".DTA");
  ASSERT_EQ(YearFileList.size(), 2u);
  EXPECT_EQ(YearFileList[0].name, "A.DTA");
  EXPECT_EQ(YearFileList[1].name, "OLD.DTA");
  ExpectText(rig.Visual(), 20, 177, CountedString::Ascii("A"), 15, "A");
  ExpectText(rig.Visual(), 146, 177, CountedString::Ascii("OLD"), 15, "OLD");
}

TEST_F(YearFilesTest, ALowerCaseStemIsTakenInUpperCaseAndANewPairCreated) {
  Rig rig({.keys = "\"m1y2599\" Enter"});
  Touch("M3Y2540.DTA");
  Touch("M3Y2540.IDX");
  ChooseYear();
  EXPECT_EQ(DataFileName, CountedString::Ascii("M1Y2599.DTA"));
  EXPECT_EQ(IndexFileName, CountedString::Ascii("M1Y2599.IDX"));
  EXPECT_EQ(DataFile.Name(), "M1Y2599.DTA");
  EXPECT_EQ(IndexFile.Name(), "M1Y2599.IDX");
  EXPECT_EQ(fs::file_size("M1Y2599.DTA"), 0u);
  EXPECT_EQ(fs::file_size("M1Y2599.IDX"), 0u);
  const RegisterTextCatalogue& t = RegisterTexts();
  EXPECT_EQ(TitleText, t.TitlePrefix + CountedString::Ascii("1") + t.TitleMiddle +
                           CountedString::Ascii("2599"));
  EXPECT_EQ(Beeps(rig), 0);
}

TEST_F(YearFilesTest, AnExistingPairIsOpenedAsItIs) {
  Rig rig({.keys = "\"M6Y2599\" Enter"});
  // The index names what the data file holds (each text read as its first 25 codes).
  Touch("M6Y2599.DTA", std::string(174, 'x'));
  Touch("M6Y2599.IDX", std::string(52, 'x'));
  ChooseYear();
  EXPECT_EQ(DataFileName, CountedString::Ascii("M6Y2599.DTA"));
  EXPECT_EQ(FileBytes("M6Y2599.DTA"), std::string(174, 'x'));
  EXPECT_EQ(FileBytes("M6Y2599.IDX"), std::string(52, 'x'));
}

// The year is chosen for this run all the same; that the next start will not open it is said,
// and a key leaves the notice.
TEST_F(YearFilesTest, AYearTheDiskCannotRememberIsSaid) {
  Rig rig({.keys = "\"M6Y2599\" Enter Space"});
  Touch("M6Y2599.DTA");
  Touch("M6Y2599.IDX");
  fs::create_directory(RememberedYearFileName);  // YEAR.DAT cannot be written
  ChooseYear();
  EXPECT_EQ(DataFileName, CountedString::Ascii("M6Y2599.DTA"));
  EXPECT_EQ(Beeps(rig), 1);
  // The notice stands in the key read after the stem's Enter.
  const auto& reads = rig.Reads();
  ASSERT_FALSE(reads.empty());
  const CountedString& notice = RegisterTexts().YearNotRemembered;
  ExpectText(reads.back(), CentredX(ScreenCellCount(notice)), 215, notice, 0, "the notice");
}

TEST_F(YearFilesTest, RefusedStemsBeepThriceShowTheErrorAndAskAgain) {
  for (const char* stem : {"M7Y2541", "M3X2541", "M3Y2533", "M3Y2600", "M3Y254", "M3Y25A1"}) {
    SCOPED_TRACE(stem);
    Rig rig({.keys = std::string("\"") + stem + "\" Enter \"0\" Enter"});
    ChooseYear();
    EXPECT_EQ(DataFileName, CountedString::Ascii("M3Y2540.DTA"));
    EXPECT_EQ(TitleText, CountedString::Ascii("TITLE 2540"));
    EXPECT_EQ(Beeps(rig), 3);
    // The stem and the error are gone when the stem is asked again (at the read of the "0").
    const auto& reads = rig.Reads();
    ASSERT_GE(reads.size(), 2u);
    const testing::Page& again = reads[reads.size() - 2];
    EXPECT_TRUE(again.Where(14, 130, 110, 630, 130).empty());
    EXPECT_TRUE(again.Where(11, 130, 110, 186, 124).empty());
  }
}

TEST_F(YearFilesTest, AnEighthCharacterCannotBeTyped) {
  // The eighth key beeps and is removed; Enter then takes the seven.
  Rig rig({.keys = "\"M2Y25601\" Enter"});
  ChooseYear();
  EXPECT_EQ(DataFileName, CountedString::Ascii("M2Y2560.DTA"));
  EXPECT_EQ(Beeps(rig), 1);
}

TEST_F(YearFilesTest, OneCharacterOrNothingIsAskedAgainAndZeroLeaves) {
  Rig rig({.keys = "Enter \"A\" Enter \"7\" Enter \"0\" Enter"});
  ChooseYear();
  EXPECT_EQ(DataFileName, CountedString::Ascii("M3Y2540.DTA"));
  EXPECT_EQ(TitleText, CountedString::Ascii("TITLE 2540"));
  EXPECT_EQ(Beeps(rig), 0);
}

TEST_F(YearFilesTest, EscOnTheEmptyStemLeavesAsZeroDoes) {
  Rig rig({.keys = "\"M\" Esc Backspace Esc"});
  ChooseYear();
  EXPECT_EQ(DataFileName, CountedString::Ascii("M3Y2540.DTA"));
  EXPECT_EQ(rig.Chirps(), 1) << "Esc after a letter is refused";
}

TEST_F(YearFilesTest, ADataFileWithoutItsIndexIsKeptAndItsIndexRebuilt) {
  Rig rig({.keys = "\"M4Y2555\" Enter"});
  PersonRecord p;
  p.FirstName = CountedString::Ascii("AB");
  p.LastName = CountedString::Ascii("CD");
  const PersonRecordBytes bytes = EncodePersonRecord(p);
  const std::string data(bytes.begin(), bytes.end());
  Touch("M4Y2555.DTA", data + data);
  ChooseYear();
  EXPECT_EQ(DataFileName, CountedString::Ascii("M4Y2555.DTA"));
  EXPECT_EQ(FileBytes("M4Y2555.DTA"), data + data);
  const IndexRecordBytes index = EncodeIndexRecord(MakeIndexRecord(p));
  const std::string one(index.begin(), index.end());
  EXPECT_EQ(FileBytes("M4Y2555.IDX"), one + one);
}

TEST_F(YearFilesTest, APairThatCannotBeCreatedLeavesTheFormerYearAndAsksAgain) {
  // A folder where the index should go: the creation fails, the screen is drawn again and the
  // stem asked again; "0" then leaves with the former year current.
  Rig rig({.keys = "\"M2Y2560\" Enter \"0\" Enter"});
  fs::create_directory("M2Y2560.IDX");
  ChooseYear();
  EXPECT_EQ(DataFileName, CountedString::Ascii("M3Y2540.DTA"));
  EXPECT_EQ(IndexFileName, CountedString::Ascii("M3Y2540.IDX"));
  EXPECT_EQ(DataFile.Name(), "M3Y2540.DTA");
  EXPECT_EQ(IndexFile.Name(), "M3Y2540.IDX");
  EXPECT_EQ(TitleText, CountedString::Ascii("TITLE 2540"));
  EXPECT_TRUE(fs::is_directory("M2Y2560.IDX"));
  // The index is made first, so its failure leaves no data file of the new year behind.
  EXPECT_FALSE(fs::exists("M2Y2560.DTA"));
  // Asked again on a screen drawn afresh: the typed stem is gone from the field.
  const auto& reads = rig.Reads();
  ASSERT_GE(reads.size(), 2u);
  EXPECT_TRUE(reads[reads.size() - 2].Where(11, 130, 110, 186, 124).empty());
}

}  // namespace
}  // namespace tabian
