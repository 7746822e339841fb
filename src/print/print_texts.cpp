// The printing and settings screens' texts, written as Thai in UTF-8 and converted once.
#include "print/print_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

PrintTextCatalogue BuildCatalogue() {
  PrintTextCatalogue t;
  t.EraAbbreviation = Dc("พ.ศ. ");

  t.NamesTitle = Dc("รายชื่อผู้ลงนามในใบรับรอง");
  t.RoleHead = Dc("ตำแหน่ง");
  t.NamesInUseHead = Dc("ชื่อที่ใช้อยู่");
  t.NewNamesHead = Dc("ชื่อใหม่");
  t.DeputyLabel = Dc("รอง ผอ. ");
  t.PhotoSignatoryLabel = Dc("นายทะเบียน");
  t.NamesHint = Dc("Enter = ใช้ชื่อเดิมหรือยืนยันชื่อใหม่     0 ที่ช่องแรก = ออกโดยไม่แก้ไข");

  t.PresentDateLabel = Dc("ลงวันที่ ");
  t.DateHint = Dc("ถ้าไม่เปลี่ยน กด Enter ที่ช่องวันที่");
  t.DayLabel = Dc("วันที่");
  t.MonthLabel = Dc("เดือน");
  t.YearLabel = Dc("พ.ศ.");
  t.ConfirmFieldHint = Dc("กด Enter เมื่อพิมพ์เสร็จแต่ละช่อง");

  t.SignerTitle = Dc("เลือกผู้ลงนามในใบรับรอง");
  t.SignerHint = Dc("ลูกศรขึ้น/ลง เลือกผู้ลงนาม   Enter ตกลง");
  return t;
}

}  // namespace

const PrintTextCatalogue& PrintTexts() {
  static const PrintTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
