// The typeset style against the dot style: every field's left edge where the dot printer's first
// dot of it stands, headings centred where the dot style centres them, the photo frame the size
// of the dot style's, and Thai digits where asked.
#include "print/typeset_page.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/printer/typeset_raster.h"
#include "platform/printer/virtual_printer.h"
#include "print/certificate.h"
#include "print/printer_capture.h"
#include "records/globals.h"
#include "text/display_code.h"

namespace tabian::testing {
namespace {

// Paper dots (720 per inch) in a millimetre.
constexpr double DotsPerMillimetre = PaperDotsPerInch / 25.4;

PersonRecord Girl() {
  PersonRecord r;
  r.FirstName = FromUtf8(u8"กัญญารัตน์");
  r.LastName = FromUtf8(u8"ศรีสุข");
  r.Sex = FromUtf8(u8"หญิง");
  r.NumberText = CountedString::Ascii("01234");
  r.BirthDay = CountedString::Ascii("17");
  r.BirthMonth = FromUtf8(u8"กุมภาพันธ์");
  r.BirthYear = CountedString::Ascii("2552");
  r.LongText1 = FromUtf8(u8"นายประยุทธ์ ศรีสุข");
  r.LongText2 = FromUtf8(u8"นางน้ำฝน ศรีสุข");
  r.ClassText = FromUtf8(u8"ม.3");
  return r;
}

void SetSettings() {
  TodayDay = CountedString::Ascii("5");
  TodayMonthName = FromUtf8(u8"มกราคม");
  TodayYear = CountedString::Ascii("2570");
  HeadingText1 = FromUtf8(u8"โรงเรียนบ้านหนองบัววิทยา");
  HeadingText2 = FromUtf8(u8" จังหวัดขอนแก่น");
  PositionLineText = FromUtf8(u8"ผู้อำนวยการ") + HeadingText1;
  SignatoryNames = {FromUtf8(u8"นายสมชาย ใจดี"), FromUtf8(u8"นางวิไล รักเรียน"),
                    FromUtf8(u8"นายบุญมี มีสุข"), FromUtf8(u8"นางวิไล รักเรียน"),
                    FromUtf8(u8"นายบุญมี มีสุข"), FromUtf8(u8"นางสุดา แสงทอง")};
  SignatureKind = 2;
  TitleOverride.Clear();
}

// The dot style's page of the layout, as the virtual printer prints it.
PageBitmap DotPage(const PrintLayout& layout) {
  PrinterCapture capture;
  PrintSteps(layout);
  const std::string stream = capture.Take();
  PageBitmap page;
  VirtualPrinter printer([](const std::uint8_t*, std::size_t) { return true; }, PrinterRom::Thai,
                         [&page](const PageBitmap& printed) { page = printed; });
  printer.Feed({reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()});
  printer.EndJob();
  return page;
}

// The leftmost ink in a band of rows and a span of columns (paper dots); -1 when none.
int LeftmostInk(const PageBitmap& page, int top, int bottom, int left, int right) {
  for (int x = std::max(0, left); x < std::min(page.width, right); ++x)
    for (int y = std::max(0, top); y < std::min(page.height, bottom); ++y)
      if (page.Ink(x, y)) return x;
  return -1;
}

std::shared_ptr<const Typeface> Face() {
  std::string error;
  const std::string path = FindTypeface();
  return path.empty() ? nullptr : Typeface::Load(path, error);
}

class TypesetCertificateTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSettings(); }
};

TEST_F(TypesetCertificateTest, EveryFieldStartsWithinHalfAMillimetreOfTheDotStylesFirstDot) {
  const auto face = Face();
  if (!face) GTEST_SKIP() << "Laksaman (fonts-tlwg-laksaman-ttf) is not installed";
  for (const CertificateKind kind : {CertificateKind::P, CertificateKind::Q}) {
    const PrintLayout layout = LayOutCertificate(Girl(), kind);
    const PageBitmap dots = DotPage(layout);
    const SetPage page = TypesetPage(layout, false);
    PageBitmap set;
    ASSERT_TRUE(DrawSetPage(*face, page, set));
    int fields = 0;
    for (const SetRun& run : page.runs) {
      if (run.centred) continue;
      const int x = static_cast<int>(run.x * PaperDotsPerPosition);
      const int baseline = static_cast<int>(run.baseline * PaperDotsPerPosition);
      const int body = static_cast<int>(run.size * PaperDotsPerPosition);
      // From a little before the field (never as far back as the field before it, two columns
      // away) to a little into it, over the height of its letters.
      const int from = x - static_cast<int>(1.5 * DotsPerMillimetre);
      const int to = x + static_cast<int>(3 * DotsPerMillimetre);
      const int dot = LeftmostInk(dots, baseline - body, baseline + body / 4, from, to);
      const int typeset = LeftmostInk(set, baseline - body, baseline + body / 4, from, to);
      ASSERT_GE(dot, 0) << run.text;
      ASSERT_GE(typeset, 0) << run.text;
      EXPECT_LE(std::abs(dot - typeset), 0.5 * DotsPerMillimetre)
          << run.text << ": dots at " << dot << ", typeset at " << typeset;
      ++fields;
    }
    EXPECT_GE(fields, 20) << "labels and fields of every line";
  }
}

