// The register's records byte for byte: CountedString fields, the PersonRecord of the data file,
// the IndexRecord of the index file and the one record of NAME.DAT.
#pragma once

#include <array>
#include <cstdint>

#include "text/counted_string.h"

namespace tabian {

constexpr int PersonRecordSize = 174;
constexpr int IndexRecordSize = 52;
constexpr int NameFileRecordSize = 216;
constexpr int SignatoryNameCapacity = 35;
// The most records a year holds: record numbers and counts are signed 16-bit numbers.
constexpr int MaxYearRecords = 32767;

struct PersonRecord {
  CountedString FirstName;   // 25
  CountedString LastName;    // 25
  CountedString Sex;         // 5
  CountedString NumberText;  // 11
  CountedString BirthDay;    // 3
  CountedString BirthMonth;  // 12
  CountedString BirthYear;   // 5
  CountedString LongText1;   // 35
  CountedString LongText2;   // 35
  CountedString ClassText;   // 8
  friend bool operator==(const PersonRecord&, const PersonRecord&) = default;
};

struct IndexRecord {
  CountedString FirstName;
  CountedString LastName;
  friend bool operator==(const IndexRecord&, const IndexRecord&) = default;
};

using PersonRecordBytes = std::array<std::uint8_t, PersonRecordSize>;
using IndexRecordBytes = std::array<std::uint8_t, IndexRecordSize>;
using NameFileBytes = std::array<std::uint8_t, NameFileRecordSize>;

// A CountedString field of `capacity` bytes behind its length byte. Storing cuts the text to the
// capacity and zeroes the bytes behind it; loading reads a length byte above the capacity as the
// capacity, never as bytes of the next field.
void StoreCountedString(std::uint8_t* field, int capacity, const CountedString& text);
CountedString LoadCountedString(const std::uint8_t* field, int capacity);

PersonRecordBytes EncodePersonRecord(const PersonRecord& record);
PersonRecord DecodePersonRecord(const PersonRecordBytes& bytes);
IndexRecordBytes EncodeIndexRecord(const IndexRecord& record);
IndexRecord DecodeIndexRecord(const IndexRecordBytes& bytes);
NameFileBytes EncodeSignatoryNames(const std::array<CountedString, 6>& names);
std::array<CountedString, 6> DecodeSignatoryNames(const NameFileBytes& bytes);

// FirstName and LastName, each cut to 25 codes.
IndexRecord MakeIndexRecord(const PersonRecord& record);

}  // namespace tabian
