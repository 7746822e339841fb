// The grey key buttons of the shell's questions.
#include "screen/key_button.h"

#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/text.h"

namespace tabian {

void KeyButton(int x1, int y1, int x2, int y2, const CountedString& caption, bool boxed) {
  if (MonoMode) {
    TitleFrame(5, x1, y1 - 1, x2, y2 - 5, caption);
    return;
  }
  BevelPanel(x1, y1, x2, y2, 7, 15, 8);
  if (boxed) {
    SetInk(6);
    Box(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
  }
  SetInk(0);
  PutText(x1 + 5, y1 + 4, caption);
}

}  // namespace tabian
