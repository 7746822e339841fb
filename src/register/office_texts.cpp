// The office screen's texts, written as Thai and converted to the DisplayCode once.
#include "register/office_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

// Fills one catalogue with the screen's wording and keeps it for the life of the program.
// BuildCatalogue assigns the members by name, so their order here has no effect, but a member left
// out would stay an empty text. OfficeTexts runs it on the first call and hands later callers the
// same constant object. Many texts are fragments of a sentence with a number or path between them,
// so the spaces at their ends are part of the layout.
OfficeTextCatalogue BuildCatalogue() {
  OfficeTextCatalogue t;
  t.Title = FromUtf8("งานสำนักงาน");
  // The numbers are part of the labels, and two other texts depend on them: Hint says there are 9
  // entries, and TestPageHeld sends the clerk to entry 9. Renumbering means changing those too.
  // The seventh label ends in a space because the style's name follows it.
  t.Entries = {FromUtf8("1. ส่งออกปีที่เปิดอยู่เป็นแฟ้มตารางคำนวณ (CSV)"),
               FromUtf8("2. นำเข้าแฟ้มตารางคำนวณ (CSV) เข้าปีที่เปิดอยู่"),
               FromUtf8("3. สำรองข้อมูลทะเบียนเดี๋ยวนี้"),
               FromUtf8("4. คืนข้อมูลจากแฟ้มสำรอง"),
               FromUtf8("5. พิมพ์รายชื่อนักเรียนของปีที่เปิดอยู่"),
               FromUtf8("6. พิมพ์ใบรับรองหลายรายการในครั้งเดียว"),
               FromUtf8("7. แบบการพิมพ์: "),
               FromUtf8("8. พิมพ์หน้าทดสอบตำแหน่งพิมพ์ (ทาบกับกระดาษใบรับรอง)"),
               FromUtf8("9. ระยะเลื่อนการพิมพ์ (มิลลิเมตร)")};
  t.Hint = FromUtf8("ลูกศรขึ้นลง = เลือก (9 ข้อ เลื่อนลงได้)   Enter = ทำ   Esc = กลับเมนู");
  t.ListHint = FromUtf8("ลูกศรขึ้นลง = เลือก   Enter = ตกลง   Esc = ยกเลิก");
  t.ConfirmHint = FromUtf8("Enter = ตกลง   Esc = ยกเลิก");
  t.ExportDone = FromUtf8("ส่งออกแล้ว ");
  t.ExportDoneIn = FromUtf8(" รายการ ที่แฟ้ม");
  t.ExportFailed = FromUtf8("ส่งออกไม่ได้ แฟ้มเดิมยังอยู่ครบ");
  t.ImportNoFiles = FromUtf8("ไม่มีแฟ้ม .CSV ในโฟลเดอร์ทะเบียน");
  t.ImportChooseFile = FromUtf8("เลือกแฟ้มที่จะนำเข้า");
  t.ImportChooseHow = FromUtf8("นำเข้าแบบไหน");
  t.ImportHow = {FromUtf8("เพิ่มต่อท้ายรายการของปี"), FromUtf8("แทนที่รายการทั้งหมดของปี")};
  // The two questions take their counts in opposite order. With 3 rows and 40 records, adding
  // reads "จะเพิ่ม 3 แถว ต่อท้าย 40 รายการ", while replacing reads "จะแทนที่ 40 รายการเดิม ด้วย 3
  // แถว". The first unit is inside the second fragment; the last comes from Records or Rows.
  t.ImportAddQuestion1 = FromUtf8("จะเพิ่ม ");
  t.ImportAddQuestion2 = FromUtf8(" แถว ต่อท้าย ");
  t.ImportReplaceQuestion1 = FromUtf8("จะแทนที่ ");
  t.ImportReplaceQuestion2 = FromUtf8(" รายการเดิม ด้วย ");
  t.ImportRefusedAt = FromUtf8("ไม่นำเข้า: แถว ");
  t.ImportRefusedColumn = FromUtf8(" คอลัมน์ ");
  t.ImportRefusedWrong = FromUtf8(" ผิด");
  t.ImportRefusedMore = FromUtf8(" ผิด และที่อื่นอีก ");
  t.ImportUnreadable = FromUtf8("ไม่นำเข้า: อ่านแฟ้มไม่ได้ บันทึกใหม่เป็น CSV UTF-8");
  t.ImportEmptyReplace = FromUtf8("ไม่นำเข้า: แฟ้มไม่มีแถวข้อมูล จะทำให้ปีว่าง");
  t.NothingChanged = FromUtf8("ข้อมูลเดิมยังอยู่ครบ");
  t.ImportDone = FromUtf8("นำเข้าแล้ว ปีนี้มี ");
  t.Records = FromUtf8(" รายการ");
  t.Rows = FromUtf8(" แถว");
  t.Cancelled = FromUtf8("ยกเลิกแล้ว ไม่มีอะไรเปลี่ยน");
  t.BackupDone = FromUtf8("สำรองข้อมูลแล้ว ");
  t.BackupFailed = FromUtf8("สำรองข้อมูลไม่ได้");
  t.RestoreNone = FromUtf8("ยังไม่มีแฟ้มสำรองในโฟลเดอร์ BACKUP");
  t.RestoreChoose = FromUtf8("เลือกแฟ้มสำรองที่จะคืน (ใหม่สุดอยู่บน)");
  t.RestoreQuestion = FromUtf8("คืนข้อมูลจากแฟ้มสำรองนี้แทนข้อมูลปัจจุบันไหม");
  t.RestoreDone = FromUtf8("คืนข้อมูลแล้ว ");
  t.RestoreBefore = FromUtf8("ข้อมูลก่อนคืนเก็บไว้ที่ ");
  t.RestoreRefused = FromUtf8("ไม่ได้คืนข้อมูล แฟ้มสำรองนี้ใช้ไม่ได้ ข้อมูลเดิมยังอยู่ครบ");
  t.Files = FromUtf8(" แฟ้ม ");
  t.BackupDate = FromUtf8("วันที่ ");
  t.BackupTime = FromUtf8("  เวลา ");
  t.NotYet = FromUtf8("งานนี้ยังไม่มีในรุ่นนี้");
  t.ListEmptyYear = FromUtf8("ปีนี้ยังไม่มีรายชื่อ ไม่มีรายชื่อให้พิมพ์");
  t.ListPrinted = FromUtf8("พิมพ์รายชื่อแล้ว ");
  // Holds the unit of the count before it and the space before the next count: 120 records on 4
  // pages read "พิมพ์รายชื่อแล้ว 120 คน 4 หน้า".
  t.ListPages = FromUtf8(" คน ");
  t.ListPagesEnd = FromUtf8(" หน้า");
  t.RangeEmptyYear = FromUtf8("ปีนี้ยังไม่มีรายชื่อ ไม่มีใบรับรองให้พิมพ์");
  t.RangeQuestion1 = FromUtf8("ปีนี้มี ");
  t.RangeQuestion2 = FromUtf8(" รายการ  กด Enter เปล่า = ตั้งแต่รายการแรก / ถึงรายการสุดท้าย");
  t.RangeFrom = FromUtf8("ตั้งแต่รายการที่ ");
  t.RangeTo = FromUtf8("ถึงรายการที่ ");
  t.RangePrinted = FromUtf8("พิมพ์ใบรับรองแล้ว ");
  t.Certificates = FromUtf8(" ใบ");
  t.RangeNone = FromUtf8("ไม่ได้พิมพ์ใบรับรอง");
  // The position is the style's identity: dots, typeset, typeset with Thai digits. Reordering the
  // names alone would label the styles wrongly.
  t.Styles = {FromUtf8("แบบจุด (เครื่องพิมพ์ดอทเมทริกซ์)"), FromUtf8("แบบตัวพิมพ์ (ฟอนต์ Laksaman)"),
              FromUtf8("แบบตัวพิมพ์ เลขไทย")};
  t.StyleNow = FromUtf8("ใบรับรองและรายชื่อต่อไปพิมพ์ ");
  t.StyleKept = FromUtf8("เก็บไว้ใน PRINTER.DAT ใช้ทุกครั้งที่เปิดโปรแกรม");
  t.StyleNoTypeface = FromUtf8("ไม่พบฟอนต์ Laksaman (fonts-tlwg-laksaman-ttf) ยังพิมพ์แบบจุด");
  t.TestPagePrinted = FromUtf8("พิมพ์หน้าทดสอบแล้ว ");
  t.TestPageHeld = FromUtf8("ทาบกับกระดาษใบรับรอง อ่านระยะที่ต้องเลื่อน แล้วตั้งในข้อ 9");
  t.TestPageFailed = FromUtf8("พิมพ์หน้าทดสอบไม่ได้");
  t.OffsetNow = FromUtf8("ระยะเลื่อนตอนนี้ (ขวา,ลง): ");
  t.OffsetAsk = FromUtf8("ระยะใหม่ X,Y มม. แป้นอังกฤษ เช่น 5,-3 (Enter เปล่า = ไม่เปลี่ยน): ");
  t.OffsetKept = FromUtf8("ตั้งระยะเลื่อนแล้ว ");
  // The limit of 30 is only wording here, so it has to agree with the check that refuses an
  // offset.
  t.OffsetRefused = FromUtf8("ระยะต้องเป็น X,Y มิลลิเมตร ไม่เกิน 30 ทั้งสองค่า เช่น 5,-3 หรือ 2.5,0");
  return t;
}

}  // namespace

const OfficeTextCatalogue& OfficeTexts() {
  static const OfficeTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
