// The grey key buttons of the questions and notices.
#include "screen/key_button.h"

#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/text.h"

namespace tabian {

void KeyButton(int x1, int y1, int x2, int y2, const CountedString& caption, ButtonBox box,
               std::uint8_t boxInk, std::uint8_t captionInk) {
  if (MonoMode) {
    // The caption is centred as five cells whatever its length, so captions are padded to five
    // codes. The box and both inks play no part here.
    TitleFrame(5, x1, y1 - 1, x2, y2 - 5, caption);
    return;
  }
  BevelPanel(x1, y1, x2, y2, 7, 15, 8);
  if (box != ButtonBox::None) {
    SetInk(boxInk);
    // With x1 = 100, Outside draws the box's left side at 99 and OnEdge at 100, over the panel's
    // own edge.
    const int out = box == ButtonBox::Outside ? 1 : 0;
    Box(x1 - out, y1 - out, x2 + out, y2 + out);
  }
  SetInk(captionInk);
  PutText(x1 + 5, y1 + 4, caption);
}

}  // namespace tabian
