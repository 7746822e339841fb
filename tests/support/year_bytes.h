// A year's files as bytes, for the tests that write a year and read back what an operation left:
// numbered persons, a data file of them, the index a data file gives, and the start-up year
// made the current one.
#pragma once

#include <algorithm>
#include <string>

#include "records/globals.h"
#include "records/records.h"

namespace tabian::testing {

// Person k: "First<k>", "Last<k>", number 1000 + k, every other field empty.
inline std::string NumberedPerson(int k) {
  PersonRecord person;
  person.FirstName = CountedString::Ascii("First" + std::to_string(k));
  person.LastName = CountedString::Ascii("Last" + std::to_string(k));
  person.NumberText = CountedString::Ascii(std::to_string(1000 + k));
  const PersonRecordBytes bytes = EncodePersonRecord(person);
  return std::string(bytes.begin(), bytes.end());
}

// The data file of persons 0 to count - 1, without person `without`.
inline std::string NumberedYear(int count, int without = -1) {
  std::string data;
  for (int k = 0; k < count; ++k)
    if (k != without) data += NumberedPerson(k);
  return data;
}

// The index a data file gives, made again record by record (a partial record at the end gives
// none).
inline std::string IndexFor(const std::string& data) {
  std::string index;
  for (std::size_t at = 0; at + PersonRecordSize <= data.size(); at += PersonRecordSize) {
    PersonRecordBytes person{};
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), PersonRecordSize, person.begin());
    const IndexRecordBytes bytes = EncodeIndexRecord(MakeIndexRecord(DecodePersonRecord(person)));
    index.append(bytes.begin(), bytes.end());
  }
  return index;
}

// The start-up year M3Y2540 made the current one: its names, and the two files bound to them.
inline void UseStartYear() {
  DataFileName = CountedString::Ascii("M3Y2540.DTA");
  IndexFileName = CountedString::Ascii("M3Y2540.IDX");
  DataFile.Assign("M3Y2540.DTA");
  IndexFile.Assign("M3Y2540.IDX");
}

}  // namespace tabian::testing
