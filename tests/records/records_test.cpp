// The record codecs against hand-made bytes.
#include <gtest/gtest.h>

#include "records/records.h"

namespace tabian {
namespace {

// Checks the codecs that turn person, index and signatory-name records into fixed-size byte arrays
// and back. Each text sits at a fixed offset as a length byte followed by its codes. The person
// and index tests start from one sample person, then look at single bytes, overlong texts and a
// damaged length byte, so a moved offset or a changed capacity fails here.
PersonRecord SamplePerson() {
  PersonRecord person;
  person.FirstName = CountedString::Ascii("AB");
  person.LastName = CountedString::Ascii("Smith");
  person.Sex = {168, 206, 197};
  person.NumberText = CountedString::Ascii("123/2540");
  person.BirthDay = CountedString::Ascii("7");
  person.BirthMonth = {161, 162};
  person.BirthYear = CountedString::Ascii("2530");
  person.LongText1 = CountedString::Ascii("line one");
  person.LongText2 = CountedString::Ascii("line two");
  person.ClassText = CountedString::Ascii("M.3/2");
  return person;
}

TEST(PersonRecordCodec, FieldsSitAtTheirOffsetsWithLengthBytes) {
  const PersonRecordBytes bytes = EncodePersonRecord(SamplePerson());
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 65);
  EXPECT_EQ(bytes[2], 66);
  EXPECT_EQ(bytes[3], 0) << "bytes behind a text are zero";
  struct Field {
    int offset;
    std::string text;
  };
  // A field takes its capacity plus one byte, which fixes the next offset: BirthDay at 70 holds
  // three codes, ends at 73 and so puts BirthMonth at 74.
  const Field fields[] = {{26, "Smith"}, {58, "123/2540"}, {70, "7"},
                          {87, "2530"},  {93, "line one"}, {129, "line two"}, {165, "M.3/2"}};
  for (const Field& field : fields) {
    EXPECT_EQ(bytes[field.offset], field.text.size()) << "offset " << field.offset;
    EXPECT_EQ(std::string(bytes.begin() + field.offset + 1,
                          bytes.begin() + field.offset + 1 + field.text.size()),
              field.text);
  }
  EXPECT_EQ(bytes[52], 3);
  EXPECT_EQ(bytes[53], 168) << "the sex code is byte 53";
  EXPECT_EQ(bytes[74], 2);
  // ClassText has its length at 165, so "M.3/2" puts M at 166, the dot at 167 and the 3 at 168.
  EXPECT_EQ(bytes[168], '3') << "the class code is byte 168";
}

TEST(PersonRecordCodec, RoundTripsAndCutsToCapacity) {
  PersonRecord person = SamplePerson();
  EXPECT_EQ(DecodePersonRecord(EncodePersonRecord(person)), person);
  // Five codes meet a capacity of three: 123 is kept and 45 dropped.
  person.BirthDay = CountedString::Ascii("12345");
  const PersonRecord back = DecodePersonRecord(EncodePersonRecord(person));
  EXPECT_EQ(back.BirthDay, CountedString::Ascii("123"));
  EXPECT_EQ(back.BirthMonth, person.BirthMonth) << "a long field never spills into the next";
}

TEST(PersonRecordCodec, LengthByteAboveCapacityReadsAsCapacity) {
  PersonRecordBytes bytes = EncodePersonRecord(SamplePerson());
  // Taken at its word, this length would run from byte 71 past the end of the 174-byte record.
  bytes[70] = 200;  // BirthDay, capacity 3
  bytes[71] = '1';
  bytes[72] = '2';
  bytes[73] = '3';
  const PersonRecord person = DecodePersonRecord(bytes);
  EXPECT_EQ(person.BirthDay, CountedString::Ascii("123"));
  EXPECT_EQ(person.BirthMonth, SamplePerson().BirthMonth);
}

TEST(IndexRecordCodec, RepeatsTheNamesCutTo25) {
  PersonRecord person = SamplePerson();
  const IndexRecordBytes bytes = EncodeIndexRecord(MakeIndexRecord(person));
  const PersonRecordBytes personBytes = EncodePersonRecord(person);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), personBytes.begin()))
      << "the index record is the first 52 bytes of its person record";

  // The cut from 40 to 25 happens in MakeIndexRecord, before encoding, so the round trip below can
  // compare equal.
  person.FirstName = CountedString::FromBytes(std::string(40, 'x'));
  const IndexRecord index = MakeIndexRecord(person);
  EXPECT_EQ(index.FirstName.Length(), 25);
  EXPECT_EQ(DecodeIndexRecord(EncodeIndexRecord(index)), index);
}

TEST(SignatoryNamesCodec, SixNamesOf35AtStepsOf36) {
  std::array<CountedString, 6> names;
  for (int k = 0; k < 6; ++k) names[k] = CountedString::Ascii(std::string(k + 1, 'a' + k));
  // With its length byte the cut name fills bytes 108 to 143 exactly, and the fifth name must
  // still start at 144.
  names[3] = CountedString::FromBytes(std::string(50, 'z'));
  const NameFileBytes bytes = EncodeSignatoryNames(names);
  for (int k = 0; k < 6; ++k) {
    const int length = k == 3 ? 35 : k + 1;
    EXPECT_EQ(bytes[36 * k], length) << "name " << k + 1;
    EXPECT_EQ(bytes[36 * k + 1], k == 3 ? 'z' : 'a' + k);
  }
  const auto back = DecodeSignatoryNames(bytes);
  EXPECT_EQ(back[0], names[0]);
  EXPECT_EQ(back[3], CountedString::FromBytes(std::string(35, 'z')));
}

}  // namespace
}  // namespace tabian
