// A year out to CSV and in from it: the file a spreadsheet gets, a generated year's round trip,
// appending behind a year's records, the header, and every refusal with its line and column and
// nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "records/csv_encoding.h"
#include "records/csv_format.h"
#include "records/csv_text.h"
#include "records/editor_typed_text.h"
#include "records/globals.h"
#include "records/record_checks.h"
#include "records/records.h"
#include "records/records_texts.h"
#include "records/register_csv.h"
#include "records/register_files.h"
#include "text/display_code.h"
#include "support/scratch_directory.h"
#include "support/year_bytes.h"

namespace tabian {
namespace {

using testing::IndexFor;

namespace fs = std::filesystem;

std::string U8(std::u8string_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::string Bytes(const PersonRecordBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A record from raw DisplayCode texts, FirstName first.
PersonRecord Record(const std::array<std::string, 10>& codes) {
  PersonRecord p;
  CountedString PersonRecord::*fields[] = {
      &PersonRecord::FirstName,  &PersonRecord::LastName,  &PersonRecord::Sex,
      &PersonRecord::NumberText, &PersonRecord::BirthDay,  &PersonRecord::BirthMonth,
      &PersonRecord::BirthYear,  &PersonRecord::LongText1, &PersonRecord::LongText2,
      &PersonRecord::ClassText};
  for (int k = 0; k < 10; ++k) p.*fields[k] = CountedString::FromBytes(codes[k]);
  return p;
}

std::string Dc8(std::u8string_view text) { return FromUtf8(text).Bytes(); }

class RegisterCsvTest : public ScratchDirectoryTest {
 protected:
  static std::string Export(const std::string& stem) {
    std::string csv;
    std::string message;
    int records = -1;
    EXPECT_TRUE(ExportYear(stem, csv, records, message)) << message;
    return csv;
  }
  static std::string HeaderLine() { return CsvLine(CsvHeader()); }
};

TEST_F(RegisterCsvTest, AYearAsASpreadsheetReadsIt) {
  const std::string data =
      Bytes(EncodePersonRecord(Record({Dc8(u8"ตรด"), "A,B", Dc8(u8"ชาย"), "00123", "5", "",
                                       "2530", "say \"hi\"", "two\r\nlines", Dc8(u8"éท")}))) +
      Bytes(EncodePersonRecord(Record({Dc8(u8"น่ำ"), " x ", "", "", "", "", "", "", "", ""}))) +
      "a partial record";
  WriteFile("M3Y2540.DTA", data);
  WriteFile("M3Y2540.IDX", "an index out of step");

  std::string csv;
  std::string message;
  int records = -1;
  ASSERT_TRUE(ExportYear("M3Y2540", csv, records, message)) << message;
  EXPECT_EQ(records, 2);
  // The header: each field's label and its name in brackets, in record order.
  const std::vector<std::string> header = CsvHeader();
  const char* names[] = {"FirstName", "LastName",  "Sex",       "NumberText", "BirthDay",
                         "BirthMonth", "BirthYear", "LongText1", "LongText2",  "ClassText"};
  ASSERT_EQ(header.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    const std::string end = std::string(" (") + names[k] + ")";
    EXPECT_EQ(header[k].substr(header[k].size() - end.size()), end);
    EXPECT_GT(header[k].size(), end.size()) << "a Thai label before the name";
  }
  EXPECT_EQ(csv, CsvLine(header) +
                     U8(u8"ตรด,\"A,B\",ชาย,00123,5,,2530,\"say \"\"hi\"\"\",\"two\r\nlines\",éท\r\n"
                        u8"น่ำ,\" x \",,,,,,,,\r\n"));
  // Reading leaves both files as they were, out of step or not.
  EXPECT_EQ(ReadFile("M3Y2540.DTA"), data);
  EXPECT_EQ(ReadFile("M3Y2540.IDX"), "an index out of step");
}

TEST_F(RegisterCsvTest, AYearThatIsNotThereIsSaidSo) {
  std::string csv;
  std::string message;
  int records = -1;
  EXPECT_FALSE(ExportYear("M3Y2541", csv, records, message));
  EXPECT_NE(message.find("M3Y2541"), std::string::npos) << message;
  EXPECT_TRUE(fs::is_empty(".")) << "nothing is made";
}

TEST_F(RegisterCsvTest, AGeneratedYearComesBackByteForByte) {
  constexpr int capacities[] = {25, 25, 5, 11, 3, 12, 5, 35, 35, 8};
  std::mt19937 random(2540);
  // The year as it is, and as it comes back: byte for byte but for NIKHAHIT typed before SARA
  // AA, which comes back as the SARA AM it shows.
  std::string data;
  std::string imported;
  for (int k = 0; k < 1000; ++k) {
    std::array<std::string, 10> fields;
    for (int f = 0; f < 10; ++f) fields[f] = EditorTypedText(random, capacities[f]);
    // The number and the birth date as the form takes them.
    fields[3] = std::to_string(random() % 100000);
    fields[4] = std::to_string(1 + random() % 28);
    fields[5] = RecordTexts().MonthNames[random() % 12].Bytes();
    fields[6] = std::to_string(BirthYearFirst + random() % (BirthYearLast - BirthYearFirst + 1));
    data += Bytes(EncodePersonRecord(Record(fields)));
    for (std::string& field : fields) field = ImportedFormOf(field);
    imported += Bytes(EncodePersonRecord(Record(fields)));
  }
  WriteFile("M3Y2540.DTA", data);
  WriteFile("M3Y2540.IDX", IndexFor(data));

  const ImportOutcome outcome = ImportYear("M1Y2599", Export("M3Y2540"));
  ASSERT_TRUE(outcome.refusals.empty()) << outcome.refusals.front().what;
  EXPECT_EQ(outcome.rows, 1000);
  EXPECT_EQ(ReadFile("M1Y2599.DTA"), imported);
  EXPECT_EQ(ReadFile("M1Y2599.IDX"), IndexFor(imported));
  EXPECT_NE(imported, data) << "no text typed NIKHAHIT before SARA AA";
  EXPECT_EQ(FileNameOf(DataFileName), "M1Y2599.DTA") << "the imported year is the current one";
}

// A year several pieces long goes out piece by piece, none of them more than a few kilobytes,
// and the pieces together are the whole year's text as it is made at once: the header, then
// each record's fields in record order. A sink that fails ends the export there.
TEST_F(RegisterCsvTest, AnExportGoesOutPieceByPieceAsTheWholeYearsText) {
  constexpr int capacities[] = {25, 25, 5, 11, 3, 12, 5, 35, 35, 8};
  CountedString PersonRecord::*fields[] = {
      &PersonRecord::FirstName,  &PersonRecord::LastName,  &PersonRecord::Sex,
      &PersonRecord::NumberText, &PersonRecord::BirthDay,  &PersonRecord::BirthMonth,
      &PersonRecord::BirthYear,  &PersonRecord::LongText1, &PersonRecord::LongText2,
      &PersonRecord::ClassText};
  std::mt19937 random(2541);
  std::string data;
  std::string whole = HeaderLine();
  for (int k = 0; k < 3000; ++k) {
    std::array<std::string, 10> codes;
    for (int f = 0; f < 10; ++f) codes[f] = EditorTypedText(random, capacities[f]);
    const PersonRecordBytes bytes = EncodePersonRecord(Record(codes));
    data += Bytes(bytes);
    const PersonRecord stored = DecodePersonRecord(bytes);
    std::vector<std::string> values;
    for (auto field : fields) values.push_back(CsvTextOf(stored.*field));
    whole += CsvLine(values);
  }
  WriteFile("M3Y2540.DTA", data);
  WriteFile("M3Y2540.IDX", IndexFor(data));

  std::vector<std::string> pieces;
  std::string message;
  int records = -1;
  ASSERT_TRUE(ExportYear(
      "M3Y2540", [&](std::string_view piece) { pieces.emplace_back(piece); return true; }, records,
      message))
      << message;
  EXPECT_EQ(records, 3000);
  ASSERT_GT(pieces.size(), 3u) << "a year of " << whole.size() << " bytes in one piece";
  std::string joined;
  for (const std::string& piece : pieces) {
    EXPECT_LT(piece.size(), 128u * 1024);
    joined += piece;
  }
  EXPECT_EQ(joined, whole);
  EXPECT_EQ(Export("M3Y2540"), whole);

  int taken = 0;
  EXPECT_FALSE(ExportYear(
      "M3Y2540", [&](std::string_view) { return ++taken < 2; }, records, message));
  EXPECT_EQ(taken, 2) << "nothing more after the sink failed";
  EXPECT_EQ(message, "");
}

// What only a file from elsewhere holds, printer mode codes and line breaks, goes out as it is;
// the import refuses it where it stands, as the printer would take it as commands.
TEST_F(RegisterCsvTest, ControlCodesGoOutButNeverBackIn) {
  const std::string data = Bytes(EncodePersonRecord(
      Record({"A", "B", "", "1", "", "", "", "\x01\x13" "a\r\nb", "", ""})));
  WriteFile("M3Y2540.DTA", data);
  WriteFile("M3Y2540.IDX", IndexFor(data));
  const std::string csv = Export("M3Y2540");
  EXPECT_NE(csv.find("\x01\x13" "a\r\nb"), std::string::npos);
  const ImportOutcome outcome = ImportYear("M1Y2599", csv);
  ASSERT_EQ(outcome.refusals.size(), 1u);
  EXPECT_EQ(outcome.refusals[0].line, 2);
  EXPECT_EQ(outcome.refusals[0].column, 8);
  EXPECT_NE(outcome.refusals[0].what.find("U+0001 has no code"), std::string::npos)
      << outcome.refusals[0].what;
  EXPECT_FALSE(Exists("M1Y2599.DTA"));
}

TEST_F(RegisterCsvTest, RowsAreAddedBehindTheYearsRecords) {
  // Old records keep every byte, those behind their texts included; an index out of step is
  // made again from the data file first.
  std::string old = Bytes(EncodePersonRecord(Record({"A", "B", "", "1", "", "", "", "", "", ""})));
  old[20] = 'z';
  old += old;
  WriteFile("M3Y2540.DTA", old + "partial");
  WriteFile("M3Y2540.IDX", "");

  const ImportOutcome outcome =
      ImportYear("M3Y2540", HeaderLine() + U8(u8"สมชาย,ใจดี,ชาย,7,1,มกราคม,2530,ก,ข,ป.1\r\n"));
  ASSERT_TRUE(outcome.refusals.empty()) << outcome.refusals.front().what;
  EXPECT_EQ(outcome.rows, 1);
  EXPECT_EQ(outcome.held, 3);
  const std::string added = Bytes(EncodePersonRecord(
      Record({Dc8(u8"สมชาย"), Dc8(u8"ใจดี"), Dc8(u8"ชาย"), "7", "1", Dc8(u8"มกราคม"), "2530",
              Dc8(u8"ก"), Dc8(u8"ข"), Dc8(u8"ป.1")})));
  EXPECT_EQ(ReadFile("M3Y2540.DTA"), old + added);
  EXPECT_EQ(ReadFile("M3Y2540.IDX"), IndexFor(old + added));
}

TEST_F(RegisterCsvTest, RowsReplaceTheYearsRecordsWholeOrNotAtAll) {
  std::string old;
  for (const char* name : {"Old1", "Old2", "Old3"})
    old += Bytes(EncodePersonRecord(Record({name, "B", "", "1", "1", Dc8(u8"มกราคม"), "2530", "", "", ""})));
  WriteFile("M3Y2540.DTA", old);
  WriteFile("M3Y2540.IDX", IndexFor(old));
  // The year as exported, edited in the spreadsheet (one row changed, one more) and brought back.
  std::string csv = Export("M3Y2540");
  csv.replace(csv.find("Old2"), 4, "New2");
  csv += U8(u8"Old4,B,,1,1,มกราคม,2530,,,\r\n");

  // Checked only: counted, nothing written, the current year left alone.
  DataFileName = CountedString::Ascii("M3Y2599.DTA");
  ImportOutcome outcome = ImportYear("M3Y2540", csv, CsvEncoding::Guess, ImportKind::Replace,
                                     ImportStep::CheckOnly);
  ASSERT_TRUE(outcome.refusals.empty()) << outcome.refusals.front().what;
  EXPECT_EQ(outcome.rows, 4);
  EXPECT_EQ(outcome.before, 3);
  EXPECT_EQ(ReadFile("M3Y2540.DTA"), old);
  EXPECT_EQ(FileNameOf(DataFileName), "M3Y2599.DTA");

  outcome = ImportYear("M3Y2540", csv, CsvEncoding::Guess, ImportKind::Replace);
  ASSERT_TRUE(outcome.refusals.empty()) << outcome.refusals.front().what;
  EXPECT_EQ(outcome.held, 4) << "the year holds the file's rows, not twice the year";
  std::string expected = old;
  expected.replace(PersonRecordSize + 1, 4, "New2");
  expected += Bytes(EncodePersonRecord(Record({"Old4", "B", "", "1", "1", Dc8(u8"มกราคม"), "2530", "", "", ""})));
  EXPECT_EQ(ReadFile("M3Y2540.DTA"), expected);
  EXPECT_EQ(ReadFile("M3Y2540.IDX"), IndexFor(expected));

  // A bad row, or a file without rows (which would empty the year), replaces nothing.
  for (const std::string& refused :
       {csv + U8(u8"Bad,B,,1,31,เมษายน,2530,,,\r\n"), HeaderLine(), std::string()}) {
    outcome = ImportYear("M3Y2540", refused, CsvEncoding::Guess, ImportKind::Replace);
    EXPECT_FALSE(outcome.refusals.empty());
    EXPECT_EQ(ReadFile("M3Y2540.DTA"), expected);
  }
}

TEST_F(RegisterCsvTest, AFileWithoutRowsMakesAMissingYearAndLeavesAYearAlone) {
  for (const std::string& csv : {std::string(), HeaderLine(), std::string("\r\n\r\n")}) {
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    ImportOutcome outcome = ImportYear("M3Y2541", csv);
    EXPECT_TRUE(outcome.refusals.empty());
    EXPECT_EQ(outcome.rows, 0);
    EXPECT_EQ(ReadFile("M3Y2541.DTA"), "");
    EXPECT_EQ(ReadFile("M3Y2541.IDX"), "");
    EXPECT_TRUE(Exists("M3Y2541.IDX"));

    WriteFile("M3Y2541.DTA", "a partial record");
    outcome = ImportYear("M3Y2541", csv);
    EXPECT_TRUE(outcome.refusals.empty());
    EXPECT_EQ(ReadFile("M3Y2541.DTA"), "a partial record");
  }
  // The count said is the year's, even when nothing comes; a data file made elsewhere that
  // holds more than a year can is left alone, with no row to find room for.
  const std::string one = Bytes(EncodePersonRecord(Record({"A", "", "", "", "", "", "", "", "", ""})));
  for (const int records : {3, MaxYearRecords + 1}) {
    std::string data;
    for (int k = 0; k < records; ++k) data += one;
    WriteFile("M3Y2540.DTA", data);
    WriteFile("M3Y2540.IDX", IndexFor(data));
    for (const std::string& csv : {std::string(), HeaderLine()}) {
      SCOPED_TRACE(::testing::Message() << records << " records, " << csv.size() << " bytes of CSV");
      const ImportOutcome outcome = ImportYear("M3Y2540", csv);
      EXPECT_TRUE(outcome.refusals.empty());
      EXPECT_EQ(outcome.rows, 0);
      EXPECT_EQ(outcome.held, records);
      EXPECT_EQ(ReadFile("M3Y2540.DTA"), data);
    }
  }
}

TEST_F(RegisterCsvTest, TheHeaderIsKnownInEachOfItsForms) {
  const std::string row = "A,B,,1,1,มกราคม,2530,,,\r\n";
  struct Case {
    std::string header;
    int added;
  } cases[] = {
      {HeaderLine(), 0},
      {"\xEF\xBB\xBF" + HeaderLine(), 0},  // behind a byte order mark
      {U8(u8"ชื่อ,นามสกุล,เพศ,เลขประจำตัว,เกิดวันที่,เดือน,พ.ศ.,บิดาชื่อ,มารดาชื่อ,ชั้นเรียน\n"), 0},
      {"firstname, LASTNAME ,sex,numbertext,birthday,birthmonth,birthyear,longtext1,longtext2,"
       "classtext\n",
       0},
      // A header of an earlier wording, the English names in their brackets.
      {"A (FirstName),B (LastName),C (Sex),D (NumberText),E (BirthDay),F (BirthMonth),"
       "G (BirthYear),H (LongText1),I (LongText2),J (ClassText)\r\n",
       0},
      // Ten cells that do not name the fields are a record like any other.
      {U8(u8"Name,Surname,Sex,7,1,มกราคม,2530,Father,Mother,Class\r\n"), 1},
  };
  int year = 2534;
  for (const Case& c : cases) {
    const std::string stem = "M1Y" + std::to_string(year++);
    const ImportOutcome outcome = ImportYear(stem, c.header + row);
    ASSERT_TRUE(outcome.refusals.empty()) << c.header << outcome.refusals.front().what;
    EXPECT_EQ(outcome.rows, 1 + c.added) << c.header;
  }
}

TEST_F(RegisterCsvTest, ARefusedRowKeepsTheWholeFileOut) {
  const std::string good = "A,B,,1,1,มกราคม,2530,,,\r\n";
  struct Case {
    const char* name;
    std::string csv;
    std::vector<std::pair<int, int>> at;  // line and column of each refusal
    const char* says;                    // in the first refusal
  } cases[] = {
      {"too few columns", good + "A,B,,1,1,มกราคม,2530,,\r\n", {{2, 10}}, "9 columns"},
      {"too many columns", good + good + "A,B,,1,1,มกราคม,2530,,,,\r\n", {{3, 11}}, "11 columns"},
      {"a letter without a code", good + U8(u8"A,B,,๑,,,,,,\r\n"), {{2, 4}}, "U+0E51"},
      {"a value too long", good + "A,B,,123456789012,,,,,,\r\n", {{2, 4}}, "12 codes"},
      {"25 codes and a mark", U8(u8"กกกกกกกกกกกกกกกกกกกกกกกกก่,B,,1,1,มกราคม,2530,,,\r\n"), {{1, 1}},
       "26 codes"},
      // Neither UTF-8 nor Windows-874 (0xFC is no letter there): the whole file, at line 0.
      {"an unknown encoding", good + "A,\xE9\xFC,,1,1,มกราคม,2530,,,\r\n", {{0, 0}}, "nor Windows-874"},
      {"a quote never closed", good + "A,\"B,,1,1,มกราคม,2530,,,\r\n", {{2, 2}}, "never closed"},
      // What the form would not take, each where it stands.
      {"a date the form refuses", good + U8(u8"A,B,,12A,45,มีนา,9999,,,\r\n"),
       {{2, 4}, {2, 5}, {2, 6}, {2, 7}}, "NumberText: \"12A\""},
      {"31 April", good + good + U8(u8"A,B,,1,31,เมษายน,2530,,,\r\n"), {{3, 5}},
       "past the end of April 2530"},
      // Every row is checked, and each refusal points at its own line: a line break inside a
      // quoted value is refused where it stands, and the lines after it keep their numbers.
      {"several",
       HeaderLine() + "A,\"two\r\nlines\",,1,1,มกราคม,2530,,,\r\n" + U8(u8"A,B,,1,1,มกราคม,2530,,,ฃ\r\n") +
           "short\r\n" + good + "A,B,123456,1,1,มกราคม,2530,,,\r\n",
       {{2, 2}, {4, 10}, {5, 2}, {7, 3}},
       "U+000D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool yearThere : {false, true}) {
      for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
      const std::string data = Bytes(EncodePersonRecord(Record({"Old", "", "", "", "", "", "",
                                                                "", "", ""})));
      if (yearThere) {
        WriteFile("M3Y2540.DTA", data);
        WriteFile("M3Y2540.IDX", IndexFor(data));
      }
      const ImportOutcome outcome = ImportYear("M3Y2540", c.csv);
      std::vector<std::pair<int, int>> at;
      for (const CsvRefusal& refusal : outcome.refusals) at.emplace_back(refusal.line, refusal.column);
      EXPECT_EQ(at, c.at);
      ASSERT_FALSE(outcome.refusals.empty());
      EXPECT_NE(outcome.refusals.front().what.find(c.says), std::string::npos)
          << outcome.refusals.front().what;
      EXPECT_EQ(outcome.rows, 0);
      if (yearThere) {
        EXPECT_EQ(ReadFile("M3Y2540.DTA"), data);
        EXPECT_EQ(ReadFile("M3Y2540.IDX"), IndexFor(data));
        EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
      } else {
        EXPECT_TRUE(fs::is_empty(".")) << "no year is made";
      }
    }
  }
}

// The text of a file in another encoding: UTF-16 (little- or big-endian) or Windows-874.
std::string Utf16(const std::string& utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  const auto unit = [&](char32_t value) {
    const char high = static_cast<char>(value >> 8);
    const char low = static_cast<char>(value & 0xFF);
    out += bigEndian ? std::string{high, low} : std::string{low, high};
  };
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t letter = *NextUtf8Letter(utf8, at);
    if (letter >= 0x10000) {
      unit(0xD800 + ((letter - 0x10000) >> 10));
      unit(0xDC00 + ((letter - 0x10000) & 0x3FF));
    } else {
      unit(letter);
    }
  }
  return out;
}

std::string Windows874(const std::string& utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t letter = *NextUtf8Letter(utf8, at);
    out += static_cast<char>(letter < 0x80 ? letter : 0xA1 + (letter - 0x0E01));
  }
  return out;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// One class list as the spreadsheets of today save it: each file brings the same records.
TEST_F(RegisterCsvTest, EveryWayASpreadsheetSavesTextBringsTheSameRecords) {
  const std::string rows = U8(u8"น้ำ,ใจดี,ชาย,1021,9,มีนาคม,2556,นายคำ,นางสาย,ม.3\r\n"
                              u8"ค่ำ,\"ทอง, คำ\",หญิง,1022,30,มกราคม,2550,นายทำ,นางจำ,ม.3\r\n");
  const std::string commas = HeaderLine() + rows;
  // The same rows split by tabs: the comma inside the quoted value stays, the others go.
  const std::string tabs = Replaced(Replaced(Replaced(commas, ",", "\t"), "ทอง\t คำ", "ทอง, คำ"),
                                    "\t(", ",(");
  const std::string decomposedAm = Replaced(commas, U8(u8"ำ"), U8(u8"ํา"));
  ASSERT_NE(decomposedAm, commas);
  const struct {
    const char* name;
    std::string bytes;
    CsvEncoding encoding;
    const char* readAs;
  } files[] = {
      {"UTF-8", commas, CsvEncoding::Guess, "UTF-8, fields split by commas"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + commas, CsvEncoding::Guess,
       "UTF-8 with a byte order mark, fields split by commas"},
      {"UTF-8, tabs", tabs, CsvEncoding::Guess, "UTF-8, fields split by tabs"},
      {"UTF-8 asked for", "\xEF\xBB\xBF" + tabs, CsvEncoding::Utf8, "tabs"},
      {"Unicode text", Utf16(tabs, false), CsvEncoding::Guess, "UTF-16 LE, fields split by tabs"},
      {"UTF-16 BE", Utf16(commas, true), CsvEncoding::Guess, "UTF-16 BE, fields split by commas"},
      {"Thai Windows", Windows874(commas), CsvEncoding::Guess, "Windows-874, fields split by commas"},
      {"Thai Windows, tabs", Windows874(tabs), CsvEncoding::Windows874, "Windows-874, fields split by tabs"},
      {"SARA AM decomposed", decomposedAm, CsvEncoding::Guess, "UTF-8"},
      {"SARA AM decomposed, Unicode text", Utf16(decomposedAm, false), CsvEncoding::Guess, "UTF-16"},
  };
  std::string first;
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    const ImportOutcome outcome = ImportYear("M3Y2540", file.bytes, file.encoding);
    ASSERT_TRUE(outcome.refusals.empty()) << outcome.refusals.front().what;
    EXPECT_EQ(outcome.rows, 2);
    EXPECT_NE(outcome.readAs.find(file.readAs), std::string::npos) << outcome.readAs;
    const std::string data = ReadFile("M3Y2540.DTA");
    if (first.empty()) first = data;
    EXPECT_EQ(data, first);
  }
  const std::string expected = Bytes(EncodePersonRecord(
      Record({Dc8(u8"น้ำ"), Dc8(u8"ใจดี"), Dc8(u8"ชาย"), "1021", "9", Dc8(u8"มีนาคม"), "2556",
              Dc8(u8"นายคำ"), Dc8(u8"นางสาย"), Dc8(u8"ม.3")})));
  EXPECT_EQ(first.substr(0, PersonRecordSize), expected);
  EXPECT_EQ(first.substr(PersonRecordSize + 26, 26),
            "\x07" + Dc8(u8"ทอง, คำ") + std::string(25 - 7, '\0'))
      << "the comma inside the quotes";
}

TEST_F(RegisterCsvTest, LatinLettersWrittenApartAreComposedInEveryEncoding) {
  const std::string composed = U8(u8"Céline,Ågren,,1,1,มกราคม,2530,,,\r\n");
  const std::string apart = "Ce\xCC\x81line,A\xCC\x8Agren,,1,1,มกราคม,2530,,,\r\n";
  ASSERT_TRUE(ImportYear("M3Y2540", composed).refusals.empty());
  const std::string data = ReadFile("M3Y2540.DTA");
  for (const std::string& bytes : {apart, Utf16(apart, false), Utf16(apart, true)}) {
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    const ImportOutcome outcome = ImportYear("M3Y2540", bytes);
    ASSERT_TRUE(outcome.refusals.empty()) << outcome.refusals.front().what;
    EXPECT_EQ(ReadFile("M3Y2540.DTA"), data);
  }
}

TEST_F(RegisterCsvTest, BytesThatAreNoTextInTheirEncodingAreRefusedWhole) {
  const std::string row = U8(u8"เกก,B,,1,,,,,,\r\n");
  const struct {
    const char* name;
    std::string bytes;
    CsvEncoding encoding;
    const char* says;
  } files[] = {
      {"neither", "A,\xA1\xFF,,1,1,มกราคม,2530,,,\r\n", CsvEncoding::Guess, "nor Windows-874 (its byte 3 (0xFF)"},
      {"UTF-8 asked for", Windows874(U8(u8"น้ำ,B,,1,1,มกราคม,2530,,,\r\n")), CsvEncoding::Utf8,
       "the bytes at 0 are not UTF-8"},
      {"Windows-874 asked for", "A,\x81,,1,1,มกราคม,2530,,,\r\n", CsvEncoding::Windows874,
       "byte 2 (0x81) is no letter of Windows-874"},
      {"UTF-16 cut in half", Utf16(row, false).substr(0, 9), CsvEncoding::Guess, "half a letter"},
      {"UTF-16 with a lone surrogate", std::string("\xFF\xFE" "A\0\x00\xD8", 6), CsvEncoding::Guess,
       "broken letter at byte 4"},
      {"UTF-16 without its mark", Utf16(row, false).substr(2), CsvEncoding::Guess, "zero bytes"},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    const ImportOutcome outcome = ImportYear("M3Y2540", file.bytes, file.encoding);
    ASSERT_EQ(outcome.refusals.size(), 1u);
    EXPECT_EQ(outcome.refusals.front().line, 0);
    EXPECT_NE(outcome.refusals.front().what.find(file.says), std::string::npos)
        << outcome.refusals.front().what;
    EXPECT_TRUE(fs::is_empty(".")) << "no year is made";
  }
  // Windows-874 that happens to be UTF-8 as well (เกก is E0 A1 A1, a letter of another script
  // in UTF-8) is read as UTF-8 unless the operator says otherwise.
  const ImportOutcome guessed = ImportYear("M3Y2540", Windows874(row));
  ASSERT_EQ(guessed.refusals.size(), 1u);
  EXPECT_NE(guessed.refusals.front().what.find("U+0861"), std::string::npos);
  const ImportOutcome told = ImportYear(
      "M3Y2540", Windows874(U8(u8"เกก,B,,1,1,มกราคม,2530,,,\r\n")), CsvEncoding::Windows874);
  ASSERT_TRUE(told.refusals.empty()) << told.refusals.front().what;
  EXPECT_EQ(ReadFile("M3Y2540.IDX").substr(0, 4), "\x03" + Dc8(u8"เกก"));
}

TEST_F(RegisterCsvTest, AYearHoldsAtMost32767Records) {
  const std::string one = Bytes(EncodePersonRecord(Record({"A", "", "", "", "", "", "", "", "", ""})));
  std::string data;
  for (int k = 0; k < 32760; ++k) data += one;
  // The rest of a row the form takes, behind its first name.
  const std::string rest = U8(u8",,,,1,มกราคม,2530,,,\r\n");
  std::string rows;
  for (int k = 0; k < 7; ++k) rows += "B" + rest;

  WriteFile("M3Y2540.DTA", data);
  WriteFile("M3Y2540.IDX", IndexFor(data));
  ImportOutcome outcome = ImportYear("M3Y2540", HeaderLine() + rows + "C" + rest);
  ASSERT_EQ(outcome.refusals.size(), 1u);
  EXPECT_EQ(outcome.refusals[0].line, 9) << "the eighth row is the first with no room";
  EXPECT_EQ(outcome.refusals[0].column, 1);
  EXPECT_EQ(fs::file_size("M3Y2540.DTA"), data.size());

  outcome = ImportYear("M3Y2540", HeaderLine() + rows);
  ASSERT_TRUE(outcome.refusals.empty());
  EXPECT_EQ(outcome.held, MaxYearRecords);
  EXPECT_EQ(fs::file_size("M3Y2540.DTA"), std::uintmax_t{MaxYearRecords} * PersonRecordSize);
  EXPECT_EQ(fs::file_size("M3Y2540.IDX"), std::uintmax_t{MaxYearRecords} * IndexRecordSize);

  // More rows than any year holds are refused where the first of them too many stands, before
  // the rest of the file is read.
  fs::remove("M3Y2541.DTA");
  std::string many = HeaderLine();
  for (int k = 0; k < MaxYearRecords + 1; ++k) many += "E" + rest;
  outcome = ImportYear("M3Y2541", many + "\"never closed");
  ASSERT_EQ(outcome.refusals.size(), 1u);
  EXPECT_EQ(outcome.refusals[0].line, MaxYearRecords + 2);
  EXPECT_NE(outcome.refusals[0].what.find("more rows"), std::string::npos);
  EXPECT_FALSE(Exists("M3Y2541.DTA"));

  // A full year, and a data file made elsewhere that holds more than a year can: the first row
  // has no room.
  for (const int more : {0, 1}) {
    WriteFile("M3Y2540.DTA", ReadFile("M3Y2540.DTA") + (more ? one : ""));
    const std::string before = ReadFile("M3Y2540.DTA");
    outcome = ImportYear("M3Y2540", HeaderLine() + "\r\nD" + rest);
    ASSERT_EQ(outcome.refusals.size(), 1u);
    EXPECT_EQ(outcome.refusals[0].line, 3);
    EXPECT_EQ(ReadFile("M3Y2540.DTA"), before);
  }
}

}  // namespace
}  // namespace tabian
