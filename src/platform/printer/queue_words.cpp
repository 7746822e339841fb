// The queue states' Thai sentences.
#include "platform/printer/queue_words.h"

namespace tabian {

std::string QueueStateWords(QueueState state, const std::string& named) {
  switch (state) {
    case QueueState::Missing:
      // The name joins on without a space: "เครื่องพิมพ์ office" gives "ไม่พบเครื่องพิมพ์ office
      // ในระบบแล้ว".
      return "ไม่พบ" + named + " ในระบบแล้ว";
    case QueueState::Stopped:
      return named + " หยุดอยู่ ให้สั่งพิมพ์ต่อในการตั้งค่าเครื่องพิมพ์";
    case QueueState::NotAccepting:
      return named + " ไม่รับงาน (ปิดรับงาน ออฟไลน์ หรือกระดาษหมด)";
    case QueueState::NotAnswering:
      return "เซิร์ฟเวอร์การพิมพ์ไม่ตอบ (" + named + ")";
    case QueueState::Ready:
      // Ready leaves the switch for the empty string below, as would a value outside the
      // enumeration.
      break;
  }
  return {};
}

}  // namespace tabian
