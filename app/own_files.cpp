// Telling the program's own files from the operator's.
#include "own_files.h"

#include "platform/pc/folder_lock.h"
#include "platform/host/files.h"
#include "platform/pc/outside_file.h"
#include "platform/printer/printer_port.h"

namespace tabian {

namespace {

std::string Upper(std::string text) {
  for (char& letter : text)
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  return text;
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool OwnFileHere(const std::string& path) {
  return IsOwnFileName(BaseName(path)) && host::SameFile(FolderOf(path), ".");
}

}  // namespace

bool IsOwnFileName(const std::string& name) {
  const std::string upper = Upper(name);
  for (const char* own : {"NAME.DAT", "LOGO.PIC", "HELP.VGA", "YEAR.DAT", "TEMP.NME", "PRINTER.DAT",
                          FolderLockName})
    if (upper == own) return true;
  const std::size_t dot = upper.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string extension = upper.substr(dot + 1);
  return extension == "DTA" || extension == "IDX" ||
         (extension.size() == 3 && extension.compare(0, 2, "IX") == 0 && extension[2] >= '1' &&
          extension[2] <= '9');
}

bool NamesOwnFile(const std::string& path) {
  const std::string trimmed = WithoutTrailingSlashes(path);
  if (trimmed.empty()) return false;
  if (OwnFileHere(trimmed)) return true;
  const std::string resolved = host::ResolvedPath(trimmed);
  return !resolved.empty() && OwnFileHere(resolved);
}

std::string OutputPathSlip(const CommandLine& line) {
  const auto slip = [](const std::string& option, const std::string& path) {
    return option + " " + path + ": one of the program's own files; name another file";
  };
  if (!line.printFileOut.empty()) {
    if (NamesOwnFile(line.printFileOut)) return slip("--print-file", line.printFileOut);
    if (host::SameFile(line.printFileIn, line.printFileOut))
      return "--print-file " + line.printFileOut + ": the print file itself; name another file";
  }
  // The printer's destination as the run would take it: the option, else the LPT1 variable.
  const std::string printer = PrinterDestination(line.backend.printerPath);
  if (NamesOwnFile(printer))
    return slip(line.backend.printerPath.empty() ? "LPT1" : "--printer", printer);
  if (!line.exportFile.empty() && NamesOwnFile(line.exportFile))
    return slip("--export", line.exportFile);
  if (!line.backend.wavFile.empty() && NamesOwnFile(line.backend.wavFile))
    return slip("--wav", line.backend.wavFile);
  if (!line.showcaseDirectory.empty() && NamesOwnFile(line.showcaseDirectory))
    return slip("--showcase", line.showcaseDirectory);
  return std::string();
}

}  // namespace tabian
