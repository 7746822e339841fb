// The help viewer's texts, written as Thai in UTF-8 and converted to the DisplayCode once.
#include "help/help_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

HelpTextCatalogue BuildCatalogue() {
  HelpTextCatalogue t;
  t.HelpTitle = Dc("คู่มือการใช้ โปรแกรมทะเบียน");
  t.OpenLabel = Dc("เปิดอ่านคู่มือ");
  t.KeepOutLabel = Dc("กลับสู่เมนูหลัก");
  t.MissingLine1 = Dc("ไม่พบแฟ้มคู่มือ HELP.VGA");
  t.MissingLine2 = Dc("คัดลอก HELP.VGA ไว้ในโฟลเดอร์ทำงาน");
  t.MissingEnterLabel = Dc("กลับสู่เมนูหลัก");
  t.PageLabel = Dc(" หน้า ");
  t.KeyHint = Dc("Enter,PgDn-หน้าถัดไป  PgUp-หน้าก่อน  Home-หน้าแรก  End-หน้าสุดท้าย  "
                 "Esc-ออกจากคู่มือ");
  t.ClosingText = Dc("จบการอ่านคู่มือ");
  t.ClosingEnterLabel = Dc("กลับสู่เมนูหลัก");
  return t;
}

}  // namespace

const HelpTextCatalogue& HelpTexts() {
  static const HelpTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
