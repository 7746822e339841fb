// The program's entry: the command line, the backend, the run.
#include <iostream>
#include <memory>
#include <string>

#include "backup_run.h"
#include "command_line.h"
#include "csv_run.h"
#include "list_run.h"
#include "one_copy.h"
#include "own_files.h"
#include "platform/backends/backend.h"
#include "platform/host/desktop.h"
#include "platform/host/home_folder.h"
#include "platform/formats/key_script.h"
#include "platform/host/process_start.h"
#include "platform/pc/leftovers.h"
#include "platform/pc/program_end.h"
#include "platform/formats/wav.h"
#include "platform/printer/virtual_printer.h"
#include "print/print_settings.h"
#include "print/printer_file.h"
#include "print/test_page.h"
#include "shell/startup.h"
#include "showcase_run.h"
#include "start_failure.h"

namespace {

// What the run is: the program itself, or a notice that ends it before any file is touched.
enum class RunKind { Program, FolderInUse, StartedFromZip };

// The run itself, its end turned into the exit code.
int Run(const tabian::CommandLine& line, tabian::Backend& backend, RunKind kind) {
  using namespace tabian;
  try {
    if (!line.showcaseDirectory.empty()) return RunShowcase(line.showcaseDirectory);
    if (kind == RunKind::FolderInUse) return RunFolderInUse();
    if (kind == RunKind::StartedFromZip) return RunStartedFromZip();
    if (line.printOffset) SavePrintOffset(*line.printOffset);
    if (line.printTestPage) {
      std::string printout;
      if (!PrintTestPage(printout)) {
        std::cerr << "tabian: LPT1: the printer did not take the test page\n";
        return 1;
      }
      std::cout << "tabian: the test page is printed"
                << (printout.empty() ? std::string() : " (" + printout + ")") << "\n";
      return 0;
    }
    if (!line.printListStem.empty()) return RunPrintList(line.printListStem);
    return RunTabian(line.argument, line.home);
  } catch (const WindowClosed&) {
    // Departure: a DOS screen could not be closed. Closing the window ends the run at once and
    // in order: open files are closed as the program ends, and a record still being typed is
    // not written.
    return 0;
  } catch (const ProgramEnd& end) {
    backend.ReportEnd(end.what(), end.ToldOnScreen());
    return end.ExitCode();
  } catch (const std::exception& fault) {
    // A fault of the program itself, never of the operator's data: said plainly, not hidden.
    backend.ReportEnd(std::string("internal error: ") + fault.what());
    return 70;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tabian;
  const std::vector<std::string> arguments = StartProcess(argc, argv);
  // A run that opens no window is read from its standard error: no desktop box for it.
  for (const std::string& item : arguments)
    if (item == "--headless" || item == "--help" || item == "-h" || item == "--version" ||
        item == "--export" || item == "--import" || item == "--print-file" ||
        item == "--showcase")
      SetStartFailureBoxes(false);
  CommandLine line;
  std::string error;
  if (!ParseCommandLine(arguments, line, error)) {
    // One line, as every other refusal: the whole usage would bury it.
    ReportBeforeRun(error + "; see tabian --help", CommandLineProblemThai());
    return 2;
  }
  if (line.help) {
    std::cout << UsageText;
    // The window's title names the register folder by its own name; here it is in full.
    std::string folder;
    if (RegisterHomeFolder(folder, error)) std::cout << "register folder (--home): " << folder << "\n";
    return 0;
  }
  if (line.version) {
    std::cout << "tabian " TABIAN_VERSION "\n";
    return 0;
  }
  if (line.home) {
    // Departure: the PC program worked in the folder it was started in. Installed as a desktop
    // program it is started from a launcher, so it keeps the register in the clerk's own folder.
    std::string folder;
    AnchorPaths(line, CurrentFolder());
    if (!RegisterHomeFolder(folder, error)) {
      ReportBeforeRun(error, FolderProblemThai(""));
      return 2;
    }
    if (!EnterWorkFolder(folder, error)) {
      ReportBeforeRun(error, FolderProblemThai(folder));
      return 2;
    }
  }
  line.backend.workFolder = CurrentFolder();
  // A slip of the fingers on the command line must not print, export or record over the
  // program's own files, nor print a stream over itself.
  if (const std::string slip = OutputPathSlip(line); !slip.empty()) {
    ReportBeforeRun(slip, CommandLineProblemThai());
    return 2;
  }
  if (!line.printFileIn.empty()) {
    std::string message;
    const int code = PrintFileToPdf(line.printFileIn, line.printFileOut, message,
                                    line.barePrinter ? PrinterRom::Bare : PrinterRom::Thai);
    if (code != 0) std::cerr << "tabian: " << message << "\n";
    return code;
  }
  if (!line.exportStem.empty()) return RunExport(line.exportStem, line.exportFile);
  if (!line.importStem.empty()) return RunImport(line.importStem, line.importFile, line.importEncoding,
                                                  line.importReplaces ? ImportKind::Replace : ImportKind::Add);
  if (line.backup) return RunBackup(line.backupFolder);
  if (!line.restoreFile.empty()) return RunRestore(line.restoreFile);
  // The test page and the list print without the screens: no window is opened for them.
  if (!line.showcaseDirectory.empty() || line.printTestPage || !line.printListStem.empty())
    line.backend.headless = true;
  if (line.typeset) PrintStyle = CertificateStyle::Typeset;
  ThaiDigits = line.thaiDigits;
  PrintStyleChosen = line.styleNamed || line.thaiDigits;

  // Held until the very end: the virtual printer finishes its last job as the backend goes.
  FolderLock lock;
  std::unique_ptr<Backend> backend;
  try {
    backend = CreateBackend(line.backend);
  } catch (const KeyScriptError& bad) {
    std::string where = "key script " + line.backend.keysFile;
    if (bad.Line() > 0) where += ", line " + std::to_string(bad.Line());
    ReportBeforeRun(where + ": " + bad.what(), CommandLineProblemThai());
    return 2;
  } catch (const ProgramEnd& end) {
    // No window could be opened: there is no backend to report through.
    ReportBeforeRun(end.what(), NoWindowThai());
    return end.ExitCode();
  }

  // Departure: DOS ran one program at a time. Here a second copy in the same folder would count
  // the records when it opens a year and write over what the first adds, so a copy that finds
  // the folder locked ends before it touches a file: in the window after a notice left with
  // Enter. The showcase touches none of the program's files.
  // Departure: DOS had no zip to run a program from. A copy started from inside one works in the
  // folder the desktop unpacked it to for the moment, and the register it keeps there is cleared
  // away with it: said before any file is made.
  if (!line.home && !line.backend.headless && line.showcaseDirectory.empty() &&
      InTemporaryFolder(CurrentFolder())) {
    std::cerr << "tabian: started from inside a zip (" << CurrentFolder()
              << " is the system's temporary folder): unpack the zip into a folder first\n";
    Run(line, *backend, RunKind::StartedFromZip);
    return 2;
  }
  bool folderInUse = false;
  if (line.showcaseDirectory.empty()) {
    const int refused = LockFolder(lock, FolderLockKind::Exclusive);
    folderInUse = refused == FolderInUseExitCode && !line.backend.headless;
    if (refused != 0 && !folderInUse) return refused;
    // Departure: DOS had one program on the screen. Where the system can, the copy at work comes
    // to the front instead of a notice: that is the window the clerk was looking for.
    if (folderInUse && BringWorkingCopyToFront(CurrentFolder())) {
      std::cerr << "tabian: the window of the copy at work is brought to the front\n";
      return FolderInUseExitCode;
    }
    // Alone in the folder: what cut-off runs left of their own making goes.
    if (refused == 0) ClearLeftovers();
  }
  // However the notice is left (Enter, the window closed), the run did not happen.
  const int code = folderInUse ? (Run(line, *backend, RunKind::FolderInUse), FolderInUseExitCode)
                               : Run(line, *backend, RunKind::Program);
  // The backend writes the sound file as it ends: a failure there is the run's failure too.
  backend.reset();
  if (code == 0 && SpeakerWavFailed()) return 1;
  return code;
}
