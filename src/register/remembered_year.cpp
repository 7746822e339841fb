// YEAR.DAT: the year the next start opens.
#include "register/remembered_year.h"

#include <string>

#include "platform/pc/dosdir.h"
#include "platform/pc/dosfile.h"
#include "platform/pc/file_replacement.h"
#include "register/year_files.h"

namespace tabian {

namespace {

// Stores the chosen year's stem and reads it back, trusting nothing in the file until the stem's
// form and the year's files have been checked. An empty result stands for every failure.
constexpr int StemLength = 7;

}  // namespace

bool RememberYear(const CountedString& stem) {
  const std::string bytes = stem.Bytes() + "\r\n";
  return ReplaceFile(RememberedYearFileName, bytes.data(), static_cast<std::int64_t>(bytes.size()),
                     IoMode::Reporting) == DosError::None;
}

CountedString RememberedYear() {
  RecordFile file(RememberedYearFileName);
  // Records of seven bytes make FileSize count whole stems: "M3Y2567\r\n" holds one, and the line
  // break is never read.
  if (file.Reset(StemLength, IoMode::Reporting) != DosError::None) return CountedString();
  std::int32_t records = 0;
  std::string stem(StemLength, '\0');
  const bool read = file.FileSize(records, IoMode::Reporting) == DosError::None && records >= 1 &&
                    file.Read(stem.data(), IoMode::Reporting) == DosError::None;
  file.Close(IoMode::Reporting);
  if (!read) return CountedString();
  const CountedString named = CountedString::Ascii(stem);
  if (!CheckYearStem(named)) return CountedString();
  // Either file is enough; only a year with both gone is dropped.
  if (!FileExists(stem + ".DTA") && !FileExists(stem + ".IDX")) return CountedString();
  return named;
}

}  // namespace tabian
