// The print service of the Windows host: the spooler's printers (winspool). It names the queues,
// the default printer and their state as the spooler tells it. Handing it a PDF needs a renderer
// of the pages into the printer's own device context, which this host does not have yet: a job is
// refused with that reason and its PDF stays in PRINTOUT.
#include <windows.h>
// winspool.h needs windows.h before it.
#include <winspool.h>

#include <vector>

#include "platform/host/print_service.h"
#include "platform/windows/wide.h"

namespace tabian {

namespace {

class SpoolerPrintService : public PrintService {
 public:
  std::vector<std::string> Queues() override {
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0;
    DWORD count = 0;
    ::EnumPrintersW(flags, nullptr, 4, nullptr, 0, &needed, &count);
    std::vector<std::string> names;
    if (needed == 0) return names;
    std::vector<BYTE> buffer(needed);
    if (!::EnumPrintersW(flags, nullptr, 4, buffer.data(), needed, &needed, &count)) return names;
    const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) names.push_back(host::Narrow(printers[i].pPrinterName));
    return names;
  }

  std::string DefaultQueue() override {
    DWORD length = 0;
    ::GetDefaultPrinterW(nullptr, &length);
    if (length == 0) return {};
    std::wstring name(length, L'\0');
    if (!::GetDefaultPrinterW(name.data(), &length)) return {};
    name.resize(length > 0 ? length - 1 : 0);
    return host::Narrow(name);
  }

  QueueState StateOf(const std::string& queue) override {
    const std::string name = queue.empty() ? DefaultQueue() : queue;
    if (name.empty()) return QueueState::Missing;
    std::wstring wide = host::Wide(name);
    HANDLE printer = nullptr;
    if (!::OpenPrinterW(wide.data(), &printer, nullptr)) return QueueState::Missing;
    DWORD needed = 0;
    ::GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed > 0 ? needed : 1);
    QueueState state = QueueState::Ready;
    if (needed > 0 && ::GetPrinterW(printer, 2, buffer.data(), needed, &needed)) {
      const auto* information = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
      // As far as the spooler tells: held, offline, out of paper or in error is not ready.
      if ((information->Status & PRINTER_STATUS_PAUSED) != 0) {
        state = QueueState::Stopped;
      } else if ((information->Status & (PRINTER_STATUS_OFFLINE | PRINTER_STATUS_PAPER_OUT |
                                         PRINTER_STATUS_ERROR | PRINTER_STATUS_NOT_AVAILABLE)) != 0) {
        state = QueueState::NotAccepting;
      }
    }
    ::ClosePrinter(printer);
    return state;
  }

  bool SendPdf(const std::string&, const std::string&, const std::string&,
               std::string& reason) override {
    reason = "this Windows build cannot yet print a PDF on a Windows printer; the job's PDF is in PRINTOUT";
    return false;
  }
};

}  // namespace

std::unique_ptr<PrintService> CreatePrintService() { return std::make_unique<SpoolerPrintService>(); }

}  // namespace tabian
