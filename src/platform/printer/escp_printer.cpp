// The ESC/P interpreter: control codes, sequences and their lengths, the print position.
#include "platform/printer/escp_printer.h"

#include <algorithm>
#include <atomic>

namespace tabian {

namespace {

constexpr std::uint8_t Esc = 27;

// A switch argument: the byte 0 or 1, or the digit "0" or "1".
bool On(std::uint8_t value) { return (value & 1) != 0; }

int Word(std::uint8_t low, std::uint8_t high) { return low + 256 * high; }

// The bytes of a sequence with fixed arguments, counting ESC and the command; 0 for the
// sequences whose length depends on what follows.
std::size_t FixedLength(std::uint8_t command) {
  switch (command) {
    case '@': case 'E': case 'F': case 'G': case 'H': case 'M': case 'P': case 'g':
    case '0': case '1': case '2': case '4': case '5': case '6': case '7': case '8': case '9':
    case '<': case '=': case '>': case '#': case 'O': case 'T': case 14: case 15:
      return 2;
    case '3': case 'A': case '+': case 'l': case 'Q': case 'J': case 'j': case '!': case '-':
    case 'S': case 'p': case 'k': case 'a': case '%': case 'N': case 'R': case 'I': case 'i':
    case 's': case 'r': case 'q': case 'h': case '/': case 'm': case 't': case 'w': case 'x':
    case 'U': case 'W': case ' ': case 25:
      return 3;
    case '$': case '\\': case 'c': case '?': case 'e': case 'f':
      return 4;
    case 'X': case ':':
      return 5;
    default:
      return 0;
  }
}

// Bytes per column of a bit image (ESC *) by its density.
std::size_t BitImageColumnBytes(std::uint8_t mode) {
  if (mode >= 64) return 6;
  if (mode >= 32) return 3;
  return 1;
}

// The dots of 1/360 in between the columns of a 24-pin bit image (ESC *), by its density: 60,
// 120, 90, 180 or 360 columns per inch; 0 for the 8-pin densities.
int BitImageColumnDots(std::uint8_t mode) {
  switch (mode) {
    case 32: return 6;
    case 33: return 3;
    case 38: return 4;
    case 39: case 71: return 2;
    case 40: case 72: case 73: return 1;
    default: return 0;
  }
}

// Definitions get numbers no other definition of the run shares, whichever printer made them.
std::uint64_t NewShape() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// A code of the user-defined characters that was never defined prints nothing.
const UserCharacter Undefined{};

}  // namespace

EscpPrinter::EscpPrinter(PageSink& sink, PrinterRom rom) : sink_(sink), rom_(rom) { Reset(); }

void EscpPrinter::Reset() {
  leftMargin_ = 0;
  rightMargin_ = PrintableWidthDots;
  lineSpacing_ = 60;
  pitch_ = 10;
  condensed_ = doubleWidthLine_ = doubleWidth_ = doubleHeight_ = false;
  emphasised_ = doubleStrike_ = underline_ = false;
  table_ = 0;
  userSet_ = false;
  tabStops_.clear();
  pageLengthDots_ = SheetHeightDots;
}

void EscpPrinter::Feed(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) Take(byte);
}

void EscpPrinter::EndJob() {
  sequence_.clear();
  skip_ = 0;
  downloadCharacters_ = 0;
  downloadHead_.clear();
  downloadBody_.clear();
  rasterBytes_ = 0;
  rasterLiteral_ = 0;
  rasterRepeat_ = false;
  imageBytes_ = 0;
  imageData_.clear();
  if (pageMarked_) FormFeed();
}

void EscpPrinter::Take(std::uint8_t byte) {
  if (imageBytes_ > 0) {
    imageData_.push_back(byte);
    if (--imageBytes_ == 0) PrintBitImage();
    return;
  }
  if (downloadCharacters_ > 0) {
    TakeDownload(byte);
    return;
  }
  if (skip_ > 0 || rasterBytes_ > 0 || rasterLiteral_ > 0 || rasterRepeat_) {
    SkipData(byte);
    return;
  }
  if (sequence_.empty()) {
    if (byte == Esc) {
      sequence_.push_back(byte);
    } else if (byte < 32 || byte == 127) {
      Control(byte);
    } else {
      Print(byte);
    }
    return;
  }
  sequence_.push_back(byte);
  const std::uint8_t command = sequence_[1];
  const std::size_t have = sequence_.size();
  std::size_t length = FixedLength(command);
  switch (command) {
    case 'C':  // ESC C n (lines) or ESC C 0 n (inches)
      length = have >= 3 && sequence_[2] == 0 ? 4 : 3;
      break;
    case 'B': case 'D':  // a list of stops ended by 0
    case 'b': {          // a channel, then such a list
      const std::size_t first = command == 'b' ? 3 : 2;
      const std::size_t most = command == 'B' ? 16 : 32;
      const bool ended = have > first && (byte == 0 || have - first > most);
      length = ended ? have : have + 1;
      break;
    }
    case '*': case '^': case '(': case '&': case 'K': case 'L': case 'Y': case 'Z':
      length = command == '*' || command == '^' || command == '(' || command == '&' ? 5 : 4;
      break;
    case '.':
      length = 8;
      break;
    default:
      if (length == 0) length = 2;  // an unknown command has no arguments
  }
  if (have < length) return;
  std::vector<std::uint8_t> done;
  done.swap(sequence_);
  Sequence(done);
}

