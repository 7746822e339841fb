// Running an outside program from the current directory, without a shell.
#include "platform/pc/runner.h"

#include <algorithm>

#include "platform/pc/dosfile.h"
#include "platform/host/files.h"
#include "platform/host/process.h"
#include "platform/pc/printer.h"
#include "platform/services/services.h"

namespace tabian {

void RunProgram(const std::string& name, const std::string& argument,
                int timeLimitMilliseconds) {
  const std::string fileName = ResolveFileName(name);
  if (std::any_of(fileName.begin(), fileName.end(), host::IsSeparator)) return;
  const host::FileStatus status = host::LookThrough(fileName);
  if (status.kind != host::Kind::Regular || !status.executable) return;
  // The program may print too: what this program sent must reach the printer first.
  PrinterFlush();
  const PrinterPort* printer = Platform().printer;
  const std::string destination =
      printer != nullptr ? printer->Destination() : std::string("PRINTER.PRN");
  // Departure: DOS waited for the program however long it ran; one that hangs (waiting for a
  // printer that is switched off, say) is ended after a minute and the certificate goes on.
  host::RunChild("./" + fileName, argument, "LPT1", destination, timeLimitMilliseconds);
}

}  // namespace tabian
