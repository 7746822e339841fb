// The export and import commands: the stem checked as the year screen checks it, the file read
// or written, the outcome said in a line or a list of refusals.
#include "csv_run.h"

#include <iostream>

#include "one_copy.h"
#include "platform/pc/file_steps.h"
#include "platform/pc/leftovers.h"
#include "platform/pc/outside_file.h"
#include "platform/pc/program_end.h"
#include "records/backup.h"
#include "records/register_csv.h"
#include "register/year_files.h"
#include "screen/message_box.h"

namespace tabian {

namespace {

// A spreadsheet of a full year is a few megabytes; far more is not one.
constexpr std::int64_t MaxCsvBytes = 64 << 20;
// Refusals listed before the rest are only counted.
constexpr std::size_t RefusalsShown = 100;

// A typed word as a message shows it: control and non-ASCII bytes as \xNN.
std::string Shown(const std::string& word) {
  static const char hex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char letter : word.substr(0, 40)) {
    const auto c = static_cast<unsigned char>(letter);
    if (c >= 0x20 && c < 0x7F) {
      shown += letter;
    } else {
      shown += "\\x";
      shown += hex[c >> 4];
      shown += hex[c & 15];
    }
  }
  return word.size() > 40 ? shown + "..." : shown;
}

bool EndsWithNoCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  for (std::size_t k = 0; k < end.size(); ++k) {
    char c = text[text.size() - end.size() + k];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != end[k]) return false;
  }
  return true;
}

}  // namespace

std::string CheckedStem(const std::string& typed) {
  CountedString stem = CountedString::Ascii(typed);
  UpperAscii(stem);
  if (stem.Length() != static_cast<int>(typed.size()) || !CheckYearStem(stem)) {
    std::cerr << "tabian: not a year stem: " << Shown(typed)
              << " (M, a level 1 to 6, Y and a year 2534 to 2599, as M3Y2540)\n";
    return std::string();
  }
  return stem.Bytes();
}

int RunExport(const std::string& typedStem, const std::string& file) {
  const std::string stem = CheckedStem(typedStem);
  if (stem.empty()) return 2;
  // A slip of the fingers must not write a spreadsheet over a year's own files.
  if (EndsWithNoCase(file, ".DTA") || EndsWithNoCase(file, ".IDX")) {
    std::cerr << "tabian: " << file << " is the name of a year file, not of a spreadsheet\n";
    return 2;
  }
  // An export only reads: several may run at once, but none while a copy writes.
  FolderLock lock;
  if (const int refused = LockFolder(lock, FolderLockKind::Shared); refused != 0) return refused;
  try {
    std::string message;
    int records = 0;
    // The rows go out as they are read, so a year of any size is never held whole.
    if (file.empty()) {
      const bool exported = ExportYear(
          stem, [](std::string_view piece) { return static_cast<bool>(std::cout << piece); },
          records, message);
      if (!exported && !message.empty()) {
        std::cerr << "tabian: " << message << "\n";
        return 1;
      }
      if (exported && std::cout.flush()) return 0;
      std::cerr << "tabian: the export of " << stem
                << " could not be written to standard output (a full disk, a closed pipe)\n";
      return 1;
    }
    if (!ExportYearToFile(stem, file, records, message)) {
      std::cerr << "tabian: " << message << "\n";
      return 1;
    }
    std::cout << "tabian: " << records << (records == 1 ? " record" : " records") << " of " << stem
              << " written to " << file << "\n";
    return 0;
  } catch (const ProgramEnd& end) {
    std::cerr << "tabian: " << end.what() << "\n";
    return end.ExitCode();
  }
}

int RunImport(const std::string& typedStem, const std::string& file, CsvEncoding encoding,
              ImportKind kind) {
  const std::string stem = CheckedStem(typedStem);
  if (stem.empty()) return 2;
  std::string error;
  if (!ArmFileFaultFromEnvironment(error)) {
    std::cerr << "tabian: " << error << "\n";
    return 2;
  }
  FolderLock lock;
  if (const int refused = LockFolder(lock, FolderLockKind::Exclusive); refused != 0)
    return refused;
  ClearLeftovers();
  std::string csv;
  if (!ReadOutsideFile(file, MaxCsvBytes, csv, error)) {
    std::cerr << "tabian: " << error << "\n";
    return 1;
  }
  try {
    // Checked whole first; only a file that goes in is worth the backup made before it.
    ImportOutcome outcome = ImportYear(stem, csv, encoding, kind, ImportStep::CheckOnly);
    if (outcome.refusals.empty()) {
      BackupMade backup;
      std::string message;
      if (!MakeBackup(BackupFolderName, BackupKind::Automatic, backup, message)) {
        std::cerr << "tabian: " << message << "\n"
                  << "tabian: nothing imported (no backup of the register could be made first); "
                  << stem << " is as it was\n";
        return 1;
      }
      outcome = ImportYear(stem, csv, encoding, kind);
    }
    if (!outcome.refusals.empty()) {
      for (std::size_t k = 0; k < outcome.refusals.size() && k < RefusalsShown; ++k) {
        const CsvRefusal& refusal = outcome.refusals[k];
        if (refusal.line == 0)
          std::cerr << file << ": " << refusal.what << "\n";
        else
          std::cerr << file << ", line " << refusal.line << ", column " << refusal.column << ": "
                    << refusal.what << "\n";
      }
      if (outcome.refusals.size() > RefusalsShown)
        std::cerr << "... and " << outcome.refusals.size() - RefusalsShown << " more\n";
      std::cerr << "tabian: the file was read as " << outcome.readAs
                << (encoding == CsvEncoding::Guess ? " (as guessed; --encoding names another)" : "")
                << "\n"
                << "tabian: nothing imported; " << stem << " is as it was\n"
                << "tabian: " << SaveAsUtf8Hint << "\n";
      return 1;
    }
    const auto records = [](int count) {
      return std::to_string(count) + (count == 1 ? " record" : " records");
    };
    if (kind == ImportKind::Replace)
      std::cout << "tabian: the " << records(outcome.before) << " of " << stem << " replaced by "
                << records(outcome.rows) << " of " << file << "\n";
    else
      std::cout << "tabian: " << records(outcome.rows) << " added to " << stem
                << ", which now holds " << outcome.held << "\n";
    return 0;
  } catch (const ProgramEnd& end) {
    std::cerr << "tabian: " << end.what() << "\n";
    return end.ExitCode();
  }
}

}  // namespace tabian
