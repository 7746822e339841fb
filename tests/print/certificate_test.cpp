// The certificate: its layout rules one by one, the whole printer stream of P and Q certificates
// against stored reference streams, and CRUT.COM at its place.
#include "print/certificate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/printer/escp_printer.h"
#include "platform/backends/headless.h"
#include "platform/printer/page_raster.h"
#include "platform/pc/printer.h"
#include "platform/printer/printer_font.h"
#include "print/certificate_texts.h"
#include "print/print_line.h"
#include "print/print_texts.h"
#include "print/printer_capture.h"
#include "records/globals.h"
#include "screen/counting.h"
#include "text/display_code.h"
#include "support/reference_run.h"
#include "support/scratch_directory.h"

namespace tabian::testing {
namespace {

constexpr std::uint8_t Filler = 160;

CountedString Repeat(std::uint8_t code, int count) {
  CountedString text;
  for (int i = 0; i < count; ++i) text.Append(code);
  return text;
}

// A name of `count` counted codes with marks among them: the marks take no column.
CountedString NameOfCount(int count) {
  CountedString name = FromUtf8(u8"นายสมศักดิ์ ");  // 9 counted codes, three marks
  while (SpacingCount(name) < count) name += FromUtf8(u8"ก");
  return name;
}

// The settings every certificate here is printed with.
void SetCertificateSettings() {
  TodayDay = CountedString::Ascii("5");
  TodayMonthName = FromUtf8(u8"มีนาคม");
  TodayYear = CountedString::Ascii("2569");
  HeadingText1 = FromUtf8(u8"โรงเรียนบ้านหนองบัววิทยา");
  HeadingText2 = FromUtf8(u8" จังหวัดขอนแก่น");
  PositionLineText = FromUtf8(u8"ผู้อำนวยการ") + HeadingText1;
  SignatoryNames = {NameOfCount(28), NameOfCount(29), NameOfCount(30), FromUtf8(u8"นางวิไล รักเรียน"),
                    FromUtf8(u8"นายบุญมี มีสุข"), FromUtf8(u8"นางสุดา แสงทอง")};
  SignatureKind = 1;
  TitleOverride.Clear();
}

PersonRecord Person(std::u8string_view sex, std::string_view birthYear,
                    std::u8string_view classText) {
  PersonRecord r;
  r.FirstName = FromUtf8(u8"สมชาย");
  r.LastName = FromUtf8(u8"ใจดี");
  r.Sex = FromUtf8(sex);
  r.NumberText = CountedString::Ascii("12345");
  r.BirthDay = CountedString::Ascii("17");
  r.BirthMonth = FromUtf8(u8"กุมภาพันธ์");
  r.BirthYear = CountedString::Ascii(birthYear);
  r.LongText1 = FromUtf8(u8"นายสมศักดิ์ ใจดี");
  r.LongText2 = FromUtf8(u8"นางสมศรี ใจดี");
  r.ClassText = FromUtf8(classText);
  return r;
}

const CertificateTextCatalogue& T() { return CertificateTexts(); }

class CertificateTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCertificateSettings(); }
  void TearDown() override { TitleOverride.Clear(); }
};

TEST_F(CertificateTest, TitleFollowsSexAndAgeUnlessOverridden) {
  const struct {
    const char* what;
    std::u8string_view sex;
    std::string_view birthYear;
    int title;
  } cases[] = {
      {"male, 14", u8"ชาย", "2555", 0},       {"male, 15", u8"ชาย", "2554", 1},
      {"female, 14", u8"หญิง", "2555", 2},   {"female, 15", u8"หญิง", "2554", 3},
      {"empty sex counts as another", u8"", "2560", 2},
      {"born after today: age below 0", u8"ชาย", "2575", 0},
      {"empty birth year: age is TodayYear", u8"ชาย", "", 1},
      {"not a number: age is TodayYear", u8"หญิง", "25-4", 3},
      {"beyond the 16-bit range counts as 0", u8"ชาย", "99999", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CertificateTitle(Person(c.sex, c.birthYear, u8"ม.1")), T().Titles[c.title]) << c.what;
  }
  // Only the first code of Sex is looked at.
  EXPECT_EQ(CertificateTitle(Person(u8"ชx", "2560", u8"")), T().Titles[0]);
  // An empty or unreadable TodayYear counts as 0: every person is a child.
  TodayYear.Clear();
  EXPECT_EQ(CertificateTitle(Person(u8"ชาย", "2500", u8"")), T().Titles[0]);
  TodayYear = CountedString::Ascii("2569");

  TitleOverride = T().Titles[2];
  EXPECT_EQ(CertificateTitle(Person(u8"ชาย", "2500", u8"")), T().Titles[2]);
}

