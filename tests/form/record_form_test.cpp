// The record form: entering a new record (required, carried and short-form fields), the heading,
// and going over a shown record with the write back that keeps the pair in step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "form/record_form.h"
#include "form/record_form_texts.h"
#include "platform/pc/file_steps.h"
#include "platform/pc/graph.h"
#include "platform/pc/program_end.h"
#include "records/globals.h"
#include "records/records_texts.h"
#include "records/register_files.h"
#include "screen/counting.h"
#include "screen/field_editor.h"
#include "screen/ink.h"
#include "support/screen_rig.h"

namespace tabian {
namespace {

using testing::ExpectText;
using testing::Rig;
using testing::RigOptions;

// What the Thai keyboard gives for keys typed in Thai input.
CountedString Thai(const std::string& keys) {
  CountedString text;
  for (char c : keys) {
    auto code = static_cast<std::uint8_t>(c);
    TranslateKey(code);
    text.Append(code);
  }
  return text;
}

std::string Quoted(const std::string& keys) { return "\"" + keys + "\" Enter "; }

// Fields 2 to 10 of one person, as key script items; Sex and ClassText as given.
std::string PersonKeys(const std::string& sex, const std::string& classText) {
  return Quoted("lkp") + (sex.empty() ? "Enter " : Quoted(sex)) + Quoted("4417") +
         Quoted("12") + Quoted(",uok") + Quoted("2530") + Quoted("okp") + Quoted("'kp") +
         (classText.empty() ? "Enter " : Quoted(classText));
}

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecordFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RememberedSex.Clear();
    RememberedClassText.Clear();
    TitleText = CountedString::Ascii("TITLE 2540");
  }
  void TearDown() override {
    RememberedSex.Clear();
    RememberedClassText.Clear();
  }
};

TEST_F(RecordFormTest, EnterRecordFillsEveryFieldAsTyped) {
  Rig rig({.keys = PersonKeys("=", ",!$")});
  SetInk(14);
  PersonRecord record;
  EnterRecord(record, Thai("okp"));
  EXPECT_EQ(record.FirstName, Thai("okp"));
  EXPECT_EQ(record.LastName, Thai("lkp"));
  EXPECT_EQ(record.Sex, RecordFormTexts().SexMale);
  EXPECT_EQ(record.NumberText, CountedString::Ascii("4417"));
  EXPECT_EQ(record.BirthDay, CountedString::Ascii("12"));
  EXPECT_EQ(record.BirthMonth, RecordTexts().MonthNames[2]);  // completed from its beginning
  EXPECT_EQ(record.BirthYear, CountedString::Ascii("2530"));
  EXPECT_EQ(record.LongText1, Thai("okp"));
  EXPECT_EQ(record.LongText2, Thai("'kp"));
  // The class code the certificate reads is the third code.
  EXPECT_EQ(record.ClassText, Thai(",!$"));
  EXPECT_EQ(record.ClassText[2], '3');
  EXPECT_EQ(RememberedSex, RecordFormTexts().SexMale);
  EXPECT_EQ(RememberedClassText, record.ClassText);
}

TEST_F(RecordFormTest, RequiredFieldsAskAgainAtTheSamePlace) {
  // Enter alone at LastName and at each of fields 4 to 9 is asked again; had any of them been
  // taken empty, the keys would land one field off and the script run out.
  std::string keys = "Enter Enter " + Quoted("lkp") + Quoted("=");
  for (const char* value : {"4417", "12", ",uok", "2530", "okp", "'kp"})
    keys += "Enter " + Quoted(value);
  keys += Quoted(",!$");
  Rig rig({.keys = keys});
  SetInk(14);
  PersonRecord record;
  EnterRecord(record, Thai("okp"));
  EXPECT_EQ(record.LastName, Thai("lkp"));
  EXPECT_EQ(record.BirthYear, CountedString::Ascii("2530"));
  EXPECT_EQ(record.LongText2, Thai("'kp"));
  EXPECT_EQ(record.ClassText, Thai(",!$"));
}

TEST_F(RecordFormTest, SexShortFormsAndTheCarriedFields) {
  const RecordFormTextCatalogue& t = RecordFormTexts();
  const struct {
    const char* what;
    std::string remembered;  // keys of the remembered Sex, empty for none
    std::string typed;
    CountedString stored;
  } cases[] = {
      {"168 alone", "", "=", t.SexMale},
      {"171 alone", "", "P", t.SexFemale},
      {"168 with another code is kept as typed", "", "=k", Thai("=k")},
      {"171 with another code is kept as typed", "", "Pk", Thai("Pk")},
      {"empty takes the remembered", "lk", "", Thai("lk")},
      {"empty with nothing remembered stays empty", "", "", CountedString()},
      {"a typed Sex replaces the remembered", "lk", "=", t.SexMale},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RememberedSex = Thai(c.remembered);
    RememberedClassText = Thai(",!$");
    Rig rig({.keys = PersonKeys(c.typed, "")});
    SetInk(14);
    PersonRecord record;
    EnterRecord(record, Thai("okp"));
    EXPECT_EQ(record.Sex, c.stored);
    EXPECT_EQ(RememberedSex, c.stored);
    EXPECT_EQ(record.ClassText, Thai(",!$"));
    // What stands in the Sex field is what is stored: the typed short form is gone.
    if (!c.stored.Empty()) ExpectText(rig.Visual(), 590, 45, c.stored, 14, "sex field");
    const auto lit = rig.Visual().Where(14, 590, 40, 614, 60);
    EXPECT_EQ(lit.size(), testing::TextPixels(590, 45, c.stored).size());
  }
}

