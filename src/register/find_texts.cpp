// The texts of finding and removing records, written as Thai and converted once.
#include "register/find_texts.h"

#include "records/records_texts.h"
#include "text/display_code.h"

namespace tabian {
namespace {

// Converts the Thai wording of finding and removing records into one catalogue, which FindTexts
// builds at its first call and hands out by reference from then on.
FindTextCatalogue BuildCatalogue() {
  const auto& labels = RecordTexts().FieldLabels;
  FindTextCatalogue t;
  t.FindTitle = FromUtf8("ค้นหาข้อมูล");
  // Joined from the record form's own labels, so the search button keeps the same words as the two
  // fields it names when those are reworded.
  t.SearchLabel = labels[0] + CountedString::Ascii("/") + labels[1];
  t.SearchPrompt = FromUtf8("พิมพ์ส่วนใดของชื่อ นามสกุล เลขประจำตัว หรือ #ที่ แล้ว Enter (0/Esc = เมนู)");
  t.SearchPromptThai = FromUtf8("พิมพ์ส่วนใดของชื่อ นามสกุล เลขประจำตัว หรือ #ที่ แล้ว Enter (Q/Esc = เมนู)");
  t.KeyHelp = FromUtf8("Enter-ดูคนต่อไป   0-เลิกค้นหา   1-แก้ไขข้อมูล   Ctrl-Q-ลบคนนี้ออก   "
                 "Ctrl-P-พิมพ์ใบรับรอง");
  t.PrintAgainPrompt = FromUtf8("กด Ctrl-P เพื่อพิมพ์ใบรับรองอีกครั้ง  หรือกดปุ่มอื่นเพื่อไปยังคนถัดไป");
  t.EndNotice = FromUtf8("ดูครบทุกคนที่พบแล้ว");
  t.NotFoundNotice = FromUtf8("ไม่พบข้อมูลที่ค้นหา");
  t.StoppedNotice = FromUtf8("หยุดค้นหาแล้ว");
  t.EndEnterLabel = FromUtf8("-ค้นหาชื่ออื่น");

  t.RemoveQuestion = FromUtf8("ต้องการลบข้อมูลคนนี้ทิ้งหรือไม่ ?");
  t.RemoveLabel = FromUtf8("-ลบออกจากแฟ้ม");
  t.KeepLabel = FromUtf8("-ไม่ลบ เก็บไว้");
  t.WorkingLine1 = FromUtf8("กำลังลบข้อมูลออกจากแฟ้มของปี");
  t.WorkingLine2 = FromUtf8("โปรดรอสักครู่");
  t.RemoveFailed = FromUtf8("ลบไม่สำเร็จ ข้อมูลทุกคนยังอยู่ครบในแฟ้ม  กด Enter เพื่อทำต่อ");
  // The space that ends this text and the one that begins RemovedSuffix set the removed person's
  // name apart; the caller adds none there.
  t.RemovedPrefix = FromUtf8("ลบ ");
  t.RemovedSuffix = FromUtf8(" ออกจากแฟ้มแล้ว");
  return t;
}

}  // namespace

const FindTextCatalogue& FindTexts() {
  // A static local is initialised once, so references handed out earlier stay valid.
  static const FindTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