TEST_F(CertificateTest, ClassTextFollowsTheThirdCodeOfClassText) {
  const struct {
    std::u8string_view classText;
    int text;
  } cases[] = {{u8"ม.1/2", 1}, {u8"ม.2", 2}, {u8"ม.5/9", 5}, {u8"ม.7", 0},
               {u8"ม.0", 0},   {u8"ม.", 0},  {u8"", 0},      {u8"ม.x", 0}, {u8"11", 0}};
  for (const auto& c : cases) {
    const CountedString line = CertificateLine3(Person(u8"ชาย", "2550", c.classText));
    const CountedString& expected = T().ClassTexts[c.text];
    ASSERT_GE(line.Length(), expected.Length());
    EXPECT_EQ(CountedString::FromBytes(line.Bytes().substr(line.Length() - expected.Length())),
              expected)
        << ToUtf8(FromUtf8(c.classText));
    EXPECT_EQ(line.Bytes().substr(line.Length() - expected.Length() - T().ClassPhrase.Length(),
                                  T().ClassPhrase.Length()),
              T().ClassPhrase.Bytes());
  }
}

TEST_F(CertificateTest, HeadingIsCentredOnSeventySixColumnsByFillers) {
  for (const auto& [count, fillers] : std::vector<std::pair<int, int>>{
           {16, 22}, {18, 20}, {37, 1}, {38, 0}, {43, 0}}) {
    const CountedString heading = CentredHeading(Repeat('A', count));
    EXPECT_EQ(heading, Repeat(Filler, fillers) + CountedString{5} + Repeat('A', count) +
                           CountedString{5})
        << count;
  }
  // Longer than the line holds at double width (a school's own long name): single width, then
  // condensed (three fifths of a column a letter), centred on the same 76 columns; never wider
  // than the printer's line, which would wrap it.
  for (const auto& [count, fillers, mode] : std::vector<std::tuple<int, int, int>>{
           {44, 16, 0}, {76, 0, 0}, {86, 0, 0}, {87, 11, 3}, {120, 2, 3}, {143, 0, 3}}) {
    const CountedString letters = Repeat('A', count);
    const CountedString expected = mode == 0 ? letters
                                             : CountedString{3} + letters + CountedString{3};
    EXPECT_EQ(CentredHeading(letters), Repeat(Filler, fillers) + expected) << count;
  }
  // Marks and the extra glyphs take no count, so they do not move the heading.
  const CountedString marked = FromUtf8(u8"ใบรับรองผลการศึกษา");
  EXPECT_EQ(CentredHeading(marked).Bytes().find_first_not_of(static_cast<char>(Filler)),
            static_cast<std::size_t>(38 - SpacingCount(marked)));
}

TEST_F(CertificateTest, NumberTextStandsAtColumnFiftyTwoUnlessTheNameReachesPastIt) {
  // Up to the end of LastName line 1 counts 8 + 9 (the label's 11 codes hold two marks) + 2 +
  // title + FirstName + 2 + LastName.
  PersonRecord atForty = Person(u8"ชาย", "2550", u8"ม.1");  // title 2: 3 codes
  atForty.FirstName = FromUtf8(u8"ธนากร");                      // 5
  atForty.LastName = FromUtf8(u8"ศรีประเสริฐสุข");               // 11 counted, 3 marks
  PersonRecord past = atForty;
  past.FirstName = Repeat('A', 25);
  past.LastName = Repeat('B', 25);
  for (const auto& [record, fillers] :
       std::vector<std::pair<PersonRecord, int>>{{atForty, 12}, {past, 0}}) {
    const CountedString line = CertificateLine1(record);
    const CountedString head = Repeat(' ', 8) + T().Line1Label + CertificateTitle(record) +
                               record.FirstName + Repeat(Filler, 2) + record.LastName;
    EXPECT_EQ(line, head + Repeat(Filler, fillers) + T().NumberLabel + record.NumberText);
    EXPECT_EQ(SpacingCount(head + Repeat(Filler, fillers)), fillers ? 52 : 74);
  }
}

