// The start-up texts, written as Thai and converted to the DisplayCode once.
#include "records/records_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

// Converts the start-up texts from UTF-8 to display codes and hands them out as one shared
// catalogue. RecordTexts builds it through BuildCatalogue on the first call and returns the same
// constant object afterwards.
RecordTextCatalogue BuildCatalogue() {
  RecordTextCatalogue t;
  // The order is that of the CSV columns, which pair with these labels by index.
  t.FieldLabels = {FromUtf8("ชื่อ"),      FromUtf8("นามสกุล"), FromUtf8("เพศ"),      FromUtf8("เลขประจำตัว"),
                   FromUtf8("เกิดวันที่"),  FromUtf8("เดือน"),   FromUtf8("พ.ศ."),     FromUtf8("บิดาชื่อ"),
                   FromUtf8("มารดาชื่อ"), FromUtf8("ชั้นเรียน")};
  t.TitleLabel = FromUtf8("ทะเบียนผู้จบการศึกษา ปี ");
  t.DefaultSignatoryNames = {FromUtf8("นายสมชาย ใจดี"),      FromUtf8("นางสาวมาลี ศรีสุข"),
                             FromUtf8("นายประเสริฐ วงศ์ไทย"), FromUtf8("นางวิไล รักเรียน"),
                             FromUtf8("นายบุญมี มีสุข"),      FromUtf8("นางสุดา แสงทอง")};
  t.HeadingText1 = FromUtf8("โรงเรียนบ้านหนองบัววิทยา");
  // The leading space parts it from HeadingText1 when the two are joined.
  t.HeadingText2 = FromUtf8(" จังหวัดขอนแก่น");
  t.PositionLabel = FromUtf8("ผู้อำนวยการ");
  // Position gives the month number, and MonthOfName needs an exact match, so a respelled name
  // would make BirthMonth texts in the old spelling MonthUnknown.
  t.MonthNames = {FromUtf8("มกราคม"),  FromUtf8("กุมภาพันธ์"), FromUtf8("มีนาคม"),    FromUtf8("เมษายน"),
                  FromUtf8("พฤษภาคม"), FromUtf8("มิถุนายน"),   FromUtf8("กรกฎาคม"),   FromUtf8("สิงหาคม"),
                  FromUtf8("กันยายน"),  FromUtf8("ตุลาคม"),     FromUtf8("พฤศจิกายน"), FromUtf8("ธันวาคม")};
  return t;
}

}  // namespace

const RecordTextCatalogue& RecordTexts() {
  static const RecordTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
