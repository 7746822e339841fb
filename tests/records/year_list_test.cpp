// The list's order: Thai dictionary order of the first name, then the last name, then record
// order, on names whose code order differs from it.
#include <gtest/gtest.h>

#include "records/year_list.h"
#include "text/display_code.h"

namespace tabian {
namespace {

PersonRecord Named(std::u8string_view first, std::u8string_view last) {
  PersonRecord record;
  record.FirstName = FromUtf8(first);
  record.LastName = FromUtf8(last);
  return record;
}

TEST(YearList, NamesGoInTheOrderOfAThaiDictionary) {
  // In code order a leading vowel (เ แ โ ไ) sorts after every consonant and a tone mark before
  // the letters after it; a dictionary sorts เกษม under ก, and ก่อน after กอน.
  const std::vector<PersonRecord> records = {
      Named(u8"ขวัญ", u8"ใจดี"),   // 0
      Named(u8"เกษม", u8"ใจดี"),   // 1
      Named(u8"กมล", u8"ใจดี"),    // 2
      Named(u8"ก่อน", u8"ใจดี"),   // 3
      Named(u8"กอน", u8"ใจดี"),    // 4
      Named(u8"แก้ว", u8"ใจดี"),   // 5
      Named(u8"เก่ง", u8"ใจดี"),   // 6
      Named(u8"กา", u8"สุขใจ"),    // 7
      Named(u8"กา", u8"เกิดผล"),   // 8: the same first name, its last name under ก
      Named(u8"ก้า", u8"ใจดี"),    // 9
      Named(u8"กา", u8"สุขใจ"),    // 10: the same name again, after the first in record order
      Named(u8"Anan", u8"Boon"),   // 11: Latin letters before Thai ones
  };
  EXPECT_EQ(ListOrder(records), (std::vector<int>{11, 2, 4, 3, 8, 7, 10, 9, 6, 1, 5, 0}));
}

TEST(YearList, TextsBecomeTis620ForTheCollation) {
  EXPECT_EQ(Tis620Of(FromUtf8(u8"น้ำ A")), "\xB9\xE9\xD3 A");
  // A Latin letter with an accent has no TIS-620 code.
  EXPECT_EQ(Tis620Of(FromUtf8(u8"é")), "~");
}

}  // namespace
}  // namespace tabian
