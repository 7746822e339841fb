// The stand-in for an operation that is not bound yet, so every menu choice can be tried.
#include "shell/not_ready.h"

#include "platform/keyboard.h"
#include "screen/counting.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "shell/shell_texts.h"

namespace tabian {

void ShowNotReady() {
  const CountedString& text = ShellTexts().NotReadyText;
  SetInk(7);
  MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
  while (ReadChar() != 13) {
  }
}

}  // namespace tabian
