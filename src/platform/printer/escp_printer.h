// The virtual printer's interpreter: a 24-pin ESC/P letter-quality printer turning a byte stream
// into glyphs placed on pages, and its 24-pin bit images (ESC *) into pictures placed as glyphs.
//
// Positions are in dots of 1/360 in, from the top-left corner of an A4 sheet; a glyph's position
// is the top of its first column. The printer honours what the program sends (ESC l, ESC 3, ESC x,
// ESC M, ESC E/F, ESC G/H, SI/DC2, SO/DC4, ESC -, ESC t, ESC w, ESC U, CR, LF, FF, and the
// user-defined characters of ESC &, ESC :, ESC % and ESC t 2) and what captured streams commonly
// hold (ESC @, ESC 2, ESC 0, ESC J, ESC $, ESC P, ESC g, ESC W, ESC !, HT, BS, ESC * of 24
// pins); every other
// sequence is skipped by its documented length, so nothing meant for the printer's memory is
// printed as text. A stream may stop in the middle of a sequence: the rest is taken from the next
// bytes, and a job that ends there drops it.
//
// User-defined characters, as a 24-pin letter-quality printer keeps them: ESC & 0 n m defines the
// codes n to m (0-127), each as a left space, a body of columns (three bytes, 24 pins, a column)
// and a right space, in the pitch in force (10, 12 or 15 cpi each have their own); ESC : copies
// the ROM's characters 0-127 there first; ESC % 1 prints codes 0-127 from them, ESC % 0 from the
// ROM; ESC t 2 copies codes 0-127 of the user-defined characters to 128-255 and selects them for
// the upper half, until ESC t 0 or 1 selects a ROM table again. A code with no definition prints
// nothing. The definitions last until the printer is switched off (ESC @ keeps them).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/printer/printer_glyphs.h"

namespace tabian {

// The A4 sheet at 360 dots per inch, and where the printer can print on it.
constexpr int SheetWidthDots = 2976;
constexpr int SheetHeightDots = 4209;
constexpr int PrintableLeftDots = 45;   // column 0, 1/8 in from the edge
constexpr int TopOfFormDots = 120;      // the first line, 1/3 in from the top
constexpr int PrintableBottomDots = SheetHeightDots - 60;
constexpr int PrintableWidthDots = 2880;  // 8 in: 80 columns at 10 per inch

struct GlyphStyle {
  GlyphDesign design = GlyphDesign::TenPitch;
  int columns = 36;  // dot columns of one character before doubling
  bool doubleWidth = false;
  bool doubleHeight = false;
  bool emphasised = false;
  bool doubleStrike = false;
  bool underline = false;
  friend bool operator==(const GlyphStyle&, const GlyphStyle&) = default;
};

// A user-defined character: its columns (pin 0 in bit 23), left space and right space included,
// and a number naming this definition among every definition the process has seen, so drawn
// glyphs can be kept by it.
struct UserCharacter {
  std::vector<std::uint32_t> columns;
  std::uint64_t shape = 0;
};

struct PlacedGlyph {
  int x = 0;
  int y = 0;
  int table = 0;  // the ROM table the glyph comes from (0, 1), or 2 for a user-defined one
  std::uint8_t code = 0;
  int advance = 0;  // dots the print position moved on
  GlyphStyle style;
  // The user-defined character printed, valid while the sink takes the glyph; none for the ROM's.
  const UserCharacter* user = nullptr;
};

// What the printer's ROM holds in the upper half of table 0: the Thai set (the virtual printer as
// the certificate's set-up program leaves it), or nothing of it (a printer as it comes, which
// prints its graphics set there).
enum class PrinterRom { Thai, Bare };

// Where the pages go: a raster for printing, a recorder in tests.
class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual void Glyph(const PlacedGlyph& glyph) = 0;
  virtual void EndPage() = 0;
};

class EscpPrinter {
 public:
  explicit EscpPrinter(PageSink& sink, PrinterRom rom = PrinterRom::Thai);
  void Feed(std::span<const std::uint8_t> bytes);
  // The end of a job: a page that holds anything is ended; a sequence cut short is dropped.
  void EndJob();
  // ESC @ and power-on: every setting to its default; the character tables stay as loaded.
  void Reset();

  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  void Take(std::uint8_t byte);
  void Control(std::uint8_t byte);
  void Print(std::uint8_t code);
  void Sequence(const std::vector<std::uint8_t>& sequence);
  void SkipData(std::uint8_t byte);
  void TakeDownload(std::uint8_t byte);
  void CopyRomToUserCharacters();
  void PrintBitImage();
  // Where the glyph of a code comes from: a user-defined character, or a ROM table.
  void GlyphSource(std::uint8_t code, const UserCharacter*& user, int& table) const;
  void CarriageReturn();
  void LineFeed();
  void Advance(int dots);
  void FormFeed();
  void NewPageIfPaperUsed();
  int BasePitchDots() const;
  int CharacterDots() const;
  GlyphStyle Style() const;

  PageSink& sink_;
  PrinterRom rom_;
  // The sequence being collected, and data still to be passed over after a sequence.
  std::vector<std::uint8_t> sequence_;
  std::size_t skip_ = 0;
  // ESC &: characters whose data is still to come, the code of the next, and what has come of it
  // (its three spacing bytes, then its columns' bytes).
  int downloadCharacters_ = 0;
  int downloadCode_ = 0;
  std::vector<std::uint8_t> downloadHead_;
  std::vector<std::uint8_t> downloadBody_;
  // ESC . with run-length data: bytes still to decode, and the current run's bytes to pass over.
  std::size_t rasterBytes_ = 0;
  std::size_t rasterLiteral_ = 0;
  bool rasterRepeat_ = false;
  // ESC * of 24 pins: its density, its bytes still to come and those come.
  std::uint8_t imageMode_ = 0;
  std::size_t imageBytes_ = 0;
  std::vector<std::uint8_t> imageData_;

  // Print position and paper.
  int x_ = PrintableLeftDots;
  int y_ = TopOfFormDots;
  bool pageMarked_ = false;   // something printed, or the paper moved, since the page began
  bool paperUsedUp_ = false;  // the last feed went past the printable length
  int pageLengthDots_ = SheetHeightDots;

  // Settings (ESC @ restores them).
  int leftMargin_ = 0;  // dots from column 0
  int rightMargin_ = PrintableWidthDots;
  int lineSpacing_ = 60;
  int pitch_ = 10;  // characters per inch: 10, 12 or 15
  bool condensed_ = false;
  bool doubleWidthLine_ = false;  // SO: this line only
  bool doubleWidth_ = false;      // ESC W
  bool doubleHeight_ = false;
  bool emphasised_ = false;
  bool doubleStrike_ = false;
  bool underline_ = false;
  int table_ = 0;  // of the upper half: 0, 1, or 2 for the user-defined characters
  bool userSet_ = false;  // ESC % 1: codes 0-127 from the user-defined characters
  std::vector<int> tabStops_;  // dots from the left margin; empty: every 8 characters

  // The user-defined characters of each pitch (10, 12, 15 cpi): codes 0-127 as defined, 128-255
  // as ESC t 2 last copied them. Not settings: ESC @ keeps them.
  using UserSet = std::array<std::optional<UserCharacter>, 256>;
  std::array<UserSet, 3> user_;
  UserSet& UserSetInForce() { return user_[PitchIndex()]; }
  const UserSet& UserSetInForce() const { return user_[PitchIndex()]; }
  int PitchIndex() const { return pitch_ == 10 ? 0 : pitch_ == 12 ? 1 : 2; }
};

}  // namespace tabian
