// The screen subsystem's own texts, written as Thai and converted to the DisplayCode once.
#include "screen/screen_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

// Fills every text in one pass and returns the catalogue by value for ScreenTexts to keep. The
// order of the assignments matters in one place: GeneralDiskError must be set before
// DiskErrorMessages, which copies it.
ScreenTextCatalogue BuildCatalogue() {
  ScreenTextCatalogue t;
  // PrinterReady centres this text and the next by the fixed counts 72 and 73, so a change of
  // wording must change those numbers too.
  t.PrinterNotReady = FromUtf8(u8"เครื่องพิมพ์ยังไม่พร้อม ตรวจดูสายและเปิดเครื่อง"
                         u8" กด Enter เพื่อลองใหม่ หรือ Esc เพื่อยกเลิก");
  t.PrinterPaperOut = FromUtf8(u8"เครื่องพิมพ์กระดาษหมด ใส่กระดาษแผ่นใหม่"
                         u8" แล้วกด Enter เพื่อพิมพ์ใหม่ หรือกด Esc เพื่อยกเลิก");
  // The leading space parts the keys from the queue's reason, to which QueueNotReady appends them;
  // longer wording here leaves less of the 77 cells for the reason.
  t.PrinterQueueKeys = FromUtf8(u8" Enter ลองใหม่ Esc ยกเลิก");

  t.EnterCaption = CountedString::Ascii("Enter");
  t.EscCaption = CountedString::Ascii(" Esc ");

  t.DiskErrorHeader = FromUtf8("ข้อผิดพลาดของดิสก์ไดรฟ์ ");
  t.GeneralDiskError = FromUtf8("เกิดข้อผิดพลาดที่ไม่ทราบสาเหตุกับอุปกรณ์นี้");
  // The position is the error code, so the order must stay: code 4 picks the CRC text, and slot 9
  // repeats the general one.
  t.DiskErrorMessages = {FromUtf8("ดิสก์ถูกตั้งป้องกันการเขียนไว้"),
                         FromUtf8("ไม่รู้จักหน่วยขับดิสก์นี้!"),
                         FromUtf8("ไดรฟ์ยังไม่พร้อมทำงาน!"),
                         FromUtf8("ไม่รู้จักคำสั่งนี้"),
                         FromUtf8("ข้อมูลที่อ่านเสีย (CRC)"),
                         FromUtf8("ความยาวของคำขอที่ส่งให้ไดรฟ์ผิดไป"),
                         FromUtf8("หัวอ่านหาตำแหน่งข้อมูลบนแผ่นดิสก์ไม่พบ"),
                         FromUtf8("ไม่รู้จักชนิดของแผ่นดิสก์"),
                         FromUtf8("หาเซกเตอร์นั้นไม่พบ"),
                         t.GeneralDiskError,
                         FromUtf8("เขียนลงแผ่นไม่ได้"),
                         FromUtf8("อ่านข้อมูลไม่ออก"),
                         FromUtf8("ดิสก์ขัดข้อง ใช้งานไม่ได้เลย"),
                         FromUtf8("file allocation table เสีย")};
  t.DeviceErrorLine = FromUtf8("เครื่องพิมพ์หรืออุปกรณ์อื่นเกิดขัดข้อง!");
  t.DiskQuestion = FromUtf8("ต้องการลองใหม่หรือยกเลิกการทำงานนี้");
  t.RetryCaption = CountedString::Ascii("  R  ");
  t.GiveUpCaption = CountedString::Ascii("  A  ");
  t.RetryLabel = FromUtf8("ลองใหม่");
  t.GiveUpLabel = FromUtf8("ยกเลิก");
  t.FolderTakenLine1 = FromUtf8("โปรแกรมอีกชุดหนึ่งใช้แฟ้มในโฟลเดอร์นี้อยู่");
  t.FolderTakenLine2 = FromUtf8("จึงไม่ได้บันทึกสิ่งใด");
  t.FolderLapsedLine1 = FromUtf8("แฟ้มล็อกถูกลบไประหว่างทำงาน ข้อมูลอาจเปลี่ยน");
  t.FolderLapsedLine2 = FromUtf8("จึงไม่ได้บันทึก โปรดทำรายการนี้ใหม่");
  t.AnyKeyLine = FromUtf8("กดแป้นใดก็ได้");
  return t;
}

}  // namespace

const ScreenTextCatalogue& ScreenTexts() {
  // Built on the first call; the reference returned stays valid until the program exits.
  static const ScreenTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

const CountedString& DiskErrorMessage(int errorCode) {
  const ScreenTextCatalogue& t = ScreenTexts();
  // Codes 0 to 13 index the array; -1 or 14 falls through to the general text.
  if (errorCode >= 0 && errorCode < static_cast<int>(t.DiskErrorMessages.size()))
    return t.DiskErrorMessages[errorCode];
  return t.GeneralDiskError;
}

}  // namespace tabian