TEST_F(CertificateTest, ExtraGlyphsInAFieldPushTheFilledColumnRight) {
  // 128-151 take a printer column each but SpacingCount does not see them: LongText1 starts
  // at the same count, so on paper one column further right for each.
  PersonRecord plain = Person(u8"ชาย", "2550", u8"ม.1");
  PersonRecord extra = plain;
  extra.BirthMonth = CountedString{65, 130, 143};
  plain.BirthMonth = CountedString{65};
  const CountedString a = CertificateLine2(plain);
  const CountedString b = CertificateLine2(extra);
  const std::size_t fatherA = a.Bytes().find(T().FatherLabel.Bytes());
  const std::size_t fatherB = b.Bytes().find(T().FatherLabel.Bytes());
  ASSERT_NE(fatherA, std::string::npos);
  // The same fillers follow the two extra codes, so on paper LongText1 moves two columns.
  EXPECT_EQ(fatherB, fatherA + 2);
  EXPECT_EQ(SpacingCount(CountedString::FromBytes(a.Bytes().substr(0, fatherA))), 45);
}

TEST_F(CertificateTest, FillingStopsAtTheLineCapacity) {
  // A line of marks never reaches the column; filling must still end.
  CountedString line = Repeat(224, 150);
  FillToColumn(line, 52);
  EXPECT_EQ(line.Length(), TextCapacity);
}

TEST_F(CertificateTest, SignatureLinesAreCentredOnColumnFiftySixAndAHalf) {
  const struct {
    int kind;
    int nameSpaces;  // before "(": the name line counts the name and 2 parentheses
    bool middleLine;
  } cases[] = {{1, 41, false}, {2, 41, true}, {3, 40, true}, {4, 49, true}, {5, 50, true}};
  for (const auto& c : cases) {
    PrinterCapture capture;
    SignatureBlock(c.kind);
    const std::string stream = capture.Take();
    // Three rows per line; the name line's base row is the second row.
    std::vector<std::string> rows;
    std::stringstream in(stream);
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    ASSERT_EQ(rows.size(), c.middleLine ? 9u : 6u) << c.kind;
    EXPECT_EQ(rows[1].find('('), static_cast<std::size_t>(c.nameSpaces)) << c.kind;
    EXPECT_EQ(rows[1].find_first_not_of(' '), static_cast<std::size_t>(c.nameSpaces)) << c.kind;
    if (c.middleLine) {
      EXPECT_EQ(rows[4].find_first_not_of(' '), 42u) << c.kind;
    }
  }
  PrinterCapture capture;
  SignatureBlock(0);
  SignatureBlock(6);
  EXPECT_EQ(capture.Take(), "");

  // PositionLineText of 28, 29, 30 counted codes gets 42, 42, 41 spaces.
  for (const auto& [count, spaces] :
       std::vector<std::pair<int, int>>{{28, 42}, {29, 42}, {30, 41}, {112, 0}, {120, 0}}) {
    PositionLineText = Repeat('A', count);
    SignatureBlock(1);
    std::vector<std::string> rows;
    std::stringstream in(capture.Take());
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[4].find('A'), static_cast<std::size_t>(spaces)) << count;
  }
}

