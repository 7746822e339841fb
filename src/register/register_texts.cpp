// The adding and year-files screens' texts, written as Thai in UTF-8 and converted once.
#include "register/register_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

// Builds the wording of the adding and year-files screens once and shares it through RegisterTexts
// as a constant object. The year screen joins several fragments around WorkYear, so their end
// characters and lengths matter to the layout.
RegisterTextCatalogue BuildCatalogue() {
  RegisterTextCatalogue t;
  t.RoomHeading = FromUtf8("ตรวจดูเนื้อที่ว่างที่ยังเหลือบนดิสก์นี้");
  t.RoomLabel = FromUtf8("เนื้อที่ว่างยังเพิ่มได้อีก\u00A0");
  t.RoomUnit = FromUtf8(" ราย");
  t.NextStepPrompt = FromUtf8("Ctrl-C = เพิ่มคนต่อไป     Enter = แก้ไขคนที่เพิ่งเพิ่ม");
  t.YearFull = FromUtf8("แฟ้มปีนี้เต็มแล้ว (32767 ราย) เพิ่มอีกไม่ได้   กดแป้นใดก็ได้");
  t.YearNotRemembered = FromUtf8("ใช้แฟ้มปีนี้แล้ว แต่จำไว้ให้ครั้งหน้าไม่ได้ (ดิสก์เต็ม?)   กดแป้นใดก็ได้");

  t.YearTitle = FromUtf8("เปลี่ยนแฟ้มข้อมูล");
  // Has to end in "M3Y", as DrawYearScreen appends WorkYear directly: with 2567 the line ends
  // "M3Y2567 หรือ m3y2567".
  t.YearExplanation = FromUtf8("ตัวอย่าง: แฟ้มของชั้น ม.3 พิมพ์ M3Y");
  t.YearOr = FromUtf8("\u00A0หรือ\u00A0");
  t.YearRulePart1 = FromUtf8("(ชั้น 1 ถึง 6, ปี พ.ศ. เช่น ");
  t.YearRulePart2 = FromUtf8(" เป็นต้น)");
  t.YearRulePart3 = FromUtf8("         พิมพ์ 0 = ออกโดยไม่เปลี่ยนแฟ้มข้อมูลที่ใช้อยู่");
  t.StemLabel = FromUtf8("ชื่อแฟ้มข้อมูล");
  t.YearListHeading = FromUtf8("รายชื่อแฟ้มข้อมูลทุกปีที่อยู่ในไดเรกทอรีนี้");
  // RefuseStem draws this text and later draws it again in black to erase it. Its range has to
  // match CheckYearStem.
  t.StemError = FromUtf8("ชื่อแฟ้มผิด ลองใหม่ เช่น M1Y2534 ถึง M6Y2599");
  t.TitlePrefix = FromUtf8("ชั้น ม.");
  t.TitleMiddle = FromUtf8(" ปีการศึกษา ");
  return t;
}

}  // namespace

const RegisterTextCatalogue& RegisterTexts() {
  static const RegisterTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
