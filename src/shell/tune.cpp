// The music-macro player and the start-up tune.
#include "shell/tune.h"

#include <cmath>
#include <string>

#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/sound.h"

namespace tabian {

std::uint8_t TuneShift = 0;
std::uint8_t TuneOctave = 3;
std::uint8_t TuneLength = 4;
std::uint8_t TuneTempo = 120;
std::uint8_t TuneArticulation = 7;
std::int16_t TuneTimeBase = 1000;
std::array<std::uint16_t, 128> NoteFrequency{};

namespace {

// The semitone ratio as the table was always built with it.
constexpr double Semitone = 1.05946309436;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The run of digits at position, kept modulo 256 as the byte it was read into; none gives 0.
std::uint8_t ReadNumber(const std::string& text, std::size_t& position) {
  unsigned value = 0;
  while (position < text.size() && IsDigit(text[position])) {
    value = (value * 10 + static_cast<unsigned>(text[position] - '0')) % 256;
    ++position;
  }
  return static_cast<std::uint8_t>(value);
}

void PlayNote(char letter, const std::string& text, std::size_t& position) {
  int index = 7 * TuneOctave + (letter - 'A' + 1);
  if (letter == 'A' || letter == 'B') index += 7;
  long time = TuneTimeBase;
  int length = TuneLength;
  if (position < text.size() && (text[position] == '#' || text[position] == '+')) {
    index += 60;
    ++position;
  } else if (position < text.size() && text[position] == '-') {
    index += 59;
    ++position;
  }
  if (position < text.size() && IsDigit(text[position])) length = ReadNumber(text, position);
  while (position < text.size() && text[position] == '.') {
    time = time * 3 / 2;
    ++position;
  }
  // A zero length or tempo, or a negative time, would give no sensible duration: such a note
  // is left out. An index outside the table sounds nothing but keeps its time, as a rest.
  if (length == 0 || TuneTempo == 0 || time <= 0) return;
  const long duration =
      std::lround(static_cast<double>(time) / TuneTempo / length * 240.0);
  const long sounding = std::lround(TuneArticulation * static_cast<double>(duration) / 8.0);
  const int hertz =
      (index >= 0 && index < static_cast<int>(NoteFrequency.size())) ? NoteFrequency[index] : 0;
  if (hertz > 0) {
    Sound(hertz);
    Delay(static_cast<int>(sounding));
    NoSound();
    Delay(static_cast<int>(duration - sounding));
  } else {
    Delay(static_cast<int>(duration));
  }
}

}  // namespace

void BuildNoteTable() {
  TuneShift = 0;
  TuneOctave = 3;
  TuneLength = 4;
  TuneTempo = 120;
  TuneArticulation = 7;
  NoteFrequency.fill(0);
  const double r = Semitone;
  double a = 27.5;
  for (int block = 0; block < 8; ++block) {
    std::array<double, 8> note{};
    note[1] = a;                 // A
    note[2] = note[1] * r * r;   // B
    note[3] = note[2] * r;       // C
    note[4] = note[3] * r * r;   // D
    note[5] = note[4] * r * r;   // E
    note[6] = note[5] * r;       // F
    note[7] = note[6] * r * r;   // G
    for (int j = 1; j <= 7; ++j) {
      NoteFrequency[7 * block + j] = static_cast<std::uint16_t>(std::lround(note[j]));
      NoteFrequency[7 * block + j + 60] = static_cast<std::uint16_t>(std::lround(note[j] * r));
    }
    a = note[7] * r * r;
  }
}

void PlayPhrase(const CountedString& phrase) {
  const std::string text = phrase.Bytes() + "$$";
  std::size_t position = 0;
  while (position < text.size()) {
    const char item = Upper(text[position++]);
    switch (item) {
      case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G':
        PlayNote(item, text, position);
        if (KeyWaiting()) return;
        break;
      case 'L':
        TuneLength = ReadNumber(text, position);
        break;
      case 'O':
        TuneOctave = static_cast<std::uint8_t>(ReadNumber(text, position) + TuneShift);
        break;
      case 'S':
        TuneShift = ReadNumber(text, position);
        break;
      case 'T':
        TuneTempo = ReadNumber(text, position);
        break;
      case 'M':
        // The argument is compared as written: a lower-case letter changes nothing.
        if (position < text.size()) {
          const char style = text[position++];
          if (style == 'S') TuneArticulation = 6;
          else if (style == 'N') TuneArticulation = 7;
          else if (style == 'L') TuneArticulation = 8;
        }
        break;
      case 'P': {
        const std::uint8_t divisor = ReadNumber(text, position);
        while (position < text.size() && text[position] == '.') ++position;
        if (divisor != 0 && TuneTempo != 0 && TuneTimeBase > 0)
          Delay((240 / divisor) * (TuneTimeBase / TuneTempo));
        break;
      }
      case '$':
        NoSound();
        return;
      default:
        break;
    }
  }
}

const std::array<CountedString, 3>& StartUpPhrases() {
  // D major: a rising call, an answer that stops on the third, and a close on the tonic.
  static const std::array<CountedString, 3> phrases = {
      CountedString::Ascii("O3 L8 D F# A O4 D4 C#8 O3 B8 A2 P8"),
      CountedString::Ascii("O3 L8 B A G F# E4 A4 F#2 P8"),
      CountedString::Ascii("O3 L8 G B O4 D4 C#8 O3 A8 B8 O4 C#8 D2 P8")};
  return phrases;
}

void PlayTune(int factor) {
  TuneTimeBase = static_cast<std::int16_t>(factor * 1000);
  BuildNoteTable();
  PlayPhrase(CountedString::Ascii("T180"));
  const std::array<CountedString, 3>& phrase = StartUpPhrases();
  for (const CountedString* next : {&phrase[0], &phrase[1], &phrase[0]}) {
    PlayPhrase(*next);
    if (KeyWaiting()) {
      ReadChar();
      return;
    }
  }
  PlayPhrase(phrase[2]);
}

}  // namespace tabian