// A character of ESC &: left space, body width, right space, then three bytes (24 pins) for each
// column of the body. Codes above 127 take their data and define nothing: a 24-pin printer's
// user-defined characters are codes 0-127.
void EscpPrinter::TakeDownload(std::uint8_t byte) {
  if (downloadHead_.size() < 3) {
    downloadHead_.push_back(byte);
  } else {
    downloadBody_.push_back(byte);
  }
  if (downloadHead_.size() < 3 || downloadBody_.size() < 3u * downloadHead_[1]) return;
  if (downloadCode_ < 128) {
    UserCharacter character;
    character.columns.assign(downloadHead_[0], 0);
    for (std::size_t i = 0; i + 2 < downloadBody_.size(); i += 3) {
      character.columns.push_back(static_cast<std::uint32_t>(downloadBody_[i]) << 16 |
                                  static_cast<std::uint32_t>(downloadBody_[i + 1]) << 8 |
                                  downloadBody_[i + 2]);
    }
    character.columns.insert(character.columns.end(), downloadHead_[2], 0);
    character.shape = NewShape();
    UserSetInForce()[static_cast<std::size_t>(downloadCode_)] = std::move(character);
  }
  downloadHead_.clear();
  downloadBody_.clear();
  ++downloadCode_;
  --downloadCharacters_;
}

// ESC : copies the ROM's codes 0-127 over the user-defined characters of the pitch in force, so a
// download needs to define only the codes it changes.
void EscpPrinter::CopyRomToUserCharacters() {
  const GlyphDesign design = Style().design;
  UserSet& set = UserSetInForce();
  for (int code = 0; code < 128; ++code) {
    const auto rom = PrinterGlyph(design, 0, static_cast<std::uint8_t>(code));
    set[static_cast<std::size_t>(code)] = UserCharacter{{rom.begin(), rom.end()}, NewShape()};
  }
}

// Data that follows a sequence and is not printed: bit images, raster graphics and the extended
// sequences' parameters.
void EscpPrinter::SkipData(std::uint8_t byte) {
  if (skip_ > 0) {
    --skip_;
    return;
  }
  // Run-length raster data: a count below 128 is followed by count + 1 literal bytes; another
  // count by one byte repeated 257 - count times.
  if (rasterLiteral_ > 0) {
    --rasterLiteral_;
    return;
  }
  if (rasterRepeat_) {
    rasterRepeat_ = false;
    return;
  }
  std::size_t decoded = 0;
  if (byte < 128) {
    decoded = byte + 1u;
    rasterLiteral_ = decoded;
  } else {
    decoded = 257u - byte;
    rasterRepeat_ = true;
  }
  rasterBytes_ -= std::min(decoded, rasterBytes_);
}

void EscpPrinter::Control(std::uint8_t byte) {
  switch (byte) {
    case 8:  // BS
      x_ = std::max(PrintableLeftDots + leftMargin_, x_ - CharacterDots());
      break;
    case 9: {  // HT
      const int left = PrintableLeftDots + leftMargin_;
      const int from = x_ - left;
      int to = -1;
      for (const int stop : tabStops_)
        if (stop > from) {
          to = stop;
          break;
        }
      if (tabStops_.empty()) {
        const int step = 8 * CharacterDots();
        to = (from / step + 1) * step;
      }
      if (to >= 0 && left + to < PrintableLeftDots + rightMargin_) x_ = left + to;
      break;
    }
    case 10: case 11:  // LF, and VT with no vertical tabs set
      CarriageReturn();
      LineFeed();
      break;
    case 12:
      FormFeed();
      break;
    case 13:
      CarriageReturn();
      break;
    case 14:
      doubleWidthLine_ = true;
      break;
    case 15:
      condensed_ = true;
      break;
    case 18:
      condensed_ = false;
      break;
    case 20:
      doubleWidthLine_ = false;
      break;
    default:
      break;  // NUL, BEL, DC1, DC3, CAN, DEL: nothing to put on paper
  }
}