TEST_F(RecordFormTest, TheFemaleShortFormCarriesToTheNextRecord) {
  Rig rig({.keys = PersonKeys("P", ",!$") + PersonKeys("", "")});
  SetInk(14);
  PersonRecord first;
  EnterRecord(first, Thai("okp"));
  PersonRecord second;
  EnterRecord(second, Thai("okp"));
  EXPECT_EQ(second.Sex, RecordFormTexts().SexFemale);
  EXPECT_EQ(second.ClassText, Thai(",!$"));
}

TEST_F(RecordFormTest, DigitFieldsTakeAsManyDigitsAsTheyHaveCells) {
  // One digit more than the field's cells: it beeps, shows for a moment and is removed.
  const struct {
    const char* what;
    std::string number, day, year;
    const char* stored;
  } cases[] = {
      {"number", "12345678901", "12", "2530", "1234567890"},
      {"birth day", "4417", "123", "2530", "12"},
      {"birth year", "4417", "12", "25301", "2530"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string keys = Quoted("lkp") + Quoted("=") + Quoted(c.number) + Quoted(c.day) +
                             Quoted(",uok") + Quoted(c.year) + Quoted("okp") + Quoted("'kp") +
                             Quoted(",!$");
    Rig rig({.keys = keys});
    SetInk(14);
    PersonRecord record;
    EnterRecord(record, Thai("okp"));
    const CountedString& field = c.number.size() > 10 ? record.NumberText
                                 : c.day.size() > 2   ? record.BirthDay
                                                      : record.BirthYear;
    EXPECT_EQ(field, CountedString::Ascii(c.stored));
    int beeps = 0;
    for (const SpeakerEvent& e : rig.Backend().SpeakerEvents()) beeps += e.hertz == 440;
    EXPECT_EQ(beeps, 1);
  }
}

TEST_F(RecordFormTest, FieldsAreCutToTheirCapacities) {
  // 18 cells of a letter with two marks on each: 54 codes, 25 kept.
  Rig rig({.keys = PersonKeys("", "")});
  SetInk(14);
  CountedString longName;
  for (int i = 0; i < 18; ++i) {
    longName.Append(161);
    longName.Append(217);
    longName.Append(224);
  }
  PersonRecord record;
  EnterRecord(record, longName);
  EXPECT_EQ(record.FirstName.Length(), 25);
  EXPECT_EQ(EncodePersonRecord(record)[0], 25);
}

TEST_F(RecordFormTest, TheHeadingShowsTheTitleTheYearAndTheNumberAfterTheRecordNumber) {
  Rig rig;
  const RecordFormTextCatalogue& t = RecordFormTexts();
  const CountedString heading = t.HeadingLabel + TitleText;
  SetInk(7);
  FormHeading(t.AddTitle, 0);
  ExpectText(rig.Visual(), 15, 14, t.AddTitle, 0, "title");
  ExpectText(rig.Visual(), CentredTextX(heading), 14, heading, 0, "heading");
  ExpectText(rig.Visual(), 562, 14, t.RecordNumberLabel + CountedString::Ascii("1"), 0, "number");
  EXPECT_EQ(GetColor(), 15);

  SetInk(7);
  FormHeading(t.AddTitle, -1);
  // Without a number the bar's grey stands where the number was.
  EXPECT_TRUE(rig.Visual().Where(0, 562, 10, 630, 28).empty());
}

class ChangeFieldsTest : public RecordFormTest {
 protected:
  void SetUp() override {
    RecordFormTest::SetUp();
    DataFileName = CountedString::Ascii("M3Y2540.DTA");
    IndexFileName = CountedString::Ascii("M3Y2540.IDX");
  }
  void TearDown() override {
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    ClearFileFault();
    RecordFormTest::TearDown();
  }
  // Three records A, B, C on the disk; record B shown on the form.
  static PersonRecord Person(const std::string& first) {
    PersonRecord p;
    p.FirstName = CountedString::Ascii(first);
    p.LastName = CountedString::Ascii("LAST");
    p.Sex = RecordFormTexts().SexMale;
    p.BirthYear = CountedString::Ascii("2530");
    return p;
  }
  static void WriteThree() {
    std::string data;
    std::string index;
    for (const char* first : {"A", "B", "C"}) {
      const PersonRecordBytes p = EncodePersonRecord(Person(first));
      const IndexRecordBytes i = EncodeIndexRecord(MakeIndexRecord(Person(first)));
      data.append(p.begin(), p.end());
      index.append(i.begin(), i.end());
    }
    std::ofstream("M3Y2540.DTA", std::ios::binary) << data;
    std::ofstream("M3Y2540.IDX", std::ios::binary) << index;
    DataFile.Assign("M3Y2540.DTA");
    IndexFile.Assign("M3Y2540.IDX");
  }
  static PersonRecord OnDisk(int k) {
    const std::string data = FileBytes("M3Y2540.DTA");
    PersonRecordBytes bytes{};
    std::copy_n(data.begin() + k * PersonRecordSize, PersonRecordSize, bytes.begin());
    return DecodePersonRecord(bytes);
  }
  static IndexRecord IndexOnDisk(int k) {
    const std::string index = FileBytes("M3Y2540.IDX");
    IndexRecordBytes bytes{};
    std::copy_n(index.begin() + k * IndexRecordSize, IndexRecordSize, bytes.begin());
    return DecodeIndexRecord(bytes);
  }
};

TEST_F(ChangeFieldsTest, SpaceChangesAFieldEnterPassesItAndThePairIsRewrittenInPlace) {
  // FirstName: Space and "Z"; LastName: Space and Enter (kept); Sex: Space and the single 168,
  // expanded as when adding; BirthYear: Space and 2531; every other field passed with Enter.
  const std::string keys = "Space \"`Z\" Enter Space Enter Space \"=\" Enter Enter Enter Enter "
                           "Space \"2531\" Enter Enter Enter Enter";
  Rig rig({.keys = keys});
  WriteThree();
  PersonRecord record = Person("B");
  IndexRecord index = MakeIndexRecord(record);
  ClearForm();
  ShowRecord(record);
  ShowChangeHeading(RecordFormTexts().AddTitle);
  ChangeFields(record, 2, index);

  EXPECT_EQ(record.FirstName, CountedString::Ascii("Z"));
  EXPECT_EQ(index.FirstName, CountedString::Ascii("Z"));
  EXPECT_EQ(record.LastName, CountedString::Ascii("LAST"));
  EXPECT_EQ(record.Sex, RecordFormTexts().SexMale);
  ExpectText(rig.Visual(), 590, 45, record.Sex, 15, "sex");
  EXPECT_EQ(record.BirthYear, CountedString::Ascii("2531"));
  EXPECT_EQ(FileBytes("M3Y2540.DTA").size(), 3u * PersonRecordSize);
  EXPECT_EQ(FileBytes("M3Y2540.IDX").size(), 3u * IndexRecordSize);
  EXPECT_EQ(OnDisk(1), record);
  EXPECT_EQ(IndexOnDisk(1), index);
  EXPECT_EQ(OnDisk(0), Person("A"));
  EXPECT_EQ(OnDisk(2), Person("C"));
  // Both files are left open just behind the record.
  std::int32_t data = -1;
  std::int32_t indexPosition = -1;
  DataFile.FilePos(data);
  IndexFile.FilePos(indexPosition);
  EXPECT_EQ(data, 2);
  EXPECT_EQ(indexPosition, 2);
  // The kept LastName is drawn again where it stood, in the change's white.
  ExpectText(rig.Visual(), 380, 45, record.LastName, 15, "last name");
}

TEST_F(ChangeFieldsTest, EnterAtEveryFieldStillWritesTheRecordBack) {
  Rig rig({.keys = "Esc A Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter"});
  WriteThree();
  // A record on the disk that differs from the one shown: the write back replaces it.
  PersonRecord record = Person("Q");
  IndexRecord index = MakeIndexRecord(record);
  ChangeFields(record, 3, index);
  EXPECT_EQ(OnDisk(2), Person("Q"));
  EXPECT_EQ(IndexOnDisk(2), MakeIndexRecord(Person("Q")));
}

TEST_F(ChangeFieldsTest, AFailureAtAnyStepOfTheWriteBackLeavesThePairOldOrNewInBothFiles) {
  // Count the steps of a write back that goes through, then fail each one in turn.
  int steps = 0;
  {
    Rig rig;
    WriteThree();
    ResetFileSteps();
    WriteRecordPair(Person("Z"), MakeIndexRecord(Person("Z")), 2);
    steps = FileStepsTaken();
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
  }
  ASSERT_GT(steps, 6);
  for (int k = 1; k <= steps; ++k) {
    SCOPED_TRACE("failing step " + std::to_string(k));
    Rig rig;
    WriteThree();
    ArmFileFault({FileFault::Kind::Fail, k, DiskFailure::DriveFault});
    bool stopped = false;
    try {
      WriteRecordPair(Person("Z"), MakeIndexRecord(Person("Z")), 2);
    } catch (const RunTimeError&) {
      stopped = true;
    }
    ClearFileFault();
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    const bool changed = OnDisk(1) == Person("Z");
    EXPECT_EQ(OnDisk(1), changed ? Person("Z") : Person("B"));
    EXPECT_EQ(IndexOnDisk(1), MakeIndexRecord(changed ? Person("Z") : Person("B")));
    EXPECT_EQ(OnDisk(0), Person("A"));
    EXPECT_EQ(OnDisk(2), Person("C"));
    // A failed write or flush stops the program with the old record in both files.
    if (stopped && k <= steps - 2) {
      EXPECT_FALSE(changed);
    }
  }
}

}  // namespace
}  // namespace tabian
