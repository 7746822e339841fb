// A headless backend whose LPT1 is kept in memory, so a test sees every byte the printer gets,
// and can make the printer refuse its writes.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/headless.h"
#include "platform/formats/key_script.h"
#include "platform/services/services.h"

namespace tabian::testing {

class CapturedPrinter : public PrinterPort {
 public:
  bool Open() override { return true; }
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    if (refuse) return false;
    received.append(reinterpret_cast<const char*>(bytes), count);
    return true;
  }
  void Flush() override {}
  std::uint8_t Status() override { return 144; }
  std::uint8_t Initialise() override { return 144; }
  std::string Destination() const override { return "captured"; }
  // As the virtual printer, unless a test asks for a printer with a Thai set of its own.
  bool HoldsProgramThaiSet() const override { return programThaiSet; }

  std::string received;
  bool refuse = false;
  bool programThaiSet = true;
};

class PrinterCapture {
 public:
  explicit PrinterCapture(const std::string& keys = "") {
    HeadlessSettings settings;
    settings.script = ParseKeyScript(keys);
    backend_ = std::make_unique<HeadlessBackend>(std::move(settings));
    Services services = Platform();
    services.printer = &printer_;
    InstallServices(services);
  }
  CapturedPrinter& Printer() { return printer_; }
  // What the printer got so far; the next call returns only what came after.
  std::string Take() {
    std::string bytes;
    bytes.swap(printer_.received);
    return bytes;
  }

 private:
  CapturedPrinter printer_;
  std::unique_ptr<HeadlessBackend> backend_;
};

}  // namespace tabian::testing
