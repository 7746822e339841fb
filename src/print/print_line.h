// Printer line output: one DisplayCode text line on the ESC/P dot-matrix printer on LPT1.
//
// The printer gets the DisplayCode codes themselves (the certificate's set-up program has loaded
// the Thai set into it), apart from a few replacements and combined marks. A single printer pass
// cannot stack marks over and under a letter, so every text line goes out as three rows, each
// followed by CR LF and a small line feed: the upper row with the marks above the base glyphs,
// the base row with the base glyphs, the lower row with the marks below them. Column k of the
// three rows is the same place on paper: every spacing code adds one code or one space to each
// row, and a mark takes the column of the last spacing glyph before it.
//
// Mode codes inside a text become printer control sequences; an odd count of a code switches its
// mode on, an even count off:
//   1  character table 1 / 0 (ESC "t" 1 / 0, or 1 / 2 where the program loads its Thai set into
//      the printer), base row only; counted afresh on every line
//   2  emphasised (ESC "E" / ESC "F"), all three rows
//   3  condensed (15 / 18), all three rows
//   4  double-strike (ESC "G" / ESC "H"), all three rows
//   5  double width (14 / 20), all three rows
//   19 underline (ESC "-" 1 / 0), base row only
// The counters of 2, 3, 4, 5 and 19 (`ModeToggles`) carry over from line to line until
// `PrinterSetup` sets them to 0; it sends no off sequence, so the printer keeps the modes it was
// last sent. Codes 128 to 151 are always printed with table 1: `PrintLine` puts a code 1 before
// and after each of them.
//
// Every write is checked at once: a printer that does not take the bytes ends the program with
// "Runtime error 160" (device write fault) and that exit code. No retry happens here: the print
// run asks until the printer is ready before a certificate starts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "text/counted_string.h"

namespace tabian {

// The longest text a printer line holds after its codes 128 to 151 are bracketed.
constexpr int PrinterLineCapacity = 255;
// The run-time error of a printer write that failed: the PC's device write fault.
constexpr int PrinterWriteFault = 160;

// The counters of the mode codes 2, 3, 4, 5 and 19, in that order.
extern std::array<std::uint8_t, 5> ModeToggles;

// Prints one text line (up to 255 codes): its upper, base and lower rows, each followed by CR LF.
void PrintLine(std::string_view codes);
inline void PrintLine(const CountedString& text) { PrintLine(std::string_view(text.Bytes())); }
// Prints one line of the certificate's double-size headings (double height on, the line at
// `lineSpacing` fine units) as a picture of glyphs drawn for that size, sent as 24-pin bit images
// band by band, and leaves the paper where PrintLine would. False, having sent nothing and
// counted no mode, where the printer has a Thai set of its own or the line holds a letter that
// is not double width or a mode other than double width: PrintLine prints it then.
bool PrintDoubleSizeLine(std::string_view codes, int lineSpacing);
inline bool PrintDoubleSizeLine(const CountedString& text, int lineSpacing) {
  return PrintDoubleSizeLine(std::string_view(text.Bytes()), lineSpacing);
}
// Sets the mode counters to 0, then sends the left margin (columns), the line spacing (fine
// units), letter quality and 12 characters per inch, with no line end.
void PrinterSetup(std::uint8_t leftMargin, std::uint8_t lineSpacing);

// Raw output straight to the printer device, checked like every other write.
void PrinterSend(std::string_view bytes);
// `count` line ends (CR LF) alone.
void PrintEmptyLines(int count);
// Byte 12, without a line end.
void PrintFormFeed();
// ESC "U" 1 / 0: the printer prints in one direction only, or in both again. A line with marks
// sent meanwhile adds no switch of its own.
void PrintUnidirectional(bool on);

}  // namespace tabian
