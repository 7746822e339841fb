// Reading the command line.
#include "command_line.h"

#include "platform/host/home_folder.h"
#include "platform/printer/raw_printer_port.h"
#include "platform/printer/system_printer_port.h"
#include "print/printer_file.h"

namespace tabian {

// This text and ParseCommandLine are kept in step by hand: nothing ties them together, so an
// option added or given another value there has to be changed here too. The adjacent literals join
// into one string, which is why each carries its own line break.
const char* const UsageText =
    "usage: tabian [N] [--home] [--mono] [--headless] [--keys FILE] [--clock YYYY-MM-DDTHH:MM:SS]\n"
    "              [--printer PATH] [--printer-font rom|load] [--print-style dots|typeset]\n"
    "              [--thai-digits] [--wav FILE] [--showcase DIR]\n"
    "              [--print-file IN OUT.pdf [--bare-printer]] [--export STEM [FILE.csv]]\n"
    "              [--import STEM FILE.csv [--encoding NAME] [--replace]] [--print-offset X,Y]\n"
    "              [--print-test-page] [--backup [FOLDER]] [--restore ZIP] [--print-list STEM]\n"
    "              [--verbose] [--help] [--version]\n"
    "  N              start-up number 0-6: the start-up tune plays 1 + N times slower\n"
    "  --home         work in the register folder: $TABIAN_HOME, else Tabian in the documents\n"
    "                 folder (made on first start); without it, the current folder\n"
    "  --mono         run as on a Hercules monochrome adapter (720x348)\n"
    "  --headless     no window and no sound card; virtual time (for tests and automation)\n"
    "  --keys FILE    feed keys from a key script, then (in the window) the keyboard\n"
    "  --clock TIME   start the headless clock at this local time\n"
    "  --printer PATH where LPT1 goes (default: $LPT1, else the virtual printer, one PDF per\n"
    "                 print job in the folder PRINTOUT); a folder or a PATH ending in / gets the\n"
    "                 PDFs, a printer device the raw bytes, any other file the raw bytes appended;\n"
    "                 system (or system:QUEUE) keeps the PDFs and prints each on the system's\n"
    "                 default printer (or QUEUE); raw:QUEUE sends the raw bytes to the system's\n"
    "                 queue QUEUE, whose printer is the dot-matrix printer itself\n"
    "  --printer-font rom|load  rom: never load the program's Thai characters into the printer\n"
    "                 (it has its own); load: load them whatever LPT1 is (default: into a\n"
    "                 printer device or a raw queue only)\n"
    "  --print-style dots|typeset  dots: certificates as the dot-matrix printer prints them\n"
    "                 (default); typeset: set in the national typeface (Laksaman) where the\n"
    "                 printer makes PDFs (the virtual printer, system), fields in the same places\n"
    "  --thai-digits  the typeset style writes dates and numbers in Thai digits\n"
    "  --wav FILE     also write everything the speaker plays to a WAV file\n"
    "  --verbose      let the libraries' own diagnostics (the sound library's, on a machine\n"
    "                 without a sound card) reach the terminal\n"
    "  --showcase DIR save PNG pictures of the font and the screen furniture into DIR\n"
    "  --print-file IN OUT.pdf  print the captured printer stream IN on the virtual printer\n"
    "                 into OUT.pdf and end; --bare-printer: on one with no Thai characters of its\n"
    "                 own, as a real printer (Thai prints only from what the stream loads)\n"
    "  --export STEM [FILE.csv]  write the year STEM (as M3Y2540) as a UTF-8 spreadsheet file,\n"
    "                 to standard output without FILE, and end\n"
    "  --import STEM FILE.csv    add the rows of FILE to the year STEM (made if missing), all\n"
    "                 or nothing, and end; the file may be UTF-8, UTF-16 with a byte order\n"
    "                 mark or Windows-874 (Thai Windows), its fields split by commas or tabs\n"
    "  --encoding NAME  read the imported file as utf-8 or windows-874, not as guessed\n"
    "  --replace      with --import: the rows take the place of the year's records\n"
    "  --print-offset X,Y  move everything printed X mm right and Y mm down (decimals\n"
    "                 allowed, up to 30 mm; negative: left and up), kept in PRINTER.DAT\n"
    "  --print-test-page  print the alignment test page on LPT1 and end: millimetre rulers,\n"
    "                 a numbered 10 mm grid, the certificate's lines and photo frame outlined\n"
    "  --backup [FOLDER]  back the register up into one zip TABIAN-DATE-TIME.zip in FOLDER\n"
    "                 (default: BACKUP in the register folder), read back and checked, and end\n"
    "  --restore ZIP  put a backup back, checked whole first, the files as they are backed up\n"
    "                 into BACKUP before, and end\n"
    "  --print-list STEM  print the year's list (in Thai dictionary order of the names) where\n"
    "                 --printer says, and end\n";

// One pass from left to right, each option taking its own values by moving the index on, then the
// checks that need the whole line. The first problem ends it with error set, and line may be
// partly filled by then, so it is not to be used after false. Even --help does not cut the reading
// short: an unknown option after it is still refused. A single-valued option given twice keeps the
// later value.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& line,
                      std::string& error) {
  // Kept apart from line.argument because an empty word also counts as the start-up number: the
  // text alone could not tell "given but empty" from "not given".
  bool haveArgument = false;
  bool encodingNamed = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& item = arguments[i];
    // Takes the next word as the option's value and moves i onto it, so the loop does not read it
    // again as an option. An absent or empty word is refused, which lets the rest of the program
    // read an empty field as "not given". A leading '-' is accepted, so --print-offset can take
    // -1.5,2. item still refers to the option after i has moved, so a second call names the right
    // one in its error.
    auto value = [&](std::string& target) {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        error = "option " + item + " needs a value";
        return false;
      }
      target = arguments[++i];
      return true;
    };
    if (item == "--home") {
      line.home = true;
    } else if (item == "--mono") {
      line.backend.mono = true;
    } else if (item == "--verbose") {
      line.backend.verbose = true;
    } else if (item == "--headless") {
      line.backend.headless = true;
    } else if (item == "--help" || item == "-h") {
      line.help = true;
    } else if (item == "--version") {
      line.version = true;
    } else if (item == "--keys") {
      if (!value(line.backend.keysFile)) return false;
    } else if (item == "--clock") {
      if (!value(line.backend.clockStart)) return false;
      // Only the validity is tested here; the text itself stays in clockStart for the backend.
      // Checking it now turns a bad time into a command-line error before any backend is made.
      if (!ParseClockStart(line.backend.clockStart)) {
        error = "option --clock: " + ClockStartProblem(line.backend.clockStart);
        return false;
      }
    } else if (item == "--printer") {
      if (!value(line.backend.printerPath)) return false;
    } else if (item == "--printer-font") {
      std::string font;
      if (!value(font)) return false;
      if (font == "rom") {
        line.backend.printerFont = PrinterFont::Rom;
      } else if (font == "load") {
        line.backend.printerFont = PrinterFont::Load;
      } else {
        error = "option --printer-font: rom or load, not " + font;
        return false;
      }
    } else if (item == "--print-style") {
      std::string style;
      if (!value(style)) return false;
      if (style == "typeset" || style == "dots") {
        // Assigned rather than just set to true, so a later dots undoes an earlier typeset.
        // styleNamed records that a style was given at all, because typeset == false is also the
        // default and main has to tell the two apart for PrintStyleChosen.
        line.typeset = style == "typeset";
        line.styleNamed = true;
      } else {
        error = "option --print-style: dots or typeset, not " + style;
        return false;
      }
    } else if (item == "--thai-digits") {
      line.thaiDigits = true;
    } else if (item == "--bare-printer") {
      line.barePrinter = true;
    } else if (item == "--wav") {
      if (!value(line.backend.wavFile)) return false;
    } else if (item == "--print-file") {
      // The || reads IN first and OUT only if IN was there. Either failure replaces the message
      // from value with one that names both words.
      if (!value(line.printFileIn) || !value(line.printFileOut)) {
        error = "option --print-file needs a printer stream and a PDF to write";
        return false;
      }
    } else if (item == "--export") {
      // With --export M3Y2540 out.csv the file becomes out.csv; with --export M3Y2540 --mono it
      // stays empty and the CSV goes to standard output. A start-up number placed straight after
      // the stem would be taken as the file.
      if (!value(line.exportStem)) return false;
      // The file is optional: the next word is taken unless it is another option.
      if (i + 1 < arguments.size() && !arguments[i + 1].empty() && arguments[i + 1][0] != '-')
        line.exportFile = arguments[++i];
    } else if (item == "--import") {
      if (!value(line.importStem) || !value(line.importFile)) {
        error = "option --import needs a year stem and a spreadsheet file";
        return false;
      }
    } else if (item == "--backup") {
      // A flag of its own is needed because an empty backupFolder is a valid request for the
      // default folder. The other commands are recognised by their non-empty stem or file.
      line.backup = true;
      // The folder is optional: the next word is taken unless it is another option.
      if (i + 1 < arguments.size() && !arguments[i + 1].empty() && arguments[i + 1][0] != '-')
        line.backupFolder = arguments[++i];
    } else if (item == "--print-list") {
      if (!value(line.printListStem)) return false;
    } else if (item == "--restore") {
      if (!value(line.restoreFile)) return false;
    } else if (item == "--replace") {
      line.importReplaces = true;
    } else if (item == "--encoding") {
      std::string name;
      if (!value(name)) return false;
      // On success the encoding is written straight into line.importEncoding.
      if (!CsvEncodingNamed(name, line.importEncoding)) {
        error = "option --encoding: utf-8 or windows-874, not " + name;
        return false;
      }
      // Remembered for the check after the loop, since --import may still follow on the line.
      encodingNamed = true;
    } else if (item == "--print-offset") {
      std::string text, problem;
      if (!value(text)) return false;
      line.printOffset = ParsePrintOffset(text, problem);
      // What is tested is whether the optional holds an offset, not the numbers in it, so an
      // offset of zero is not mistaken for a refusal.
      if (!line.printOffset) {
        error = "option --print-offset: " + problem;
        return false;
      }
    } else if (item == "--print-test-page") {
      line.printTestPage = true;
    } else if (item == "--showcase") {
      if (!value(line.showcaseDirectory)) return false;
    } else if (item.size() > 1 && item[0] == '-' && !(item[1] >= '0' && item[1] <= '9')) {
      error = "unknown option " + item;
      return false;
    } else if (haveArgument) {
      error = "unexpected argument " + item + " (only one start-up number is taken)";
      return false;
    } else {
      // Stored as typed, without checking that it is a number.
      line.argument = item;
      haveArgument = true;
    }
  }
  // The checks on pairs of options wait until the whole line is read, so --bare-printer may stand
  // before or after --print-file.
  if (line.barePrinter && line.printFileIn.empty()) {
    error = "option --bare-printer goes with --print-file";
    return false;
  }
  // Each term is a bool counted as 0 or 1, so --export M3Y2540 --backup gives 2 and is refused.
  // The same command given twice still counts once.
  const int commands = !line.exportStem.empty() + !line.importStem.empty() + line.backup +
                       !line.restoreFile.empty() + !line.printListStem.empty();
  if (commands > 1) {
    error = "options --export, --import, --backup, --restore and --print-list: one at a time";
    return false;
  }
  if (line.importReplaces && line.importStem.empty()) {
    error = "option --replace goes with --import";
    return false;
  }
  if (encodingNamed && line.importStem.empty()) {
    error = "option --encoding goes with --import";
    return false;
  }
  return true;
}

// main calls this only for --home, and before EnterWorkFolder: base must be the folder the user
// started in, and after the move CurrentFolder would give another. A new option that takes a path
// needs its line here, or under --home it would be looked for in the register folder.
// printListStem is left out on purpose: it names a year in the folder worked in.
void AnchorPaths(CommandLine& line, const std::string& base) {
  // Rewrites the field in place, so later code needs no knowledge of the starting folder.
  auto anchor = [&](std::string& path) {
    path = PathFrom(base, path);
  };
  anchor(line.backend.keysFile);
  anchor(line.backend.wavFile);
  // The system's print service and its queues are named, not paths.
  if (!SystemQueueOf(line.backend.printerPath) && !RawQueueOf(line.backend.printerPath))
    anchor(line.backend.printerPath);
  anchor(line.showcaseDirectory);
  anchor(line.printFileIn);
  anchor(line.printFileOut);
  anchor(line.exportFile);
  anchor(line.importFile);
  anchor(line.backupFolder);
  anchor(line.restoreFile);
}

}  // namespace tabian
