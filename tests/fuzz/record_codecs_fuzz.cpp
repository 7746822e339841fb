// Fuzz target: any bytes as a PersonRecord, an IndexRecord and a NAME.DAT record.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_targets.h"
#include "records/records.h"

namespace tabian::fuzz {

namespace {

template <std::size_t N>
std::array<std::uint8_t, N> Take(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, N> bytes{};
  std::memcpy(bytes.data(), data, std::min(size, N));
  return bytes;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

int FuzzRecordCodecs(const std::uint8_t* data, std::size_t size) {
  const auto personBytes = Take<PersonRecordSize>(data, size);
  const PersonRecord person = DecodePersonRecord(personBytes);
  const PersonRecordBytes stored = EncodePersonRecord(person);
  Check(DecodePersonRecord(stored) == person);
  Check(EncodePersonRecord(DecodePersonRecord(stored)) == stored);
  // The index repeats the first two fields byte for byte, as the data file stores them.
  const IndexRecordBytes index = EncodeIndexRecord(MakeIndexRecord(person));
  Check(std::equal(index.begin(), index.end(), stored.begin()));

  const auto indexBytes = Take<IndexRecordSize>(data, size);
  const IndexRecord decodedIndex = DecodeIndexRecord(indexBytes);
  Check(DecodeIndexRecord(EncodeIndexRecord(decodedIndex)) == decodedIndex);

  const auto nameBytes = Take<NameFileRecordSize>(data, size);
  const auto names = DecodeSignatoryNames(nameBytes);
  for (const CountedString& name : names) Check(name.Length() <= SignatoryNameCapacity);
  Check(DecodeSignatoryNames(EncodeSignatoryNames(names)) == names);
  return 0;
}

}  // namespace tabian::fuzz

TABIAN_FUZZ_ENTRY(FuzzRecordCodecs)
