// Telling the program's own files from the operator's.
#include "own_files.h"

#include <utility>
#include <vector>

#include "platform/host/files.h"
#include "platform/printer/printer_port.h"

namespace tabian {

std::string OutputPathSlip(const CommandLine& line) {
  // Each path the run would write, as the run would take it: the printer's destination is the
  // option, else the LPT1 variable.
  const std::string printer = PrinterDestination(line.backend.printerPath);
  const std::vector<std::pair<std::string, std::string>> outputs = {
      {"--print-file", line.printFileOut},
      {line.backend.printerPath.empty() ? "LPT1" : "--printer", printer},
      {"--export", line.exportFile},
      {"--wav", line.backend.wavFile},
      {"--showcase", line.showcaseDirectory},
  };
  for (const auto& [option, path] : outputs) {
    if (path.empty()) continue;
    const std::string own = OwnFileUnder(path);
    if (own.empty()) continue;
    const std::string shown = own == path ? own : path + " (" + own + ")";
    return option + " " + shown + ": one of the program's own files; name another file";
  }
  if (!line.printFileOut.empty() && host::SameFile(line.printFileIn, line.printFileOut))
    return "--print-file " + line.printFileOut + ": the print file itself; name another file";
  return std::string();
}

}  // namespace tabian
