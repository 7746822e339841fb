// tabian --export STEM [FILE.csv] and tabian --import STEM FILE.csv: a year's register out to a
// spreadsheet and in from one, without a screen. Each returns the exit code.
#pragma once

#include <string>

#include "records/csv_encoding.h"

namespace tabian {

// Without a file the CSV goes to standard output.
int RunExport(const std::string& stem, const std::string& file);
int RunImport(const std::string& stem, const std::string& file, CsvEncoding encoding);

}  // namespace tabian
