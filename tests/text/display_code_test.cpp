// The DisplayCode table: classes, the mark sets, and the conversions to and from UTF-8.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "text/counted_string.h"
#include "text/display_code.h"

namespace tabian {
namespace {

std::string U8(std::u8string_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

CodeClass Expected(int code) {
  if (code == 32) return CodeClass::Space;
  if (code == 92) return CodeClass::Underline;
  if (code == 96) return CodeClass::NoGlyph;
  if (code >= 33 && code <= 126) return CodeClass::Spacing;
  const std::set<int> extra = {128, 129, 130, 131, 132, 133, 135, 136, 137,
                               138, 139, 140, 143, 144, 147, 150, 151};
  if (extra.contains(code)) return CodeClass::Spacing;
  if ((code >= 161 && code <= 204) || (code >= 206 && code <= 214)) return CodeClass::Spacing;
  if (code == 205 || code == 215 || code == 216) return CodeClass::MarkBelow;
  if ((code >= 217 && code <= 228) || code == 235) return CodeClass::MarkAbove;
  return CodeClass::Empty;
}

TEST(DisplayCode, EveryCodeHasItsClass) {
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(ClassOf(static_cast<std::uint8_t>(code)), Expected(code)) << code;
}

TEST(DisplayCode, MarkSets) {
  std::set<int> marks;
  std::set<int> adjusted;
  for (int code = 0; code < 256; ++code) {
    if (IsMarkCode(static_cast<std::uint8_t>(code))) marks.insert(code);
    if (IsAdjustedMarkCode(static_cast<std::uint8_t>(code))) adjusted.insert(code);
  }
  EXPECT_EQ(marks, (std::set<int>{92, 205, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224,
                                  225, 226, 227, 228, 235}));
  EXPECT_EQ(adjusted, (std::set<int>{205, 222, 224, 225, 226, 227, 228, 235}));
}

TEST(DisplayCode, LettersAtTheirAgreedCodes) {
  struct Case {
    std::uint8_t code;
    char32_t letter;
  };
  const Case cases[] = {
      {65, U'A'},         {160, U'\u00A0'},   {128, U'\u00C7'}, {143, U'\u00C5'},
      {151, U'\u00F9'},   {161, U'\u0E01'},   {163, U'\u0E04'}, {168, U'\u0E0A'},
      {171, U'\u0E0D'},   {194, U'\u0E25'},   {195, U'\u0E27'}, {202, U'\u0E2E'},
      {203, U'\u0E24'},   {204, U'\u0E30'},   {205, U'\u0E3A'}, {207, U'\u0E33'},
      {212, U'\u0E44'},   {214, U'\u0E2F'},   {216, U'\u0E39'}, {221, U'\u0E31'},
      {222, U'\u0E4D'},   {223, U'\u0E47'},   {228, U'\u0E4C'}, {235, U'\u0E4E'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnicodeOf(c.code), c.letter) << int{c.code};
    EXPECT_EQ(CodeOf(c.letter), c.code) << int{c.code};
  }
  for (const std::uint8_t none : {96, 134, 152, 229, 240, 255}) EXPECT_FALSE(UnicodeOf(none));
  // The obsolete consonants, the Thai digits and the baht sign have no code.
  for (const char32_t none : {U'\u0E03', U'\u0E05', U'\u0E26', U'\u0E50', U'\u0E3F', U'\\'})
    EXPECT_FALSE(CodeOf(none)) << static_cast<int>(none);
}

TEST(DisplayCode, EveryLetterSurvivesTheRoundTrip) {
  int letters = 0;
  for (int code = 0; code < 256; ++code) {
    const auto letter = UnicodeOf(static_cast<std::uint8_t>(code));
    if (!letter) continue;
    ++letters;
    EXPECT_EQ(CodeOf(*letter), code);
    const CountedString one{static_cast<std::uint8_t>(code)};
    EXPECT_EQ(FromUtf8(ToUtf8(one)), one) << code;
  }
  // ASCII less 96 (92 standing for the combining low line), the 17 Latin letters, the filler,
  // the 68 script codes from 161 and YAMAKKAN.
  EXPECT_EQ(letters, 127 + 17 + 1 + 68 + 1);
}

TEST(DisplayCode, ToneMarkOverSaraAmIsStoredAfterIt) {
  // NO NU, MAI THO, SARA AM in Unicode; NO NU, SARA AM, MAI THO in the DisplayCode.
  const CountedString water{183, 207, 225};
  EXPECT_EQ(FromUtf8(U8(u8"น้ำ")), water);
  EXPECT_EQ(ToUtf8(water), U8(u8"น้ำ"));
  EXPECT_EQ(FromUtf8(U8(u8"ก่ำ ค้ำ")), (CountedString{161, 207, 224, 32, 163, 207, 225}));
  // Without a tone mark nothing moves, and a mark not over SARA AM stays where it is.
  EXPECT_EQ(FromUtf8(U8(u8"ทำ")), (CountedString{181, 207}));
  EXPECT_EQ(FromUtf8(U8(u8"ที่")), (CountedString{181, 218, 224}));
  EXPECT_EQ(ToUtf8(CountedString{181, 218, 224}), U8(u8"ที่"));
  const std::string words = U8(u8"ผู้ใหญ่ กรุงเทพฯ ศักดิ์ สิทธิ์ ฤดู ปฏิบัติ Enter");
  EXPECT_EQ(ToUtf8(FromUtf8(words)), words);
}

TEST(DisplayCode, WhatTheTableLacks) {
  EXPECT_THROW(FromUtf8(U8(u8"ฃ")), std::invalid_argument);
  EXPECT_THROW(FromUtf8("`"), std::invalid_argument);
  EXPECT_THROW(FromUtf8("\xE0\xB8"), std::invalid_argument);  // cut short
  EXPECT_THROW(FromUtf8("\x80"), std::invalid_argument);      // a lone continuation byte
  EXPECT_EQ(ToUtf8(CountedString{65, 240, 96}), U8(u8"A\uFFFD\uFFFD"));
  EXPECT_EQ(FromUtf8("").Length(), 0);
}

}  // namespace
}  // namespace tabian
