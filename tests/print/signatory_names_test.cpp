// The signatory names screen: what the six fields leave in memory, in NAME.DAT and on screen.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "print/print_texts.h"
#include "print/signatory_names.h"
#include "screen/counting.h"
#include "records/globals.h"
#include "records/records_texts.h"
#include "text/display_code.h"
#include "support/screen_rig.h"

namespace tabian::testing {
namespace {

const std::array<const char*, 6> FormerNames = {"นายสมชาย ใจดี",  "นางสาวมาลี ศรีสุข",
                                                 "นายประเสริฐ วงศ์ไทย", "นางวิไล รักเรียน",
                                                 "นายบุญมี มีสุข",   "นางสุดา แสงทอง"};

void SetFormerNames() {
  for (int k = 0; k < 6; ++k) SignatoryNames[k] = FromUtf8(FormerNames[k]);
}

// The bytes NAME.DAT must hold for a name: its length byte and its codes.
std::string FieldOf(const std::string& file, int k) {
  const int length = static_cast<unsigned char>(file[36 * k]);
  return file.substr(36 * k, 1 + length);
}
std::string FieldFor(const CountedString& name) {
  return std::string(1, static_cast<char>(name.Length())) + name.Bytes();
}

// Thai input is on at the start of every field: the digit 0 is typed on the key of the Thai zero,
// Shift+Q (the digit key 0 gives CHO CHAN), or on the digit key after the input switch; Esc on the
// empty field leaves as well.
TEST(EditSignatoryNames, ZeroOrEscInTheFirstFieldLeavesMemoryAndTheFileUntouched) {
  for (const char* zero : {"\"Q\" Enter", "\"`0\" Enter", "Esc", "\"`\" Esc"}) {
    SCOPED_TRACE(zero);
    Rig rig({zero});
    SetFormerNames();
    const std::string former(216, '\x07');
    rig.WriteFile("NAME.DAT", former);
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(rig.PathOf("NAME.DAT"), past);

    EditSignatoryNames();
    EXPECT_EQ(rig.ReadFile("NAME.DAT"), former);
    EXPECT_EQ(std::filesystem::last_write_time(rig.PathOf("NAME.DAT")), past);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(SignatoryNames[k], FromUtf8(FormerNames[k])) << k + 1;
  }
}

// The hint names the key of the stop value in the input mode in force: Q in Thai input, where
// the field starts, and 0 after the input switch.
TEST(EditSignatoryNames, TheHintNamesTheStopKeyOfTheInputMode) {
  Rig rig({"\"``Q\" Enter"});
  SetFormerNames();
  EditSignatoryNames();
  const auto& reads = rig.Reads();
  ASSERT_EQ(reads.size(), 4u);
  const CountedString& thai = PrintTexts().NamesHintThai;
  const CountedString& plain = PrintTexts().NamesHint;
  ExpectText(reads[0], CentredTextX(thai), 293, thai, 0, "Thai input");
  ExpectText(reads[1], CentredTextX(plain), 293, plain, 0, "plain input");
  ExpectText(reads[2], CentredTextX(thai), 293, thai, 0, "Thai input again");
}

// Six Thai names typed with their stacked marks (a tone mark over an upper or lower vowel, and
// over SARA AM), as a Thai typist types them.
TEST(EditSignatoryNames, SixTypedNamesAreSavedByteForByte) {
  const std::array<const char*, 6> keys = {"okpl,LydfbN iydfu", "ok'oehz7h' .0fu",
                                           "okpxbjo mv'8e",     "ok'lk;=njo0b9 l6-.0",
                                           "okpgdnhv d^hgdupi9b", "ok'l6fk rb,rN.0"};
  const std::array<const char*, 6> names = {"นายสมศักดิ์ รักดี", "นางน้ำผึ้ง ใจดี",
                                            "นายปิ่น ทองคำ",     "นางสาวชื่นจิต สุขใจ",
                                            "นายเกื้อ กู้เกียรติ", "นางสุดา พิมพ์ใจ"};
  std::string script;
  for (const char* k : keys) script += std::string("\"") + k + "\" Enter ";
  Rig rig({script});
  SetFormerNames();
  EditSignatoryNames();

  const std::string file = rig.ReadFile("NAME.DAT");
  ASSERT_EQ(file.size(), 216u);
  for (int k = 0; k < 6; ++k) {
    const CountedString want = FromUtf8(names[k]);
    EXPECT_EQ(Codes(SignatoryNames[k]), Codes(want)) << "name " << k + 1;
    EXPECT_EQ(FieldOf(file, k), FieldFor(want)) << "name " << k + 1;
  }
  EXPECT_EQ(rig.Beeps(), 0) << "a mark was refused";
}

TEST(EditSignatoryNames, EmptyEntriesKeepTheNamesAndShowThemInTheNewColumn) {
  Rig rig({"Enter Enter Enter Enter Enter Enter"});
  SetFormerNames();
  EditSignatoryNames();
  const std::string file = rig.ReadFile("NAME.DAT");
  ASSERT_EQ(file.size(), 216u);
  const auto page = rig.Visual();
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(FieldOf(file, k), FieldFor(FromUtf8(FormerNames[k]))) << "name " << k + 1;
    // The kept name in white in the new column, as it stands in yellow in the column in use.
    const int y = 123 + 28 * k;
    const auto inUse = TextMask(150, y, SignatoryNames[k]);
    const auto kept = TextMask(372, y, SignatoryNames[k]);
    for (int py = y - 6; py < y + 18; ++py)
      for (int px = 146; px < 358; ++px) {
        ASSERT_EQ(page.At(px, py) == 14, inUse[py * 640 + px]) << px << ", " << py;
        ASSERT_EQ(page.At(px + 222, py) == 15, kept[py * 640 + px + 222])
            << px + 222 << ", " << py;
      }
  }
}

TEST(EditSignatoryNames, ZeroInALaterFieldIsAName) {
  Rig rig({"Enter Enter Enter \"Q\" Enter Enter Enter"});
  SetFormerNames();
  EditSignatoryNames();
  EXPECT_EQ(SignatoryNames[3], CountedString::Ascii("0"));
  const std::string file = rig.ReadFile("NAME.DAT");
  ASSERT_EQ(file.size(), 216u);
  EXPECT_EQ(FieldOf(file, 3), std::string("\x01" "0"));
  EXPECT_EQ(FieldOf(file, 4), FieldFor(FromUtf8(FormerNames[4])));
}

TEST(EditSignatoryNames, ANameOfMoreThan35CodesIsCutOnDiskOnly) {
  // PO PLA, SARA I, MAI EK, NO NU twelve times: 24 cells, 48 codes.
  std::string typed;
  for (int i = 0; i < 12; ++i) typed += "xbjo";
  Rig rig({"\"" + typed + "\" Enter Enter Enter Enter Enter Enter"});
  SetFormerNames();
  EditSignatoryNames();
  ASSERT_EQ(SignatoryNames[0].Length(), 48);
  const std::string file = rig.ReadFile("NAME.DAT");
  ASSERT_EQ(file.size(), 216u);
  CountedString cut = SignatoryNames[0];
  cut.Cut(35);
  EXPECT_EQ(FieldOf(file, 0), FieldFor(cut));
  EXPECT_EQ(FieldOf(file, 1), FieldFor(FromUtf8(FormerNames[1])));
}

TEST(SignatoryRoleLabel, FirstIsTheSchoolsPositionLabelMiddleFourNumberedSixthTenCodes) {
  SchoolPositionLabel = FromUtf8("ครูใหญ่");
  EXPECT_EQ(SignatoryRoleLabel(1), SchoolPositionLabel);
  SchoolPositionLabel = RecordTexts().PositionLabel;
  for (int k = 2; k <= 5; ++k) {
    const CountedString label = SignatoryRoleLabel(k);
    EXPECT_EQ(label.Last(), '0' + k - 1);
    CountedString common = label;
    common.RemoveLast();
    CountedString first = SignatoryRoleLabel(2);
    first.RemoveLast();
    EXPECT_EQ(common, first);
  }
  EXPECT_EQ(SignatoryRoleLabel(6).Length(), 10);
}

}  // namespace
}  // namespace tabian::testing
