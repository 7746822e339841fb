// The list laid out line by line and page by page.
#include "print/year_list_print.h"

#include <vector>

#include "platform/pc/printer.h"
#include "platform/pc/runner.h"
#include "platform/printer/printer_font.h"
#include "print/certificate.h"
#include "print/print_layout.h"
#include "print/print_line.h"
#include "print/print_settings.h"
#include "print/typeset_page.h"
#include "print/year_list_texts.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "records/year_list.h"
#include "screen/counting.h"
#include "text/named_codes.h"

namespace tabian {

namespace {

// Columns of the list's lines, from the left margin.
constexpr int NameColumn = 7;
// These columns serve both the header and the record lines, so changing one moves a heading
// together with the entries under it.
constexpr int SexColumn = 48;
constexpr int BirthColumn = 55;
constexpr int ClassColumn = 75;
// With the left margin of 6 set in PrintYearList, a full line ends at column 90, inside the 96
// that 8 in holds at 12 cpi.
constexpr int LineColumns = 84;

CountedString Number(int value) { return CountedString::Ascii(std::to_string(value)); }

CountedString Centred(const CountedString& text) {
  CountedString line;
  // Halving rounds down, so an odd blank falls on the right: a text of 21 columns gets 31 before
  // it and 32 after.
  FillToColumn(line, (LineColumns - SpacingCount(text)) / 2);
  return line + text;
}

// The record number right-aligned in five columns.
CountedString NumberColumn(int number) {
  const CountedString digits = Number(number);
  CountedString line;
  // 42 gets three blanks and ends at column 5. The two columns left before NameColumn are also the
  // gap at which the typeset style starts a new run.
  FillToColumn(line, 5 - digits.Length());
  return line + digits;
}

CountedString ListLine(const PersonRecord& record, int number) {
  // A single blank keeps the parts of a name or a date in one typeset run; two in a row would
  // split them.
  const CountedString space{Codes::NoBreakSpace};
  CountedString line = NumberColumn(number);
  FillToColumn(line, NameColumn);
  line += CertificateTitle(record) + record.FirstName + space + record.LastName;
  FillToColumn(line, SexColumn);
  line += record.Sex;
  FillToColumn(line, BirthColumn);
  line += record.BirthDay + space + record.BirthMonth + space + record.BirthYear;
  FillToColumn(line, ClassColumn);
  return line + record.ClassText;
}

void PageHeading(PrintLayout& layout, int page, int pages) {
  const YearListTextCatalogue& t = YearListTexts();
  AddLine(layout, Centred(HeadingText1 + HeadingText2), LineRole::Centred);
  AddLine(layout, Centred(t.ListTitle + TitleText), LineRole::Centred);
  CountedString pageLine;
  const CountedString pageText = t.Page + Number(page) + t.Of + Number(pages);
  // Right-aligned, so the page count ends at LineColumns however many digits it has.
  FillToColumn(pageLine, LineColumns - SpacingCount(pageText));
  AddLine(layout, pageLine + pageText);
  CountedString header = t.NumberHeading;
  FillToColumn(header, NameColumn);
  header += t.NameHeading;
  FillToColumn(header, SexColumn);
  header += t.SexHeading;
  FillToColumn(header, BirthColumn);
  header += t.BirthHeading;
  FillToColumn(header, ClassColumn);
  AddLine(layout, header + t.ClassHeading);
  AddEmptyLines(layout, 1);
}

// Reads the records in file order, so an index into the result plus 1 is the record's number. Both
// year files are closed again before anything is laid out.
std::vector<PersonRecord> YearRecords() {
  OpenYearFiles();
  std::int32_t count = 0;
  DataFile.FileSize(count);
  std::vector<PersonRecord> records;
  records.reserve(static_cast<std::size_t>(count));
  for (std::int32_t k = 0; k < count; ++k) {
    PersonRecordBytes bytes{};
    DataFile.Read(bytes.data());
    records.push_back(DecodePersonRecord(bytes));
  }
  DataFile.Close();
  IndexFile.Close();
  return records;
}

}  // namespace

YearListPrinted PrintYearList() {
  const YearListTextCatalogue& t = YearListTexts();
  const std::vector<PersonRecord> records = YearRecords();
  const std::vector<int> order = ListOrder(records);
  YearListPrinted printed;
  printed.records = static_cast<int>(records.size());
  // Rounds up, so one record more than a full page adds a page. With no records there is still one
  // page, with headings and zero totals.
  printed.pages = std::max(1, (printed.records + ListLinesPerPage - 1) / ListLinesPerPage);

  // The printer made ready as for a certificate: its Thai set loaded by the set-up program, or
  // by this program where the printer needs it. The list is laid out whole, then printed in the
  // style chosen, as a certificate is.
  PrintLayout layout;
  AddSetup(layout, 6, 19);
  AddStep(layout, PrintStep::Kind::SetUpProgram);
  for (int page = 1; page <= printed.pages; ++page) {
    AddEmptyLines(layout, 2);
    PageHeading(layout, page, printed.pages);
    const int from = (page - 1) * ListLinesPerPage;
    const int to = std::min(printed.records, from + ListLinesPerPage);
    for (int k = from; k < to; ++k) {
      const PersonRecord& record = records[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
      // The number printed is the record's place in the data file, not in the sorted list: index 4
      // prints as 5 wherever it is listed.
      AddLine(layout, ListLine(record, order[static_cast<std::size_t>(k)] + 1));
      // The sex code of the certificate's title rule: 168 for a boy.
      if (record.Sex.Length() > 0 && record.Sex[0] == 168)
        ++printed.boys;
      else if (record.Sex.Length() > 0)
        ++printed.girls;
    }
    // The counts grow as lines are laid out and are complete only here. A record with an empty sex
    // counts only in the overall total.
    if (page == printed.pages) {
      AddEmptyLines(layout, 1);
      AddLine(layout,
              Centred(t.Boys + Number(printed.boys) + t.Persons + t.Girls + Number(printed.girls) +
                      t.Persons + t.All + Number(printed.records) + t.Persons),
              LineRole::Centred);
    }
    // The feed after the last page adds no empty typeset page, because TypesetPages makes pages
    // only up to the last one holding a line.
    AddStep(layout, PrintStep::Kind::FormFeed);
  }
  // The style is tested first because PrintTypeset itself prints. When it returns false nothing
  // has been sent, so the same layout goes out in dots.
  if (PrintStyle == CertificateStyle::Typeset && PrintTypeset(layout)) return printed;
  PrintSteps(layout);
  return printed;
}

}  // namespace tabian
