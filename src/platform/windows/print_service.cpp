// The print service of the Windows host: the spooler's printers (winspool). It names the queues,
// the default printer and their state as the spooler tells it. A finished job is drawn page by
// page into the printer's device context (GDI), from the pages the virtual printer printed, at
// the printer's resolution; the PDF is for the operator, the spooler has no use for it. A raw job
// goes to the spooler as "RAW" data, which no driver touches.
#include <windows.h>
// winspool.h needs windows.h before it.
#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/host/page_placement.h"
#include "platform/host/print_service.h"
#include "platform/windows/wide.h"

namespace tabian {

namespace {

// A band of 64 rows is under a tenth of an inch of the paper; joined bands stay under 400 KB,
// which any driver takes in one call.
constexpr int BandRows = 64;
constexpr int JoinedRows = 512;

std::string Failure(const std::string& what) {
  return what + ": " + host::SystemWords(::GetLastError());
}

// The printer's settings with A4 portrait paper, as the virtual printer's sheet is; empty when
// the driver gives none (its own defaults then hold).
std::vector<BYTE> A4Portrait(std::wstring& name) {
  std::vector<BYTE> mode;
  HANDLE printer = nullptr;
  if (!::OpenPrinterW(name.data(), &printer, nullptr)) return mode;
  const LONG size = ::DocumentPropertiesW(nullptr, printer, name.data(), nullptr, nullptr, 0);
  if (size > 0) {
    mode.resize(static_cast<std::size_t>(size));
    auto* settings = reinterpret_cast<DEVMODEW*>(mode.data());
    if (::DocumentPropertiesW(nullptr, printer, name.data(), settings, nullptr, DM_OUT_BUFFER) ==
        IDOK) {
      settings->dmFields |= DM_PAPERSIZE | DM_ORIENTATION;
      settings->dmPaperSize = DMPAPER_A4;
      settings->dmOrientation = DMORIENT_PORTRAIT;
      if (::DocumentPropertiesW(nullptr, printer, name.data(), settings, settings,
                                DM_IN_BUFFER | DM_OUT_BUFFER) != IDOK)
        mode.clear();
    } else {
      mode.clear();
    }
  }
  ::ClosePrinter(printer);
  return mode;
}

// A 1-bit picture, bit 1 ink: colour 0 the paper, colour 1 black.
struct MonochromeInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colours[2];
};

bool DrawPage(HDC dc, const DeviceSurface& surface, const PagePicture& page) {
  MonochromeInfo info{};
  info.header.biSize = sizeof info.header;
  info.header.biWidth = page.width;
  info.header.biPlanes = 1;
  info.header.biBitCount = 1;
  info.header.biCompression = BI_RGB;
  info.colours[0] = {255, 255, 255, 0};
  info.colours[1] = {0, 0, 0, 0};
  // Shrunk to a printer of fewer dots, ink wins over paper: no thin stroke is lost. The band is
  // ANDed onto the page, so only its ink is drawn and its paper is the page's own: a driver that
  // prints a copied band as black with white painted over shows the seams between bands as
  // hairlines, one that sees only ink has none to show.
  ::SetStretchBltMode(dc, BLACKONWHITE);
  // A picture's rows are whole 32-bit words.
  const int stride = (page.width + 31) / 32 * 4;
  std::vector<std::uint8_t> padded;
  bool copyOnly = false;
  for (const RowBand& band : InkedBands(page, BandRows, JoinedRows)) {
    const std::uint8_t* rows =
        page.bits.data() + static_cast<std::size_t>(band.first) * page.rowBytes;
    if (stride != page.rowBytes) {
      padded.assign(static_cast<std::size_t>(stride) * band.rows, 0);
      const std::size_t copied = static_cast<std::size_t>(std::min(stride, page.rowBytes));
      for (int row = 0; row < band.rows; ++row)
        std::memcpy(padded.data() + static_cast<std::size_t>(row) * stride,
                    rows + static_cast<std::size_t>(row) * page.rowBytes, copied);
      rows = padded.data();
    }
    // Top-down: the band's first row is the picture's first.
    info.header.biHeight = -band.rows;
    const DeviceRect at = BandOnDevice(surface, page.dotsPerInch, page.width, band);
    const auto draw = [&](DWORD operation) {
      return ::StretchDIBits(dc, at.left, at.top, at.width, at.height, 0, 0, page.width, band.rows,
                             rows, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS,
                             operation);
    };
    // 0 when nothing was drawn, GDI_ERROR (-1 as an int) when the driver refused the picture. A
    // driver that cannot AND a picture (wine's PostScript driver) is given it copied, as a
    // picture of ink and paper.
    int drawn = copyOnly ? 0 : draw(SRCAND);
    if (drawn <= 0 && (drawn = draw(SRCCOPY)) > 0) copyOnly = true;
    if (drawn <= 0) return false;
  }
  return true;
}

// A raw job: the document the spooler opened, written to as the bytes come.
class SpoolerRawJob : public RawJob {
 public:
  SpoolerRawJob(HANDLE printer, DWORD job) : printer_(printer), job_(job) {}
  ~SpoolerRawJob() override {
    if (printer_ == nullptr) return;
    // Unfinished: deleted before it is closed, so nothing of it prints.
    ::SetJobW(printer_, job_, 0, nullptr, JOB_CONTROL_DELETE);
    ::EndPagePrinter(printer_);
    ::EndDocPrinter(printer_);
    ::ClosePrinter(printer_);
  }

