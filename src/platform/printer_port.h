// The two kinds of LPT1 destination: a file (always ready) and a printer device (its real status
// through the kernel's printer status call, mapped to the BIOS status byte).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services.h"

namespace tabian {

// The LPT1 destination of a run: `path` when given, else the LPT1 environment variable, else the
// file LPT1.PRN in the current directory (appended to).
std::string PrinterDestination(const std::string& path);
// A port for the destination: a character device gets the device port, anything else the file
// port. Nothing is opened until Open.
std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& destination);
// The BIOS status byte for the status lines the kernel's printer status call reports: the BIOS
// inverts the error and acknowledge lines and drops the unused low bits.
std::uint8_t BiosPrinterStatus(int kernelStatus);

}  // namespace tabian
