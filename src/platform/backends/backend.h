// Choosing and building the backend for a run from the command line's options.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/printer/printer_font.h"
#include "platform/services/types.h"

namespace tabian {

struct BackendOptions {
  bool headless = false;
  bool mono = false;
  // A key script file, fed in either backend; empty for none.
  std::string keysFile;
  // "YYYY-MM-DDTHH:MM:SS": the headless clock's start, local time; empty for the real time.
  std::string clockStart;
  // Where LPT1 goes (printer_port.h); empty for the LPT1 environment variable, else the virtual
  // printer.
  std::string printerPath;
  // The folder the program works in, named in the window's title; empty for none.
  std::string workFolder;
  // Whether the program's Thai set is loaded into the printer (printer_font.h).
  PrinterFont printerFont = PrinterFont::Automatic;
  // Everything the speaker plays is also written to this WAV file; empty for none.
  std::string wavFile;
  // The libraries' own diagnostics (the sound library's list of devices it cannot open) reach the
  // terminal too.
  bool verbose = false;
};

// A backend owns its services and installs them (services.h) for its lifetime.
class Backend {
 public:
  virtual ~Backend() = default;
  // Tells the operator about the end of a run that did not return normally (a run-time error,
  // a used-up key script): on standard error, and in the window backend also in a message box
  // unless the program's own screen has told the operator already.
  virtual void ReportEnd(const std::string& message, bool toldOnScreen = false) = 0;
};

// Tells the operator why the program stops before a run could start (the command line, the
// register folder, the lock, the window): the English line on standard error, where scripts read
// it, and, where nobody sees that (a program started from the desktop's launcher or shortcut),
// the Thai text with the English line under it in a message box of the desktop's.
void ReportBeforeRun(const std::string& message, const std::string& thai = {});
// Whether ReportBeforeRun may show its box: not for a run that wants no window (headless, the
// command-line work of --export and the like), whose caller reads standard error.
void SetStartFailureBoxes(bool wanted);

// Reads the key script (throws KeyScriptError for a bad one) and builds the chosen backend.
std::unique_ptr<Backend> CreateBackend(const BackendOptions& options);

// Parses "YYYY-MM-DDTHH:MM:SS"; nullopt when it is not a valid local date and time.
struct ClockStart {
  DosDate date;
  DosTime time;
};
std::optional<ClockStart> ParseClockStart(const std::string& text);
// Why text is no clock start, in a phrase for the operator ("not of the form ...", "a year from
// 1980 to 2099" ...).
std::string ClockStartProblem(const std::string& text);

}  // namespace tabian
