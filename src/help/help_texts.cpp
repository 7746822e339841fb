// The help viewer's texts, written as Thai in UTF-8 and converted to the DisplayCode once.
#include "help/help_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

// Converts the viewer's texts into one catalogue, which HelpTexts keeps in a static and the
// viewer's boxes and page screens read by reference.
HelpTextCatalogue BuildCatalogue() {
  HelpTextCatalogue t;
  // HelpIntroBox centres this with a literal 22, so rewording it means changing that number too.
  t.HelpTitle = FromUtf8("คู่มือการใช้ โปรแกรมทะเบียน");
  t.OpenLabel = FromUtf8("เปิดอ่านคู่มือ");
  t.KeepOutLabel = FromUtf8("กลับสู่เมนูหลัก");
  t.MissingLine1 = FromUtf8("ไม่พบแฟ้มคู่มือ HELP.VGA");
  t.MissingLine2 = FromUtf8("คัดลอก HELP.VGA ไว้ในโฟลเดอร์ทะเบียน");
  t.MissingEnterLabel = FromUtf8("กลับสู่เมนูหลัก");
  t.PageLabel = FromUtf8(" หน้า ");
  t.OfLabel = FromUtf8(" จาก ");
  t.GoToLabel = FromUtf8("ไปหน้า ");
  // The two literals join into one text; DrawPageScreen passes its width as a literal 73.
  t.KeyHint = FromUtf8("Enter,PgDn-หน้าถัดไป  PgUp-หน้าก่อน  Home-สารบัญ   End-หน้าสุดท้าย  "
                 "Esc-ออกจากคู่มือ");
  t.ClosingText = FromUtf8("จบการอ่านคู่มือ");
  t.ClosingEnterLabel = FromUtf8("กลับสู่เมนูหลัก");
  return t;
}

}  // namespace

const HelpTextCatalogue& HelpTexts() {
  static const HelpTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
