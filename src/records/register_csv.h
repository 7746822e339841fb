// A year's register in and out of a spreadsheet: the records of a year as comma-separated
// values (csv_format.h), one row per record in record order under a header row that names the
// ten fields in Thai and English, every text through the DisplayCode table (csv_text.h).
//
// An import is all or nothing. Every row is checked before anything is written: a row that
// cannot be stored, or holds a value the record form would refuse (record_checks.h), is refused
// with its line and column, and one refusal keeps the whole file out. With every row good, the year's two files are each replaced whole, the old records
// followed by the new ones: the data file first, then the index, so that a crash leaves the
// year as it was, or its data file complete beside an index that the next opening of the pair
// rebuilds from it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/csv_encoding.h"
#include "records/records.h"

namespace tabian {

// The header row's text for each field, FirstName first: the record form's label and the
// field's name.
std::vector<std::string> CsvHeader();

// The year of stem (a checked year stem, "M3Y2540") as CSV text, and how many records it holds.
// False with a message when its data file does not exist; other file failures stop the program
// (RunTimeError). Nothing is written.
bool ExportYear(const std::string& stem, std::string& csv, int& records, std::string& message);

// Takes the next piece of an export's text; false when it could not be written.
using CsvSink = std::function<bool(std::string_view piece)>;
// The same text given to sink a few kilobytes at a time as the records are read, so that what is
// held does not grow with the year. The year is opened (and a missing or overfull one said)
// before the first piece; a sink that answers false ends the export, false with message empty.
bool ExportYear(const std::string& stem, const CsvSink& sink, int& records, std::string& message);

// The year's text as the spreadsheet file path, written as it is read behind a byte order mark
// (which lets spreadsheet programs that would guess another code page see UTF-8), through a
// temporary beside the file that is put in place only when complete. False with a message (the
// year's, or the file's), the old file then as it was.
bool ExportYearToFile(const std::string& stem, const std::string& path, int& records,
                      std::string& message);

struct CsvRefusal {
  int line = 0;
  int column = 0;
  std::string what;
};

struct ImportOutcome {
  // What the file was read as: its encoding and separator ("Windows-874, fields split by tabs").
  std::string readAs;
  // The rows the file brings: added to the year, put in place of its records, or (checked only)
  // that would be.
  int rows = 0;
  // The records of the year before.
  int before = 0;
  // The records of the year afterwards.
  int held = 0;
  // In the order of the file; empty when the rows were added. A refusal of the whole file (bytes
  // that are no text in its encoding) has line 0.
  std::vector<CsvRefusal> refusals;
};

enum class ImportKind {
  Add,      // the rows behind the year's records
  Replace,  // the rows in place of the year's records (a file without rows is refused)
};

enum class ImportStep {
  Write,
  // Every check made and the rows counted, nothing written and the current year left as it is.
  CheckOnly,
};

// Appends the rows of a spreadsheet file's bytes (read as csv_encoding.h tells, or in the
// encoding asked for) to the year of stem, or puts them in place of its records, creating the year when neither of its files exists,
// and makes it the current year (DataFileName, IndexFileName). A byte order mark, the header row
// and blank lines are passed over; a file without rows leaves a year that is there
// untouched. File failures stop the program (RunTimeError) with the year as it was, or with the
// rows in its data file when the failure came after that file was replaced (the error then says
// so, and the index is made again at the year's next opening).
ImportOutcome ImportYear(const std::string& stem, std::string_view bytes,
                         CsvEncoding encoding = CsvEncoding::Guess,
                         ImportKind kind = ImportKind::Add, ImportStep step = ImportStep::Write);

}  // namespace tabian
