// PrintLine's four steps (normalise, compose marks, split into rows, output) and PrinterSetup.
#include "print/print_line.h"

#include <string>
#include <vector>

#include "platform/pc/printer.h"
#include "platform/printer/printer_glyphs.h"
#include "platform/pc/program_end.h"
#include "print/printed_rows.h"
#include "print/printer_file.h"
#include "text/named_codes.h"

namespace tabian {

using Codes::Between;

std::array<std::uint8_t, 5> ModeToggles{};

namespace {

constexpr std::uint8_t Esc = 27;
constexpr std::uint8_t Space = 32;
constexpr std::uint8_t TableSwitch = 1;
constexpr std::uint8_t SaraU = 215;

// A mark on paper: it takes the column of the spacing glyph before it.
bool IsPrinterMark(std::uint8_t x) { return x >= 215; }

// Step 1, with the cut. Each unit is one code, or a code of 128 to 151 bracketed by two table
// switches; a cluster is a unit and the marks behind it.
std::string Normalise(std::string_view text) {
  std::vector<std::string> clusters;
  for (const char code : text) {
    std::uint8_t x = static_cast<std::uint8_t>(code);
    if (x == 92 || x == 96 || x == 205) continue;
    if (x == 143) x = 144;
    if (x == 160) x = Space;
    std::string unit(1, static_cast<char>(x));
    if (Between(x, 128, 151)) unit = {static_cast<char>(TableSwitch), static_cast<char>(x),
                                 static_cast<char>(TableSwitch)};
    if (IsPrinterMark(x) && !clusters.empty())
      clusters.back() += unit;
    else
      clusters.push_back(unit);
  }
  // Decided here: a text that grew past the buffer is cut before its last whole cluster that
  // fits, so no mark loses its glyph and no table switch loses its partner.
  std::string normalised;
  for (const std::string& cluster : clusters) {
    if (normalised.size() + cluster.size() > static_cast<std::size_t>(PrinterLineCapacity)) break;
    normalised += cluster;
  }
  return normalised;
}

// The upper vowel's offset to the combined mark it forms with a tone mark that follows.
int CombinedMarkOffset(std::uint8_t upperVowel) {
  switch (upperVowel) {
    case 217: return 14;
    case 218: return 19;
    case 219: return 23;
    case 220: return 27;
    default: return 10;  // 221
  }
}

// Step 2: tone marks over SARA AM and over the upper vowels become single combined marks.
std::string ComposeMarks(const std::string& normalised) {
  std::string composed;
  const std::size_t n = normalised.size();
  for (std::size_t j = 0; j < n; ++j) {
    const std::uint8_t x = static_cast<std::uint8_t>(normalised[j]);
    if (Between(x, 1, 95) || Between(x, 97, 216) || x == 222 || x == 223 || x == 228 || x == 235) {
      composed += static_cast<char>(x);
    } else if (Between(x, 224, 227)) {
      if (j > 0 && static_cast<std::uint8_t>(normalised[j - 1]) == Codes::SaraAm) {
        composed.pop_back();
        composed += static_cast<char>(x + 6);
        composed += static_cast<char>(Codes::SaraAa);
      } else {
        composed += static_cast<char>(x);
      }
    } else if (Between(x, 217, 221)) {
      const std::uint8_t y = j + 1 < n ? static_cast<std::uint8_t>(normalised[j + 1]) : Space;
      if (Between(y, 1, 223)) {
        composed += static_cast<char>(x);
      } else if (Between(y, 224, 228)) {
        composed += static_cast<char>(y + CombinedMarkOffset(x));
        ++j;
      }
    }
  }
  return composed;
}

// One of the three rows: its columns, each a code and the base code it stands over, and the
// control sequences between them. A mark replaces the row's last column, the code of the last
// spacing glyph, never a byte of a control sequence.
struct Row {
  struct Piece {
    std::string sequence;  // a control sequence, or empty for a column
    std::uint8_t code = 0;
    std::uint8_t base = 0;  // the base row's code in this column
    int ordinal = 0;        // the column's place in the row, from 0
    int shift = 0;          // 1/180 in, to the right; the column's code is printed moved so far
  };
  std::vector<Piece> pieces;
  int lastColumn = -1;
  int columns = 0;

