// The certificate's texts, written as Thai in UTF-8 and converted once.
#include "print/certificate_texts.h"

#include "text/display_code.h"
#include "text/named_codes.h"

namespace tabian {
namespace {


// A label that the certificate follows with its value after two fillers.
CountedString Labelled(std::u8string_view text) {
  // The fillers are left out of the code counts in the header, so a column worked out from a count
  // has to add 2: the 11 codes of Line1Label take 13 with them.
  CountedString label = FromUtf8(text);
  label.Append(Codes::NoBreakSpace);
  label.Append(Codes::NoBreakSpace);
  return label;
}

CertificateTextCatalogue BuildCatalogue() {
  CertificateTextCatalogue t;
  t.Titles = {FromUtf8(u8"เด็กชาย"), FromUtf8(u8"นาย"), FromUtf8(u8"เด็กหญิง"), FromUtf8(u8"นางสาว")};
  t.HeadingP = FromUtf8(u8"ใบรับรองผลการศึกษา");
  t.HeadingQ = FromUtf8(u8"ใบรับรองความประพฤติ");

  t.Line1Label = Labelled(u8"ขอรับรองว่า");
  t.NumberLabel = Labelled(u8"เลขประจำตัว");
  t.BirthDayLabel = Labelled(u8"เกิดวันที่");
  t.MonthLabel = FromUtf8(u8"เดือน");
  t.EraAbbreviation = FromUtf8(u8"พ.ศ.");
  t.FatherLabel = Labelled(u8"บิดาชื่อ");
  t.MotherLabel = Labelled(u8"มารดาชื่อ");
  // The spaces at both ends belong to the 35 codes, 33 of text and 2 spaces; trimming one would
  // shift the class text printed after it.
  t.ClassPhrase = FromUtf8(u8" สำเร็จการศึกษาชั้นมัธยมศึกษาปีที่ ");
  // The order is the lookup: class "3" takes index 3, while "6", like any byte outside "1" to "5",
  // takes index 0, which therefore holds the word for six.
  t.ClassTexts = {FromUtf8(u8"หก"), FromUtf8(u8"หนึ่ง"), FromUtf8(u8"สอง"), FromUtf8(u8"สาม"), FromUtf8(u8"สี่"), FromUtf8(u8"ห้า")};
  t.ConductLine = FromUtf8(u8"ทั้งยังมีความประพฤติเรียบร้อยตลอดมา");
  t.DateLabel = Labelled(u8"ให้ไว้ ณ วันที่");
  // The filler is written as an escape because it looks like a plain space in the source; it is
  // one of the 36 codes.
  t.OnBehalfLine = FromUtf8(u8"ปฏิบัติราชการแทน\u00A0ผู้อำนวยการโรงเรียน");
  t.RemarkLine = FromUtf8(u8"(ใบรับรองนี้มีอายุ 90 วัน นับตั้งแต่วันที่ลงนาม)");

  t.DialogTitle = FromUtf8(u8"พิมพ์ใบรับรองของคนนี้");
  t.DialogKeyP = FromUtf8(u8"P = ใบรับรองผลการศึกษา");
  t.DialogKeyQ = FromUtf8(u8"Q = ใบรับรองความประพฤติ");
  t.DialogKeyEsc = FromUtf8(u8"Esc = ไม่พิมพ์ กลับไปก่อน");
  t.DateKeyHint = FromUtf8(u8"Alt-F1 = เปลี่ยนวันที่และผู้ลงนาม");
  t.CarriesPersonLabel = FromUtf8("ใบรับรองของ ");
  t.CarriesDateLabel = FromUtf8("ลงวันที่ ");
  t.CarriesSignerLabel = FromUtf8("ผู้ลงนาม ");

  // This title already fills its 10 cells: 13 codes, of which 3 are marks that share the cell of
  // their letter.
  t.RunTitle = FromUtf8(u8"พิมพ์ใบรับรอง");
  t.RunFileLabel = FromUtf8(u8"แฟ้ม ");
  t.RunCountLabel = FromUtf8(u8"มีทั้งหมด ");
  t.RunCountClosing = FromUtf8(u8" คน");
  t.RunPrompt = FromUtf8(u8"Enter = คนต่อไป     0 = เลิกพิมพ์     Ctrl-P = พิมพ์ใบรับรองของคนนี้");
  t.EmptyFileText = FromUtf8(u8"แฟ้มของปีนี้ยังไม่มีข้อมูลเลย");
  t.EmptyFileEnter = FromUtf8(u8"-กลับสู่เมนู");
  t.FinishedText = FromUtf8(u8"พิมพ์ใบรับรองเสร็จแล้ว");
  t.FinishedEnter = FromUtf8(u8"-กลับสู่เมนู");
  t.PrintedToFile = FromUtf8(u8"ใบรับรองอยู่ในแฟ้ม ");
  t.PrintedToQueue = FromUtf8(u8"ส่งใบรับรองไปที่เครื่องพิมพ์ ");
  t.PrintedToDefaultQueue = FromUtf8(u8"ส่งใบรับรองไปที่เครื่องพิมพ์หลักของเครื่องแล้ว");
  return t;
}

}  // namespace

const CertificateTextCatalogue& CertificateTexts() {
  // The reference stays valid until the program ends, so callers can keep it without copying the
  // catalogue.
  static const CertificateTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
