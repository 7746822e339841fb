// The record form's texts, written as Thai in UTF-8 and converted once.
#include "form/record_form_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

// Fills a catalogue field by field through FromUtf8; RecordFormTexts keeps the result in a
// function-local static and hands out const references to it. Assignment is by name, so the
// struct's order is free, but a field left out here would stay default-constructed without any
// compile error.
RecordFormTextCatalogue BuildCatalogue() {
  RecordFormTextCatalogue t;
  t.HeadingLabel = FromUtf8("แฟ้ม : ");
  t.RecordNumberLabel = FromUtf8("ที่ ");
  t.AddTitle = FromUtf8("เพิ่มข้อมูลใหม่");
  t.ChangeTitle = FromUtf8("แก้ไขข้อมูล");
  t.FirstNamePrompt = FromUtf8("พิมพ์ชื่อแล้วกด Enter     เลิกเพิ่มข้อมูล กด Esc หรือพิมพ์ 0");
  t.ChangeInstruction = FromUtf8("Space = แก้ช่องที่ชี้     Enter = ข้ามไปช่องถัดไป");
  t.SexMale = FromUtf8("ชาย");
  t.SexFemale = FromUtf8("หญิง");
  t.FirstNamePromptThai = FromUtf8("พิมพ์ชื่อแล้วกด Enter     เลิกเพิ่มข้อมูล กด Esc หรือพิมพ์ Q");
  // Position is the meaning here: the entries must keep FieldRefusal's order.
  t.RefusalReasons = {FromUtf8("ตัวนี้ขึ้นต้นไม่ได้ ต้องพิมพ์ตัวพยัญชนะก่อน"),
                      FromUtf8("สระหรือวรรณยุกต์นี้วางบนตัวก่อนหน้าไม่ได้"),
                      FromUtf8("ตัวก่อนหน้ามีสระหรือวรรณยุกต์แล้ว ซ้อนตัวนี้ไม่ได้"),
                      FromUtf8("ช่องเต็มแล้ว ตัวสุดท้ายไม่ได้เก็บ ทั้งสระและวรรณยุกต์ของมัน")};
  t.FieldRequired = FromUtf8("ช่องนี้เว้นว่างไม่ได้ พิมพ์แล้วกด Enter");
  // The edge spaces in these pieces are what separates them from the typed values, so trimming one
  // would run words together.
  t.DayPrefix = FromUtf8("วันที่ ");
  t.DayRefused = FromUtf8(" ใช้ไม่ได้ วันที่ต้องเป็นเลข 1 ถึง 31");
  t.MonthUnknown = FromUtf8("ไม่มีเดือน ");
  t.MonthHint = FromUtf8("  พิมพ์ชื่อเดือน เช่น มกราคม");
  t.MonthAmbiguous = FromUtf8("มีหลายเดือนที่ขึ้นต้นด้วย ");
  t.MonthMore = FromUtf8("  พิมพ์ต่ออีก");
  t.YearPrefix = FromUtf8("ปี ");
  t.YearRefused = FromUtf8(" ใช้ไม่ได้ ต้องเป็น พ.ศ. ");
  // No space at the end, because the month name follows directly: for February and day 30 the
  // pieces join as เดือนกุมภาพันธ์มี 28 วัน ไม่มีวันที่ 30.
  t.MonthPrefix = FromUtf8("เดือน");
  t.DaysInLabel = FromUtf8("มี ");
  t.DaysUnit = FromUtf8(" วัน");
  t.NoDayLabel = FromUtf8(" ไม่มีวันที่ ");
  t.NumberTaken = FromUtf8("เลขประจำตัว ");
  t.NumberTakenAt = FromUtf8(" มีแล้วที่ ");
  t.NumberConfirm = FromUtf8("  กด Enter ใช้เลขนี้ หรือพิมพ์เลขใหม่");
  t.SexCopied = FromUtf8("เพศเว้นว่าง ใช้ ");
  t.SexCopiedEnd = FromUtf8(" ตามคนก่อน  กด Up เพื่อแก้");
  return t;
}

}  // namespace

const RecordFormTextCatalogue& RecordFormTexts() {
  // The reference returned stays valid until program exit.
  static const RecordFormTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
