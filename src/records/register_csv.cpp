// Export and import of a year's records as CSV.
#include "records/register_csv.h"

#include <array>

#include "platform/pc/dosdir.h"
#include "platform/pc/file_replacement.h"
#include "platform/pc/outside_file.h"
#include "platform/pc/program_end.h"
#include "records/csv_encoding.h"
#include "records/csv_format.h"
#include "records/csv_text.h"
#include "records/globals.h"
#include "records/record_checks.h"
#include "records/records.h"
#include "records/records_texts.h"
#include "records/register_files.h"
#include "text/display_code.h"

namespace tabian {

namespace {

struct FieldColumn {
  const char* name;
  int capacity;
  CountedString PersonRecord::*field;
};

constexpr std::array<FieldColumn, 10> Columns = {{
    {"FirstName", 25, &PersonRecord::FirstName},
    {"LastName", 25, &PersonRecord::LastName},
    {"Sex", 5, &PersonRecord::Sex},
    {"NumberText", 11, &PersonRecord::NumberText},
    {"BirthDay", 3, &PersonRecord::BirthDay},
    {"BirthMonth", 12, &PersonRecord::BirthMonth},
    {"BirthYear", 5, &PersonRecord::BirthYear},
    {"LongText1", 35, &PersonRecord::LongText1},
    {"LongText2", 35, &PersonRecord::LongText2},
    {"ClassText", 8, &PersonRecord::ClassText},
}};

static_assert([] {
  int bytes = 0;
  for (const FieldColumn& column : Columns) bytes += 1 + column.capacity;
  return bytes == PersonRecordSize;
}(), "the columns are the record's fields without gaps");

std::string DataNameOf(const std::string& stem) { return stem + ".DTA"; }
std::string IndexNameOf(const std::string& stem) { return stem + ".IDX"; }

std::string Trimmed(std::string_view text) {
  const std::size_t from = text.find_first_not_of(' ');
  if (from == std::string_view::npos) return std::string();
  return std::string(text.substr(from, text.find_last_not_of(' ') - from + 1));
}

std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// A first row whose every cell names its field: as the header writes it, by the Thai label
// alone, or by the English name (in any case) alone or in brackets at its end, so that a file
// written before a label was reworded is still known.
bool IsHeaderRow(const CsvRow& row) {
  if (row.fields.size() != Columns.size()) return false;
  const auto& labels = RecordTexts().FieldLabels;
  for (std::size_t k = 0; k < Columns.size(); ++k) {
    const std::string cell = Trimmed(row.fields[k].text);
    const std::string name = AsciiLower(Columns[k].name);
    const std::string bracketed = "(" + name + ")";
    const std::string lower = AsciiLower(cell);
    const bool named = lower == name || cell == ToUtf8(labels[k]) ||
                       (lower.size() >= bracketed.size() &&
                        lower.compare(lower.size() - bracketed.size(), bracketed.size(),
                                      bracketed) == 0);
    if (!named) return false;
  }
  return true;
}

std::string ColumnsCounted(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " column" : " columns") + ", " +
         std::to_string(Columns.size()) + " expected";
}

// The row as a record, or its refusals.
bool RecordOfRow(const CsvRow& row, PersonRecord& person, std::vector<CsvRefusal>& refusals) {
  if (row.fields.size() != Columns.size()) {
    const int column = static_cast<int>(std::min(row.fields.size(), Columns.size())) + 1;
    refusals.push_back({row.line, column, ColumnsCounted(row.fields.size())});
    return false;
  }
  bool good = true;
  std::string codes;
  for (std::size_t k = 0; k < Columns.size(); ++k) {
    const FieldColumn& column = Columns[k];
    const CsvField& field = row.fields[k];
    const int columnNumber = static_cast<int>(k) + 1;
    CsvTextFault fault;
    if (!CodesOfCsvText(field.text, codes, fault)) {
      refusals.push_back({field.line, columnNumber,
                          std::string(column.name) + ", letter " + std::to_string(fault.letter) +
                              ": " + fault.what});
      good = false;
      continue;
    }
    if (static_cast<int>(codes.size()) > column.capacity) {
      refusals.push_back({field.line, columnNumber,
                          std::string(column.name) + ": " + std::to_string(codes.size()) +
                              " codes, the field holds " + std::to_string(column.capacity)});
      good = false;
      continue;
    }
    person.*column.field = CountedString::FromBytes(codes, column.capacity);
  }
  if (!good) return false;
  // What the form would refuse or clear when typed is refused here too: a day, a month, a year or
  // a number it never takes would print on a certificate as it came.
  for (const FieldFault& fault : RecordFaults(person)) {
    refusals.push_back({row.fields[fault.field - 1].line, fault.field, FieldFaultText(fault, person)});
    good = false;
  }
  return good;
}

// The first `count` records of a year file, byte for byte.
std::string ReadRecords(const std::string& name, int recordSize, std::int32_t count) {
  RecordFile file(name);
  file.Reset(recordSize);
  std::string bytes(static_cast<std::size_t>(count) * recordSize, '\0');
  for (std::int32_t k = 0; k < count; ++k) file.Read(bytes.data() + static_cast<std::size_t>(k) * recordSize);
  file.Close();
  return bytes;
}

// The record count of a year file; -1 when it cannot be read in reporting mode.
std::int32_t RecordCountOf(const std::string& name, int recordSize,
                           IoMode mode = IoMode::Stopping) {
  RecordFile file(name);
  std::int32_t count = -1;
  if (file.Reset(recordSize, mode) != DosError::None) return -1;
  if (file.FileSize(count, mode) != DosError::None) count = -1;
  file.Close(mode);
  return count;
}

// The new rows of an import as they are stored: their records and index records, byte for byte,
// and the line each row starts on. Held as bytes, a row takes what its record takes on disk.
struct NewRecords {
  std::string data;
  std::string index;
  std::vector<int> lines;
  std::size_t Count() const { return lines.size(); }
};

// The rows of the file's bytes as records, each with the line it starts on, the header and blank
// lines passed over; false with the refusals when the bytes are no text or any row cannot be
// stored. readAs says what the bytes were taken for. Each row is made a record as soon as it is
// read, so the rows are never held all at once.
bool CheckRows(std::string_view bytes, CsvEncoding encoding, NewRecords& records,
               std::vector<CsvRefusal>& refusals, std::string& readAs) {
  CsvText text;
  std::string reason;
  std::string_view csv;
  const bool decoded = DecodeCsvBytes(bytes, encoding, text, csv, reason);
  readAs = text.readAs;
  if (!decoded) {
    refusals.push_back({0, 0, reason});
    return false;
  }
  const char separator = CsvSeparatorOf(csv, Columns.size());
  readAs += separator == '\t' ? ", fields split by tabs" : ", fields split by commas";
  std::size_t rowsRead = 0;
  const auto take = [&](const CsvRow& row) {
    // A first row that names the fields is the header.
    if (rowsRead++ == 0 && IsHeaderRow(row)) return;
    PersonRecord person;
    if (!RecordOfRow(row, person, refusals) || !refusals.empty()) return;
    const PersonRecordBytes personBytes = EncodePersonRecord(person);
    const IndexRecordBytes indexBytes = EncodeIndexRecord(MakeIndexRecord(person));
    records.data.append(personBytes.begin(), personBytes.end());
    records.index.append(indexBytes.begin(), indexBytes.end());
    records.lines.push_back(row.line);
  };
  CsvFault fault;
  // A year holds at most MaxYearRecords, and one row more may be the header.
  if (!ReadCsv(csv, take, fault, MaxYearRecords + 1, separator)) {
    if (rowsRead > static_cast<std::size_t>(MaxYearRecords))
      fault.what = "the file has more rows than the " + std::to_string(MaxYearRecords) +
                   " records a year holds";
    // A file that cannot be read as rows is refused for that alone.
    refusals.clear();
    refusals.push_back({fault.line, fault.column, fault.what});
    return false;
  }
  return refusals.empty();
}

// Replaces the year's data file and then its index, each with its records as they stand and the
// new ones behind them (or with the new ones alone); the records the year holds afterwards. A year whose files are both
// missing is made by the replacements themselves: a crash then leaves no year or the whole one,
// never an empty one.
int WriteRecords(const std::string& dataName, const std::string& indexName, bool yearThere,
                 const NewRecords& records, ImportKind kind) {
  std::string data;
  std::string index;
  if (yearThere && kind == ImportKind::Add) {
    PrepareYearFiles();
    const std::int32_t count = RecordCountOf(dataName, PersonRecordSize);
    data = ReadRecords(dataName, PersonRecordSize, count);
    index = ReadRecords(indexName, IndexRecordSize, count);
  } else {
    DataFile.Assign(dataName);
    IndexFile.Assign(indexName);
  }
  const auto total = static_cast<std::int32_t>((data.size() + records.data.size()) / PersonRecordSize);

  FileReplacement dataReplacement(dataName, PersonRecordSize);
  FileReplacement indexReplacement(indexName, IndexRecordSize);
  // Each file in one write: the old records with the new behind them, or the new ones alone
  // without a copy.
  if (!data.empty()) {
    data += records.data;
    index += records.index;
  }
  const std::string& dataBytes = data.empty() ? records.data : data;
  const std::string& indexBytes = data.empty() ? records.index : index;
  dataReplacement.Begin();
  dataReplacement.WriteBytes(dataBytes.data(), static_cast<std::int64_t>(dataBytes.size()));
  indexReplacement.Begin();
  indexReplacement.WriteBytes(indexBytes.data(), static_cast<std::int64_t>(indexBytes.size()));
  try {
    dataReplacement.Commit();
    indexReplacement.Commit();
  } catch (const RunTimeError& failed) {
    // A failure after the data file took its new content (the directory's sync, or the index)
    // leaves the rows in: the operator must be told, or they would be imported a second time.
    if (RecordCountOf(dataName, PersonRecordSize, IoMode::Reporting) != total) throw;
    throw RunTimeError(failed.Code(), failed.File(),
                       failed.Reason() + "; the records are in " + dataName +
                           " and its index is made again from it when the year is next opened");
  }
  return total;
}

}  // namespace