TEST(CertificateTexts, CountsTheLayoutIsBuiltOn) {
  const CertificateTextCatalogue& t = CertificateTexts();
  const auto withoutFillers = [](const CountedString& label) {
    EXPECT_EQ(label[label.Length() - 1], Filler);
    EXPECT_EQ(label[label.Length() - 2], Filler);
    return label.Length() - 2;
  };
  EXPECT_EQ(withoutFillers(t.Line1Label), 11);
  EXPECT_EQ(withoutFillers(t.NumberLabel), 11);
  EXPECT_EQ(withoutFillers(t.BirthDayLabel), 10);
  EXPECT_EQ(t.MonthLabel.Length(), 5);
  EXPECT_EQ(t.EraAbbreviation.Length(), 4);
  EXPECT_EQ(withoutFillers(t.FatherLabel), 8);
  EXPECT_EQ(withoutFillers(t.MotherLabel), 9);
  EXPECT_EQ(t.ClassPhrase.Length(), 35);
  EXPECT_EQ(t.ClassPhrase.Bytes().find(static_cast<char>(Filler)), std::string::npos);
  EXPECT_EQ(t.ClassTexts[0].Length(), 2);
  EXPECT_EQ(t.ClassTexts[1].Length(), 5);
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(t.ClassTexts[k].Length(), 3) << k;
  EXPECT_EQ(t.ConductLine.Length(), 35);
  EXPECT_EQ(withoutFillers(t.DateLabel), 15);
  EXPECT_EQ(std::count(t.DateLabel.Bytes().begin(), t.DateLabel.Bytes().end(), ' '), 2);
  EXPECT_EQ(t.OnBehalfLine.Length(), 36);
  EXPECT_EQ(std::count(t.OnBehalfLine.Bytes().begin(), t.OnBehalfLine.Bytes().end(),
                       static_cast<char>(Filler)),
            1);
  EXPECT_EQ(t.RemarkLine.Length(), 48);
  EXPECT_EQ(t.RemarkLine[0], '(');
  EXPECT_EQ(t.RemarkLine.Last(), ')');
  EXPECT_NE(t.RemarkLine.Bytes().find(" 90 "), std::string::npos);
  EXPECT_EQ(t.HeadingP.Length(), 18);
  EXPECT_EQ(t.HeadingQ.Length(), 19);
  EXPECT_EQ(PrintTexts().PhotoSignatoryLabel.Length(), 10);
  for (const CountedString& title : t.Titles) EXPECT_LE(title.Length(), 8);
  // The mode codes of the emphasised line and the headings come from the layout, not the texts.
  for (const CountedString* text : {&t.ConductLine, &t.HeadingP, &t.HeadingQ, &t.RemarkLine})
    for (int i = 0; i < text->Length(); ++i) EXPECT_GE((*text)[i], 32);
}

// --- Whole certificates against stored reference streams ---------------------------------------

struct ReferenceCase {
  const char* name;
  PersonRecord record;
  int signatureKind;
  int titleOverride;  // -1 for none
};

std::vector<ReferenceCase> ReferenceCases() {
  std::vector<ReferenceCase> cases;
  {
    // Title 1; class code 1; line 1 counts 40 up to LastName; the name line counts 30.
    PersonRecord r = Person(u8"ชาย", "2555", u8"ม.1/3");
    r.FirstName = FromUtf8(u8"ธนากร");
    r.LastName = FromUtf8(u8"ศรีสุขสวัสดิ์");
    cases.push_back({"boy-14-class-1-signer-1", r, 1, -1});
  }
  cases.push_back({"man-15-class-3-signer-2", Person(u8"ชาย", "2554", u8"ม.3/1"), 2, -1});
  cases.push_back({"girl-14-class-7-signer-3", Person(u8"หญิง", "2555", u8"ม.7"), 3, -1});
  {
    // Title 4 by an empty BirthYear; a ClassText too short for a class code.
    PersonRecord r = Person(u8"หญิง", "", u8"ม.");
    r.FirstName = FromUtf8(u8"น้ำฝน");  // a tone mark over SARA AM
    cases.push_back({"woman-empty-year-short-class-signer-4", r, 4, -1});
  }
  {
    // No sex code and a BirthYear that is not a number; extra glyphs in two fields.
    PersonRecord r = Person(u8"", "25-4", u8"ม.2");
    r.LongText1 = CountedString{'J', 130, 'r', 0x82, 'm', 'e'} + FromUtf8(u8" ใจดี");
    r.BirthMonth = CountedString{'A', 'o', 0x96, 't', 143};
    cases.push_back({"no-sex-unreadable-year-extra-glyphs-signer-5", r, 5, -1});
  }
  {
    // The override beats an adult man's title; line 1 runs past column 52.
    PersonRecord r = Person(u8"ชาย", "2530", u8"ม.5");
    r.FirstName = Repeat('A', 25);
    r.LastName = Repeat('B', 25);
    r.NumberText = CountedString::Ascii("12345678901");
    cases.push_back({"override-title-3-line-1-past-52", r, 1, 2});
  }
  return cases;
}

