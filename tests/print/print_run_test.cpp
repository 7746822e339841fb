// The print run: the records shown one by one, Enter, "0" and Ctrl-P, an empty year, the
// printer-ready prompt cancelled or waited out, a disk that cannot be written.
#include "print/print_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/services.h"
#include "print/certificate.h"
#include "print/certificate_texts.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "screen/counting.h"
#include "text/display_code.h"
#include "support/screen_rig.h"

namespace tabian::testing {
namespace {

PersonRecord Person(std::u8string_view firstName, std::string_view birthYear) {
  PersonRecord r;
  r.FirstName = FromUtf8(firstName);
  r.LastName = FromUtf8(u8"ใจดี");
  r.Sex = FromUtf8(u8"หญิง");
  r.NumberText = CountedString::Ascii("7");
  r.BirthDay = CountedString::Ascii("1");
  r.BirthMonth = FromUtf8(u8"เมษายน");
  r.BirthYear = CountedString::Ascii(birthYear);
  r.LongText1 = FromUtf8(u8"นายมานะ ใจดี");
  r.LongText2 = FromUtf8(u8"นางมาลี ใจดี");
  r.ClassText = FromUtf8(u8"ม.3/1");
  return r;
}

const std::vector<PersonRecord>& ThreePersons() {
  static const std::vector<PersonRecord> persons = {
      Person(u8"มาลี", "2555"), Person(u8"สุดา", "2540"), Person(u8"วิไล", "2556")};
  return persons;
}

std::string FileOf(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A rig in a directory holding the year's pair with these records; the run's settings set.
struct RunRig {
  explicit RunRig(const std::string& keys, const std::vector<PersonRecord>& persons = ThreePersons())
      : rig({.keys = keys}) {
    std::string data, index;
    for (const PersonRecord& p : persons) {
      const PersonRecordBytes d = EncodePersonRecord(p);
      const IndexRecordBytes i = EncodeIndexRecord(MakeIndexRecord(p));
      data.append(reinterpret_cast<const char*>(d.data()), d.size());
      index.append(reinterpret_cast<const char*>(i.data()), i.size());
    }
    rig.WriteFile("M3Y2540.DTA", data);
    rig.WriteFile("M3Y2540.IDX", index);
    WorkYear = CountedString::Ascii("2540");
    TitleText = FromUtf8(u8"ทะเบียนผู้จบการศึกษา ปี ") + WorkYear;
    DataFileName = CountedString::Ascii("M3Y2540.DTA");
    IndexFileName = CountedString::Ascii("M3Y2540.IDX");
    PrepareYearFiles();
    TodayDay = CountedString::Ascii("5");
    TodayMonthName = FromUtf8(u8"มีนาคม");
    TodayYear = CountedString::Ascii("2569");
    SignatureKind = 1;
    SignatoryNames = {FromUtf8(u8"นายสมชาย ใจดี"), FromUtf8(u8"นางสาวมาลี ศรีสุข"), FromUtf8(u8"นายประเสริฐ วงศ์ไทย"),
                      FromUtf8(u8"นางวิไล รักเรียน"), FromUtf8(u8"นายบุญมี มีสุข"), FromUtf8(u8"นางสุดา แสงทอง")};
  }
  // The first name drawn in the form's first field, in the values' ink.
  void ExpectShown(std::size_t read, const PersonRecord& person) const {
    ASSERT_GT(rig.Reads().size(), read);
    ExpectText(rig.Reads()[read], 120, 45, person.FirstName, 14, ToUtf8(person.FirstName));
  }
  void ExpectFinished(std::size_t read) const {
    ASSERT_GT(rig.Reads().size(), read);
    const CountedString& text = CertificateTexts().FinishedText;
    ExpectText(rig.Reads()[read], CentredTextX(text), 145, text, 14, "the finished box");
  }
  // The printer's status follows the list; the rig's keyboard, which records the screens, stays.
  void ScriptPrinter(std::vector<std::uint8_t> statuses) {
    Keyboard* keyboard = Platform().keyboard;
    rig.Backend().ScriptPrinterStatus(std::move(statuses));
    Services services = Platform();
    services.keyboard = keyboard;
    InstallServices(services);
  }
  int Beeps() {
    int count = 0;
    for (const SpeakerEvent& e : rig.Backend().SpeakerEvents()) count += e.hertz == 440;
    return count;
  }

  Rig rig;
};

// The stream one certificate of this person gives, printed after everything else.
std::string CertificateOf(const PersonRecord& person, CertificateKind kind) {
  const std::size_t before = FileOf("PRINTER.PRN").size();
  PrintCertificate(person, kind);
  return FileOf("PRINTER.PRN").substr(before);
}

TEST(PrintRun, EnterGoesOnAndZeroStopsWithoutShowingTheRest) {
  RunRig run("Enter \"0\" Enter");
  PrintRun();
  ASSERT_EQ(run.rig.Reads().size(), 3u);
  run.ExpectShown(0, ThreePersons()[0]);
  run.ExpectShown(1, ThreePersons()[1]);
  run.ExpectFinished(2);
  EXPECT_EQ(FileOf("PRINTER.PRN"), "");
  EXPECT_FALSE(DataFile.IsOpen());
  EXPECT_FALSE(IndexFile.IsOpen());
}

TEST(PrintRun, EnterOnTheLastRecordEndsTheRun) {
  // Other keys are passed over while the run waits.
  RunRig run("Enter X Enter Esc F1 Enter Space Enter");
  PrintRun();
  ASSERT_EQ(run.rig.Reads().size(), 8u);
  run.ExpectShown(0, ThreePersons()[0]);
  run.ExpectShown(1, ThreePersons()[1]);
  run.ExpectShown(5, ThreePersons()[2]);
  run.ExpectFinished(7);
}

TEST(PrintRun, TheOpeningPanelStandsThreeSecondsBeforeTheFirstRecord) {
  RunRig run("\"0\" Enter");
  const std::int64_t start = run.rig.Backend().Now();
  PrintRun();
  EXPECT_GE(run.rig.Backend().Now() - start, 3000);
}

TEST(PrintRun, AnEmptyYearShowsItsNoticeAndEnds) {
  RunRig run("X Enter", {});
  PrintRun();
  ASSERT_EQ(run.rig.Reads().size(), 2u);
  const CountedString& text = CertificateTexts().EmptyFileText;
  ExpectText(run.rig.Reads()[0], CentredTextX(text), 145, text, 1, "the empty-year notice");
  EXPECT_EQ(run.Beeps(), 1);
  EXPECT_FALSE(DataFile.IsOpen());
}

TEST(PrintRun, CtrlPPrintsTheRecordShownAndTheRunGoesOn) {
  RunRig run("Enter Ctrl-P P \"0\" Enter");
  PrintRun();
  const std::string printed = FileOf("PRINTER.PRN");
  // Record 2 printed, then record 3 shown: the run went on past the printed one.
  run.ExpectShown(1, ThreePersons()[1]);
  run.ExpectShown(3, ThreePersons()[2]);
  run.ExpectFinished(4);
  EXPECT_EQ(printed, CertificateOf(ThreePersons()[1], CertificateKind::P));
}

TEST(PrintRun, PrinterReadyCancelledPrintsNothingAndTheRunGoesOn) {
  RunRig run("Ctrl-P Esc wait:100 Enter \"0\" Enter");
  run.ScriptPrinter({0x08});
  PrintRun();
  EXPECT_EQ(FileOf("PRINTER.PRN"), "");
  run.ExpectShown(0, ThreePersons()[0]);
  run.ExpectShown(2, ThreePersons()[1]);
  run.ExpectShown(3, ThreePersons()[2]);
  run.ExpectFinished(4);
  EXPECT_GE(run.rig.Backend().PrinterInitialisations(), 1);
}

TEST(PrintRun, APrinterNotReadyIsAskedForUntilReadyThenTheDialogPrints) {
  // Not ready at the first reading and after the initialisation; ready after Enter.
  RunRig run("Ctrl-P Enter Q \"0\" Enter");
  run.ScriptPrinter({0x08, 0x08, 144});
  PrintRun();
  const std::string printed = FileOf("PRINTER.PRN");
  run.ExpectShown(0, ThreePersons()[0]);
  run.ExpectShown(3, ThreePersons()[1]);
  EXPECT_EQ(printed, CertificateOf(ThreePersons()[0], CertificateKind::Q));
}

TEST(PrintRun, ADiskThatCannotBeWrittenEndsTheRunBeforeAnythingIsShown) {
  RunRig run("");
  // DUMMY.FIL cannot be created where a directory stands: no disk fault, so no prompt either.
  std::filesystem::create_directory("DUMMY.FIL");
  PrintRun();
  EXPECT_TRUE(run.rig.Reads().empty());
  EXPECT_FALSE(DataFile.IsOpen());
}

}  // namespace
}  // namespace tabian::testing
