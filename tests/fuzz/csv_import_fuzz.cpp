// Fuzz target: any bytes as a spreadsheet file, read as rows and each value as DisplayCode text.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "records/csv_encoding.h"
#include "records/csv_format.h"
#include "records/csv_text.h"
#include "text/counted_string.h"

namespace tabian::fuzz {

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}
// The codes and what came back, for the failing input to be seen.
void CheckCodes(bool holds, const std::string& codes, const std::string& back) {
  if (holds) return;
  for (const unsigned char c : codes) std::fprintf(stderr, "%d ", c);
  std::fprintf(stderr, "| ");
  for (const unsigned char c : back) std::fprintf(stderr, "%d ", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace

int FuzzCsvImport(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // Whatever the bytes are taken for, the text made of them is UTF-8 through and through.
  for (const CsvEncoding encoding : {CsvEncoding::Guess, CsvEncoding::Windows874}) {
    CsvText text;
    std::string reason;
    if (!DecodeCsvBytes(bytes, encoding, text, reason)) {
      Check(!reason.empty() && !text.readAs.empty());
      continue;
    }
    for (std::size_t at = 0; at < text.utf8.size();) Check(NextUtf8Letter(text.utf8, at).has_value());
    const char separator = CsvSeparatorOf(text.utf8, 10);
    Check(separator == ',' || separator == '\t');
  }
  std::vector<CsvRow> rows;
  CsvFault fault;
  if (!ReadCsv(bytes, rows, fault)) {
    Check(fault.line >= 1 && fault.column >= 1);
    return 0;
  }
  // The rows written out again read back the same (a row of one empty value is a blank line,
  // which is no row, so such rows are left out).
  std::string written;
  std::vector<std::vector<std::string>> kept;
  for (const CsvRow& row : rows) {
    std::vector<std::string> values;
    for (const CsvField& field : row.fields) values.push_back(field.text);
    if (values.size() == 1 && values[0].empty()) continue;
    written += CsvLine(values);
    kept.push_back(values);
  }
  std::vector<CsvRow> again;
  Check(ReadCsv(written, again, fault));
  Check(again.size() == kept.size());
  for (std::size_t r = 0; r < kept.size(); ++r) {
    Check(again[r].fields.size() == kept[r].size());
    for (std::size_t f = 0; f < kept[r].size(); ++f) Check(again[r].fields[f].text == kept[r][f]);
  }
  // A value taken in comes back as the same codes when written out and taken in again.
  for (const CsvRow& row : rows)
    for (const CsvField& field : row.fields) {
      std::string codes;
      CsvTextFault textFault;
      if (!CodesOfCsvText(field.text, codes, textFault)) {
        Check(textFault.letter >= 1 && !textFault.what.empty());
        continue;
      }
      if (codes.size() > static_cast<std::size_t>(TextCapacity)) continue;
      std::string back;
      Check(CodesOfCsvText(CsvTextOf(CountedString::FromBytes(codes)), back, textFault));
      CheckCodes(back == codes, codes, back);
    }
  return 0;
}

}  // namespace tabian::fuzz

TABIAN_FUZZ_ENTRY(FuzzCsvImport)
