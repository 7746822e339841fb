// tabian --export STEM [FILE.csv] and tabian --import STEM FILE.csv [--replace]: a year's register out to a
// spreadsheet and in from one, without a screen. Each returns the exit code.
#pragma once

#include <string>

#include "records/csv_encoding.h"
#include "records/register_csv.h"

namespace tabian {

// The stem in upper case, as the year screen takes it; empty, said on standard error, when it is
// not a year stem.
std::string CheckedStem(const std::string& typed);

// Without a file the CSV goes to standard output.
int RunExport(const std::string& stem, const std::string& file);
// kind says whether the rows go behind the year's records or in their place.
int RunImport(const std::string& stem, const std::string& file, CsvEncoding encoding,
              ImportKind kind);

}  // namespace tabian