  void Column(std::uint8_t code, std::uint8_t base) {
    lastColumn = static_cast<int>(pieces.size());
    pieces.push_back({{}, code, base, columns++, 0});
  }
  void Sequence(std::string_view sequence) { pieces.push_back({std::string(sequence)}); }
  // Departure: the PC replaced the row's last byte, whatever it was. We replace the last column:
  // the same wherever a mark follows its glyph, as in every text of the system, while a mark
  // that follows a mode code no longer overwrites a byte of its control sequence. Decided here:
  // a mark with no column before it on its line is dropped.
  Piece* Mark(std::uint8_t code) {
    if (lastColumn < 0) return nullptr;
    Piece& column = pieces[static_cast<std::size_t>(lastColumn)];
    column.code = code;
    column.shift = 0;
    return &column;
  }
  std::string Bytes() const;
};

// ESC "\\" with a signed move in 1/180 in: a relative horizontal move in letter quality.
std::string RelativeMove(int units) {
  const auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(units));
  return {static_cast<char>(Esc), '\\', static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
}

std::string Row::Bytes() const {
  std::string bytes;
  for (const Piece& piece : pieces) {
    if (!piece.sequence.empty()) {
      bytes += piece.sequence;
    } else if (piece.shift != 0) {
      bytes += RelativeMove(piece.shift) + static_cast<char>(piece.code) + RelativeMove(-piece.shift);
    } else {
      bytes += static_cast<char>(piece.code);
    }
  }
  return bytes;
}

// Where a mark stands depends on the letter under it, which only the line knows, so the rows move
// marks with relative moves the printer itself makes (the printer holds one glyph per mark).
// Departure: the PC printed every mark where its glyph stands in the cell. Marks now stand where
// the Thai face draws them, which puts a mark over the tall stem of PO PLA, FO FA, FO FAN or
// LO CHULA, so over these it moves left; and under the tails of DO CHADA, TO PATAK and THO THAN
// SARA U and SARA UU are printed lowered (codes 229 and 207), and YO YING before them without
// its tail (code 205): see ClearOfTail.
struct MarkMoves {
  bool doubleWidth = false;  // SO in this row: the glyphs are twice as wide
  bool condensed = false;    // SI: three fifths as wide

  int Scaled(int units) const {
    if (doubleWidth) units *= 2;
    if (condensed) units = (units * 3 + 2) / 5;
    return units;
  }
  bool active = true;

  void OverTallStem(Row::Piece* mark) const {
    if (!active) return;
    // A move left of the row's first column would be refused at the left margin, and the move
    // back would then carry the rest of the row off its columns.
    if (mark && mark->ordinal > 0) mark->shift = -Scaled(PrinterMarkShift(mark->code, mark->base));
  }
};

std::string EscapeSequence(char letter, int value) {
  return {static_cast<char>(Esc), letter, static_cast<char>(value)};
}

std::string ModeSequence(std::uint8_t code, bool on) {
  switch (code) {
    case 2: return on ? "\x1b" "E" : "\x1b" "F";
    case 3: return on ? "\x0f" : "\x12";
    case 4: return on ? "\x1b" "G" : "\x1b" "H";
    default: return on ? "\x0e" : "\x14";  // 5
  }
}

// A lower mark under a letter with a tail: YO YING is printed without its tail, as a Thai face
// prints it there, and under DO CHADA, TO PATAK and THO THAN the mark is printed lowered.
void ClearOfTail(Row::Piece* mark, Row& base) {
  if (!mark || !HasTail(mark->base)) return;
  if (mark->base == Codes::YoYing) {
    if (base.lastColumn < 0) return;
    Row::Piece& letter = base.pieces[static_cast<std::size_t>(base.lastColumn)];
    if (letter.code == Codes::YoYing) letter.code = PrinterTaillessYoYing;
    return;
  }
  mark->code = mark->code == SaraU ? PrinterLowSaraU : PrinterLowSaraUu;
}

// The table the Thai set is in. Departure: the PC returned from the graphics table with ESC t 0,
// where its set-up program had put the Thai set. A printer the program loads its own Thai set
// into holds it in the user-defined characters, which ESC t 2 selects; ESC t 0 would print the
// ROM's characters in their place.
int ThaiTable() { return PrinterLoadsThaiSet() ? 2 : 0; }

bool CountUp(std::uint8_t& counter) {
  ++counter;
  return counter % 2 == 1;
}

std::uint8_t& ToggleOf(std::uint8_t code) {
  return ModeToggles[code == 19 ? 4 : static_cast<std::size_t>(code - 2)];
}

// Whether the printer prints in one direction only (ESC U 1), as the certificate set it.
bool unidirectional = false;

// Step 3: the rules in their order; more than one may match a code. `marked` tells whether a
// mark landed in the upper or lower row.
std::array<Row, 3> SplitIntoRows(std::string composed, bool& marked) {
  Row upper, base, lower;
  std::uint8_t tableCount = 0;
  MarkMoves moves;
  // Our glyph positions hold only on our own set; a printer's own set gets the marks unmoved.
  moves.active = PrinterHoldsProgramThaiSet();
  moves.condensed = ModeToggles[1] % 2 == 1;
  composed += static_cast<char>(Space);
  for (std::size_t j = 0; j < composed.size(); ++j) {
    const std::uint8_t x = static_cast<std::uint8_t>(composed[j]);
    if (x == TableSwitch) base.Sequence(EscapeSequence('t', CountUp(tableCount) ? 1 : ThaiTable()));
    if (Between(x, 2, 5)) {
      const bool on = CountUp(ToggleOf(x));
      const std::string sequence = ModeSequence(x, on);
      upper.Sequence(sequence);
      base.Sequence(sequence);
      lower.Sequence(sequence);
      if (x == 3) moves.condensed = on;
      if (x == 5) moves.doubleWidth = on;
    }
    if (x == 19) base.Sequence(EscapeSequence('-', CountUp(ToggleOf(x)) ? 1 : 0));
    if (x > 216) moves.OverTallStem(upper.Mark(x));
    if (x == Codes::SaraAm && j > 0 && static_cast<std::uint8_t>(composed[j - 1]) < 215)
      moves.OverTallStem(upper.Mark(Codes::Nikhahit));
    if (x > 214 || x == Codes::SaraAm) marked = true;
    if (Between(x, 32, 214)) upper.Column(Space, x);
    if (Between(x, 32, 206) || Between(x, 208, 214)) base.Column(x, x);
    if (x == Codes::SaraAm) base.Column(Codes::SaraAa, Codes::SaraAa);
    if (Between(x, 32, 151) || Between(x, 155, 158) || Between(x, 160, 214)) lower.Column(Space, x);
    if (x == 215 || x == 216) {
      Row::Piece* mark = lower.Mark(x);
      if (moves.active) ClearOfTail(mark, base);
    }
  }
  return {upper, base, lower};
}

}  // namespace

std::optional<std::array<std::vector<PrintedCell>, 3>> DoubleWidthRows(std::string_view codes) {
  const std::string composed = ComposeMarks(Normalise(codes));
  for (const char code : composed) {
    const std::uint8_t x = static_cast<std::uint8_t>(code);
    if (Between(x, 1, 4) || x == 19 || Between(x, 128, 159)) return std::nullopt;
  }
  const std::array<std::uint8_t, 5> counted = ModeToggles;
  bool marked = false;
  const std::array<Row, 3> rows = SplitIntoRows(composed, marked);
  std::array<std::vector<PrintedCell>, 3> cells;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // SO holds for the rest of its row only: each row starts at single width.
    bool doubleWidth = false;
    for (const Row::Piece& piece : rows[r].pieces) {
      if (!piece.sequence.empty()) {
        doubleWidth = piece.sequence == ModeSequence(5, true);
        continue;
      }
      if (piece.code != Space && !doubleWidth) {
        ModeToggles = counted;
        return std::nullopt;
      }
      cells[r].push_back({piece.code, piece.shift, piece.base, doubleWidth});
    }
  }
  return cells;
}