TEST_F(CertificateTest, WholeStreamsMatchTheReferenceStreams) {
  for (const ReferenceCase& c : ReferenceCases()) {
    PrinterCapture capture;
    SignatureKind = static_cast<std::int16_t>(c.signatureKind);
    TitleOverride = c.titleOverride < 0 ? CountedString() : T().Titles[c.titleOverride];
    // A P and a Q certificate one after the other, as a run prints them.
    PrintCertificate(c.record, CertificateKind::P);
    PrintCertificate(c.record, CertificateKind::Q);
    // After an intended change, TABIAN_REGENERATE=1 stores them anew and the diff shows it.
    ReferenceRun("certificates").Expect(std::string(c.name) + ".prn", capture.Take());
  }
}

TEST_F(CertificateTest, StreamHasItsPartsInOrder) {
  PrinterCapture capture;
  const PersonRecord record = Person(u8"ชาย", "2550", u8"ม.3");
  PrintCertificate(record, CertificateKind::Q);
  const std::string q = capture.Take();
  PrintCertificate(record, CertificateKind::P);
  const std::string p = capture.Take();

  const std::string setupBody = "\x1bl\x0a\x1b" "3\x13\x1bx\x01\x1bM";
  const std::string setupHeading = "\x1bl\x0a\x1b" "3\x24\x1bx\x01\x1bM";
  const std::string setupP = "\x1bl\x0c\x1b" "3\x13\x1bx\x01\x1bM";
  for (const auto& [stream, kind] : {std::pair{q, 'Q'}, std::pair{p, 'P'}}) {
    SCOPED_TRACE(kind);
    // Set-up, six empty lines, two more, the heading set-up, double height, and the headings
    // emphasised and double-struck, switched off again before the body's set-up.
    std::string eightLineEnds;
    for (int i = 0; i < 8; ++i) eightLineEnds += "\r\n";
    EXPECT_EQ(stream.substr(0, 11 + 16 + 11 + 10),
              setupBody + eightLineEnds + setupHeading + "\x1bw1\x1bU1\x1b" "E\x1b" "G");
    const std::size_t off = stream.find("\x1b" "F\x1b" "H\x1bw0\x1bU0");
    ASSERT_NE(off, std::string::npos);
    EXPECT_EQ(stream.substr(off + 10, 11 + 6), setupBody + "\r\n\r\n\r\n");
    EXPECT_EQ(stream.back(), '\x0c');
    EXPECT_EQ(stream.find(setupP) != std::string::npos, kind == 'P');
    // After the headings, only the emphasised line of Q opens and closes emphasis.
    const std::size_t emphasisOn = stream.find("\x1b" "E", off);
    EXPECT_EQ(emphasisOn != std::string::npos, kind == 'Q');
  }
  // The P certificate has one empty line before the date line where Q has its emphasised line
  // and two: otherwise the streams differ only in the heading and the margin.
  EXPECT_NE(p.size(), q.size());
}

// --- The Thai set loaded into a printer -------------------------------------------------------

