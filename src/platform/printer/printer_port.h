// The three kinds of LPT1 destination: the virtual printer (a folder that gets one PDF per print
// job), a printer device (the raw bytes, and its real status through the kernel's printer status
// call, mapped to the BIOS status byte) and a file (the raw bytes appended; always ready).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/printer/printer_font.h"
#include "platform/services/services.h"

namespace tabian {

// Where the virtual printer writes when nothing else is named.
inline constexpr const char* DefaultPrintoutFolder = "PRINTOUT/";

// The LPT1 destination of a run: `path` when given, else the LPT1 environment variable, else the
// virtual printer writing into the folder PRINTOUT of the current directory.
std::string PrinterDestination(const std::string& path);
// A port for the destination: "system" or "system:QUEUE" the office's printer
// (system_printer_port.h); "raw:QUEUE" the dot-matrix printer on a queue (raw_printer_port.h);
// a directory, or a path ending in "/", the virtual printer; a
// character device the device port; anything else the file port. Nothing is opened or made
// until the port is used. Where the Thai set is loaded (`font`), the port sends it before the
// first bytes of every print job.
std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& destination,
                                             PrinterFont font = PrinterFont::Automatic);
// The port, sending the Thai set before every job's first bytes where `font` says so (Automatic:
// where the port is a printer).
std::unique_ptr<PrinterPort> WithPrinterFont(std::unique_ptr<PrinterPort> port, PrinterFont font);
// Ends the port's job when its idle end is due at `now` (the run's milliseconds); the backends
// call it from their waits, so a job printed from a screen the operator stays at is finished.
void EndPrintJobWhenIdle(PrinterPort& port, std::int64_t now);

}  // namespace tabian
