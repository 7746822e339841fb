// Comma-separated values: the rows and lines a spreadsheet file holds, the faults that stop a
// reading with their line and column, and values that go out and come back as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/csv_format.h"

namespace tabian {
namespace {

struct Read {
  std::vector<std::vector<std::string>> rows;
  std::vector<int> lines;  // each row's line
};

Read ReadAll(const std::string& bytes) {
  std::vector<CsvRow> rows;
  CsvFault fault;
  EXPECT_TRUE(ReadCsv(bytes, rows, fault)) << fault.what;
  Read read;
  for (const CsvRow& row : rows) {
    std::vector<std::string> texts;
    for (const CsvField& field : row.fields) texts.push_back(field.text);
    read.rows.push_back(texts);
    read.lines.push_back(row.line);
  }
  return read;
}

TEST(CsvFormat, RowsAndTheirLines) {
  struct Case {
    std::string bytes;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;
  } cases[] = {
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},  // LF ends, no end on the last row
      {"a\rb\r", {{"a"}, {"b"}}, {1, 2}},               // CR alone
      {"a,,\r\n,\r\n", {{"a", "", ""}, {"", ""}}, {1, 2}},
      {"\r\n\r\na\r\n\n", {{"a"}}, {3}},                // blank lines are no rows
      {"\"\"\r\n", {{""}}, {1}},                        // a quoted empty value is one
      {"\"x,y\",\"say \"\"hi\"\"\"\r\n", {{"x,y", "say \"hi\""}}, {1}},
      // Line breaks inside quotes are kept byte for byte and counted.
      {"\"1\r\n2\",\"3\n4\r5\"\r\nnext\r\n", {{"1\r\n2", "3\n4\r5"}, {"next"}}, {1, 5}},
      // A quote inside an unquoted value is a letter; spaces are kept.
      {"5'3\", a b \r\n", {{"5'3\"", " a b "}}, {1}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    const Read read = ReadAll(c.bytes);
    EXPECT_EQ(read.rows, c.rows) << c.bytes;
    EXPECT_EQ(read.lines, c.lines) << c.bytes;
  }
}

TEST(CsvFormat, EachFieldKnowsTheLineItStartsOn) {
  std::vector<CsvRow> rows;
  CsvFault fault;
  ASSERT_TRUE(ReadCsv("a,\"b\r\n\r\nb\",c\r\n", rows, fault));
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].fields.size(), 3u);
  EXPECT_EQ(rows[0].fields[0].line, 1);
  EXPECT_EQ(rows[0].fields[1].line, 1);
  EXPECT_EQ(rows[0].fields[2].line, 3);
}

TEST(CsvFormat, FaultsWithTheirLineAndColumn) {
  struct Case {
    std::string bytes;
    int line;
    int column;
  } cases[] = {
      {"a,b\r\nc,\"open\r\n\r\n", 2, 2},      // never closed: where the field starts
      {"a,\"b\"c,d\r\n", 1, 2},               // text after the closing quote
      {"a\r\n\"x\r\ny\"z\r\n", 3, 1},         // after a line break inside quotes
  };
  for (const Case& c : cases) {
    std::vector<CsvRow> rows;
    CsvFault fault;
    EXPECT_FALSE(ReadCsv(c.bytes, rows, fault)) << c.bytes;
    EXPECT_EQ(fault.line, c.line) << c.bytes;
    EXPECT_EQ(fault.column, c.column) << c.bytes;
    EXPECT_FALSE(fault.what.empty());
  }
}

TEST(CsvFormat, ReadingStopsAtTheFirstRowBeyondTheLimit) {
  std::vector<CsvRow> rows;
  CsvFault fault;
  EXPECT_TRUE(ReadCsv("a\r\n\r\nb\r\n", rows, fault, 2));
  EXPECT_FALSE(ReadCsv("a\r\n\r\nb\r\nc\r\n\"x", rows, fault, 2));
  EXPECT_EQ(fault.line, 4);
  EXPECT_EQ(fault.column, 1);
  EXPECT_EQ(rows.size(), 2u);
}

TEST(CsvFormat, ValuesGoOutAndComeBackAsTheyWere) {
  const std::vector<std::string> values = {
      "plain", "", "a,b", "\"quoted\"", "two\r\nlines", "lf\nonly", "cr\ronly", " edge ", "\"",
      ",", "x\"y"};
  const std::string line = CsvLine(values);
  EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
  EXPECT_EQ(line.substr(0, 10), "plain,,\"a,");
  const Read read = ReadAll(line + CsvLine({"after"}));
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[0], values);
  EXPECT_EQ(read.rows[1], std::vector<std::string>{"after"});
  // Only what must be quoted is.
  EXPECT_EQ(CsvQuoted("ชื่อ 12"), "ชื่อ 12");
  EXPECT_EQ(CsvQuoted(" lead"), "\" lead\"");
  EXPECT_EQ(CsvQuoted("say \"hi\""), "\"say \"\"hi\"\"\"");
}

}  // namespace
}  // namespace tabian
