// The shell's texts, written as Thai in UTF-8 and converted to the DisplayCode once.
#include "shell/shell_texts.h"

#include "screen/counting.h"
#include "text/display_code.h"

namespace tabian {
namespace {

// The first cell of each label in the menu line. Cell c is drawn at x = 2 + 8c, so these put
// every label well inside its item's panel (ItemLeft..ItemRight in menu.h) with a margin either
// side.
constexpr std::array<int, 5> MenuLabelCells = {2, 18, 35, 51, 68};

CountedString SpreadMenuLabels(const std::array<CountedString, 5>& labels) {
  CountedString line;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Marks take no cell, so the pen is where the count of cells says.
    while (ScreenCellCount(line) < MenuLabelCells[i]) line.Append(' ');
    line += labels[i];
  }
  return line;
}

ShellTextCatalogue BuildCatalogue() {
  ShellTextCatalogue t;
  t.WeekdayNames = {FromUtf8("วันอาทิตย์"), FromUtf8("วันจันทร์"),    FromUtf8("วันอังคาร"), FromUtf8("วันพุธ"),
                    FromUtf8("วันพฤหัสบดี"), FromUtf8("วันศุกร์"), FromUtf8("วันเสาร์")};

  // The bar leaves room for 16 cells from x = 500; the two blank cells at the end keep the
  // title's count of 18 without reaching past the bar.
  t.MenuTitle = FromUtf8("ใบรับรองผลการศึกษา  ");
  t.MenuLabels = {FromUtf8("เพิ่มข้อมูล"), FromUtf8("พิมพ์ใบรับรอง"), FromUtf8("ค้นหา/แก้ไข"),
                  FromUtf8("แฟ้มประจำปี"), FromUtf8("ออกจากระบบ")};
  t.MenuLine = SpreadMenuLabels(t.MenuLabels);
  t.HintTexts = {
      FromUtf8("เพิ่มรายชื่อผู้จบการศึกษาลงแฟ้มของปีนี้ทีละคน"),
      FromUtf8("พิมพ์ใบรับรองให้นักเรียนทีละคน หรือพิมพ์ต่อเนื่องตามลำดับเลขที่ในแฟ้มของปีนี้"),
      FromUtf8("ค้นหาด้วยส่วนใดของชื่อ หรือเลขประจำตัว แล้วแก้ไขหรือลบข้อมูลคนนั้น"),
      FromUtf8("เลือกแฟ้มของปีการศึกษาอื่น หรือเริ่มแฟ้มของปีใหม่"),
      FromUtf8("เลิกใช้โปรแกรมนี้และปิดหน้าต่าง ข้อมูลบันทึกไว้แล้ว")};
  t.F1Caption = CountedString::Ascii(" F1 ");
  t.HelpLabel = CountedString::Ascii("-Help");
  t.SchoolKeyCaption = CountedString::Ascii(" Alt-F9 ");
  t.SchoolKeyLabel = FromUtf8("-โรงเรียน");
  t.F2Caption = CountedString::Ascii(" F2 ");
  t.OfficeLabel = FromUtf8("-สำนักงาน");

  t.ExitQuestion = FromUtf8("ต้องการออกจากโปรแกรมนี้หรือไม่ ?");
  t.ExitEnterLabel = FromUtf8("กลับสู่เมนู");
  t.ExitEscLabel = FromUtf8("ออกจากโปรแกรม");

  t.CreditLine1 = FromUtf8("โปรแกรมทะเบียนและพิมพ์ใบรับรอง");
  t.CreditLine3 = FromUtf8("จัดทำโดย งานทะเบียนและวัดผล");
  t.LogoErrorLine1 = FromUtf8("ไม่พบภาพสัญลักษณ์ที่ถูกต้อง");
  t.LogoErrorLine2 = FromUtf8("แฟ้ม LOGO.PIC ต้องยาว 9008 ไบต์พอดี");
  t.LogoEnterLabel = FromUtf8("ออกจากโปรแกรม");
  t.FolderInUseLine1 = FromUtf8("โปรแกรมอีกชุดหนึ่งใช้งานโฟลเดอร์นี้อยู่");
  t.FolderInUseLine2 = FromUtf8("ปิดโปรแกรมชุดนั้นก่อน แล้วจึงเปิดใหม่");
  t.StartedFromZipLine1 = FromUtf8("เปิดจากในไฟล์ zip แฟ้มทะเบียนจะหายไป");
  t.StartedFromZipLine2 = FromUtf8("แตกไฟล์ zip ลงโฟลเดอร์ก่อน แล้วจึงเปิด");
  t.SchoolFileLine1 = FromUtf8("แฟ้ม SCHOOL.DAT อ่านไม่ได้ จึงใช้ชื่อเดิม");
  t.SchoolFileLine2 = FromUtf8("ตั้งชื่อโรงเรียนใหม่ได้ที่ Alt-F9");
  t.GoOnLabel = FromUtf8("ทำงานต่อ");
  t.EndBackupFailed = FromUtf8("สำรองข้อมูลอัตโนมัติไม่สำเร็จ ข้อมูลในแฟ้มยังอยู่ครบ");

  t.FirstRunSteps = {FromUtf8("เริ่มใช้งานครั้งแรก ขั้นที่ 1 จาก 3: ชื่อโรงเรียนบนหัวใบรับรอง"),
                     FromUtf8("เริ่มใช้งานครั้งแรก ขั้นที่ 2 จาก 3: รายชื่อผู้ลงนาม"),
                     FromUtf8("เริ่มใช้งานครั้งแรก ขั้นที่ 3 จาก 3: ปีที่เริ่มทำทะเบียน")};
  t.YearStepTitle = FromUtf8("แฟ้มทะเบียนของปีที่เริ่มทำ");
  t.YearStepLine1 = FromUtf8("เริ่มแฟ้มของปี ");
  t.YearStepLine2 = FromUtf8("กด Enter เพื่อใช้ปีนี้ หรือพิมพ์ปีอื่นแล้วกด Enter");
  t.YearStepLine3 = FromUtf8("ปีอื่นและชั้นอื่นเพิ่มได้ภายหลังที่เมนู แฟ้มประจำปี");
  t.YearStepLabel = FromUtf8("พ.ศ.");
  t.YearStepHint = FromUtf8("Esc = ข้ามไป ใช้แฟ้ม M3Y2540 ตามเดิม");
  t.CertificateDateLabel = FromUtf8("ใบรับรองลงวันที่ ");

  t.FarewellLines = {FromUtf8("ขอบคุณที่ใช้โปรแกรมทะเบียน"), FromUtf8("แล้วพบกันใหม่"),
                     FromUtf8("โปรแกรมทะเบียนและพิมพ์ใบรับรอง"), FromUtf8("จัดทำโดย งานทะเบียนและวัดผล"),
                     FromUtf8("ปรับปรุงให้ใช้งานบนคอมพิวเตอร์ปัจจุบัน"), FromUtf8("ขอให้ทุกท่านโชคดี")};

  return t;
}

}  // namespace

const ShellTextCatalogue& ShellTexts() {
  static const ShellTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