  bool Write(const std::uint8_t* bytes, std::size_t count, std::string& reason) override {
    if (printer_ == nullptr) {
      reason = "the job is over";
      return false;
    }
    while (count > 0) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 20));
      DWORD written = 0;
      if (!::WritePrinter(printer_, const_cast<std::uint8_t*>(bytes), chunk, &written) ||
          written == 0) {
        reason = Failure("the spooler did not take the bytes");
        return false;
      }
      bytes += written;
      count -= written;
    }
    return true;
  }

  bool Finish(std::string& reason) override {
    if (printer_ == nullptr) {
      reason = "the job is over";
      return false;
    }
    const bool ended = ::EndPagePrinter(printer_) && ::EndDocPrinter(printer_);
    if (!ended) reason = Failure("the spooler did not end the job");
    ::ClosePrinter(printer_);
    printer_ = nullptr;
    return ended;
  }

 private:
  HANDLE printer_;
  DWORD job_;
};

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
      // As far as the spooler tells: held, offline (or set to be used offline), out of paper or
      // in error is not ready.
      if ((information->Status & PRINTER_STATUS_PAUSED) != 0) {
        state = QueueState::Stopped;
      } else if ((information->Status & (PRINTER_STATUS_OFFLINE | PRINTER_STATUS_PAPER_OUT |
                                         PRINTER_STATUS_ERROR | PRINTER_STATUS_NOT_AVAILABLE)) !=
                     0 ||
                 (information->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) != 0) {
        state = QueueState::NotAccepting;
      }
    }
    ::ClosePrinter(printer);
    return state;
  }

  bool TakesRawOnly(const std::string& queue) override {
    const std::string name = queue.empty() ? DefaultQueue() : queue;
    if (name.empty()) return false;
    std::wstring wide = host::Wide(name);
    HANDLE printer = nullptr;
    if (!::OpenPrinterW(wide.data(), &printer, nullptr)) return false;
    DWORD needed = 0;
    ::GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed > 0 ? needed : 1);
    bool raw = false;
    if (needed > 0 && ::GetPrinterW(printer, 2, buffer.data(), needed, &needed)) {
      const auto* information = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
      // The driver a dot-matrix printer is set up with to take its own bytes.
      raw = information->pDriverName != nullptr &&
            std::wstring(information->pDriverName) == L"Generic / Text Only";
    }
    ::ClosePrinter(printer);
    return raw;
  }

  bool DrawsPages() const override { return true; }

  bool SendJob(const std::string& queue, const FinishedJob& job, std::string& reason) override {
    const std::string name = queue.empty() ? DefaultQueue() : queue;
    if (name.empty()) {
      reason = "no default printer is set";
      return false;
    }
    if (!job.page || job.pages <= 0) {
      reason = "the job's pages were not kept";
      return false;
    }
    std::wstring wide = host::Wide(name);
    std::vector<BYTE> settings = A4Portrait(wide);
    HDC dc = ::CreateDCW(L"WINSPOOL", wide.c_str(), nullptr,
                         settings.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(settings.data()));
    if (dc == nullptr) {
      reason = Failure("the printer could not be opened");
      return false;
    }
    const DeviceSurface surface{::GetDeviceCaps(dc, LOGPIXELSX), ::GetDeviceCaps(dc, LOGPIXELSY),
                                ::GetDeviceCaps(dc, PHYSICALOFFSETX),
                                ::GetDeviceCaps(dc, PHYSICALOFFSETY)};
    const std::wstring title = host::Wide(job.title);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = title.c_str();
    if (surface.dotsPerInchX <= 0 || surface.dotsPerInchY <= 0) {
      reason = "the printer gives no resolution";
      ::DeleteDC(dc);
      return false;
    }
    if (::StartDocW(dc, &document) <= 0) {
      reason = Failure("the spooler did not begin the job");
      ::DeleteDC(dc);
      return false;
    }
    bool printed = true;
    PagePicture page;
    for (int index = 0; printed && index < job.pages; ++index) {
      if (!job.page(index, page)) {
        reason = "page " + std::to_string(index + 1) + " of the job could not be had";
        printed = false;
      } else if (::StartPage(dc) <= 0 || !DrawPage(dc, surface, page) || ::EndPage(dc) <= 0) {
        reason = Failure("page " + std::to_string(index + 1) + " did not print");
        printed = false;
      }
    }
    if (printed && ::EndDoc(dc) <= 0) {
      reason = Failure("the spooler did not end the job");
      printed = false;
    } else if (!printed) {
      ::AbortDoc(dc);
    }
    ::DeleteDC(dc);
    return printed;
  }

  std::unique_ptr<RawJob> StartRawJob(const std::string& queue, const std::string& title,
                                      std::string& reason) override {
    std::wstring wide = host::Wide(queue);
    HANDLE printer = nullptr;
    if (!::OpenPrinterW(wide.data(), &printer, nullptr)) {
      reason = Failure("the printer could not be opened");
      return nullptr;
    }
    std::wstring name = host::Wide(title);
    wchar_t datatype[] = L"RAW";
    DOC_INFO_1W document{name.data(), nullptr, datatype};
    const DWORD job = ::StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&document));
    if (job == 0 || !::StartPagePrinter(printer)) {
      reason = Failure("the spooler did not begin the job");
      if (job != 0) ::EndDocPrinter(printer);
      ::ClosePrinter(printer);
      return nullptr;
    }
    return std::make_unique<SpoolerRawJob>(printer, job);
  }
};

}  // namespace

std::unique_ptr<PrintService> CreatePrintService() { return std::make_unique<SpoolerPrintService>(); }

}  // namespace tabian
