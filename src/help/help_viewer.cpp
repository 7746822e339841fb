// The help viewer: the intro box, the pages of HELP.VGA with their keys, the closing box.
#include "help/help_viewer.h"

#include <array>

#include "help/help_texts.h"
#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "screen/counting.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/key_button.h"
#include "screen/screen_texts.h"
#include "screen/text.h"
#include "screen/disk_error.h"

namespace tabian {
namespace {

const char* const HelpFileName = "HELP.VGA";

// What a key does on a page.
enum class PageAction { None, Next, Previous, First, Last, Leave, Digit, Erase };

// The character byte is tested first, then the scan code, and a later match wins; so the keypad
// keys with NumLock on, which send a digit with the scan code of Home, End, PgUp or PgDn, act as
// those keys. The digits of the keyboard's top row type a page number.
PageAction ActionOfKey(std::uint8_t ascii, std::uint8_t scan) {
  PageAction action = PageAction::None;
  if (ascii == KeyCode::Enter) action = PageAction::Next;
  if (ascii == KeyCode::Escape) action = PageAction::Leave;
  if (ascii >= '0' && ascii <= '9' && scan >= 2 && scan <= 11) action = PageAction::Digit;
  if (ascii == KeyCode::Backspace) action = PageAction::Erase;
  if (scan == ScanCode::Home) action = PageAction::First;
  if (scan == ScanCode::End) action = PageAction::Last;
  if (scan == ScanCode::PgUp) action = PageAction::Previous;
  if (scan == ScanCode::PgDn) action = PageAction::Next;
  return action;
}

// The Enter button of the missing-file and closing boxes: unlike the shared key button, its edge
// is boxed in the box's own accent ink and its caption may be coloured; in MonoMode the white
// title frame carries the caption, as for every key button.
void EdgedEnterButton(std::uint8_t edge, std::uint8_t captionInk) {
  KeyButton(230, 171, 280, 195, ScreenTexts().EnterCaption, ButtonBox::OnEdge, edge, captionInk);
}

void ShowMissingFileBox() {
  const HelpTextCatalogue& texts = HelpTexts();
  Beep();
  InsetPanel(170, 100, 470, 225, 8, 7, 0, 5);
  SetInk(14);
  PutText(CentredTextX(texts.MissingLine1), 123, texts.MissingLine1);
  PutText(CentredTextX(texts.MissingLine2), 148, texts.MissingLine2);
  EdgedEnterButton(5, 0);
  SetInk(15);
  PutText(283, 175, texts.MissingEnterLabel);
  while (ReadChar() != KeyCode::Enter) {
  }
}

void ShowClosingBox() {
  const HelpTextCatalogue& texts = HelpTexts();
  InsetPanel(190, 120, 450, 225, 3, 11, 0, 7);
  SetInk(14);
  PutText(CentredTextX(texts.ClosingText), 145, texts.ClosingText);
  EdgedEnterButton(7, 1);
  SetInk(9);
  PutText(283, 175, texts.ClosingEnterLabel);
  do {
    ReadKeyCodes();
  } while (KeyAscii != KeyCode::Enter);
}

// The right of the title bar: which page of how many, or the page number being typed.
// Departure: the PC showed the page's number alone, from x 565; "of M" needs the room further
// left, so the label ends at the bar's right edge.
void DrawPageLabel(const CountedString& label, std::uint8_t viewerInk) {
  SetInk(viewerInk);
  Bar(400, 4, 631, 31);
  InkBlack();
  PutText(628 - 8 * ScreenCellCount(label), 15, label);
  SetInk(viewerInk);
}

CountedString PageOfPages(int pageIndex, int pages) {
  const HelpTextCatalogue& texts = HelpTexts();
  return texts.PageLabel + CountedString::Ascii(std::to_string(pageIndex + 1)) + texts.OfLabel +
         CountedString::Ascii(std::to_string(pages));
}

void DrawPageScreen(const HelpPage& page, int pageIndex, int pages, std::uint8_t viewerInk) {
  const HelpTextCatalogue& texts = HelpTexts();
  ClearViewPort();
  SetInk(viewerInk);
  DoubleFrame(0, 0, 639, 347);
  SetBkColor(5);
  FilledFrame(4, 2, 635, 33);
  InkBlack();
  PutText(19, 15, texts.HelpTitle);
  DrawPageLabel(PageOfPages(pageIndex, pages), viewerInk);
  SetInk(viewerInk);
  DrawHelpPage(page);
  SetInk(viewerInk);
  HelpMessageBox(73, 4, 315, 635, 345, texts.KeyHint);
}

}  // namespace

void ShowHelp() {
  SetViewPort(MonoMode ? 40 : 0, 0, GetMaxX(), GetMaxY(), true);
  SetInk(15);
  if (HelpIntroBox() == 2) {
    RecordFile file;
    HelpViewer(file);
  }
}

int HelpIntroBox() {
  const HelpTextCatalogue& texts = HelpTexts();
  Beep();
  InsetPanel(170, 110, 470, 250, 7, 15, 0, 6);
  // The title twice, one pixel apart, for a shadow.
  SetInk(13);
  PutText(CentredX(22) - 1, 139, texts.HelpTitle);
  SetInk(15);
  PutText(CentredX(22), 140, texts.HelpTitle);
  KeyButton(230, 176, 280, 200, ScreenTexts().EnterCaption, ButtonBox::None);
  SetInk(11);
  PutText(283, 180, texts.OpenLabel);
  KeyButton(230, 206, 280, 230, ScreenTexts().EscCaption, ButtonBox::None);
  SetInk(11);
  PutText(283, 210, texts.KeepOutLabel);
  SetInk(15);
  for (;;) {
    const std::uint8_t key = ReadChar();
    if (key == KeyCode::Escape) return 1;
    if (key == KeyCode::Enter) return 2;
  }
}

bool HelpFileExists(RecordFile& file) {
  if (file.ResetShipped(HelpPageBytes, IoMode::Reporting) != DosError::None) return false;
  file.Close(IoMode::Reporting);
  return true;
}

void HelpViewer(RecordFile& file, int firstPage, bool closingBox) {
  const std::uint8_t viewerInk = static_cast<std::uint8_t>(GetColor());
  file.Assign(HelpFileName);
  if (!HelpFileExists(file)) {
    ShowMissingFileBox();
    return;
  }
  while (file.ResetShipped(HelpPageBytes, IoMode::Reporting) != DosError::None)
    if (DiskErrorPrompt() != 'R') return;

  std::int32_t pages = 0;
  file.FileSize(pages, IoMode::Reporting);
  std::int32_t shown = firstPage > 0 && firstPage < pages ? firstPage : 0;
  bool redraw = true;
  // A page number being typed; empty for none.
  std::string typed;
  // One record buffer for the visit: a read that fails leaves what it held, as on the PC.
  std::array<std::uint8_t, HelpPageBytes> record{};
  while (pages > 0) {
    if (redraw) {
      if (file.Seek(shown, IoMode::Reporting) == DosError::None)
        file.Read(record.data(), IoMode::Reporting);
      DrawPageScreen(DecodeHelpPage(record.data()), shown, pages, viewerInk);
    }
    PageAction action = PageAction::None;
    while (action == PageAction::None) {
      ReadKeyCodes();
      action = ActionOfKey(KeyAscii, KeyScan);
    }
    if (action == PageAction::Leave) break;
    // Departure: the PC paged only in turn. A page number typed and Enter go to that page, as the
    // contents page says; the number shows in the title bar while it is typed.
    if (action == PageAction::Digit || action == PageAction::Erase) {
      if (action == PageAction::Erase && !typed.empty()) typed.pop_back();
      if (action == PageAction::Digit && typed.size() < 3) typed += static_cast<char>(KeyAscii);
      DrawPageLabel(typed.empty() ? PageOfPages(shown, pages)
                                  : HelpTexts().GoToLabel + CountedString::Ascii(typed + "_"),
                    viewerInk);
      redraw = false;
      continue;
    }
    if (action == PageAction::Next && !typed.empty()) {
      const int wanted = std::stoi(typed) - 1;
      typed.clear();
      if (wanted < 0 || wanted >= pages) {
        Beep();
        DrawPageLabel(PageOfPages(shown, pages), viewerInk);
        redraw = false;
        continue;
      }
      shown = wanted;
      redraw = true;
      continue;
    }
    typed.clear();
    redraw = true;
    if (action == PageAction::Next) {
      if (++shown == pages) break;
    } else if (action == PageAction::Previous) {
      if (shown == 0) redraw = false; else --shown;
    } else if (action == PageAction::First) {
      if (shown == 0) redraw = false; else shown = 0;
    } else if (action == PageAction::Last) {
      if (shown == pages - 1) redraw = false; else shown = pages - 1;
    }
  }
  file.Close(IoMode::Reporting);
  if (closingBox) ShowClosingBox();
}

void DrawHelpPage(const HelpPage& page) {
  for (int i = 0; i < HelpLinesPerPage; ++i) PutText(19, 17 + 28 * (i + 1), page.lines[i]);
}

void HelpMessageBox(int n, int x1, int y1, int x2, int y2, const CountedString& text) {
  const std::uint8_t k = static_cast<std::uint8_t>(GetColor());
  SetInk(k);
  FilledFrame(x1, y1, x2, y2);
  InkBlack();
  PutText(CentredX(n), y1 + 10, text);
  SetInk(k);
}

}  // namespace tabian
