// The screen subsystem's own texts, written as Thai and converted to the DisplayCode once.
#include "screen/screen_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

ScreenTextCatalogue BuildCatalogue() {
  ScreenTextCatalogue t;
  t.PrinterNotReady = Dc(u8"เครื่องพิมพ์ยังไม่พร้อม ตรวจดูสายและเปิดเครื่อง"
                         u8" กด Enter เพื่อลองใหม่ หรือ Esc เพื่อยกเลิก");
  t.PrinterPaperOut = Dc(u8"เครื่องพิมพ์กระดาษหมด ใส่กระดาษแผ่นใหม่"
                         u8" แล้วกด Enter เพื่อพิมพ์ใหม่ หรือกด Esc เพื่อยกเลิก");

  t.EnterCaption = CountedString::Ascii("Enter");
  t.EscCaption = CountedString::Ascii(" Esc ");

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

const ScreenTextCatalogue& ScreenTexts() {
  static const ScreenTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

const CountedString& DiskErrorMessage(int errorCode) {
  const ScreenTextCatalogue& t = ScreenTexts();
  if (errorCode >= 0 && errorCode < static_cast<int>(t.DiskErrorMessages.size()))
    return t.DiskErrorMessages[errorCode];
  return t.GeneralDiskError;
}

}  // namespace tabian