TEST_F(TypesetCertificateTest, HeadingsAreCentredWhereTheDotStyleCentresThemAndTheFrameIsItsSize) {
  const PrintLayout layout = LayOutCertificate(Girl(), CertificateKind::Q);
  const SetPage page = TypesetPage(layout, false);
  int headings = 0;
  for (const SetRun& run : page.runs) {
    if (!run.centred) continue;
    ++headings;
    // Column 38 of the 76 the double-width heading's line spans, from the margin of 10.
    EXPECT_DOUBLE_EQ(run.x, PrintableLeftDots + 30 * (10 + 38));
    EXPECT_EQ(run.size, TypesetHeadingSize);
  }
  EXPECT_EQ(headings, 2);
  ASSERT_EQ(page.frames.size(), 1u);
  const SetFrame& frame = page.frames[0];
  // From the middle of the first + (column 1) to the middle of the last (column 17), over the
  // seven lines of three rows from the first edge to the last.
  EXPECT_DOUBLE_EQ(frame.right - frame.left, 16 * 30);
  EXPECT_DOUBLE_EQ(frame.bottom - frame.top, 6 * 3 * 2 * 19);
}

TEST_F(TypesetCertificateTest, ThaiDigitsReplaceEveryDigitOnlyWhenAsked) {
  const PrintLayout layout = LayOutCertificate(Girl(), CertificateKind::P);
  std::string arabic, thai;
  for (const SetRun& run : TypesetPage(layout, false).runs) arabic += run.text + "|";
  for (const SetRun& run : TypesetPage(layout, true).runs) thai += run.text + "|";
  EXPECT_NE(arabic.find("2570"), std::string::npos);
  EXPECT_NE(arabic.find("01234"), std::string::npos) << "the student number keeps its zero";
  EXPECT_EQ(arabic.find("๒"), std::string::npos);
  EXPECT_EQ(thai.find_first_of("0123456789"), std::string::npos) << thai;
  EXPECT_NE(thai.find("๒๕๗๐"), std::string::npos) << "the date's year";
  EXPECT_NE(thai.find("๐๑๒๓๔"), std::string::npos);
}

TEST_F(TypesetCertificateTest, TheFieldsReadAsTheRecordHoldsThem) {
  const PrintLayout layout = LayOutCertificate(Girl(), CertificateKind::P);
  std::vector<std::string> texts;
  for (const SetRun& run : TypesetPage(layout, false).runs) texts.push_back(run.text);
  for (const char* field : {"นางสาวกัญญารัตน์", "ศรีสุข", "01234", "17", "เดือนกุมภาพันธ์", "พ.ศ. 2552",
                            "นายประยุทธ์ ศรีสุข", "นางน้ำฝน ศรีสุข", "(นางสุดา แสงทอง)"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), field), texts.end()) << field;
}

TEST_F(TypesetCertificateTest, EveryNamedPartOfTheCertificateIsPlacedWhereItsLinePrints) {
  const PrintLayout layout = LayOutCertificate(Girl(), CertificateKind::Q);
  const std::vector<PlacedLine> lines = PlaceLines(layout);
  std::vector<std::u8string> names;
  double previous = 0;
  for (const PlacedLine& line : lines) {
    EXPECT_GT(line.letters, previous) << "lines placed down the page in order";
    previous = line.letters;
    for (const LineZone& zone : line.step->zones) {
      if (names.empty() || names.back() != zone.name) names.push_back(zone.name);
      EXPECT_GE(line.lastColumn, zone.column) << "text reaches each part";
    }
  }
  // The heading at double height and width: its letters take two columns each, so it spans the
  // 76-column line's middle, column 38, evenly.
  EXPECT_TRUE(lines.front().doubleHeight);
  EXPECT_EQ(lines.front().firstColumn + lines.front().lastColumn, 76);
  EXPECT_GT(lines.front().lastColumn - lines.front().firstColumn, 20);
  EXPECT_EQ(names.size(), 14u) << "two headings, the three lines' six parts, conduct, date, "
                                  "signer, frame, registrar, remark";
}

}  // namespace
}  // namespace tabian::testing
