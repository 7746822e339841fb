// The start-up texts: what NAME.DAT and the certificate date are made from converts back to the
// same Thai and fits its fields.
#include <gtest/gtest.h>

#include "records/records.h"
#include "records/records_texts.h"
#include "text/display_code.h"

namespace tabian {
namespace {

TEST(RecordTexts, DefaultsFitTheirFieldsAndConvertBack) {
  const RecordTextCatalogue& t = RecordTexts();
  for (const CountedString& name : t.DefaultSignatoryNames) {
    EXPECT_GT(name.Length(), 0);
    EXPECT_LE(name.Length(), SignatoryNameCapacity) << ToUtf8(name);
  }
  std::vector<const CountedString*> all = {&t.TitleLabel, &t.HeadingText1, &t.HeadingText2,
                                           &t.PositionLabel};
  for (const CountedString& text : t.DefaultSignatoryNames) all.push_back(&text);
  for (const CountedString& text : t.MonthNames) all.push_back(&text);
  for (const CountedString* text : all) {
    const std::string utf8 = ToUtf8(*text);
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << utf8;
    EXPECT_EQ(FromUtf8(utf8), *text) << utf8;
  }
  EXPECT_EQ(ToUtf8(t.MonthNames[0]), "มกราคม");
  EXPECT_EQ(ToUtf8(t.MonthNames[11]), "ธันวาคม");
}

}  // namespace
}  // namespace tabian
