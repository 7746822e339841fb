// The certificate's texts, written as Thai in UTF-8 and converted once.
#include "print/certificate_texts.h"

#include "text/display_code.h"
#include "text/named_codes.h"

namespace tabian {
namespace {


// A label that the certificate follows with its value after two fillers.
CountedString Labelled(std::u8string_view text) {
  CountedString label = Dc(text);
  label.Append(Codes::NoBreakSpace);
  label.Append(Codes::NoBreakSpace);
  return label;
}

CertificateTextCatalogue BuildCatalogue() {
  CertificateTextCatalogue t;
  t.Titles = {Dc(u8"เด็กชาย"), Dc(u8"นาย"), Dc(u8"เด็กหญิง"), Dc(u8"นางสาว")};
  t.HeadingP = Dc(u8"ใบรับรองผลการศึกษา");
  t.HeadingQ = Dc(u8"ใบรับรองความประพฤติ");

  t.Line1Label = Labelled(u8"ขอรับรองว่า");
  t.NumberLabel = Labelled(u8"เลขประจำตัว");
  t.BirthDayLabel = Labelled(u8"เกิดวันที่");
  t.MonthLabel = Dc(u8"เดือน");
  t.EraAbbreviation = Dc(u8"พ.ศ.");
  t.FatherLabel = Labelled(u8"บิดาชื่อ");
  t.MotherLabel = Labelled(u8"มารดาชื่อ");
  t.ClassPhrase = Dc(u8" สำเร็จการศึกษาชั้นมัธยมศึกษาปีที่ ");
  t.ClassTexts = {Dc(u8"หก"), Dc(u8"หนึ่ง"), Dc(u8"สอง"), Dc(u8"สาม"), Dc(u8"สี่"), Dc(u8"ห้า")};
  t.ConductLine = Dc(u8"ทั้งยังมีความประพฤติเรียบร้อยตลอดมา");
  t.DateLabel = Labelled(u8"ให้ไว้ ณ วันที่");
  t.OnBehalfLine = Dc(u8"ปฏิบัติราชการแทน\u00A0ผู้อำนวยการโรงเรียน");
  t.RemarkLine = Dc(u8"(ใบรับรองนี้มีอายุ 90 วัน นับตั้งแต่วันที่ลงนาม)");

  t.DialogTitle = Dc(u8"พิมพ์ใบรับรองของคนนี้");
  t.DialogKeyP = Dc(u8"P = ใบรับรองผลการศึกษา");
  t.DialogKeyQ = Dc(u8"Q = ใบรับรองความประพฤติ");
  t.DialogKeyEsc = Dc(u8"Esc = ไม่พิมพ์ กลับไปก่อน");
  t.DateKeyHint = Dc(u8"Alt-F1 = เปลี่ยนวันที่และผู้ลงนาม");

  t.RunTitle = Dc(u8"พิมพ์ใบรับรอง");
  t.RunFileLabel = Dc(u8"แฟ้ม ");
  t.RunCountLabel = Dc(u8"มีทั้งหมด ");
  t.RunCountClosing = Dc(u8" คน");
  t.RunPrompt = Dc(u8"Enter = คนต่อไป     0 = เลิกพิมพ์     Ctrl-P = พิมพ์ใบรับรองของคนนี้");
  t.EmptyFileText = Dc(u8"แฟ้มของปีนี้ยังไม่มีข้อมูลเลย");
  t.EmptyFileEnter = Dc(u8"-กลับสู่เมนู");
  t.FinishedText = Dc(u8"พิมพ์ใบรับรองเสร็จแล้ว");
  t.FinishedEnter = Dc(u8"-กลับสู่เมนู");
  return t;
}

}  // namespace

const CertificateTextCatalogue& CertificateTexts() {
  static const CertificateTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
