// The BIOS status byte for the status lines Linux's printer driver reports (LPGETSTATUS).
#pragma once

#include <cstdint>

namespace tabian::host {

// The BIOS inverts the error and acknowledge lines and drops the unused low bits.
std::uint8_t BiosPrinterStatus(int kernelStatus);

}  // namespace tabian::host
