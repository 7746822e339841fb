// Comma-separated values as spreadsheet programs read and write them (RFC 4180): fields joined
// by commas, rows ended by CR LF, a field holding a comma, a double quote, a line break or an
// edge space written in double quotes with its quotes doubled.
//
// The reader takes what spreadsheet files hold besides: rows ended by LF or CR alone, and a
// double quote inside an unquoted field as an ordinary letter. Inside quotes every byte is kept
// as it stands, line breaks included. Each field carries the line it starts on, counted from 1
// over every line break of the file, so a refusal can point at it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tabian {

struct CsvField {
  std::string text;
  int line = 0;
};

struct CsvRow {
  std::vector<CsvField> fields;
  int line = 0;
};

// Why a file could not be read as rows, and where.
struct CsvFault {
  int line = 0;
  int column = 0;
  std::string what;
};

// The rows of bytes, their fields split by separator (',' or a tab, as a spreadsheet saves "text"
// files); a line with nothing on it is no row. False with the fault of the first
// field that cannot be read (a quoted field never closed, or text after its closing quote), or
// at the first row beyond maxRows, so that a file of a great many tiny rows is never held whole.
bool ReadCsv(std::string_view bytes, std::vector<CsvRow>& rows, CsvFault& fault,
             std::size_t maxRows = static_cast<std::size_t>(-1), char separator = ',');
// The same, each row handed to take as soon as it is read rather than all of them held: a
// reader of a great many rows keeps only what it makes of them. The rows before a fault have
// been taken.
bool ReadCsv(std::string_view bytes, const std::function<void(CsvRow& row)>& take, CsvFault& fault,
             std::size_t maxRows = static_cast<std::size_t>(-1), char separator = ',');

// One field as it is written, quoted where it must be.
std::string CsvQuoted(std::string_view text);
// The fields joined into one row, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace tabian
