// PRINTER.DAT on disk, the offset typed on the command line, the offset in the stream.
#include "print/printer_file.h"

#include <cmath>
#include <cstdlib>

#include "platform/pc/dosfile.h"
#include "platform/pc/file_replacement.h"
#include "platform/pc/printer.h"
#include "print/print_settings.h"

namespace tabian {

namespace {

// Carries the printer offset between its four forms: typed millimetres, tenths held in memory, the
// bytes of PRINTER.DAT, and margin columns or paper feeds in the printer's stream. Loading puts
// the decoded offset and style in force, and both ways of saving go through one writer that stores
// offset and style together. The stream functions at the end read the offset back from the printer
// platform rather than from the file.
bool InRange(int tenths) { return tenths >= -MostOffsetTenths && tenths <= MostOffsetTenths; }

// A millimetre figure as tenths: optional sign, digits, optional point and digits.
std::optional<int> Tenths(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long whole = 0, fraction = 0, scale = 1;
  bool digits = false;
  // From six digits on, further ones are passed over without being added, so a long number cannot
  // overflow and still ends above the limit tested below.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, digits = true)
    if (whole < 100000) whole = whole * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    // Eight decimals count; later ones are read but dropped. 2.25 gives fraction 25 and scale 100,
    // so 20 + 600 / 200 = 23 tenths.
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, digits = true)
      if (scale < 100000000) fraction = fraction * 10 + (text[i] - '0'), scale *= 10;
  }
  // A lone sign or point has no digit, and a space or second comma stops the scan early: both are
  // refused, while "5." and ".5" pass.
  if (!digits || i != text.size()) return std::nullopt;
  // To the nearest tenth, halves away from zero.
  const long long tenths = whole * 10 + (fraction * 10 * 2 + scale) / (2 * scale);
  if (tenths > 100000) return std::nullopt;
  return static_cast<int>(negative ? -tenths : tenths);
}

// Tenths of a millimetre in units of 1/`perInch` in, to the nearest.
int InUnits(int tenths, int perInch) {
  // An inch is 254 tenths of a millimetre: 50 tenths make 2 columns at 12 per inch and 35 steps at
  // 180.
  return static_cast<int>(std::lround(tenths * perInch / 254.0));
}

}  // namespace

PrinterFileBytes EncodePrintOffset(PrintOffset offset) {
  // The unsigned form keeps the two's-complement bits for splitting: -30 becomes 0xFFE2, low byte
  // E2 first.
  const auto x = static_cast<std::uint16_t>(static_cast<std::int16_t>(offset.x));
  const auto y = static_cast<std::uint16_t>(static_cast<std::int16_t>(offset.y));
  return {static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(x >> 8),
          static_cast<std::uint8_t>(y & 0xFF), static_cast<std::uint8_t>(y >> 8)};
}

std::optional<PrintOffset> DecodePrintOffset(const PrinterFileBytes& bytes) {
  // The 16-bit cast brings the sign back: 0xFFE2 is 65506 as an int and -30 after it.
  const int x = static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
  const int y = static_cast<std::int16_t>(bytes[2] | bytes[3] << 8);
  if (!InRange(x) || !InRange(y)) return std::nullopt;
  return PrintOffset{x, y};
}

std::optional<PrintOffset> ParsePrintOffset(const std::string& text, std::string& problem) {
  const std::size_t comma = text.find(',');
  const std::optional<int> x = comma == std::string::npos ? std::nullopt
                                                          : Tenths(text.substr(0, comma));
  const std::optional<int> y = comma == std::string::npos ? std::nullopt
                                                          : Tenths(text.substr(comma + 1));
  if (!x || !y) {
    problem = "X,Y in millimetres (such as 5,-3 or 2.5,0), not " + text;
    return std::nullopt;
  }
  if (!InRange(*x) || !InRange(*y)) {
    problem = "each of X and Y within -30 and 30 mm, not " + text;
    return std::nullopt;
  }
  return PrintOffset{*x, *y};
}

std::string OffsetText(PrintOffset offset) {
  const auto mm = [](int tenths) {
    // The sign is written apart from the size because -5 / 10 is 0 and would lose its minus; -5
    // gives "-0.5", and 0 gives "+0.0".
    const int size = std::abs(tenths);
    return std::string(tenths < 0 ? "-" : "+") + std::to_string(size / 10) + "." +
           std::to_string(size % 10);
  };
  return mm(offset.x) + "," + mm(offset.y) + " mm";
}

