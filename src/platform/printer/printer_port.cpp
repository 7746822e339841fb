// The LPT1 destinations: a file appended to, or a printer device with its real status.
#include "platform/printer/printer_port.h"

#include <optional>

#include "platform/host/environment.h"
#include "platform/host/files.h"
#include "platform/host/printer_device.h"
#include "platform/host/print_service.h"
#include "platform/pc/outside_file.h"
#include "platform/pc/own_files.h"
#include "platform/printer/raw_printer_port.h"
#include "platform/printer/system_printer_port.h"
#include "platform/printer/timed_print_service.h"
#include "platform/printer/virtual_printer.h"
#include "platform/services/printer_status.h"
#include "platform/pc/outside_file.h"

namespace tabian {

namespace {

using PrinterStatus::IoError;

class HandlePort : public PrinterPort {
 public:
  explicit HandlePort(std::string destination) : destination_(std::move(destination)) {}
  ~HandlePort() override {
    if (handle_ != host::NoHandle) host::Close(handle_);
  }
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    if (handle_ == host::NoHandle && !OpenHandle()) return false;
    return !host::WriteAll(handle_, bytes, count).Failed();
  }
  // Nothing is held back in the program, so what was written is already at the destination.
  void Flush() override {}
  std::string Destination() const override { return destination_; }

 protected:
  // Opens the destination for the bytes to come.
  virtual bool OpenHandle() = 0;
  // Opening never waits: a FIFO nobody reads from, or a device that holds the open, is a printer
  // that is switched off. Once open, writes wait for the destination as a printer's port does.
  bool OpenWith(host::Opening opening) {
    if (handle_ != host::NoHandle) return true;
    // A link that leads to nothing would make its target, which may be named as a year is.
    if (host::Look(destination_).kind == host::Kind::Link &&
        host::LookThrough(destination_).kind == host::Kind::Missing)
      return false;
    if (host::Open(destination_, opening, handle_).Failed()) return false;
    // A link made to one of the register's files after the command line was checked is caught
    // on the open file itself: the printer never appends to a year or the names.
    if (!OwnFileOpened(handle_).empty()) {
      host::Close(handle_);
      handle_ = host::NoHandle;
      return false;
    }
    return true;
  }

  std::string destination_;
  host::Handle handle_ = host::NoHandle;
};

class FilePrinterPort : public HandlePort {
 public:
  using HandlePort::HandlePort;
  // The file is made with the first byte printed: a run that prints nothing leaves no file.
  bool Open() override { return handle_ != host::NoHandle || CouldOpen(); }
  // A file is always ready when it can be written; one that cannot is a printer in error.
  std::uint8_t Status() override { return Open() ? PrinterStatus::Ready : IoError; }
  std::uint8_t Initialise() override { return Status(); }

 private:
  bool OpenHandle() override { return OpenWith(host::Opening::AppendOutside); }
  bool CouldOpen();
};

bool FilePrinterPort::CouldOpen() {
  const host::FileStatus status = host::LookThrough(destination_);
  if (status.kind == host::Kind::Missing)
    return host::Look(destination_).kind != host::Kind::Link &&
           host::FolderWritable(FolderOf(destination_));
  if (status.kind == host::Kind::Regular)
    return host::FileWritable(destination_) && !NamesOwnFile(destination_);
  // A FIFO is ready while someone reads it: only opening it tells.
  return OpenHandle();
}

class DevicePrinterPort : public HandlePort {
 public:
  using HandlePort::HandlePort;
  bool IsPrinter() const override { return true; }
  bool Open() override { return OpenHandle(); }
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

 private:
  bool OpenHandle() override { return OpenWith(host::Opening::WriteDevice); }
};

// A destination the Thai set is loaded into: once at the start of each print job, before its
// first bytes, as a printer may have been switched off since the last one.
class ThaiSetLoadingPort : public PrinterPort {
 public:
  explicit ThaiSetLoadingPort(std::unique_ptr<PrinterPort> destination)
      : destination_(std::move(destination)) {}
  bool Open() override { return destination_->Open(); }
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    if (count == 0) return true;
    if (!jobBegun_) {
      const std::string& download = ThaiSetDownload(GlyphDesign::TenPitch);
      if (!destination_->Write(reinterpret_cast<const std::uint8_t*>(download.data()),
                               download.size()))
        return false;
      jobBegun_ = true;
    }
    return destination_->Write(bytes, count);
  }
  void Flush() override { destination_->Flush(); }
  std::uint8_t Status() override { return destination_->Status(); }
  std::uint8_t Initialise() override { return destination_->Initialise(); }
  std::string Destination() const override { return destination_->Destination(); }
  void EndJob() override {
    destination_->EndJob();
    jobBegun_ = false;
  }
  std::string LastPrintout() const override { return destination_->LastPrintout(); }
  bool IsPrinter() const override { return destination_->IsPrinter(); }
  std::optional<std::string> Queue() const override { return destination_->Queue(); }
  bool LoadsThaiSet() const override { return true; }
  std::string TakeNotice() override { return destination_->TakeNotice(); }
  void Drain() override { destination_->Drain(); }
  std::optional<std::int64_t> JobEndDue() const override { return destination_->JobEndDue(); }
  bool Sending() const override { return destination_->Sending(); }
  bool WriteSetPage(const SetPage& page) override { return destination_->WriteSetPage(page); }
  bool DrawsPages() const override { return destination_->DrawsPages(); }
  bool HoldsProgramThaiSet() const override { return true; }
  std::string NotReadyReason() override { return destination_->NotReadyReason(); }
  void SetPrintOffset(PrintOffset offset) override { destination_->SetPrintOffset(offset); }

 private:
  std::unique_ptr<PrinterPort> destination_;
  bool jobBegun_ = false;
};

std::unique_ptr<PrinterPort> PortFor(const std::string& destination) {
  if (const std::optional<std::string> queue = SystemQueueOf(destination))
    return std::make_unique<SystemPrinterPort>(*queue, CreateTimedPrintService());
  if (const std::optional<std::string> queue = RawQueueOf(destination))
    return std::make_unique<RawPrinterPort>(*queue, CreateTimedPrintService());
  const host::Kind kind = host::LookThrough(destination).kind;
  if (EndsWithSeparator(destination) || kind == host::Kind::Directory) {
    return std::make_unique<VirtualPrinterPort>(destination);
  }
  if (kind == host::Kind::Device) {
    return std::make_unique<DevicePrinterPort>(destination);
  }
  return std::make_unique<FilePrinterPort>(destination);
}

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

std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& destination, PrinterFont font) {
  return WithPrinterFont(PortFor(destination), font);
}

std::unique_ptr<PrinterPort> WithPrinterFont(std::unique_ptr<PrinterPort> port, PrinterFont font) {
  // Departure: on the PC the certificate's set-up program loaded the Thai set into the printer.
  // It does not exist here, so the program loads its own into a printer that needs it.
  const bool load =
      font == PrinterFont::Load || (font == PrinterFont::Automatic && port->IsPrinter());
  if (load) return std::make_unique<ThaiSetLoadingPort>(std::move(port));
  return port;
}

void EndPrintJobWhenIdle(PrinterPort& port, std::int64_t now) {
  if (const auto due = port.JobEndDue(); due && now >= *due) port.EndJob();
}

}  // namespace tabian