void PrinterSend(std::string_view bytes) {
  if (!PrinterWrite(std::string(bytes)))
    throw RunTimeError(PrinterWriteFault, "LPT1", "the printer did not take the output");
}

void PrintEmptyLines(int count) {
  for (int i = 0; i < count; ++i) PrinterSend("\r\n");
}

void PrintFormFeed() { PrinterSend("\x0c"); }

void PrintLine(std::string_view codes) {
  bool marked = false;
  const std::array<Row, 3> rows = SplitIntoRows(ComposeMarks(Normalise(codes)), marked);
  // Departure: the PC printed every row in both directions, so on a real printer a mark could
  // stand a dot or two off its letter, the head's two directions never quite meeting. Where the
  // program loads its Thai set, the three rows of a line with marks print in one direction.
  const bool oneWay = marked && !unidirectional && PrinterLoadsThaiSet();
  if (oneWay) PrinterSend("\x1bU1");
  // Departure: the PC's row buffers held 255 codes and cut what was beyond, which could drop the
  // end of a line and the switch back to table 0. The rows are sent whole.
  for (const Row& row : rows) PrinterSend(row.Bytes() + "\r\n");
  if (oneWay) PrinterSend("\x1bU0");
}

void PrintUnidirectional(bool on) {
  unidirectional = on;
  PrinterSend(on ? "\x1bU1" : "\x1bU0");
}

void PrinterSetup(std::uint8_t leftMargin, std::uint8_t lineSpacing) {
  ModeToggles.fill(0);
  // Departure: the PC sent the margin as given. A real printer's stream moves with the printer
  // offset (printer_file.h), in whole columns; an offset of 0 leaves it as it was.
  // Departure: the PC sent nothing between. Where the program loads its Thai set into a real
  // printer, a CR after the margin brings the head to it, wherever the last program left it.
  PrinterSend(EscapeSequence('l', MarginWithOffset(leftMargin)) +
              (PrinterLoadsThaiSet() ? "\r" : "") + EscapeSequence('3', lineSpacing) +
              EscapeSequence('x', 1) + "\x1b" "M");
}

}  // namespace tabian
