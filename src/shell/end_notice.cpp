// The run-time error's notice: its Thai texts for each error number, and the panel that shows them.
#include "shell/end_notice.h"

#include <stdexcept>

#include "platform/host/dos_error.h"
#include "platform/pc/graph.h"
#include "platform/pc/keyboard.h"
#include "print/print_line.h"
#include "records/globals.h"
#include "screen/counting.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/key_button.h"
#include "screen/screen_texts.h"
#include "screen/text.h"
#include "shell/startup.h"
#include "text/display_code.h"

namespace tabian {
namespace {

// {f} in a line stands for the file's name.
struct NoticeLines {
  // Compared with the number RunTimeError::Code() gives; each row of the table has a different
  // constant here.
  int code;
  // Four lines at most: ShowRunTimeNotice puts them 25 pixels apart from y = 112, so the fourth
  // stands at 187, and a fifth would land at 212, ten pixels above the report.
  std::vector<std::string> lines;
};

const std::vector<NoticeLines>& NoticeTable() {
  // Built on the first call and kept until the program ends, so RunTimeNoticeText may hold a
  // pointer into it.
  static const std::vector<NoticeLines> table = {
      {DosError::FileNotFound,
       {"ไม่พบแฟ้ม {f} ในโฟลเดอร์ทะเบียน",
        "ถ้ามีแฟ้มสำรอง ให้คัดลอกแฟ้มนี้กลับมาไว้ในโฟลเดอร์ทะเบียน แล้วเปิดโปรแกรมใหม่",
        "แฟ้ม LOGO.PIC และ HELP.VGA มากับชุดติดตั้ง ติดตั้งโปรแกรมใหม่ก็ได้"}},
      {DosError::PathNotFound,
       {"ไม่พบโฟลเดอร์ที่เก็บแฟ้ม {f}",
        "แฟลชไดรฟ์หรือดิสก์อาจถูกถอดออก หรือโฟลเดอร์ถูกย้ายหรือเปลี่ยนชื่อ",
        "เสียบกลับเข้าที่ หรือย้ายโฟลเดอร์กลับที่เดิม แล้วเปิดโปรแกรมใหม่"}},
      {DosError::TooManyOpenFiles,
       {"เปิดแฟ้ม {f} ไม่ได้ เพราะเครื่องเปิดแฟ้มไว้มากเกินไป",
        "ปิดโปรแกรมอื่นที่ไม่ได้ใช้ แล้วเปิดโปรแกรมนี้ใหม่"}},
      {DosError::AccessDenied,
       {"แก้ไขแฟ้ม {f} ไม่ได้ แฟ้มอาจเป็นแบบอ่านอย่างเดียว (เช่น คัดลอกจากแผ่นซีดี)",
        "Windows: คลิกขวาที่แฟ้ม เลือก Properties แล้วเอาเครื่องหมายหน้า Read-only ออก",
        "Linux: พิมพ์คำสั่ง chmod u+w {f} ในโฟลเดอร์ทะเบียน",
        "แล้วเปิดโปรแกรมใหม่"}},
      {DosError::ReadPastEnd,
       {"แฟ้ม {f} สั้นกว่าที่ควร แฟ้มอาจเสียหาย หรือคัดลอกมาไม่ครบ",
        "คัดลอกแฟ้มนี้จากแฟ้มสำรองกลับมาไว้ในโฟลเดอร์ทะเบียน แล้วเปิดโปรแกรมใหม่"}},
      {DosError::DiskWriteFailed,
       {"บันทึกแฟ้ม {f} ไม่สำเร็จ ดิสก์อาจเต็ม หรือเขียนลงดิสก์ไม่ได้",
        "ลบแฟ้มที่ไม่ใช้ออกให้มีที่ว่าง หรือใช้ดิสก์อื่น แล้วเปิดโปรแกรมใหม่",
        "รายชื่อที่บันทึกไว้ก่อนหน้านี้ยังอยู่ครบ"}},
      {DosError::FileNotOpen,
       {"โปรแกรมใช้แฟ้ม {f} ผิดขั้นตอน",
        "เปิดโปรแกรมใหม่ ถ้ายังเป็นอีก ให้แจ้งผู้ดูแลเครื่องพร้อมข้อความบรรทัดล่าง"}},
      {PrinterWriteFault,
       {"เครื่องพิมพ์รับงานพิมพ์ไม่ได้ระหว่างพิมพ์",
        "ตรวจสายและกระดาษของเครื่องพิมพ์ แล้วเปิดโปรแกรมใหม่และพิมพ์ใบนั้นอีกครั้ง",
        "ทะเบียนไม่เสียหาย เพราะการพิมพ์ไม่ได้แก้ไขแฟ้มใดเลย"}},
  };
  return table;
}

const std::vector<std::string> GeneralLines = {
    "ใช้แฟ้ม {f} ไม่ได้",
    "ตรวจดิสก์และโฟลเดอร์ทะเบียน แล้วเปิดโปรแกรมใหม่",
    "ถ้ายังเป็นอีก ให้แจ้งผู้ดูแลเครื่องพร้อมข้อความบรรทัดล่าง"};

// The file's name as the screen can show it: a letter it has no code for becomes "?".
std::string ShownName(const std::string& file) {
  try {
    // Called only for its exception; the converted text is dropped.
    FromUtf8(file);
    return file;
  } catch (const std::invalid_argument&) {
    std::string shown;
    for (const char c : file) shown += static_cast<unsigned char>(c) < 128 ? c : '?';
    return shown;
  }
}

// Expects a name that has been through ShownName, so that the name adds no letter FromUtf8 would
// throw on.
CountedString Line(std::string text, const std::string& file) {
  for (std::size_t at; (at = text.find("{f}")) != std::string::npos;)
    text.replace(at, 3, file);
  return FromUtf8(text);
}

void Centred(int y, std::uint8_t ink, const CountedString& text) {
  SetInk(ink);
  PutText(CentredTextX(text), y, text);
}

}  // namespace

EndNoticeText RunTimeNoticeText(int code, const std::string& file, const std::string& report) {
  const std::string name = ShownName(file);
  // The general lines stand unless an entry matches.
  const std::vector<std::string>* lines = &GeneralLines;
  for (const NoticeLines& entry : NoticeTable())
    if (entry.code == code) lines = &entry.lines;
  EndNoticeText text;
  text.title = FromUtf8("โปรแกรมต้องหยุดทำงาน (ข้อผิดพลาดที่ " + std::to_string(code) + ")");
  for (const std::string& line : *lines) text.lines.push_back(Line(line, name));
  std::string ascii;
  // Control characters, such as a line break in the report, also become "?", which keeps the
  // report on one row.
  for (const char c : report) ascii += static_cast<unsigned char>(c) < 128 && c >= 32 ? c : '?';
  // The dots count towards the limit: a report of 80 characters keeps its first 67 and ends at
  // exactly 70.
  if (ascii.size() > static_cast<std::size_t>(EndNoticeCells))
    ascii = ascii.substr(0, EndNoticeCells - 3) + "...";
  text.report = CountedString::Ascii(ascii);
  return text;
}

void ShowRunTimeNotice(const RunTimeError& error) {
  const EndNoticeText text = RunTimeNoticeText(error.Code(), error.File(), error.what());
  // A run that stopped before its screen opened (NAME.DAT, the start-up year) opens it for this;
  // the caller closes it.
  if (!GraphOpen()) OpenGraphics();
  try {
    // Menu screens are drawn on the hidden page and then shown, so the run may have stopped with
    // that page active; drawing must go to the one on view.
    SetActivePage(Graph().VisualPage());
    // Sets the whole screen again, as the coordinates below count from its corner; in MonoMode
    // that corner is 40 pixels in, as for the main menu.
    SetViewPort(MonoMode ? 40 : 0, 0, GetMaxX(), GetMaxY(), true);
    Beep();
    InsetPanel(16, 62, 624, 288, 7, 15, 0, 4);
    Centred(82, 14, text.title);
    int y = 112;
    for (const CountedString& line : text.lines) {
      Centred(y, 15, line);
      y += 25;
    }
    Centred(222, 7, text.report);
    KeyButton(250, 249, 300, 273, ScreenTexts().EnterCaption, ButtonBox::Outside);
    SetInk(14);
    PutText(303, 253, FromUtf8("ปิดโปรแกรม"));
    // Other keys are read and dropped. ReadChar can leave this loop by throwing ProgramEnd, which
    // is caught below so that the caller goes on with the first error.
    while (ReadChar() != 13) {
    }
  } catch (const ProgramEnd&) {
    // The script used up, or the window closed: the run ends with its own error all the same.
  }
}

}  // namespace tabian
