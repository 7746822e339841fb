// The host's printer devices: a parallel or USB printer's device, its status and its reset.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/files.h"

namespace tabian::host {

// The BIOS status byte (INT 17h) of the printer at handle (opened with Opening::WriteDevice);
// nullopt when the device does not say.
std::optional<std::uint8_t> PrinterDeviceStatus(Handle handle);
// Initialises the printer, where the device can be reset (a parallel port's can).
void ResetPrinterDevice(Handle handle);

}  // namespace tabian::host