void EscpPrinter::Sequence(const std::vector<std::uint8_t>& s) {
  const std::uint8_t command = s[1];
  const std::uint8_t n = s.size() > 2 ? s[2] : 0;
  switch (command) {
    case '@': Reset(); break;
    case 'E': emphasised_ = true; break;
    case 'F': emphasised_ = false; break;
    case 'G': doubleStrike_ = true; break;
    case 'H': doubleStrike_ = false; break;
    case 'P': pitch_ = 10; break;
    case 'M': pitch_ = 12; break;
    case 'g': pitch_ = 15; break;
    case 14: doubleWidthLine_ = true; break;
    case 15: condensed_ = true; break;
    case '0': lineSpacing_ = 45; break;  // 1/8 in
    case '1': lineSpacing_ = 35; break;  // 7/72 in
    case '2': lineSpacing_ = 60; break;  // 1/6 in
    case '3': lineSpacing_ = 2 * n; break;  // n/180 in
    case 'A': lineSpacing_ = 6 * n; break;  // n/60 in
    case '+': lineSpacing_ = n; break;      // n/360 in
    case '-': underline_ = On(n); break;
    case 'W': doubleWidth_ = On(n); break;
    case 'w': doubleHeight_ = On(n); break;
    case 't':
      if (n == 2 || n == '2') {
        for (UserSet& set : user_) std::copy(set.begin(), set.begin() + 128, set.begin() + 128);
        table_ = 2;
      } else {
        table_ = (n == 1 || n == '1') ? 1 : 0;
      }
      break;
    case '%': userSet_ = On(n); break;
    case ':': CopyRomToUserCharacters(); break;
    case '!':
      pitch_ = (n & 1) ? 12 : 10;
      condensed_ = (n & 4) != 0;
      emphasised_ = (n & 8) != 0;
      doubleStrike_ = (n & 16) != 0;
      doubleWidth_ = (n & 32) != 0;
      underline_ = (n & 128) != 0;
      break;
    case 'l': {
      // A margin set at the start of a line moves the print position with it.
      const int left = PrintableLeftDots + leftMargin_;
      const int margin = std::min(n * BasePitchDots(), rightMargin_ - BasePitchDots());
      if (margin < 0) break;
      leftMargin_ = margin;
      if (x_ == left || x_ < PrintableLeftDots + leftMargin_) x_ = PrintableLeftDots + leftMargin_;
      break;
    }
    case 'Q': {
      const int margin = std::min(n * BasePitchDots(), PrintableWidthDots);
      if (margin > leftMargin_) rightMargin_ = margin;
      break;
    }
    case 'J':
      Advance(2 * n);
      break;
    case 'j':
      y_ = std::max(TopOfFormDots, y_ - 2 * n);
      break;
    case '$': {  // absolute, in 1/60 in from the left margin
      const int to = PrintableLeftDots + leftMargin_ + 6 * Word(s[2], s[3]);
      if (to < PrintableLeftDots + rightMargin_) x_ = to;
      break;
    }
    case '\\': {  // relative, in 1/180 in, signed
      int step = Word(s[2], s[3]);
      if (step >= 32768) step -= 65536;
      const int to = x_ + 2 * step;
      if (to >= PrintableLeftDots + leftMargin_ && to < PrintableLeftDots + rightMargin_) x_ = to;
      break;
    }
    case 'C': {
      const int length = s.size() == 4 ? 360 * s[3] : n * lineSpacing_;
      if (length > 0) pageLengthDots_ = std::min(SheetHeightDots, TopOfFormDots + length);
      break;
    }
    case 'D': {
      tabStops_.clear();
      int last = 0;
      for (std::size_t i = 2; i < s.size() && s[i] != 0; ++i) {
        const int stop = s[i] * CharacterDots();
        if (stop <= last) break;  // stops must rise; the printer ignores the rest
        tabStops_.push_back(stop);
        last = stop;
      }
      break;
    }
    case '*': {
      const std::size_t bytes = Word(s[3], s[4]) * BitImageColumnBytes(n);
      // The 24-pin images are printed; the 8-pin ones are passed over.
      if (BitImageColumnDots(n) > 0 && bytes > 0) {
        imageMode_ = n;
        imageData_.clear();
        imageBytes_ = bytes;
      } else {
        skip_ = bytes;
      }
      break;
    }
    case '^':
      skip_ = 2 * static_cast<std::size_t>(Word(s[3], s[4]));
      break;
    case 'K': case 'L': case 'Y': case 'Z':
      skip_ = Word(s[2], s[3]);
      break;
    case '(':
      skip_ = Word(s[3], s[4]);
      break;
    case '&':
      downloadCharacters_ = s[4] >= s[3] ? s[4] - s[3] + 1 : 0;
      downloadCode_ = s[3];
      break;
    case '.': {
      const std::size_t rowBytes = (Word(s[6], s[7]) + 7u) / 8u;
      const std::size_t bytes = rowBytes * s[5];
      if (n == 1) {
        rasterBytes_ = bytes;
      } else {
        skip_ = bytes;
      }
      break;
    }
    default:
      break;  // sequences that change nothing on this printer's paper (ESC x, ESC U, ...)
  }
}

