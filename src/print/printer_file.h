// PRINTER.DAT: the printer offset and the print style, and what the offset makes of the
// certificate's stream.
//
// Each office printer puts the page a few millimetres off the school's printed form; the offset
// says how far to move the certificate: x to the right and y down, in tenths of a millimetre,
// each -300..300 (30 mm either way). The file is four bytes: x, then y, each a signed 16-bit
// integer, least significant byte first (+5.0 mm, -3.0 mm is 32 00 E2 FF). A folder without it
// prints where the printer prints; a file of another size or with a value out of range is left
// as it is and counts as no offset. Two more bytes (a six-byte file) keep the print style chosen
// on the office screen: 0 the dot style or 1 the typeset style, then 1 for Thai digits (else 0);
// a four-byte file, as one written while the dot style was chosen, is the dot style.
//
// Where the program draws the pages (the virtual printer, the office's printer) every dot moves
// by the offset. A real dot-matrix printer is moved by the stream: its left margin takes the
// offset in whole columns of 12 cpi (2.1 mm) and the paper is fed by it (ESC J, 1/180 in) before
// the certificate's first lines, so the offset's steps there are a column across and 0.14 mm
// down.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/services.h"

namespace tabian {

inline constexpr const char* PrinterFileName = "PRINTER.DAT";
constexpr int PrinterFileSize = 4;
constexpr int PrinterFileWithStyleSize = 6;
constexpr int MostOffsetTenths = 300;

using PrinterFileBytes = std::array<std::uint8_t, PrinterFileSize>;
PrinterFileBytes EncodePrintOffset(PrintOffset offset);
// Nothing when a value is out of range.
std::optional<PrintOffset> DecodePrintOffset(const PrinterFileBytes& bytes);

// `--print-offset X,Y`: millimetres, decimals allowed ("5,-3", "2.5,0.25"), each rounded to a
// tenth and within 30 mm. Nothing (and the reason in `problem`) otherwise.
std::optional<PrintOffset> ParsePrintOffset(const std::string& text, std::string& problem);
// "+5.0,-3.0 mm"
std::string OffsetText(PrintOffset offset);

// Reads PRINTER.DAT and puts its offset in force (SetPrintOffset); no offset without it. Its print
// style and Thai digits too, unless the command line chose them (PrintStyleChosen).
void LoadPrintOffset();
// Puts `offset` in force and replaces PRINTER.DAT with it whole; a failure stops the program with
// the old file intact, as a failed save of the names does.
void SavePrintOffset(PrintOffset offset);
// PrintStyle and ThaiDigits into PRINTER.DAT beside the offset in force, in the same way.
void SavePrintStyle();

// A left margin of the certificate's set-up, moved by the offset for a stream to a real printer.
std::uint8_t MarginWithOffset(std::uint8_t leftMargin);
// `lines` empty lines at `spacing`/180 in, the paper moved by the offset too: the empty lines
// themselves where there is no offset in the stream, else CR and the same length fed as
// ESC J (none when the offset takes it all up).
std::string EmptyLinesWithOffset(int lines, int spacing);

}  // namespace tabian
