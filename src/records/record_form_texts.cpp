// The record form's texts, written as Thai in UTF-8 and converted once.
#include "records/record_form_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

RecordFormTextCatalogue BuildCatalogue() {
  RecordFormTextCatalogue t;
  t.FieldLabels = {Dc("ชื่อ"),      Dc("นามสกุล"), Dc("เพศ"),      Dc("เลขประจำตัว"),
                   Dc("เกิดวันที่"),  Dc("เดือน"),   Dc("พ.ศ."),     Dc("บิดาชื่อ"),
                   Dc("มารดาชื่อ"), Dc("ชั้นเรียน")};
  t.HeadingLabel = Dc("แฟ้ม : ");
  t.RecordNumberLabel = Dc("ที่ ");
  t.AddTitle = Dc("เพิ่มข้อมูลใหม่");
  t.ChangeTitle = Dc("แก้ไขข้อมูล");
  t.FirstNamePrompt = Dc("พิมพ์ชื่อแล้วกด Enter     เลิกเพิ่มข้อมูล พิมพ์ 0");
  t.ChangeInstruction = Dc("Space = แก้ช่องที่ชี้     Enter = ข้ามไปช่องถัดไป");
  t.SexMale = Dc("ชาย");
  t.SexFemale = Dc("หญิง");
  return t;
}

}  // namespace

const RecordFormTextCatalogue& RecordFormTexts() {
  static const RecordFormTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
