// The big seven-segment clock: digits of lines and pixels, redrawn only where the time changed.
#include "shell/big_clock.h"

#include <string>

#include "platform/pc/clock.h"
#include "platform/pc/graph.h"
#include "platform/pc/keyboard.h"
#include "screen/font.h"
#include "screen/frames.h"

namespace tabian {
namespace {

void Column(int x, int y1, int y2) {
  for (int y = y1; y <= y2; ++y) Pixel(x, y);
}

void SegmentA(int x, int y) {
  HLine(x + 2, x + 9, y);
  HLine(x + 3, x + 8, y + 1);
}
void SegmentB(int x, int y) {
  Column(x + 9, y + 2, y + 5);
  Column(x + 10, y + 1, y + 6);
  Column(x + 11, y, y + 7);
}
void SegmentC(int x, int y) {
  Column(x + 9, y + 11, y + 14);
  Column(x + 10, y + 10, y + 15);
  Column(x + 11, y + 9, y + 16);
}
void SegmentD(int x, int y) {
  HLine(x + 3, x + 8, y + 15);
  HLine(x + 2, x + 9, y + 16);
}
void SegmentE(int x, int y) {
  Column(x, y + 9, y + 16);
  Column(x + 1, y + 10, y + 15);
  Column(x + 2, y + 11, y + 14);
}
void SegmentF(int x, int y) {
  Column(x, y, y + 7);
  Column(x + 1, y + 1, y + 6);
  Column(x + 2, y + 2, y + 5);
}
void SegmentG(int x, int y) {
  HLine(x + 2, x + 9, y + 7);
  HLine(x + 1, x + 10, y + 8);
  HLine(x + 2, x + 9, y + 9);
}

void Diamond(int x, int y) {
  Pixel(x + 6, y);
  HLine(x + 5, x + 7, y + 1);
  HLine(x + 4, x + 8, y + 2);
  HLine(x + 5, x + 7, y + 3);
  Pixel(x + 6, y + 4);
}

// Segments a-g of each digit, as bits 0-6.
constexpr unsigned char DigitSegments[10] = {
    0b0111111,  // 0: a b c d e f
    0b0000110,  // 1: b c
    0b1011011,  // 2: a b g e d
    0b1001111,  // 3: a b g c d
    0b1100110,  // 4: f g b c
    0b1101101,  // 5: a f g c d
    0b1111101,  // 6: a f e d c g
    0b0000111,  // 7: a b c
    0b1111111,  // 8
    0b1101111,  // 9: a b c d f g
};

std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

void DrawPair(int x, int y, const std::string& pair, int colour) {
  SetColor(colour);
  DrawBigText(x, y, pair);
}

// From a reading of the clock to the first moment the next reading shows another second. The
// hundredths round the moment down, so the wait never ends before the second has turned.
int MillisecondsToNextSecond(const DosTime& time) { return (100 - time.hundredths) * 10; }

}  // namespace

void DrawBigChar(char character, int x, int y) {
  if (character == ':') {
    Diamond(x, y + 2);
    Diamond(x, y + 10);
    return;
  }
  if (character < '0' || character > '9') return;
  using Segment = void (*)(int, int);
  static constexpr Segment segments[7] = {SegmentA, SegmentB, SegmentC, SegmentD,
                                          SegmentE, SegmentF, SegmentG};
  const unsigned char lit = DigitSegments[character - '0'];
  for (int s = 0; s < 7; ++s)
    if (lit & (1u << s)) segments[s](x, y);
}

void DrawBigText(int x, int y, std::string_view text) {
  for (const char c : text) {
    DrawBigChar(c, x, y);
    x += 16;
  }
}

void ClockWait(int x, int y) {
  const int erase = GetColor();
  DosTime shown = GetTime();
  std::string hours = TwoDigits(shown.hour);
  std::string minutes = TwoDigits(shown.minute);
  std::string seconds = TwoDigits(shown.second);
  SetColor(0);
  DrawBigText(x, y, hours + ":" + minutes + ":" + seconds);
  // Departure: the PC read the time again and again without a pause. Here the wait for a key
  // sleeps until the next second is due, so the menu left open all day costs no processor time,
  // and the digits still change as the second turns.
  while (!KeyWaitingWithin(MillisecondsToNextSecond(shown))) {
    const DosTime now = GetTime();
    if (now.second != shown.second) {
      const std::string fresh = TwoDigits(now.second);
      if (fresh[0] == seconds[0]) {
        DrawPair(x + 112, y, seconds.substr(1), erase);
        DrawPair(x + 112, y, fresh.substr(1), 0);
      } else {
        DrawPair(x + 96, y, seconds, erase);
        DrawPair(x + 96, y, fresh, 0);
      }
      seconds = fresh;
    }
    if (now.minute != shown.minute) {
      const std::string fresh = TwoDigits(now.minute);
      DrawPair(x + 48, y, minutes, erase);
      DrawPair(x + 48, y, fresh, 0);
      minutes = fresh;
    }
    if (now.hour != shown.hour) {
      const std::string fresh = TwoDigits(now.hour);
      DrawPair(x, y, hours, erase);
      DrawPair(x, y, fresh, 0);
      hours = fresh;
    }
    shown = now;
  }
  SetColor(erase);
}

}  // namespace tabian
