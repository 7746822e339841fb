// The run of certificates over a range of the year's records.
#include "print/certificate_range.h"

#include <algorithm>

#include "platform/pc/printer.h"
#include "print/certificate.h"
#include "print/certificate_dialog.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "screen/message_box.h"

namespace tabian {

namespace {

// The printer of the printer-ready prompt.
constexpr int Lpt1 = 1;

}  // namespace

int PrintCertificateRange(int first, int last) {
  OpenYearFiles();
  std::int32_t count = 0;
  DataFile.FileSize(count);
  first = std::max(first, 1);
  last = std::min(last, static_cast<int>(count));
  if (first > last || !PrinterReady(Lpt1)) {
    DataFile.Close();
    IndexFile.Close();
    return 0;
  }
  // The dialog shows what the first certificate of the run carries.
  DataFile.Seek(first - 1);
  PersonRecordBytes firstBytes{};
  DataFile.Read(firstBytes.data());
  CertificateKind kind = CertificateKind::P;
  if (!ChooseCertificate(DecodePersonRecord(firstBytes), kind)) {
    DataFile.Close();
    IndexFile.Close();
    return 0;
  }
  DataFile.Seek(first - 1);
  int printed = 0;
  for (int n = first; n <= last; ++n) {
    PersonRecordBytes bytes{};
    DataFile.Read(bytes.data());
    PrintCertificate(DecodePersonRecord(bytes), kind);
    // A title chosen in the dialog is for the certificate it showed, the run's first, as the
    // dialog's own rule has it: the others carry their own records' titles.
    TitleOverride.Clear();
    ++printed;
  }
  TitleOverride.Clear();
  DataFile.Close();
  IndexFile.Close();
  return printed;
}

}  // namespace tabian
