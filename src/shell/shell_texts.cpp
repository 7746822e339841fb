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
  t.WeekdayNames = {Dc("วันอาทิตย์"), Dc("วันจันทร์"),    Dc("วันอังคาร"), Dc("วันพุธ"),
                    Dc("วันพฤหัสบดี"), Dc("วันศุกร์"), Dc("วันเสาร์")};

  // The bar leaves room for 16 cells from x = 500; the two blank cells at the end keep the
  // title's count of 18 without reaching past the bar.
  t.MenuTitle = Dc("ใบรับรองผลการศึกษา  ");
  t.MenuLabels = {Dc("เพิ่มข้อมูล"), Dc("พิมพ์ใบรับรอง"), Dc("ค้นหา/แก้ไข"),
                  Dc("แฟ้มประจำปี"), Dc("ออกจากระบบ")};
  t.MenuLine = SpreadMenuLabels(t.MenuLabels);
  t.HintTexts = {
      Dc("เพิ่มรายชื่อผู้จบการศึกษาลงแฟ้มของปีนี้ทีละคน"),
      Dc("พิมพ์ใบรับรองให้นักเรียนทีละคน หรือพิมพ์ต่อเนื่องตามลำดับเลขที่ในแฟ้มของปีนี้"),
      Dc("ค้นหารายชื่อจากตัวอักษรต้นของชื่อ แล้วแก้ไขหรือลบข้อมูลของคนนั้นออก"),
      Dc("เลือกแฟ้มของปีการศึกษาอื่น หรือเริ่มแฟ้มของปีใหม่"),
      Dc("เลิกใช้โปรแกรมนี้ แล้วกลับไปยังระบบปฏิบัติการดอส")};
  t.F1Caption = CountedString::Ascii(" F1 ");
  t.HelpLabel = CountedString::Ascii("-Help");

  t.ExitQuestion = Dc("ต้องการออกจากโปรแกรมนี้หรือไม่ ?");
  t.ExitEnterLabel = Dc("กลับสู่เมนู");
  t.ExitEscLabel = Dc("ออกจากโปรแกรม");

  t.CreditLine1 = Dc("โปรแกรมทะเบียนและพิมพ์ใบรับรอง");
  t.CreditLine3 = Dc("จัดทำโดย งานทะเบียนและวัดผล");
  t.LogoErrorLine1 = Dc("ไม่พบภาพสัญลักษณ์ที่ถูกต้อง");
  t.LogoErrorLine2 = Dc("แฟ้ม LOGO.PIC ต้องยาว 9008 ไบต์พอดี");
  t.LogoEnterLabel = Dc("ออกจากโปรแกรม");
  t.FolderInUseLine1 = Dc("โปรแกรมอีกชุดหนึ่งใช้งานโฟลเดอร์นี้อยู่");
  t.FolderInUseLine2 = Dc("ปิดโปรแกรมชุดนั้นก่อน แล้วจึงเปิดใหม่");

  t.FarewellLines = {Dc("ขอบคุณที่ใช้โปรแกรมทะเบียน"), Dc("แล้วพบกันใหม่"),
                     Dc("โปรแกรมทะเบียนและพิมพ์ใบรับรอง"), Dc("จัดทำโดย งานทะเบียนและวัดผล"),
                     Dc("ปรับปรุงให้ใช้งานบนลินุกซ์"), Dc("ขอให้ทุกท่านโชคดี")};

  return t;
}

}  // namespace

const ShellTextCatalogue& ShellTexts() {
  static const ShellTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
