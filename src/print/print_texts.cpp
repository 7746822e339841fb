// The printing and settings screens' texts, written as Thai in UTF-8 and converted once.
#include "print/print_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

// Fills one catalogue field by field, passing each Thai literal through FromUtf8, and hands it out
// through PrintTexts, so the screens share a single set of converted texts. A member added to the
// struct needs its own line here, since nothing else fills it.
PrintTextCatalogue BuildCatalogue() {
  PrintTextCatalogue t;
  t.EraAbbreviation = FromUtf8("พ.ศ. ");

  t.NamesTitle = FromUtf8("รายชื่อผู้ลงนามในใบรับรอง");
  t.RoleHead = FromUtf8("ตำแหน่ง");
  t.NamesInUseHead = FromUtf8("ชื่อที่ใช้อยู่");
  t.NewNamesHead = FromUtf8("ชื่อใหม่");
  t.DeputyLabel = FromUtf8("รอง ผอ. ");
  t.PhotoSignatoryLabel = FromUtf8("นายทะเบียน");
  t.NamesHint = FromUtf8("Enter = ใช้ชื่อเดิมหรือยืนยันชื่อใหม่   0 หรือ Esc ที่ช่องแรก = ออกโดยไม่แก้ไข");
  t.NamesHintThai = FromUtf8("Enter = ใช้ชื่อเดิมหรือยืนยันชื่อใหม่   Q หรือ Esc ที่ช่องแรก = ออกโดยไม่แก้ไข");

  t.PresentDateLabel = FromUtf8("ลงวันที่ ");
  t.DateHint = FromUtf8("ถ้าไม่เปลี่ยน กด Enter ที่ช่องวันที่");
  t.DayLabel = FromUtf8("วันที่");
  t.MonthLabel = FromUtf8("เดือน");
  t.YearLabel = FromUtf8("พ.ศ.");
  t.ConfirmFieldHint = FromUtf8("กด Enter เมื่อพิมพ์เสร็จแต่ละช่อง");
  t.DayRefused = FromUtf8("วันที่ต้องเป็นเลข 1 ถึง 31");
  t.DayNotInMonth = FromUtf8("เดือนนี้ไม่มีวันที่นั้น");
  t.MonthUnknown = FromUtf8("ไม่มีเดือนนี้ พิมพ์ชื่อเดือน");
  t.MonthAmbiguous = FromUtf8("ตรงหลายเดือน พิมพ์ต่ออีก");
  t.YearRange = FromUtf8("ปีต้องเป็น ");
  t.NoLeapDay = FromUtf8("ปีนี้ไม่มี 29 กุมภาพันธ์");

  t.SchoolTitle = FromUtf8("ข้อมูลของโรงเรียน (หัวใบรับรอง)");
  // The typed numbers 1 to 3 follow the order in which the school screen walks its fields, so
  // reordering either one means changing both.
  t.SchoolNameLabel = FromUtf8("1. ชื่อโรงเรียน");
  t.HeadingPieceLabel = FromUtf8("2. ต่อท้ายชื่อโรงเรียน (อำเภอ/จังหวัด)");
  t.PositionLabelLabel = FromUtf8("3. ตำแหน่งของผู้ลงนามคนที่ 1");
  // The closing space is the gap before the value: the label takes 6 cells, so the value starts 48
  // pixels to its right.
  t.InUseLabel = FromUtf8("ใช้อยู่: ");
  t.SchoolHint = FromUtf8("Enter = ใช้ข้อความเดิมหรือยืนยันข้อความใหม่    Esc = ออก เก็บที่พิมพ์แล้ว");

  t.SignerTitle = FromUtf8("เลือกผู้ลงนามในใบรับรอง");
  t.SignerHint = FromUtf8("ลูกศรขึ้น/ลง เลือกผู้ลงนาม   Enter ตกลง");
  return t;
}

}  // namespace

const PrintTextCatalogue& PrintTexts() {
  // Built on the first call; the reference stays good until the program ends.
  static const PrintTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
