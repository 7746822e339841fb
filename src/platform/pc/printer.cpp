// LPT1 and INT 17h on the backend's printer port.
#include "platform/pc/printer.h"

#include "platform/services/services.h"
#include "platform/services/printer_status.h"

namespace tabian {

namespace {

constexpr int InitialisePort = 1;

// Asked for afresh at each call and possibly null, so every caller here tests it before use.
PrinterPort* Port() { return Platform().printer; }

}  // namespace

void OpenPrinterDevice() {
  if (PrinterPort* port = Port()) port->Open();
}

bool PrinterWrite(const std::uint8_t* bytes, std::size_t count) {
  PrinterPort* port = Port();
  // Without a port the bytes count as not taken.
  return port != nullptr && port->Write(bytes, count);
}

bool PrinterWrite(const std::string& bytes) {
  return PrinterWrite(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void PrinterFlush() {
  if (PrinterPort* port = Port()) port->Flush();
}

void EndPrintJob() {
  if (PrinterPort* port = Port()) port->EndJob();
}

std::string LastPrintout() {
  const PrinterPort* port = Port();
  return port != nullptr ? port->LastPrintout() : std::string();
}

bool PrinterHoldsProgramThaiSet() {
  const PrinterPort* port = Port();
  return port != nullptr && port->HoldsProgramThaiSet();
}

PrintedTo WherePrinted() {
  const PrinterPort* port = Port();
  if (port == nullptr) return {};
  // The order matters: a queue wins over any file. An empty queue name is still a value and gives
  // {true, ""}, the default printer; only nullopt goes on to the printout, then to the
  // destination.
  if (const std::optional<std::string> queue = port->Queue()) return {true, *queue};
  const std::string printout = port->LastPrintout();
  return {false, printout.empty() ? port->Destination() : printout};
}

bool PrinterLoadsThaiSet() {
  const PrinterPort* port = Port();
  return port != nullptr && port->LoadsThaiSet();
}

bool PrinterSetPage(const SetPage& page) {
  PrinterPort* port = Port();
  return port != nullptr && port->WriteSetPage(page);
}

namespace {
// Kept apart from the port, so it can be set and read back when no port is there.
PrintOffset offsetInForce;
}  // namespace

// Both work without a backend too: the offset is then only kept.
void SetPrintOffset(PrintOffset offset) {
  offsetInForce = offset;
  // BackendInstalled is tested first because Port() goes through Platform().
  if (PrinterPort* port = BackendInstalled() ? Port() : nullptr) port->SetPrintOffset(offset);
}

PrintOffset PrintOffsetInStream() {
  const PrinterPort* port = BackendInstalled() ? Port() : nullptr;
  // A port that draws the pages was handed the offset by SetPrintOffset; giving it here too would
  // move the print twice.
  if (port == nullptr || port->DrawsPages()) return {};
  return offsetInForce;
}

PrintOffset PrintOffsetInForce() { return offsetInForce; }

std::string PrinterNotReadyReason() {
  PrinterPort* port = Port();
  return port != nullptr ? port->NotReadyReason() : std::string();
}

std::uint8_t BiosPrinter(int function, int port) {
  PrinterPort* printer = Port();
  // Only LPT1 is fitted; another port answers as a printer in error.
  if (printer == nullptr || port != 0) return PrinterStatus::IoError;
  // Function 1 initialises; any other number, not just 2, reads the status.
  return function == InitialisePort ? printer->Initialise() : printer->Status();
}

}  // namespace tabian
