// The record form's texts, written as Thai in UTF-8 and converted once.
#include "records/record_form_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

// Fills one catalogue by role, converting each UTF-8 literal through FromUtf8 as it goes.
RecordFormTextCatalogue BuildCatalogue() {
  RecordFormTextCatalogue t;
  // The order must match the CSV columns and PersonRecord's fields: CsvHeader and IsHeaderRow pair
  // label k with column k, so swapping two labels here would misname both columns.
  t.FieldLabels = {FromUtf8("ชื่อ"),      FromUtf8("นามสกุล"), FromUtf8("เพศ"),      FromUtf8("เลขประจำตัว"),
                   FromUtf8("เกิดวันที่"),  FromUtf8("เดือน"),   FromUtf8("พ.ศ."),     FromUtf8("บิดาชื่อ"),
                   FromUtf8("มารดาชื่อ"), FromUtf8("ชั้นเรียน")};
  t.HeadingLabel = FromUtf8("แฟ้ม : ");
  t.RecordNumberLabel = FromUtf8("ที่ ");
  t.AddTitle = FromUtf8("เพิ่มข้อมูลใหม่");
  t.ChangeTitle = FromUtf8("แก้ไขข้อมูล");
  t.FirstNamePrompt = FromUtf8("พิมพ์ชื่อแล้วกด Enter     เลิกเพิ่มข้อมูล พิมพ์ 0");
  t.ChangeInstruction = FromUtf8("Space = แก้ช่องที่ชี้     Enter = ข้ามไปช่องถัดไป");
  t.SexMale = FromUtf8("ชาย");
  t.SexFemale = FromUtf8("หญิง");
  return t;
}

}  // namespace

// The static local delays the conversion to the first call; later calls return the same object.
const RecordFormTextCatalogue& RecordFormTexts() {
  static const RecordFormTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
