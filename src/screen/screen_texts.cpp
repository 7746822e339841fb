// The screen subsystem's own texts, written as Thai and converted to the DisplayCode once.
#include "screen/screen_texts.h"

#include <string_view>

#include "screen/display_code.h"

namespace tabian {

const ScreenTextCatalogue& ScreenTexts() {
  static const ScreenTextCatalogue catalogue{
      .PrinterNotReady =
          Dc(u8"เครื่องพิมพ์ยังไม่พร้อม ตรวจดูสายและเปิดเครื่อง"
               u8" กด Enter เพื่อลองใหม่ หรือ Esc เพื่อยกเลิก"),
      .PrinterPaperOut =
          Dc(u8"เครื่องพิมพ์กระดาษหมด ใส่กระดาษแผ่นใหม่"
               u8" แล้วกด Enter เพื่อพิมพ์ใหม่ หรือกด Esc เพื่อยกเลิก"),
  };
  return catalogue;
}

}  // namespace tabian