int EscpPrinter::BasePitchDots() const { return 360 / pitch_; }

int EscpPrinter::CharacterDots() const {
  int dots = BasePitchDots();
  // Condensed is 17.14 characters per inch from 10 and 20 from 12; 15 has no condensed form.
  if (condensed_ && pitch_ == 10) dots = 21;
  if (condensed_ && pitch_ == 12) dots = 18;
  if (doubleWidth_ || doubleWidthLine_) dots *= 2;
  return dots;
}

GlyphStyle EscpPrinter::Style() const {
  GlyphStyle style;
  style.design = pitch_ == 10 ? GlyphDesign::TenPitch : GlyphDesign::TwelvePitch;
  style.doubleWidth = doubleWidth_ || doubleWidthLine_;
  style.columns = style.doubleWidth ? CharacterDots() / 2 : CharacterDots();
  style.doubleHeight = doubleHeight_;
  style.emphasised = emphasised_;
  style.doubleStrike = doubleStrike_;
  style.underline = underline_;
  return style;
}

void EscpPrinter::Print(std::uint8_t code) {
  NewPageIfPaperUsed();
  const int advance = CharacterDots();
  // A character that does not fit before the right margin goes to the start of the next line.
  if (x_ + advance > PrintableLeftDots + rightMargin_ && x_ > PrintableLeftDots + leftMargin_) {
    CarriageReturn();
    LineFeed();
    NewPageIfPaperUsed();
  }
  const UserCharacter* user = nullptr;
  int table = 0;
  GlyphSource(code, user, table);
  sink_.Glyph({x_, y_, table, code, advance, Style(), user});
  x_ += advance;
  pageMarked_ = true;
}

// A bit image prints as one glyph of its own columns at the print position, which moves past it.
void EscpPrinter::PrintBitImage() {
  NewPageIfPaperUsed();
  const int step = BitImageColumnDots(imageMode_);
  UserCharacter image;
  for (std::size_t i = 0; i + 2 < imageData_.size(); i += 3) {
    image.columns.push_back(static_cast<std::uint32_t>(imageData_[i]) << 16 |
                            static_cast<std::uint32_t>(imageData_[i + 1]) << 8 | imageData_[i + 2]);
    image.columns.insert(image.columns.end(), static_cast<std::size_t>(step - 1), 0);
  }
  image.shape = NewShape();
  GlyphStyle style;
  style.columns = static_cast<int>(image.columns.size());
  const int advance = style.columns;
  sink_.Glyph({x_, y_, 2, 0, advance, style, &image});
  x_ += advance;
  pageMarked_ = true;
  imageData_.clear();
}

void EscpPrinter::GlyphSource(std::uint8_t code, const UserCharacter*& user, int& table) const {
  const UserSet& set = UserSetInForce();
  const bool fromUserSet = code < 128 ? userSet_ : table_ == 2;
  if (fromUserSet) {
    const auto& defined = set[code];
    user = defined ? &*defined : &Undefined;
    table = 2;
    return;
  }
  user = nullptr;
  // Codes 0-127 are the same in both ROM tables; a bare ROM's table 0 has no Thai above them.
  table = table_ == 1 || (code >= 128 && rom_ == PrinterRom::Bare) ? 1 : 0;
}

void EscpPrinter::CarriageReturn() { x_ = PrintableLeftDots + leftMargin_; }

void EscpPrinter::LineFeed() {
  doubleWidthLine_ = false;
  Advance(lineSpacing_);
}

void EscpPrinter::Advance(int dots) {
  if (dots <= 0) return;
  y_ += dots;
  pageMarked_ = true;
  // The page ends when the next line would not fit above the bottom of the paper; the sheet is
  // ejected only when something more is printed, so a form feed right after it ejects no blank
  // sheet.
  if (y_ + 2 * PrinterPins > std::min(pageLengthDots_, PrintableBottomDots)) paperUsedUp_ = true;
}

void EscpPrinter::NewPageIfPaperUsed() {
  if (!paperUsedUp_) return;
  FormFeed();
}

void EscpPrinter::FormFeed() {
  sink_.EndPage();
  doubleWidthLine_ = false;
  CarriageReturn();
  y_ = TopOfFormDots;
  pageMarked_ = false;
  paperUsedUp_ = false;
}

}  // namespace tabian
