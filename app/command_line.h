// The command line: the start-up number and the options that choose and drive the backend.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/services/services.h"
#include "records/csv_encoding.h"

namespace tabian {

struct CommandLine {
  // The start-up number as typed ("" when none); unreadable text counts as 0 later on.
  std::string argument;
  BackendOptions backend;
  // --home: work in the clerk's register folder (made on first start), not the current one.
  bool home = false;
  bool help = false;
  bool version = false;
  // --showcase DIR: draw the screen furniture and the font into PNG files and end.
  std::string showcaseDirectory;
  // --print-file IN OUT: render the raw printer stream IN into the PDF OUT and end.
  std::string printFileIn;
  std::string printFileOut;
  // --bare-printer with --print-file: a virtual printer with no Thai set of its own.
  bool barePrinter = false;
  // --export STEM [FILE] and --import STEM FILE: the year to a spreadsheet file (standard output
  // without FILE) or from one, and end.
  std::string exportStem;
  std::string exportFile;
  std::string importStem;
  std::string importFile;
  // --replace with --import: the rows in place of the year's records, not behind them.
  bool importReplaces = false;
  // --print-style typeset: certificates set in the national typeface; --thai-digits: its numbers
  // in Thai digits.
  bool typeset = false;
  bool styleNamed = false;
  bool thaiDigits = false;
  // --print-list STEM: the year's list printed, and end.
  std::string printListStem;
  // --backup [FOLDER] and --restore ZIP: the register folder into one zip (in FOLDER, else BACKUP),
  // or a backup put back, and end.
  bool backup = false;
  std::string backupFolder;
  std::string restoreFile;
  // --encoding NAME: the import reads the file in this encoding instead of guessing.
  CsvEncoding importEncoding = CsvEncoding::Guess;
  // --print-offset X,Y: the printer offset to keep in PRINTER.DAT before the run.
  std::optional<PrintOffset> printOffset;
  // --print-test-page: the alignment test page on LPT1, then the end.
  bool printTestPage = false;
};

extern const char* const UsageText;

// Fills line from the arguments after the program name; false with a one-line error naming the
// option when they are not valid.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& line,
                      std::string& error);

// Before the program moves into the register folder: every path given on the command line that
// is relative to the folder it was started in is made absolute from base, so it still names the
// same file afterwards.
void AnchorPaths(CommandLine& line, const std::string& base);

}  // namespace tabian