// The pages a stream prints, bit for bit.
std::vector<std::vector<std::uint8_t>> PagesOf(const std::string& stream, PrinterRom rom) {
  std::vector<std::vector<std::uint8_t>> pages;
  PageRaster raster([&pages](const PageBitmap& page) { pages.push_back(page.bits); });
  EscpPrinter printer(raster, rom);
  printer.Feed({reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()});
  printer.EndJob();
  return pages;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

class LoadedThaiSetTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    SetCertificateSettings();
  }
  void TearDown() override {
    TitleOverride.Clear();
    ScratchDirectoryTest::TearDown();
  }
  // What the program sends to a real printer: one print job through a port that loads the Thai
  // set (a file with the loading asked for gets what a printer device gets).
  static std::string Loaded(const std::function<void()>& print) {
    HeadlessSettings settings;
    settings.script = ParseKeyScript("");
    settings.printerPath = "LOADED.PRN";
    settings.printerFont = PrinterFont::Load;
    std::filesystem::remove("LOADED.PRN");
    {
      HeadlessBackend backend(std::move(settings));
      print();
      EndPrintJob();
    }
    return ReadFile("LOADED.PRN");
  }
  // What the virtual printer with its own Thai set gets.
  static std::string Ordinary(const std::function<void()>& print) {
    PrinterCapture capture;
    print();
    return capture.Take();
  }
  // The loaded stream on a printer with no Thai of its own prints what the ordinary one prints on
  // the virtual printer, bit for bit; the ordinary one on that printer does not.
  static void ExpectSamePages(const std::function<void()>& print) {
    const std::string ordinary = Ordinary(print);
    const std::string loaded = Loaded(print);
    const auto expected = PagesOf(ordinary, PrinterRom::Thai);
    ASSERT_FALSE(expected.empty());
    const auto pages = PagesOf(loaded, PrinterRom::Bare);
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      std::size_t at = 0;
      while (at < pages[i].size() && pages[i][at] == expected[i][at]) ++at;
      EXPECT_EQ(at, pages[i].size()) << "page " << i + 1 << " differs first at dot row "
                                      << at / (PaperWidth / 8) << ", column "
                                      << at % (PaperWidth / 8) * 8;
    }
    EXPECT_FALSE(PagesOf(ordinary, PrinterRom::Bare) == expected)
        << "a printer without the Thai set prints the Thai codes as something else";
  }
};

TEST_F(LoadedThaiSetTest, EveryReferenceCertificatePrintsTheSameOnAPrinterWithoutThai) {
  for (const ReferenceCase& c : ReferenceCases()) {
    SCOPED_TRACE(c.name);
    SignatureKind = static_cast<std::int16_t>(c.signatureKind);
    TitleOverride = c.titleOverride < 0 ? CountedString() : T().Titles[c.titleOverride];
    ExpectSamePages([&c] {
      PrintCertificate(c.record, CertificateKind::P);
      PrintCertificate(c.record, CertificateKind::Q);
    });
  }
}

TEST_F(LoadedThaiSetTest, EveryThaiLetterAndMarkAtBothPitchesPrintsTheSame) {
  const std::uint8_t KoKai = 161, SaraAm = 207;
  CountedString letters, marks, stacks;
  for (int letter = 161; letter <= 214; ++letter) letters.Append(static_cast<std::uint8_t>(letter));
  auto code = [](int value) { return static_cast<std::uint8_t>(value); };
  for (int mark = 215; mark <= 228; ++mark) marks = marks + CountedString{KoKai, code(mark), ' '};
  marks = marks + CountedString{KoKai, 235};
  for (int vowel = 217; vowel <= 221; ++vowel)
    for (int tone = 224; tone <= 228; ++tone)
      stacks = stacks + CountedString{KoKai, code(vowel), code(tone)};
  for (int tone = 224; tone <= 227; ++tone)
    stacks = stacks + CountedString{KoKai, SaraAm, code(tone)};
  ExpectSamePages([&] {
    for (const char* pitch : {"\x1bM", "\x1bP"}) {
      PrinterSetup(10, 19);
      PrinterSend(pitch);
      PrintLine(letters);
      PrintLine(marks);
      PrintLine(stacks);
      PrintLine(CountedString{2} + letters + CountedString{2, 5} + marks + CountedString{5});
    }
    PrintFormFeed();
  });
}

