// The program's Thai set as ESC/P user-defined characters, for printers that have no Thai of
// their own (most 24-pin ESC/P and ESC/P2 printers as they come).
//
// On the PC a set-up program loaded the Thai set into the printer before each certificate. Here
// the program loads it itself, from the same glyph table the virtual printer prints, so a stream
// prints the same on paper and in the PDF. The Thai codes 161-255 become the user-defined
// characters 33-127 (a 24-pin printer defines codes 0-127 only), defined in letter quality at
// 10 cpi and at 12 cpi (each pitch keeps its own), and ESC t 2 copies them to 161-255 and selects
// them for the upper half. Codes 0-127 stay the ROM's (ESC % 0). The line output then returns
// from the graphics table with ESC t 2 instead of ESC t 0.
#pragma once

#include <cstdint>
#include <string>

#include "platform/printer/printer_glyphs.h"

namespace tabian {

// Whether the Thai set is loaded: where LPT1 is a real printer (a printer device, a spooler's raw
// queue), never (a printer with a Thai set of its own), or whatever the destination is (so a
// capture in a file holds it too).
enum class PrinterFont { Automatic, Rom, Load };

// The first and last user-defined code of the download, and the Thai code the first stands for.
constexpr int ThaiSetFirstUserCode = 33;
constexpr int ThaiSetLastUserCode = 127;
constexpr int ThaiSetFirstCode = 161;

// The whole download: both pitches, then the upper half selected. It leaves the printer in letter
// quality at the pitch `left` (the other is defined first), so what follows prints as it would
// without it: 10 cpi, the power-on pitch, at the start of a job; 12 cpi, the certificate's, where
// the certificate loads it.
const std::string& ThaiSetDownload(GlyphDesign left);
// One pitch's ESC & command alone.
std::string ThaiSetDefinition(GlyphDesign design);

}  // namespace tabian
