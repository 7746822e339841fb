// LPT1: the printer device in raw mode and the BIOS printer service (INT 17h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/set_page.h"
#include "platform/services/services.h"

namespace tabian {

// Opens the printer device "LPT1" for output in raw mode: every byte reaches the printer
// unchanged. A destination that cannot be opened leaves the printer not ready.
void OpenPrinterDevice();
// Sends bytes to LPT1 unchanged. False when the destination did not take them all; what to do
// then is the caller's decision.
bool PrinterWrite(const std::uint8_t* bytes, std::size_t count);
bool PrinterWrite(const std::string& bytes);
void PrinterFlush();
// The operation that printed is over (it returned to the main menu): on the virtual printer the
// job's PDF is written.
void EndPrintJob();
// The PDF the last print job became; empty when none was written.
std::string LastPrintout();
// Where the print jobs went, to tell the operator: a queue of the system's printing by name
// (empty for its default printer), or else the file the last job became (the virtual printer's
// PDF), or the file or device LPT1 writes to.
struct PrintedTo {
  bool queue = false;
  std::string name;
};
PrintedTo WherePrinted();
// Whether the program's own Thai set is loaded into LPT1's printer (printer_font.h): the port then
// sends it at the start of each job, and the program before each certificate's headings.
bool PrinterLoadsThaiSet();
// Whether the printer prints the Thai codes with the program's own set (the virtual printer's,
// or the one loaded into it): only then do the program's glyph positions hold on its paper.
bool PrinterHoldsProgramThaiSet();
// The printer offset (PRINTER.DAT) for the jobs from now on. Where the program draws the pages
// (the virtual printer, the office's printer) they move by it; for a stream going to a real
// printer, PrintOffsetInStream() gives it to the certificate, which moves its own bytes.
void SetPrintOffset(PrintOffset offset);
PrintOffset PrintOffsetInStream();
PrintOffset PrintOffsetInForce();
// Why LPT1 is not ready, in Thai (UTF-8), where its port can say more than the status byte (a
// print queue stopped, refusing jobs, deleted); empty otherwise.
std::string PrinterNotReadyReason();

// Sets a page of the typeset style on LPT1 (set_page.h). False, having sent nothing, where the
// destination sets no pages (a real printer or a file takes only its own bytes) or the typeface
// cannot be had (the operator is told): the caller then prints the dot style.
bool PrinterSetPage(const SetPage& page);

// INT 17h with AH = function and DX = port (0 for LPT1): function 1 initialises the port,
// function 2 reads the status; both return the status byte.
std::uint8_t BiosPrinter(int function, int port);

}  // namespace tabian
