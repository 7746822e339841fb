// The record codecs, byte for byte.
#include "records/records.h"

#include <algorithm>

namespace tabian {

namespace {

// Field capacities of the PersonRecord in file order; each field is one length byte more.
constexpr std::array<int, 10> PersonFieldCapacities = {25, 25, 5, 11, 3, 12, 5, 35, 35, 8};

// Lists the fields in file order, so that entry i belongs to PersonFieldCapacities[i]; both lists
// must change together. The pointers are good only while the record lives.
std::array<CountedString*, 10> FieldsOf(PersonRecord& record) {
  return {&record.FirstName, &record.LastName,  &record.Sex,       &record.NumberText,
          &record.BirthDay,  &record.BirthMonth, &record.BirthYear, &record.LongText1,
          &record.LongText2, &record.ClassText};
}

}  // namespace

// The field must have room for capacity + 1 bytes, and the capacity must fit the single length
// byte, so at most 255.
void StoreCountedString(std::uint8_t* field, int capacity, const CountedString& text) {
  const int length = std::min(text.Length(), capacity);
  field[0] = static_cast<std::uint8_t>(length);
  // Clearing the whole capacity first makes equal texts give equal bytes, with nothing left of a
  // longer earlier text.
  std::fill(field + 1, field + 1 + capacity, std::uint8_t{0});
  for (int i = 0; i < length; ++i) field[1 + i] = text[i];
}

CountedString LoadCountedString(const std::uint8_t* field, int capacity) {
  const int length = std::min<int>(field[0], capacity);
  // Only the counted bytes are taken, so whatever lies behind them in the field has no effect on
  // the text.
  return CountedString::FromBytes(
      std::string_view(reinterpret_cast<const char*>(field + 1), static_cast<std::size_t>(length)));
}

PersonRecordBytes EncodePersonRecord(const PersonRecord& record) {
  PersonRecordBytes bytes{};
  // FieldsOf hands out pointers to changeable fields, which a const record cannot give; the copy
  // must outlive the loop that reads through them.
  PersonRecord copy = record;
  const auto fields = FieldsOf(copy);
  int offset = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    StoreCountedString(bytes.data() + offset, PersonFieldCapacities[i], *fields[i]);
    // The extra one is the length byte: LastName starts at 26, Sex at 52, and the last field, at
    // 165, ends at 174, the record size.
    offset += PersonFieldCapacities[i] + 1;
  }
  return bytes;
}

// Walks the same offsets as EncodePersonRecord, so a change to one must be made in the other.
PersonRecord DecodePersonRecord(const PersonRecordBytes& bytes) {
  PersonRecord record;
  const auto fields = FieldsOf(record);
  int offset = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    *fields[i] = LoadCountedString(bytes.data() + offset, PersonFieldCapacities[i]);
    offset += PersonFieldCapacities[i] + 1;
  }
  return record;
}

IndexRecordBytes EncodeIndexRecord(const IndexRecord& record) {
  IndexRecordBytes bytes{};
  StoreCountedString(bytes.data(), 25, record.FirstName);
  // The first field takes 1 + 25 bytes, so the second starts at 26 and ends at 52, the index
  // record's size.
  StoreCountedString(bytes.data() + 26, 25, record.LastName);
  return bytes;
}

IndexRecord DecodeIndexRecord(const IndexRecordBytes& bytes) {
  return {LoadCountedString(bytes.data(), 25), LoadCountedString(bytes.data() + 26, 25)};
}

// Each name takes 36 bytes, its length byte and 35 codes: the last, k = 5, starts at 180 and ends
// at 216.
NameFileBytes EncodeSignatoryNames(const std::array<CountedString, 6>& names) {
  NameFileBytes bytes{};
  for (std::size_t k = 0; k < names.size(); ++k)
    StoreCountedString(bytes.data() + 36 * k, SignatoryNameCapacity, names[k]);
  return bytes;
}

std::array<CountedString, 6> DecodeSignatoryNames(const NameFileBytes& bytes) {
  std::array<CountedString, 6> names;
  for (std::size_t k = 0; k < names.size(); ++k)
    names[k] = LoadCountedString(bytes.data() + 36 * k, SignatoryNameCapacity);
  return names;
}

// Cutting to the capacities EncodeIndexRecord uses lets a fresh record compare equal to one read
// back from the index.
IndexRecord MakeIndexRecord(const PersonRecord& record) {
  IndexRecord index{record.FirstName, record.LastName};
  index.FirstName.Cut(25);
  index.LastName.Cut(25);
  return index;
}

}  // namespace tabian
