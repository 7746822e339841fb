// Printer devices through Linux's printer driver (parallel ports; USB printers answer in part).
#include "platform/host/printer_device.h"

#include <linux/lp.h>
#include <sys/ioctl.h>

#include "platform/posix/printer_status.h"
#include "platform/services/printer_status.h"

namespace tabian::host {

using namespace PrinterStatus;

std::uint8_t BiosPrinterStatus(int kernelStatus) {
  std::uint8_t status = 0;
  if (kernelStatus & LP_PBUSY) status |= NotBusy;
  if (!(kernelStatus & LP_PACK)) status |= Acknowledge;
  if (kernelStatus & LP_POUTPA) status |= OutOfPaper;
  if (kernelStatus & LP_PSELECD) status |= Selected;
  if (!(kernelStatus & LP_PERRORP)) status |= IoError;
  return status;
}

std::optional<std::uint8_t> PrinterDeviceStatus(Handle handle) {
  int status = 0;
  if (::ioctl(static_cast<int>(handle), LPGETSTATUS, &status) != 0) return std::nullopt;
  return BiosPrinterStatus(status);
}

void ResetPrinterDevice(Handle handle) {
  // A device that is not a parallel port (a USB printer class device) cannot be reset.
  ::ioctl(static_cast<int>(handle), LPRESET);
}

}  // namespace tabian::host
