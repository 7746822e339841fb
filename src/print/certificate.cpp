// PrintCertificate's steps: title, headings, the three data lines, the date line, the signature
// block and the photo frame.
#include "print/certificate.h"

#include <string>

#include "print/certificate_texts.h"
#include "print/print_settings.h"
#include "print/typeset_page.h"
#include "print/print_texts.h"
#include "records/globals.h"
#include "screen/counting.h"
#include "text/named_codes.h"

namespace tabian {

CountedString TitleOverride;

namespace {

constexpr std::uint8_t DoubleWidth = 5;
constexpr std::uint8_t Emphasis = 2;
constexpr std::uint8_t Condensed = 3;
// The double-width letters a heading's line holds from the margin of 10 to the printer's 8 in.
constexpr int DoubleWidthHeadingColumns = 43;
constexpr int AdultAge = 15;
constexpr int HeadingHalfWidth = 38;
constexpr int SignatureCentreTwice = 113;  // column 56.5
constexpr int NumberColumn = 52;
constexpr int FatherColumn = 45;
constexpr int ClassColumn = 45;
constexpr int ClassCodeIndex = 2;
// Where the signature block's outline begins on the test page: the deputy's line's column.
constexpr int SignatureZoneColumn = 36;

// The text as a whole number of the PC's 16-bit range; anything else counts as 0.
int ValueOf(const CountedString& text) {
  const std::string& bytes = text.Bytes();
  std::size_t i = 0;
  bool negative = false;
  if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-')) negative = bytes[i++] == '-';
  // Empty text and a lone sign both count as 0.
  if (i == bytes.size()) return 0;
  long value = 0;
  for (; i < bytes.size(); ++i) {
    if (bytes[i] < '0' || bytes[i] > '9') return 0;
    value = value * 10 + (bytes[i] - '0');
    // Stopping here keeps a long run of digits from overflowing. 32768 itself must pass, because
    // "-32768" is in range once negated; "32768" without the minus is turned into 0 by the last
    // test.
    if (value > 32768) return 0;
  }
  if (negative) value = -value;
  return value >= -32768 && value <= 32767 ? static_cast<int>(value) : 0;
}

CountedString Fillers(int count) {
  CountedString fillers;
  for (int i = 0; i < count; ++i) fillers.Append(Codes::NoBreakSpace);
  return fillers;
}

CountedString Spaces(int count) {
  CountedString spaces;
  for (int i = 0; i < count; ++i) spaces.Append(' ');
  return spaces;
}

const CountedString& ClassText(const PersonRecord& record) {
  const std::array<CountedString, 6>& texts = CertificateTexts().ClassTexts;
  // The length is tested before the byte is read. Short text, or a code outside '1' to '5', takes
  // entry 0; code '3' takes entry 3.
  if (record.ClassText.Length() <= ClassCodeIndex) return texts[0];
  const std::uint8_t code = record.ClassText[ClassCodeIndex];
  return code >= '1' && code <= '5' ? texts[code - '0'] : texts[0];
}

// A year, a month or a date as the certificate writes it: two fillers, the month label, the
// month, two fillers, the era abbreviation, one filler, the year.
CountedString MonthAndYear(const CountedString& month, const CountedString& year) {
  const CertificateTextCatalogue& t = CertificateTexts();
  return Fillers(2) + t.MonthLabel + month + Fillers(2) + t.EraAbbreviation + Fillers(1) + year;
}

// Writes the same printer code before and after the text: the first switches the effect on, the
// second ends it.
CountedString Bracketed(CountedString text, std::uint8_t code) {
  CountedString line;
  line.Append(code);
  line += text;
  line.Append(code);
  return line;
}

// The signature block pads with ordinary spaces.
CountedString CentredOnSignatureColumn(const CountedString& text) {
  // The centre is kept doubled so that the half column survives integer arithmetic. A text of 20
  // gets (113 - 20) / 2 = 46 spaces and fills columns 47 to 66, whose middle is 56.5. A text of
  // 113 or more gets none.
  const int n = SpacingCount(text);
  return Spaces(n < SignatureCentreTwice ? (SignatureCentreTwice - n) / 2 : 0) + text;
}

CountedString InParentheses(const CountedString& name) {
  return CountedString::Ascii("(") + name + CountedString::Ascii(")");
}

}  // namespace

CountedString CertificateLine1(const PersonRecord& record) {
  const CertificateTextCatalogue& t = CertificateTexts();
  CountedString line = Spaces(8) + t.Line1Label + CertificateTitle(record) + record.FirstName +
                       Fillers(2) + record.LastName;
  // A name that already reaches the column gets no fillers, so the number label follows it
  // directly and nothing is cut.
  FillToColumn(line, NumberColumn);
  return line + t.NumberLabel + record.NumberText;
}

CountedString CertificateLine2(const PersonRecord& record) {
  const CertificateTextCatalogue& t = CertificateTexts();
  CountedString line =
      t.BirthDayLabel + record.BirthDay + MonthAndYear(record.BirthMonth, record.BirthYear);
  FillToColumn(line, FatherColumn);
  return line + t.FatherLabel + record.LongText1;
}

CountedString CertificateLine3(const PersonRecord& record) {
  const CertificateTextCatalogue& t = CertificateTexts();
  CountedString line = t.MotherLabel + record.LongText2;
  FillToColumn(line, ClassColumn);
  return line + t.ClassPhrase + ClassText(record);
}

// The day, month name and year are globals that the certificate date screen changes, so the line
// shows their values at the moment it is built.
CountedString CertificateDateLine() {
  return Spaces(8) + CertificateTexts().DateLabel + TodayDay +
         MonthAndYear(TodayMonthName, TodayYear);
}

CountedString CertificateTitle(const PersonRecord& record) {
  if (!TitleOverride.Empty()) return TitleOverride;
  // Only the years are compared, so a birthday later in the year makes no difference: 2560 - 2545
  // = 15 is adult. A birth year that is not a number leaves the whole current year as the age,
  // which also gives an adult title.
  const int age = ValueOf(TodayYear) - ValueOf(record.BirthYear);
  const bool male = !record.Sex.Empty() && record.Sex[0] == Codes::ChoChang;
  const std::array<CountedString, 4>& titles = CertificateTexts().Titles;
  // Titles are ordered boy, man, girl, woman. An empty sex field, or a code other than ChoChang,
  // takes the last two.
  if (age >= AdultAge) return male ? titles[1] : titles[3];
  return male ? titles[0] : titles[2];
}

CountedString CentredHeading(const CountedString& heading) {
  const int n = SpacingCount(heading);
  // Departure: the PC printed every heading at double width. A school's own name (SCHOOL.DAT)
  // can be longer than the line holds so: the printer then wrapped it onto the next line, its
  // marks' row on the wrong one, and spoiled the certificate. Such a heading is printed at
  // single width, or condensed where even that would not hold it, centred on the same line.
  if (n <= DoubleWidthHeadingColumns)
    return Fillers(n < HeadingHalfWidth ? HeadingHalfWidth - n : 0) + Bracketed(heading, DoubleWidth);
  if (n <= 2 * DoubleWidthHeadingColumns)
    return Fillers(n < 2 * HeadingHalfWidth ? (2 * HeadingHalfWidth - n) / 2 : 0) + heading;
  // Condensed, 20 characters an inch where a column is of 12: three fifths of a column each.
  const int columns = (3 * n + 4) / 5;
  return Fillers(columns < 2 * HeadingHalfWidth ? (2 * HeadingHalfWidth - columns) / 2 : 0) +
         Bracketed(heading, Condensed);
}

void FillToColumn(CountedString& line, int column) {
  // Departure: a line at its capacity takes no more fillers; the PC's loop would never have
  // ended there.
  while (SpacingCount(line) < column && line.Length() < TextCapacity)
    line.Append(Codes::NoBreakSpace);
}

PrintLayout LayOutCertificate(const PersonRecord& record, CertificateKind kind) {
  const CertificateTextCatalogue& t = CertificateTexts();
  PrintLayout layout;
  AddSetup(layout, 10, 19);
  AddEmptyLines(layout, 6);
  AddStep(layout, PrintStep::Kind::SetUpProgram);
  AddEmptyLines(layout, 2);
  AddSetup(layout, 10, 36);
  AddStep(layout, PrintStep::Kind::HeadingsOn);
  AddLine(layout, CentredHeading(kind == CertificateKind::P ? t.HeadingP : t.HeadingQ),
          LineRole::Heading, {{0, u8"หัวเรื่อง (ชนิดใบรับรอง)"}});
  AddLine(layout, CentredHeading(HeadingText1 + HeadingText2), LineRole::Heading,
          {{0, u8"ชื่อโรงเรียน จังหวัด"}});
  AddStep(layout, PrintStep::Kind::HeadingsOff);
  AddSetup(layout, 10, 19);
  AddEmptyLines(layout, 3);
  if (kind == CertificateKind::P) AddSetup(layout, 12, 19);
  AddLine(layout, CertificateLine1(record), LineRole::Body,
          {{8, u8"คำนำหน้า ชื่อ สกุล"}, {NumberColumn, u8"เลขประจำตัว"}});
  AddEmptyLines(layout, 1);
  AddLine(layout, CertificateLine2(record), LineRole::Body,
          {{0, u8"วันเดือนปีเกิด"}, {FatherColumn, u8"บิดา"}});
  AddEmptyLines(layout, 1);
  AddLine(layout, CertificateLine3(record), LineRole::Body,
          {{0, u8"มารดา"}, {ClassColumn, u8"ชั้น"}});
  AddEmptyLines(layout, 1);
  if (kind == CertificateKind::Q) {
    AddLine(layout, Bracketed(t.ConductLine, Emphasis), LineRole::Emphasised,
            {{0, u8"ความประพฤติ (ใบ Q)"}});
    AddEmptyLines(layout, 2);
  } else {
    AddEmptyLines(layout, 1);
  }
  AddLine(layout, CertificateDateLine(), LineRole::Body, {{8, u8"วันที่ออกใบรับรอง"}});
  AddEmptyLines(layout, 5);
  AddSignatureBlock(layout, SignatureKind);
  AddPhotoFrameBlock(layout);
  return layout;
}

void PrintCertificate(const PersonRecord& record, CertificateKind kind) {
  const PrintLayout layout = LayOutCertificate(record, kind);
  // Departure: the PC's printer printed its own glyphs. The typeset style sets the same layout in
  // a typeface, as a PDF: no printer bytes are sent, so CRUT.COM, which prepares the printer, is
  // not run for it.
  if (PrintStyle == CertificateStyle::Typeset && PrintTypeset(layout)) return;
  PrintSteps(layout);
}

void AddSignatureBlock(PrintLayout& layout, int kind) {
  if (kind < 1 || kind > 5) return;
  const std::vector<LineZone> signer = {{SignatureZoneColumn, u8"ผู้ลงนาม"}};
  AddLine(layout, CentredOnSignatureColumn(InParentheses(SignatoryNames[kind - 1])),
          LineRole::Body, signer);
  if (kind > 1) AddLine(layout, Spaces(42) + CertificateTexts().OnBehalfLine, LineRole::Body, signer);
  AddLine(layout, CentredOnSignatureColumn(PositionLineText), LineRole::Body, signer);
}

void AddPhotoFrameBlock(PrintLayout& layout) {
  const CountedString edge = CountedString::Ascii(" + - - - - - - - +");
  const CountedString side = CountedString::Ascii(" |               |");
  AddEmptyLines(layout, 2);
  const std::vector<LineZone> frame = {{1, u8"กรอบรูปถ่าย"}};
  AddLine(layout, edge, LineRole::FrameTop, frame);
  for (int i = 0; i < 5; ++i) AddLine(layout, side, LineRole::FrameSide, frame);
  AddLine(layout, edge, LineRole::FrameBottom, frame);
  AddEmptyLines(layout, 2);
  const std::vector<LineZone> registrar = {{0, u8"นายทะเบียน"}};
  AddLine(layout, InParentheses(SignatoryNames[5]), LineRole::Body, registrar);
  AddLine(layout, Spaces(5) + PrintTexts().PhotoSignatoryLabel, LineRole::Body, registrar);
  AddEmptyLines(layout, 2);
  AddLine(layout, Spaces(20) + CertificateTexts().RemarkLine, LineRole::Body,
          {{20, u8"หมายเหตุ"}});
  AddStep(layout, PrintStep::Kind::FormFeed);
}

void SignatureBlock(int kind) {
  PrintLayout layout;
  AddSignatureBlock(layout, kind);
  PrintSteps(layout);
}

void PhotoFrameBlock() {
  PrintLayout layout;
  AddPhotoFrameBlock(layout);
  PrintSteps(layout);
}

}  // namespace tabian
