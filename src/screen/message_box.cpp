// Message boxes, labelled buttons, cleared areas, the form frame and the printer-ready prompt.
#include "screen/message_box.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/printer.h"
#include "platform/services/printer_status.h"
#include "screen/counting.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/rounding.h"
#include "screen/screen_texts.h"
#include "screen/text.h"
#include "text/display_code.h"

namespace tabian {

namespace {

std::uint8_t CurrentInk() { return static_cast<std::uint8_t>(GetColor()); }

bool NotReady(std::uint8_t status) {
  return (status & PrinterStatus::Selected) == 0 || (status & PrinterStatus::IoError) != 0;
}

bool PaperOut(std::uint8_t status) { return (status & PrinterStatus::OutOfPaper) != 0; }

void ThreeBeeps() {
  for (int i = 0; i < 3; ++i) Beep();
}


// Waits until Enter (true) or an Escape with nothing typed behind it (false): an Escape that
// arrives in a burst of type-ahead is more likely a stray key than a decision to cancel.
// Departure: the PC's prompt could only say "not ready, check the cable". What a print queue
// says of itself (stopped, refusing jobs, deleted) is said instead, with the keys, where it fits
// the box's line and is all letters the DisplayCode has; else the PC's text.
constexpr int MostPromptCells = 77;  // of the box's 631 pixels, a cell clear of each edge

CountedString QueueNotReady() {
  const std::string reason = PrinterNotReadyReason();
  if (reason.empty()) return {};
  try {
    const CountedString text = FromUtf8(reason) + ScreenTexts().PrinterQueueKeys;
    return ScreenCellCount(text) <= MostPromptCells ? text : CountedString();
  } catch (const std::invalid_argument&) {
    return {};  // a queue name with letters of another script
  }
}

// Waits until Enter (true) or an Escape with nothing typed behind it (false): an Escape that
// arrives in a burst of type-ahead is more likely a stray key than a decision to cancel.
bool WaitForRetry() {
  for (;;) {
    // Enter counts even with more keys waiting; an Escape with keys behind it is dropped and the
    // loop reads on, as for any other key.
    ReadKeyCodes();
    if (KeyAscii == KeyCode::Enter) return true;
    if (KeyAscii == KeyCode::Escape && !KeyWaiting()) return false;
  }
}

}  // namespace

void MessageBox(int n, int x1, int y1, int x2, int y2, const CountedString& text) {
  // The entry colour is kept because it fills the box and must be current again after the black
  // text.
  const std::uint8_t ink = CurrentInk();
  SetInk(ink);
  FilledFrame(x1, y1, x2, y2);
  InkBlack();
  PutText(CentredX(n), y1 + 11, text);
  SetInk(ink);
}

void MenuButton(int n, int x1, int y1, int x2, int y2, const CountedString& text) {
  const std::uint8_t ink = CurrentInk();
  // The colour on entry selects the state. The highlight fills the whole rectangle, while the
  // plain form clears only the inside and leaves a one-pixel edge untouched.
  if (ink != 0) {
    SetInk(7);
    for (int y = y1; y <= y2; ++y) HLine(x1, x2, y);
  } else {
    InkBlack();
    for (int y = y1 + 1; y <= y2 - 1; ++y) HLine(x1 + 1, x2 - 1, y);
  }
  const int x = x1 + HalfAwayFromZero(x2 - x1 - 8 * n);
  const int y = y1 + 9;
  if (ink == 0) {
    // White stays set after a plain button, so a caller must select ink 0 again before the next
    // plain one, or that one is drawn highlighted.
    InkWhite();
    PutText(x, y, text);
  } else {
    InkBlack();
    PutText(x, y, text);
    SetInk(ink);
  }
}

void ClearArea(int x1, int y1, int x2, int y2) {
  const std::uint8_t ink = CurrentInk();
  SetFillStyle(SolidFill, 0);
  Bar(x1, y1, x2, y2);
  // The fill style gets the entry colour's own number, whereas SetInk turns a non-zero one into 15
  // in MonoMode.
  SetFillStyle(SolidFill, ink);
  SetInk(ink);
}

void FormFrame(int x1, int y1, int x2, int y2) {
  // The black outlines lie on both sides of the white lines drawn last, separating the frame from
  // what is already on screen. White must come last, since the black Bar covers the inner white
  // frame's place.
  InkBlack();
  Box(x1 - 2, y1 - 2, x2 + 2, y2 + 2);
  SetFillStyle(SolidFill, 0);
  Bar(x1 + 1, y1, x2 - 1, y2);
  DoubleFrame(x1 - 1, y1 - 1, x2 + 1, y2 + 1);
  Box(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  InkWhite();
  DoubleFrame(x1, y1, x2, y2);
}

void UpperAscii(CountedString& text) {
  std::string bytes = text.Bytes();
  for (char& c : bytes)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  text = CountedString::FromBytes(bytes, static_cast<int>(bytes.size()));
}

bool PrinterReady(int printer) {
  for (;;) {
    std::uint8_t status = PrinterCall(2, printer);
    if (NotReady(status)) {
      PrinterCall(1, printer);
      status = PrinterCall(2, printer);
    }
    const bool notReady = NotReady(status);
    const bool paperOut = PaperOut(status);
    if (notReady) {
      ThreeBeeps();
      SetInk(7);
      const CountedString queue = QueueNotReady();
      if (queue.Empty())
        MessageBox(72, 4, 204, 635, 234, ScreenTexts().PrinterNotReady);
      else
        MessageBox(ScreenCellCount(queue), 4, 204, 635, 234, queue);
    }
    if (paperOut) {
      ThreeBeeps();
      SetInk(7);
      MessageBox(73, 4, 204, 635, 234, ScreenTexts().PrinterPaperOut);
    }
    if (!notReady && !paperOut) return true;
    if (!WaitForRetry()) return false;
  }
}

}  // namespace tabian