TEST_F(LoadedThaiSetTest, IsLoadedAtTheStartOfTheJobAndBeforeEveryCertificatesHeadings) {
  const PersonRecord record = Person(u8"ชาย", "2550", u8"ม.3");
  const std::string loaded = Loaded([&record] {
    PrintCertificate(record, CertificateKind::P);
    PrintCertificate(record, CertificateKind::Q);
  });
  // The job's leaves the printer at its power-on pitch, each certificate's at its own.
  const std::string& atStart = ThaiSetDownload(GlyphDesign::TenPitch);
  const std::string& perCertificate = ThaiSetDownload(GlyphDesign::TwelvePitch);
  EXPECT_EQ(loaded.substr(0, atStart.size()), atStart);
  EXPECT_EQ(Occurrences(loaded, atStart), 1u);
  EXPECT_EQ(Occurrences(loaded, perCertificate), 2u);
  // Each certificate's comes after its first six line ends, where CRUT.COM runs.
  const std::size_t second = loaded.find(perCertificate);
  ASSERT_NE(second, std::string::npos);
  // A CR after the margin: the head goes to it wherever another program left it.
  EXPECT_EQ(loaded.substr(atStart.size(), second - atStart.size()),
            "\x1bl\x0a\r\x1b" "3\x13\x1bx\x01\x1bM" "\r\n\r\n\r\n\r\n\r\n\r\n");
  // The ROM's table again at each certificate's end, and never before it: ESC t 0 in a
  // certificate would print the ROM's characters in place of the loaded ones.
  const std::string romTable = "\x1bt" + std::string(1, '\0');
  EXPECT_EQ(Occurrences(loaded, romTable), 2u);
  EXPECT_EQ(Occurrences(loaded, "\f" + romTable), 2u);
  EXPECT_EQ(loaded.substr(loaded.size() - 4), "\f" + romTable);
  // The rows of a line with marks in one direction (the name's line); the headings are so already
  // and add no switch of their own; a line without marks keeps both directions.
  const std::string nameLine = "\x1bU1" + std::string(8 + 11, ' ');
  EXPECT_NE(loaded.find(nameLine), std::string::npos);
  EXPECT_EQ(Occurrences(loaded, "\x1bU1\x1bU1"), 0u);
  EXPECT_EQ(Occurrences(loaded, "\x1bU1 + - - - - - - - +"), 0u);
  EXPECT_EQ(Occurrences(loaded, "\x1bU1") , Occurrences(loaded, "\x1bU0"));
  // Nothing is loaded into the virtual printer, nor (with rom) anywhere.
  EXPECT_EQ(Ordinary([&record] { PrintCertificate(record, CertificateKind::P); }).find("\x1b&"),
            std::string::npos);
}

// --- CRUT.COM -------------------------------------------------------------------------------

class CrutTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    SetCertificateSettings();
  }
  // Prints a P certificate through a file on LPT1, as a run does, and returns the file.
  std::string PrintThroughFile() {
    HeadlessSettings settings;
    settings.script = ParseKeyScript("");
    settings.printerPath = "PRINTER.PRN";
    std::filesystem::remove("PRINTER.PRN");
    {
      HeadlessBackend backend(std::move(settings));
      PrintCertificate(Person(u8"ชาย", "2550", u8"ม.3"), CertificateKind::P);
    }
    return ReadFile("PRINTER.PRN");
  }
  static void WriteProgram(const std::string& name, const std::string& script) {
    WriteFile(name, script);
    ::chmod(name.c_str(), 0755);
  }
};

TEST_F(CrutTest, RunsWithThirtyOneAfterTheFirstBlankLinesAndBeforeTheHeadings) {
  const std::string without = PrintThroughFile();
  WriteProgram("CRUT.COM",
               "#!/bin/sh\nprintf '%s %s\\n' \"$1\" \"$(wc -c < \"$LPT1\")\" >> crut.log\n");
  const std::string with = PrintThroughFile();
  // PrinterSetup (11 bytes) and six line ends were sent before it ran.
  EXPECT_EQ(ReadFile("crut.log"), "31 23\n");
  EXPECT_EQ(with, without);
  EXPECT_EQ(without.substr(23, 4), "\r\n\r\n");
}

TEST_F(CrutTest, FailingOrMissingProgramChangesNothing) {
  const std::string reference = PrintThroughFile();
  const struct {
    const char* what;
    const char* name;
    const char* script;
    bool executable;
  } cases[] = {
      {"exits with 3", "CRUT.COM", "#!/bin/sh\nexit 3\n", true},
      {"cannot start", "CRUT.COM", "not a program\n", true},
      {"not executable", "CRUT.COM", "#!/bin/sh\necho ran > ran.log\n", false},
      {"a directory of that name", nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all("CRUT.COM");
    if (c.name) {
      WriteFile(c.name, c.script);
      ::chmod(c.name, c.executable ? 0755 : 0644);
    } else {
      std::filesystem::create_directory("CRUT.COM");
    }
    EXPECT_EQ(PrintThroughFile(), reference) << c.what;
    EXPECT_FALSE(Exists("ran.log")) << c.what;
  }
}

}  // namespace
}  // namespace tabian::testing
