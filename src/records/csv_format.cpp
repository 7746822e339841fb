// Reading and writing comma-separated values.
#include "records/csv_format.h"

namespace tabian {

namespace {

// Reads rows in one forward scan and writes field texts back out as quoted lines. The callback
// form of ReadCsv does the parsing, and the vector form only collects what it is handed. A
// position and a line counter run through the whole scan; line breaks inside quotes and out go
// through PassLineBreak, so the two stay in step. CsvLine relies on CsvQuoted for each field and
// joins with commas, whatever separator was used for reading.
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Steps over one line break at `at` (CR LF counts as one) and counts it.
void PassLineBreak(std::string_view bytes, std::size_t& at, int& line) {
  if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
  ++at;
  ++line;
}

}  // namespace

bool ReadCsv(std::string_view bytes, std::vector<CsvRow>& rows, CsvFault& fault,
             std::size_t maxRows, char separator) {
  rows.clear();
  // The row is moved out of the parser, which does not use it again after take returns. Rows
  // stored before a fault stay in the vector.
  return ReadCsv(
      bytes, [&rows](CsvRow& row) { rows.push_back(std::move(row)); }, fault, maxRows, separator);
}

bool ReadCsv(std::string_view bytes, const std::function<void(CsvRow& row)>& take, CsvFault& fault,
             std::size_t maxRows, char separator) {
  std::size_t taken = 0;
  std::size_t at = 0;
  int line = 1;
  while (at < bytes.size()) {
    if (IsLineBreak(bytes[at])) {
      PassLineBreak(bytes, at, line);
      continue;
    }
    // Tested only when a line with something on it begins, so with maxRows 2 a file of two rows
    // and trailing blank lines still passes.
    if (taken == maxRows) {
      fault = {line, 1, "more than " + std::to_string(maxRows) + " rows"};
      return false;
    }
    CsvRow row;
    row.line = line;
    // Runs again after each separator, even at the end of the bytes, so "a," gives two fields, the
    // second empty.
    for (;;) {
      CsvField field;
      field.line = line;
      const int column = static_cast<int>(row.fields.size()) + 1;
      if (at < bytes.size() && bytes[at] == '"') {
        ++at;
        for (;;) {
          if (at >= bytes.size()) {
            fault = {field.line, column, "a quoted field is never closed"};
            return false;
          }
          const char c = bytes[at];
          if (c == '"') {
            if (at + 1 < bytes.size() && bytes[at + 1] == '"') {
              field.text += '"';
              at += 2;
              continue;
            }
            ++at;
            break;
          }
          if (IsLineBreak(c)) {
            // Kept byte for byte; only counted.
            const std::size_t from = at;
            PassLineBreak(bytes, at, line);
            field.text.append(bytes.substr(from, at - from));
            continue;
          }
          field.text += c;
          ++at;
        }
        // This fault gives the line where the quotes closed, which is later than field.line when
        // the quoted text held line breaks.
        if (at < bytes.size() && bytes[at] != separator && !IsLineBreak(bytes[at])) {
          fault = {line, column, "text after the closing quote of a field"};
          return false;
        }
      } else {
        const std::size_t from = at;
        while (at < bytes.size() && bytes[at] != separator && !IsLineBreak(bytes[at])) ++at;
        field.text.assign(bytes.substr(from, at - from));
      }
      row.fields.push_back(std::move(field));
      if (at < bytes.size() && bytes[at] == separator) {
        ++at;
        continue;
      }
      break;
    }
    take(row);
    ++taken;
    // Passes just the break that ends this row; blank lines after it are skipped at the top of the
    // loop.
    if (at < bytes.size()) PassLineBreak(bytes, at, line);
  }
  return true;
}

std::string CsvQuoted(std::string_view text) {
  const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                     (text.empty() || (text.front() != ' ' && text.back() != ' '));
  if (plain) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) line += ',';
    line += CsvQuoted(fields[k]);
  }
  line += "\r\n";
  return line;
}

}  // namespace tabian