std::vector<std::string> CsvHeader() {
  std::vector<std::string> header;
  const auto& labels = RecordTexts().FieldLabels;
  for (std::size_t k = 0; k < Columns.size(); ++k)
    header.push_back(ToUtf8(labels[k]) + " (" + Columns[k].name + ")");
  return header;
}

bool ExportYear(const std::string& stem, std::string& csv, int& records, std::string& message) {
  csv.clear();
  return ExportYear(
      stem, [&csv](std::string_view piece) { csv += piece; return true; }, records, message);
}

bool ExportYear(const std::string& stem, const CsvSink& sink, int& records, std::string& message) {
  RecordFile data(DataNameOf(stem));
  const int opened = data.Reset(PersonRecordSize, IoMode::Reporting);
  if (opened == DosError::FileNotFound) {
    message = "there is no year " + stem + " here (no file " + DataNameOf(stem) + ")";
    return false;
  }
  // Any other failure to open stops the program with its own error.
  if (opened != DosError::None) data.Reset(PersonRecordSize);
  std::int32_t count = 0;
  data.FileSize(count);
  if (count > MaxYearRecords) {
    data.Close();
    message = DataNameOf(stem) + ": " + OverfullYear(count);
    return false;
  }
  // Rows are gathered to about this size before they go to the sink: few writes, little held.
  constexpr std::size_t PieceBytes = 64 * 1024;
  std::string piece = CsvLine(CsvHeader());
  piece.reserve(PieceBytes + 1024);
  std::vector<std::string> values(Columns.size());
  for (std::int32_t k = 0; k < count; ++k) {
    PersonRecordBytes bytes{};
    data.Read(bytes.data());
    const PersonRecord person = DecodePersonRecord(bytes);
    for (std::size_t c = 0; c < Columns.size(); ++c) values[c] = CsvTextOf(person.*Columns[c].field);
    piece += CsvLine(values);
    if (piece.size() >= PieceBytes) {
      if (!sink(piece)) {
        data.Close();
        message.clear();
        return false;
      }
      piece.clear();
    }
  }
  data.Close();
  if (!sink(piece)) {
    message.clear();
    return false;
  }
  records = count;
  return true;
}