void LoadPrintOffset() {
  RecordFile file(PrinterFileName);
  PrintOffset offset;
  std::uint8_t style[2] = {0, 0};
  // Records of one byte make FileSize count bytes; the second Reset then takes the whole file as
  // one record for a single Read.
  if (file.Reset(1, IoMode::Reporting) == DosError::None) {
    std::int32_t size = 0;
    std::uint8_t bytes[PrinterFileWithStyleSize] = {};
    bool read = file.FileSize(size, IoMode::Reporting) == DosError::None &&
                (size == PrinterFileSize || size == PrinterFileWithStyleSize);
    if (read) read = file.Reset(size, IoMode::Reporting) == DosError::None &&
                     file.Read(bytes, IoMode::Reporting) == DosError::None;
    file.Close(IoMode::Reporting);
    // A four-byte file has no style bytes to check. In a six-byte file a style byte above 1
    // discards the offset as well.
    const bool styleKnown = size == PrinterFileSize || (bytes[4] <= 1 && bytes[5] <= 1);
    const std::optional<PrintOffset> decoded =
        read && styleKnown
            ? DecodePrintOffset({bytes[0], bytes[1], bytes[2], bytes[3]})
            : std::nullopt;
    if (decoded) {
      offset = *decoded;
      if (size == PrinterFileWithStyleSize) style[0] = bytes[4], style[1] = bytes[5];
    }
  }
  // Reached on every path, so a missing or refused file also replaces an offset set earlier.
  SetPrintOffset(offset);
  if (!PrintStyleChosen) {
    PrintStyle = style[0] == 1 ? CertificateStyle::Typeset : CertificateStyle::Dots;
    ThaiDigits = style[1] == 1;
  }
}

namespace {

// The offset with the style in force after it; the style's bytes only where it is not the dot
// style's default, so a folder that never chose one keeps the four-byte file.
void SavePrinterFile(PrintOffset offset) {
  const PrinterFileBytes first = EncodePrintOffset(offset);
  std::uint8_t bytes[PrinterFileWithStyleSize] = {
      first[0], first[1], first[2], first[3],
      static_cast<std::uint8_t>(PrintStyle == CertificateStyle::Typeset ? 1 : 0),
      static_cast<std::uint8_t>(ThaiDigits ? 1 : 0)};
  // Thai digits chosen with the dot style also need the six-byte form.
  const bool styled = bytes[4] != 0 || bytes[5] != 0;
  ReplaceFile(PrinterFileName, bytes, styled ? PrinterFileWithStyleSize : PrinterFileSize);
}

}  // namespace

void SavePrintOffset(PrintOffset offset) {
  SavePrinterFile(offset);
  SetPrintOffset(offset);
}

// The file is replaced whole, so the offset in force has to be written along with the new style.
void SavePrintStyle() { SavePrinterFile(PrintOffsetInForce()); }

std::uint8_t MarginWithOffset(std::uint8_t leftMargin) {
  // The result must fit a byte: margin 10 moved by -30 mm is 10 - 14, held at 0.
  const int margin = leftMargin + InUnits(PrintOffsetInStream().x, 12);
  return static_cast<std::uint8_t>(margin < 0 ? 0 : margin > 255 ? 255 : margin);
}

std::string EmptyLinesWithOffset(int lines, int spacing) {
  const int feed = InUnits(PrintOffsetInStream().y, 180);
  if (feed == 0) {
    std::string empty;
    for (int i = 0; i < lines; ++i) empty += "\r\n";
    return empty;
  }
  // CR alone returns to the left margin without moving the paper; the feeds below do all of that.
  std::string bytes = "\r";
  // ESC J takes its length in one byte, so longer feeds are split: 10 lines at 30 plus 35 make
  // 335, sent as 255 and 80. An upward offset only shortens the feed, and a total of 0 or less
  // sends none.
  for (int left = lines * spacing + feed; left > 0; left -= 255)
    bytes += std::string("\x1bJ") + static_cast<char>(left > 255 ? 255 : left);
  return bytes;
}

}  // namespace tabian
