// The Thai of the boxes shown when the program stops before its window opens.
#include "start_failure.h"

namespace tabian {

// Builds the Thai texts as UTF-8 lines parted by newlines, with none after the last; only this one
// varies, taking the folder's name into its second line.
std::string FolderProblemThai(const std::string& folder) {
  std::string text = "โปรแกรมทะเบียนเปิดไม่ได้: ใช้โฟลเดอร์ทะเบียนไม่ได้\n";
  // With an empty folder the line is left out whole, so the advice follows the first line
  // directly, with no blank line between.
  if (!folder.empty()) text += folder + "\n";
  text +=
      "ตรวจว่าดิสก์หรือแฟลชไดรฟ์ที่เก็บโฟลเดอร์นี้ยังเสียบอยู่ และผู้ใช้นี้เขียนลงโฟลเดอร์ได้\n"
      "ถ้าตั้ง TABIAN_HOME ไว้ ให้ตั้งเป็นโฟลเดอร์เต็ม (เช่น /home/ชื่อผู้ใช้/ทะเบียน หรือ "
      "C:\\ทะเบียน) แล้วเปิดโปรแกรมใหม่";
  return text;
}

std::string LockProblemThai() {
  return "โปรแกรมทะเบียนเปิดไม่ได้: ใช้แฟ้ม TABIAN.LCK ในโฟลเดอร์ทะเบียนไม่ได้\n"
         "ตรวจว่าผู้ใช้นี้เขียนลงโฟลเดอร์ทะเบียนได้ แล้วเปิดโปรแกรมใหม่";
}

std::string CommandLineProblemThai() {
  return "โปรแกรมทะเบียนเปิดไม่ได้: คำสั่งเปิดโปรแกรมไม่ถูกต้อง\n"
         "เปิดโปรแกรมจากเมนูหรือไอคอน ทะเบียน (Tabian) หรือดูตัวเลือกด้วย tabian --help";
}

std::string NoWindowThai() {
  return "โปรแกรมทะเบียนเปิดหน้าต่างไม่ได้\n"
         "เปิดโปรแกรมจากหน้าจอเดสก์ท็อปของเครื่อง แล้วลองใหม่";
}

}  // namespace tabian
