// SCHOOL.DAT's record against hand-made bytes, and the texts it puts in force.
#include <gtest/gtest.h>

#include "records/globals.h"
#include "records/school_file.h"

namespace tabian {
namespace {

TEST(SchoolFileCodec, ThreeCountedStringsOfEightyAtTheirOffsets) {
  const SchoolTexts texts{{210, 193, 165}, CountedString::Ascii(" AB"), {163, 193, 216}};
  const SchoolFileBytes bytes = EncodeSchoolTexts(texts);
  // Each field is one length byte plus 80 bytes of text, so 3 * 81 = 243 and the fields start at
  // 0, 81 and 162.
  ASSERT_EQ(bytes.size(), 243u);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[1], 210);
  EXPECT_EQ(bytes[4], 0) << "bytes behind a text are zero";
  EXPECT_EQ(bytes[81], 3);
  EXPECT_EQ(bytes[82], ' ');
  EXPECT_EQ(bytes[162], 3);
  // The third field's codes follow its length byte at 163 to 165, so this is its last code.
  EXPECT_EQ(bytes[165], 216);
  EXPECT_EQ(DecodeSchoolTexts(bytes), texts);
}

TEST(SchoolFileCodec, ATextLongerThanEightyIsCutAndALengthOverEightyIsRefused) {
  SchoolTexts texts;
  texts.SchoolName = CountedString::Ascii(std::string(100, 'x'));
  SchoolFileBytes bytes = EncodeSchoolTexts(texts);
  EXPECT_EQ(bytes[0], 80);
  EXPECT_EQ(DecodeSchoolTexts(bytes)->SchoolName.Length(), 80);
  for (const std::size_t field : {0u, 81u, 162u}) {
    // A fresh copy each time leaves the other two lengths valid, so the refusal must come from
    // this field; 81 is the first length past the limit.
    SchoolFileBytes bad = bytes;
    bad[field] = 81;
    EXPECT_FALSE(DecodeSchoolTexts(bad).has_value()) << "field at " << field;
  }
}

TEST(UseSchoolTexts, ThePositionLineIsTheLabelFollowedByTheSchoolsName) {
  UseSchoolTexts({CountedString::Ascii("School"), CountedString::Ascii(" Town"),
                  CountedString::Ascii("Head ")});
  EXPECT_EQ(HeadingText1, CountedString::Ascii("School"));
  EXPECT_EQ(HeadingText2, CountedString::Ascii(" Town"));
  // The space between the words comes from the label's own trailing blank; the join adds none.
  EXPECT_EQ(PositionLineText, CountedString::Ascii("Head School"));
  EXPECT_EQ(CurrentSchoolTexts().PositionLabel, CountedString::Ascii("Head "));
}

}  // namespace
}  // namespace tabian
