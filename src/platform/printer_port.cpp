// The LPT1 destinations: a file appended to, or a printer device with its real status.
#include "platform/printer_port.h"

#include "platform/host/environment.h"
#include "platform/host/files.h"
#include "platform/host/printer_device.h"
#include "platform/virtual_printer.h"

namespace tabian {

namespace {

constexpr std::uint8_t NotBusy = 0x80;
constexpr std::uint8_t Selected = 0x10;
constexpr std::uint8_t IoError = 0x08;
// A file takes every byte at once: selected and not busy.
constexpr std::uint8_t FileReady = NotBusy | Selected;

class HandlePort : public PrinterPort {
 public:
  explicit HandlePort(std::string destination) : destination_(std::move(destination)) {}
  ~HandlePort() override {
    if (handle_ != host::NoHandle) host::Close(handle_);
  }
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    if (handle_ == host::NoHandle && !Open()) return false;
    return !host::WriteAll(handle_, bytes, count).Failed();
  }
  // Nothing is held back in the program, so what was written is already at the destination.
  void Flush() override {}
  std::string Destination() const override { return destination_; }

 protected:
  // Opening never waits: a FIFO nobody reads from, or a device that holds the open, is a printer
  // that is switched off. Once open, writes wait for the destination as a printer's port does.
  bool OpenWith(host::Opening opening) {
    if (handle_ != host::NoHandle) return true;
    return !host::Open(destination_, opening, handle_).Failed();
  }

  std::string destination_;
  host::Handle handle_ = host::NoHandle;
};

class FilePrinterPort : public HandlePort {
 public:
  using HandlePort::HandlePort;
  bool Open() override { return OpenWith(host::Opening::AppendOutside); }
  // A file is always ready once it is open; one that cannot be opened is a printer in error.
  std::uint8_t Status() override { return Open() ? FileReady : IoError; }
  std::uint8_t Initialise() override { return Status(); }
};

class DevicePrinterPort : public HandlePort {
 public:
  using HandlePort::HandlePort;
  bool Open() override { return OpenWith(host::Opening::WriteDevice); }
  std::uint8_t Status() override {
    if (!Open()) return IoError;
    return host::PrinterDeviceStatus(handle_).value_or(IoError);
  }
  std::uint8_t Initialise() override {
    // A device that cannot be reset (a USB printer's) still gives the status the program asks
    // for.
    if (Open()) host::ResetPrinterDevice(handle_);
    return Status();
  }
};

}  // namespace

std::string PrinterDestination(const std::string& path) {
  if (!path.empty()) return path;
  if (const auto variable = host::Variable("LPT1"); variable && !variable->empty()) {
    return *variable;
  }
  // Departure: the PC's LPT1 was the parallel port. Few machines still have a printer there, so
  // unless another destination is named LPT1 is the virtual printer, one PDF per print job.
  return DefaultPrintoutFolder;
}

std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& destination) {
  const host::Kind kind = host::LookThrough(destination).kind;
  if (destination.ends_with('/') || kind == host::Kind::Directory) {
    return std::make_unique<VirtualPrinterPort>(destination);
  }
  if (kind == host::Kind::Device) {
    return std::make_unique<DevicePrinterPort>(destination);
  }
  return std::make_unique<FilePrinterPort>(destination);
}

}  // namespace tabian