bool ExportYearToFile(const std::string& stem, const std::string& path, int& records,
                      std::string& message) {
  // The temporary is made only once the year is known to be there.
  OutsideFileReplacement replacement(path);
  std::string failure;
  bool begun = false;
  const bool exported = ExportYear(
      stem,
      [&](std::string_view piece) {
        if (!begun) {
          begun = true;
          if (!replacement.Begin(failure) || !replacement.Write("\xEF\xBB\xBF", failure))
            return false;
        }
        return replacement.Write(piece, failure);
      },
      records, message);
  if (exported && replacement.Finish(failure)) return true;
  if (message.empty()) message = failure;
  return false;
}

ImportOutcome ImportYear(const std::string& stem, std::string_view bytes, CsvEncoding encoding,
                         ImportKind kind, ImportStep step) {
  ImportOutcome outcome;
  NewRecords people;
  if (!CheckRows(bytes, encoding, people, outcome.refusals, outcome.readAs)) return outcome;
  const std::vector<int>& lines = people.lines;

  // The data file decides how many records the year holds; its index is mended to it.
  const std::string dataName = DataNameOf(stem);
  const std::string indexName = IndexNameOf(stem);
  const bool dataThere = FileExists(dataName);
  const std::int32_t held = dataThere ? RecordCountOf(dataName, PersonRecordSize) : 0;
  outcome.before = held;
  if (kind == ImportKind::Replace && people.Count() == 0) {
    outcome.refusals.push_back(
        {0, 0, "the file has no rows: put in place of the year's records, it would empty the year"});
    return outcome;
  }
  // A file without rows brings nothing to find room for, however many records the year holds.
  if (kind == ImportKind::Add && people.Count() != 0 &&
      held + static_cast<std::int64_t>(people.Count()) > MaxYearRecords) {
    // A data file made elsewhere may hold more than a year can: then no row has room.
    const std::size_t room = static_cast<std::size_t>(std::max(0, MaxYearRecords - held));
    outcome.refusals.push_back(
        {lines[room], 1,
         "the year is full here: it holds at most " + std::to_string(MaxYearRecords) +
             " records, " + std::to_string(held) + " are in it and the file brings " +
             std::to_string(people.Count())});
    return outcome;
  }

  if (step == ImportStep::CheckOnly) {
    outcome.rows = static_cast<int>(people.Count());
    return outcome;
  }
  DataFileName = CountedString::Ascii(dataName);
  IndexFileName = CountedString::Ascii(indexName);
  const bool yearThere = dataThere || FileExists(indexName);
  if (people.Count() == 0) {
    // Nothing to add: a year that is there is left alone, one that is not is made empty, as the
    // year screen makes it; the count said is the year's own.
    if (!yearThere) PrepareYearFiles();
    outcome.held = held;
    return outcome;
  }
  outcome.held = WriteRecords(dataName, indexName, yearThere, people, kind);
  outcome.rows = static_cast<int>(people.Count());
  return outcome;
}

}  // namespace tabian
