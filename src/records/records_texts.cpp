// The start-up texts, written as Thai and converted to the DisplayCode once.
#include "records/records_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

RecordTextCatalogue BuildCatalogue() {
  RecordTextCatalogue t;
  t.TitleLabel = Dc("ทะเบียนผู้จบการศึกษา ปี ");
  t.DefaultSignatoryNames = {Dc("นายสมชาย ใจดี"),      Dc("นางสาวมาลี ศรีสุข"),
                             Dc("นายประเสริฐ วงศ์ไทย"), Dc("นางวิไล รักเรียน"),
                             Dc("นายบุญมี มีสุข"),      Dc("นางสุดา แสงทอง")};
  t.HeadingText1 = Dc("โรงเรียนบ้านหนองบัววิทยา");
  t.HeadingText2 = Dc(" จังหวัดขอนแก่น");
  t.PositionLabel = Dc("ผู้อำนวยการ");
  t.MonthNames = {Dc("มกราคม"),  Dc("กุมภาพันธ์"), Dc("มีนาคม"),    Dc("เมษายน"),
                  Dc("พฤษภาคม"), Dc("มิถุนายน"),   Dc("กรกฎาคม"),   Dc("สิงหาคม"),
                  Dc("กันยายน"),  Dc("ตุลาคม"),     Dc("พฤศจิกายน"), Dc("ธันวาคม")};
  return t;
}

}  // namespace

const RecordTextCatalogue& RecordTexts() {
  static const RecordTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
