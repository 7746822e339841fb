// The LPT1 destinations: a file appended to, or a printer device with its real status.
#include "platform/printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/outside_file.h"
#include "platform/virtual_printer.h"

namespace tabian {

namespace {

constexpr std::uint8_t NotBusy = 0x80;
constexpr std::uint8_t Acknowledge = 0x40;
constexpr std::uint8_t OutOfPaper = 0x20;
constexpr std::uint8_t Selected = 0x10;
constexpr std::uint8_t IoError = 0x08;
// A file takes every byte at once: selected and not busy.
constexpr std::uint8_t FileReady = NotBusy | Selected;

class DescriptorPort : public PrinterPort {
 public:
  explicit DescriptorPort(std::string destination) : destination_(std::move(destination)) {}
  ~DescriptorPort() override {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    if (descriptor_ < 0 && !Open()) return false;
    return WriteAll(descriptor_, bytes, count);
  }
  // Nothing is held back in the program, so what was written is already at the destination.
  void Flush() override {}
  std::string Destination() const override { return destination_; }

 protected:
  // Opening never waits: a FIFO nobody reads from, or a device that holds the open, is a printer
  // that is switched off. Once open, writes wait for the destination as a printer's port does.
  bool OpenWith(int flags) {
    if (descriptor_ >= 0) return true;
    do {
      descriptor_ = ::open(destination_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0) return false;
    const int status = ::fcntl(descriptor_, F_GETFL);
    if (status >= 0) ::fcntl(descriptor_, F_SETFL, status & ~O_NONBLOCK);
    return true;
  }

  std::string destination_;
  int descriptor_ = -1;
};

class FilePrinterPort : public DescriptorPort {
 public:
  using DescriptorPort::DescriptorPort;
  bool Open() override { return OpenWith(O_WRONLY | O_CREAT | O_APPEND); }
  // A file is always ready once it is open; one that cannot be opened is a printer in error.
  std::uint8_t Status() override { return Open() ? FileReady : IoError; }
  std::uint8_t Initialise() override { return Status(); }
};

class DevicePrinterPort : public DescriptorPort {
 public:
  using DescriptorPort::DescriptorPort;
  bool Open() override { return OpenWith(O_WRONLY | O_NOCTTY); }
  std::uint8_t Status() override {
    int status = 0;
    if (!Open() || ::ioctl(descriptor_, LPGETSTATUS, &status) != 0) return IoError;
    return BiosPrinterStatus(status);
  }
  std::uint8_t Initialise() override {
    // A device that is not a parallel port (a USB printer class device) cannot be reset; its
    // status is still what the program asks for.
    if (Open()) ::ioctl(descriptor_, LPRESET);
    return Status();
  }
};

}  // namespace

std::uint8_t BiosPrinterStatus(int kernelStatus) {
  std::uint8_t status = 0;
  // The busy line reaches the port inverted: a set bit is a printer that is not busy.
  if (kernelStatus & LP_PBUSY) status |= NotBusy;
  if (!(kernelStatus & LP_PACK)) status |= Acknowledge;
  if (kernelStatus & LP_POUTPA) status |= OutOfPaper;
  if (kernelStatus & LP_PSELECD) status |= Selected;
  if (!(kernelStatus & LP_PERRORP)) status |= IoError;
  return status;
}

std::string PrinterDestination(const std::string& path) {
  if (!path.empty()) return path;
  if (const char* variable = std::getenv("LPT1"); variable != nullptr && *variable != '\0') {
    return variable;
  }
  // Departure: the PC's LPT1 was the parallel port. Few machines still have a printer there, so
  // unless another destination is named LPT1 is the virtual printer, one PDF per print job.
  return DefaultPrintoutFolder;
}

std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& destination) {
  struct stat status;
  const bool exists = ::stat(destination.c_str(), &status) == 0;
  if (destination.ends_with('/') || (exists && S_ISDIR(status.st_mode))) {
    return std::make_unique<VirtualPrinterPort>(destination);
  }
  if (exists && S_ISCHR(status.st_mode)) {
    return std::make_unique<DevicePrinterPort>(destination);
  }
  return std::make_unique<FilePrinterPort>(destination);
}

}  // namespace tabian
