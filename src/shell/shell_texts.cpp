// The shell's texts, written as Thai in UTF-8 and converted to the DisplayCode once.
#include "shell/shell_texts.h"

#include "screen/counting.h"
#include "screen/display_code.h"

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
  t.TitleLabel = Dc("ทะเบียนผู้จบการศึกษา ปี ");
  t.DefaultSignatoryNames = {Dc("นายสมชาย ใจดี"),      Dc("นางสาวมาลี ศรีสุข"),
                             Dc("นายประเสริฐ วงศ์ไทย"), Dc("นางวิไล รักเรียน"),
                             Dc("นายบุญมี มีสุข"),      Dc("นางสุดา แสงทอง")};
  t.HeadingText1 = Dc("โรงเรียนบ้านหนองบัววิทยา");
  t.HeadingText2 = Dc(" จังหวัดขอนแก่น");
  t.PositionLabel = Dc("ผู้อำนวยการ");
  t.MonthNames = {Dc("มกราคม"),  Dc("กุมภาพันธ์"), Dc("มีนาคม"),    Dc("เมษายน"),
                  Dc("พฤษภาคม"), Dc("มิถุนายน"),   Dc("กรกฎาคม"),   Dc("สิงหาคม"),
                  Dc("กันยายน"),  Dc("ตุลาคม"),     Dc("พฤศจิกายน"), Dc("ธันวาคม")};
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
  t.EnterCaption = CountedString::Ascii("Enter");
  t.EscCaption = CountedString::Ascii(" Esc ");
  t.ExitEnterLabel = Dc("กลับสู่เมนู");
  t.ExitEscLabel = Dc("ออกจากโปรแกรม");

  t.CreditLine1 = Dc("โปรแกรมทะเบียนและพิมพ์ใบรับรอง");
  t.CreditLine3 = Dc("จัดทำโดย งานทะเบียนและวัดผล");
  t.LogoErrorLine1 = Dc("ไม่พบภาพสัญลักษณ์ที่ถูกต้อง");
  t.LogoErrorLine2 = Dc("แฟ้ม LOGO.PIC ต้องยาว 9008 ไบต์พอดี");
  t.LogoEnterLabel = Dc("ออกจากโปรแกรม");

  t.FarewellLines = {Dc("ขอบคุณที่ใช้โปรแกรมทะเบียน"), Dc("แล้วพบกันใหม่"),
                     Dc("โปรแกรมทะเบียนและพิมพ์ใบรับรอง"), Dc("จัดทำโดย งานทะเบียนและวัดผล"),
                     Dc("ปรับปรุงให้ใช้งานบนลินุกซ์"), Dc("ขอให้ทุกท่านโชคดี")};

  t.NotReadyText = Dc("ส่วนนี้ยังไม่พร้อมใช้งาน กด Enter เพื่อกลับสู่เมนู");

  t.DiskErrorHeader = Dc("ข้อผิดพลาดของดิสก์ไดรฟ์ ");
  t.GeneralDiskError = Dc("เกิดข้อผิดพลาดที่ไม่ทราบสาเหตุกับอุปกรณ์นี้");
  t.DiskErrorMessages = {Dc("ดิสก์ถูกตั้งป้องกันการเขียนไว้"),
                         Dc("ไม่รู้จักหน่วยขับดิสก์นี้!"),
                         Dc("ไดรฟ์ยังไม่พร้อมทำงาน!"),
                         Dc("ไม่รู้จักคำสั่งนี้"),
                         Dc("ข้อมูลที่อ่านเสีย (CRC)"),
                         Dc("ความยาวของคำขอที่ส่งให้ไดรฟ์ผิดไป"),
                         Dc("หัวอ่านหาตำแหน่งข้อมูลบนแผ่นดิสก์ไม่พบ"),
                         Dc("ไม่รู้จักชนิดของแผ่นดิสก์"),
                         Dc("หาเซกเตอร์นั้นไม่พบ"),
                         t.GeneralDiskError,
                         Dc("เขียนลงแผ่นไม่ได้"),
                         Dc("อ่านข้อมูลไม่ออก"),
                         Dc("ดิสก์ขัดข้อง ใช้งานไม่ได้เลย"),
                         Dc("file allocation table เสีย")};
  t.DeviceErrorLine = Dc("เครื่องพิมพ์หรืออุปกรณ์อื่นเกิดขัดข้อง!");
  t.DiskQuestion = Dc("ต้องการลองใหม่หรือยกเลิกการทำงานนี้");
  t.RetryCaption = CountedString::Ascii("  R  ");
  t.GiveUpCaption = CountedString::Ascii("  A  ");
  t.RetryLabel = Dc("ลองใหม่");
  t.GiveUpLabel = Dc("ยกเลิก");
  return t;
}

}  // namespace

const ShellTextCatalogue& ShellTexts() {
  static const ShellTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

const CountedString& DiskErrorMessage(int errorCode) {
  const ShellTextCatalogue& t = ShellTexts();
  if (errorCode >= 0 && errorCode < static_cast<int>(t.DiskErrorMessages.size()))
    return t.DiskErrorMessages[errorCode];
  return t.GeneralDiskError;
}

}  // namespace tabian
