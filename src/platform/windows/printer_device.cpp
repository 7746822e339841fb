// Printer devices on Windows: a port opened by its device name (LPT1) takes the bytes, but
// Windows gives a program neither the status lines of a parallel port nor a reset.
#include "platform/host/printer_device.h"

#include "platform/services/printer_status.h"

namespace tabian::host {

// A port that opened is a printer that is ready: the status lines cannot be read, and answering
// "no status" would keep the printer-ready prompt asking for ever. A printer that then takes
// nothing fails the write, which the program reports as a device write fault.
std::optional<std::uint8_t> PrinterDeviceStatus(Handle) { return PrinterStatus::Ready; }

void ResetPrinterDevice(Handle) {}

}  // namespace tabian::host
