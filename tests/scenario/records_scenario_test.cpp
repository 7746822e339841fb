// Adding records and switching years in whole headless runs: the bytes of the year files, the
// stop value, the carried fields, changing a record just added, and the screens as stored
// reference runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "scenario/scenario_support.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

// A text field as the file holds it: the length byte, the codes, zeros to the capacity.
std::string Field(const std::vector<int>& codes, int capacity) {
  std::string field(1, static_cast<char>(codes.size()));
  for (int c : codes) field += static_cast<char>(c);
  field.resize(1 + capacity, '\0');
  return field;
}

std::vector<int> Ascii(const std::string& text) { return {text.begin(), text.end()}; }

// Thai codes of the keys typed below (the Kedmanee keyboard of the field editor).
const std::vector<int> Nai = {183, 206, 192};      // "okp"
const std::vector<int> Sai = {198, 206, 192};      // "lkp"
const std::vector<int> Kai = {161, 206, 192};      // "dkp"
const std::vector<int> March = {191, 218, 183, 206, 163, 191};  // ",uok" completed
const std::vector<int> Ngai = {165, 206, 192};     // "'kp"
const std::vector<int> Male = {168, 206, 192};     // the full text for "="
const std::vector<int> MoThree = {191, 46, 51};    // ",!$"

struct Person {
  std::vector<int> first, last, sex, number, day, month, year, long1, long2, klass;
  std::string Bytes() const {
    return Field(first, 25) + Field(last, 25) + Field(sex, 5) + Field(number, 11) +
           Field(day, 3) + Field(month, 12) + Field(year, 5) + Field(long1, 35) +
           Field(long2, 35) + Field(klass, 8);
  }
  std::string IndexBytes() const { return Field(first, 25) + Field(last, 25); }
};

// Fields 2 to 10; an empty sex or class is left empty at the form (Enter alone). The month is
// typed as its beginning, which the form completes.
std::string Fields(const std::string& sex, const std::string& klass, const std::string& year = "2530",
                   const std::string& last = "lkp", const std::string& number = "4417") {
  auto item = [](const std::string& keys) { return keys.empty() ? "Enter " : "\"" + keys + "\" Enter "; };
  return item(last) + item(sex) + item(number) + item("12") + item(",uok") + item(year) +
         item("okp") + item("'kp") + item(klass);
}

Person Typed(const std::vector<int>& first, const std::vector<int>& sex,
             const std::vector<int>& klass, const std::string& year = "2530",
             const std::string& number = "4417") {
  return {first, Sai, sex, Ascii(number), Ascii("12"), March, Ascii(year), Nai, Ngai, klass};
}

// After the tune's key, item 1 of the menu.
constexpr const char* AddItem = "Space Enter ";
// "0" as a first name: Shift-Q gives the digit in Thai input.
constexpr const char* StopAdding = "\"Q\" Enter ";
constexpr const char* Leave = "Esc Esc";

TEST(AddRecordsScenario, ThreeRecordsFillBothFilesFieldByField) {
  ScenarioDir dir;
  const std::string keys = std::string(AddItem) + "\"okp\" Enter " + Fields("=", ",!$") +
                           "Ctrl-C \"lkp\" Enter " + Fields("P", "", "2530", "lkp", "4418") +
                           "Ctrl-C \"dkp\" Enter " + Fields("", "", "2530", "lkp", "4419") + "Ctrl-C " +
                           StopAdding + Leave;
  const RunResult run = RunProgram(dir, Keys(keys));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  ASSERT_EQ(dir.SizeOf("M3Y2540.DTA"), 522);
  ASSERT_EQ(dir.SizeOf("M3Y2540.IDX"), 156);
  const std::vector<int> female = {199, 171, 217, 165};  // the full text for "P"
  const Person people[3] = {Typed(Nai, Male, MoThree), Typed(Sai, female, MoThree, "2530", "4418"),
                            Typed(Kai, female, MoThree, "2530", "4419")};
  const std::string data = dir.ReadFile("M3Y2540.DTA");
  const std::string index = dir.ReadFile("M3Y2540.IDX");
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(data.substr(174 * k, 174), people[k].Bytes()) << "record " << k;
    EXPECT_EQ(index.substr(52 * k, 52), people[k].IndexBytes()) << "index " << k;
  }
  // The offsets the certificate reads: the sex code at 53 and the class code at 168.
  EXPECT_EQ(static_cast<unsigned char>(data[53]), 168);
  EXPECT_EQ(data[168], '3');
}

TEST(AddRecordsScenario, OnlyTheOneCodeZeroStops) {
  ScenarioDir dir;
  const RunResult stopped = RunProgram(dir, Keys(std::string(AddItem) + StopAdding + Leave));
  ASSERT_EQ(stopped.exitCode, 0) << stopped.standardError;
  EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 0);
  EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 0);

  // "00" and a space before the 0 are names like any other.
  const RunResult added = RunProgram(
      dir, Keys(std::string(AddItem) + "\"QQ\" Enter " + Fields("=", ",!$") + "Ctrl-C \" Q\" Enter " +
                Fields("", "", "2530", "lkp", "4418") + "Ctrl-C " + StopAdding + Leave));
  ASSERT_EQ(added.exitCode, 0) << added.standardError;
  const std::string index = dir.ReadFile("M3Y2540.IDX");
  ASSERT_EQ(index.size(), 104u);
  EXPECT_EQ(index.substr(0, 3), std::string("\x02" "00"));
  EXPECT_EQ(index.substr(52, 3), std::string("\x02" " 0"));
}

TEST(AddRecordsScenario, SexAndClassCarryAcrossRunsOfTheOperationButNotAcrossStarts) {
  ScenarioDir dir;
  const std::string keys = std::string(AddItem) + "\"okp\" Enter " + Fields("P", ",!$") +
                           "Ctrl-C " + StopAdding + "Enter \"lkp\" Enter " + Fields("", "", "2530", "lkp", "4418") +
                           "Ctrl-C " + StopAdding + Leave;
  const RunResult run = RunProgram(dir, Keys(keys));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string data = dir.ReadFile("M3Y2540.DTA");
  ASSERT_EQ(data.size(), 348u);
  const std::vector<int> female = {199, 171, 217, 165};
  EXPECT_EQ(data.substr(174, 174), Typed(Sai, female, MoThree, "2530", "4418").Bytes());

  // A new start remembers nothing: the empty entries stay empty.
  const RunResult again = RunProgram(dir, Keys(std::string(AddItem) + "\"dkp\" Enter " +
                                               Fields("", "", "2530", "lkp", "4419") + "Ctrl-C " +
                                               StopAdding + Leave));
  ASSERT_EQ(again.exitCode, 0) << again.standardError;
  EXPECT_EQ(dir.ReadFile("M3Y2540.DTA").substr(348), Typed(Kai, {}, {}, "2530", "4419").Bytes());
}

TEST(AddRecordsScenario, EnterGoesOverTheRecordJustAddedAndRewritesItInPlace) {
  ScenarioDir dir;
  // Enter at the prompt: Space at BirthYear and 2531, Enter at the other fields; Enter again:
  // Space at FirstName and a new name; then Ctrl-C and one more record.
  const std::string pass = "Enter Enter Enter Enter Enter Enter ";
  const std::string keys =
      std::string(AddItem) + "\"okp\" Enter " + Fields("=", ",!$") + "Enter " + pass +
      "Space \"2531\" Enter Enter Enter Enter " + "Enter Space \"dkp\" Enter " + pass +
      "Enter Enter Enter " + "Ctrl-C \"lkp\" Enter " + Fields("", "", "2530", "lkp", "4418") +
      "Ctrl-C " + StopAdding +
      Leave;
  const RunResult run = RunProgram(dir, Keys(keys));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string data = dir.ReadFile("M3Y2540.DTA");
  const std::string index = dir.ReadFile("M3Y2540.IDX");
  ASSERT_EQ(data.size(), 348u);
  ASSERT_EQ(index.size(), 104u);
  EXPECT_EQ(data.substr(0, 174), Typed(Kai, Male, MoThree, "2531").Bytes());
  EXPECT_EQ(index.substr(0, 52), Typed(Kai, Male, MoThree).IndexBytes());
  EXPECT_EQ(data.substr(174), Typed(Sai, Male, MoThree, "2530", "4418").Bytes());
}

TEST(YearFilesScenario, AChosenYearTakesTheNextRecordsAndTheTitle) {
  ScenarioDir dir;
  const std::string keys = "Space Right Right Right Enter \"m1y2599\" Enter Left Left Left Enter "
                           "\"okp\" Enter " + Fields("=", ",!$") + "Ctrl-C " + StopAdding + Leave;
  const RunResult run = RunProgram(dir, Keys(keys));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.SizeOf("M1Y2599.DTA"), 174);
  EXPECT_EQ(dir.SizeOf("M1Y2599.IDX"), 52);
  EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 0);
  EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 0);
}

// The year chosen on the year screen is the one the next start opens, under its own title, and
// the records added then go into it; stored whole, the second start's menu and the files.
TEST(RecordsReference, TheNextStartOpensTheYearChosenLast) {
  const testing::ReferenceRun reference("remembered-year");
  ScenarioDir dir;
  const RunResult first =
      RunProgram(dir, Keys("Space Right Right Right Enter \"m1y2599\" Enter " + std::string(Leave)));
  ASSERT_EQ(first.exitCode, 0) << first.standardError;
  EXPECT_EQ(dir.ReadFile("YEAR.DAT"), "M1Y2599\r\n");

  const std::string keys = "Space shot:" + dir.Shot("menu.png") + " Enter \"okp\" Enter " +
                           Fields("=", ",!$") + "Ctrl-C " + StopAdding + Leave;
  const RunResult second = RunProgram(dir, Keys(keys));
  ASSERT_EQ(second.exitCode, 0) << second.standardError;
  EXPECT_EQ(dir.SizeOf("M1Y2599.DTA"), 174);
  EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 0) << "made by the first start only";
  reference.ExpectFile("menu.png", dir.Shot("menu.png"));
  reference.ExpectFile("M1Y2599.DTA", dir.PathOf("M1Y2599.DTA"));
  reference.ExpectFile("M1Y2599.IDX", dir.PathOf("M1Y2599.IDX"));
}

// A YEAR.DAT that names no year that is there is as none: the start is on M3Y2540, and YEAR.DAT
// is left as it was.
TEST(YearFilesScenario, AStartWithoutARememberedYearThatOpensIsOnM3Y2540) {
  const struct {
    const char* name;
    std::string remembered;
    bool yearFolder;  // M1Y2599.DTA is a folder, which cannot be opened
  } cases[] = {
      {"a year whose files are gone", "M1Y2599\r\n", false},
      {"not a year stem", "M9Y2599\r\n", false},
      {"too short", "M1Y25", false},
      {"lower case, from elsewhere", "m1y2599\r\n", false},
      {"a year that does not open", "M1Y2599\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioDir dir;
    dir.WriteFile("YEAR.DAT", c.remembered);
    if (c.yearFolder) ::mkdir(dir.PathOf("M1Y2599.DTA").c_str(), 0755);
    const RunResult run = RunProgram(dir, Keys("Space " + std::string(Leave)));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 0);
    EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 0);
    EXPECT_EQ(dir.ReadFile("YEAR.DAT"), c.remembered);
  }
  // The remembered year with only its data file is mended and opened, as any year is.
  ScenarioDir dir;
  dir.WriteFile("YEAR.DAT", "M1Y2599\r\n");
  dir.WriteFile("M1Y2599.DTA", "");
  const RunResult run = RunProgram(dir, Keys("Space " + std::string(Leave)));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.SizeOf("M1Y2599.IDX"), 0);
  EXPECT_FALSE(dir.Exists("M3Y2540.DTA"));
}

// A power cut or a failing disk at every file step of a run that adds a record and changes it:
// started again on what is left, the program finds every earlier record, the pair in step, and
// the new record whole or not at all.
TEST(AddRecordsScenario, NothingIsLostAtAnyFileStepOfAnAppendAndAChange) {
  constexpr int Seeded = 8;
  std::string seeded;
  std::string seededIndex;
  for (int k = 0; k < Seeded; ++k) {
    // Appended: GCC 12 at -O3 mistakes "P" + a temporary string for an overlapping copy.
    const Person p = Typed(Ascii(std::string("P").append(std::to_string(k))), Male, MoThree, "2530",
                           std::to_string(5000 + k));
    seeded += p.Bytes();
    seededIndex += p.IndexBytes();
  }
  // "R" after the record answers the disk-error prompt if the append failed; the next-step
  // question ignores it otherwise.
  const std::string keys = std::string(AddItem) + "\"okp\" Enter " + Fields("=", ",!$") + "R " +
                           "Enter Space \"dkp\" Enter Enter Enter Enter Enter Enter Enter Enter "
                           "Enter Enter Ctrl-C " + StopAdding + Leave;
  const std::string added = Typed(Kai, Male, MoThree).Bytes();
  auto check = [&](const std::string& fault, int& exitCode) {
    ScenarioDir dir;
    dir.WriteFile("M3Y2540.DTA", seeded);
    dir.WriteFile("M3Y2540.IDX", seededIndex);
    ::setenv("TABIAN_FILE_FAULT", fault.c_str(), 1);
    const RunResult faulted = RunProgram(dir, Keys(keys), 30);
    ::unsetenv("TABIAN_FILE_FAULT");
    exitCode = faulted.exitCode;
    const RunResult again = RunProgram(dir, Keys("Esc Esc Esc"), 30);
    ASSERT_EQ(again.exitCode, 0) << again.standardError;
    const std::string data = dir.ReadFile("M3Y2540.DTA");
    const std::string index = dir.ReadFile("M3Y2540.IDX");
    ASSERT_EQ(data.size() % 174, 0u);
    const std::size_t records = data.size() / 174;
    EXPECT_TRUE(records == Seeded || records == Seeded + 1) << records;
    EXPECT_EQ(data.substr(0, seeded.size()), seeded) << "no earlier record is lost";
    std::string inStep;
    for (std::size_t k = 0; k < records; ++k) inStep += data.substr(174 * k, 52);
    EXPECT_EQ(index, inStep) << "the pair is in step";
    if (records == Seeded + 1) {
      const std::string last = data.substr(174 * Seeded);
      // The record as added, or as changed.
      EXPECT_TRUE(last == added || last == Typed(Nai, Male, MoThree).Bytes());
    }
    if (exitCode == 0) {
      EXPECT_EQ(data.substr(174 * Seeded), added);
    }
  };
  int steps = 0;
  for (int k = 1; k < 100; ++k) {
    SCOPED_TRACE("cut:" + std::to_string(k));
    int exitCode = 0;
    check("cut:" + std::to_string(k), exitCode);
    if (HasFatalFailure()) return;
    if (exitCode != 86) break;
    steps = k;
  }
  EXPECT_GT(steps, 6);
  for (const char* error : {"", ":full"}) {
    for (int k = 1; k <= steps; ++k) {
      const std::string fault = "fail:" + std::to_string(k) + error;
      SCOPED_TRACE(fault);
      int exitCode = 0;
      check(fault, exitCode);
      if (HasFatalFailure()) return;
    }
  }
}

// A small file system of its own over the run's directory, for a disk that really fills up; only
// root can make one, so the test is skipped elsewhere.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& where) : where_(where) {
    mounted_ = ::geteuid() == 0 && ::mount("tabian", where.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount(where_.c_str());
  }
  bool Mounted() const { return mounted_; }

 private:
  std::string where_;
  bool mounted_ = false;
};

// Fills the disk, then gives back `pages` pages of 4 KB.
void FillLeaving(const std::string& path, int pages) {
  {
    std::ofstream filler(path, std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  const auto size = std::filesystem::file_size(path);
  std::filesystem::resize_file(path, size > 4096u * pages ? size - 4096u * pages : 0);
}

TEST(AddRecordsScenario, ARealFullDiskLeavesThePairInStepAndAsks) {
  // One page left: the data file takes it, the index finds none. Then nothing left at all.
  for (const int pages : {1, 0}) {
    SCOPED_TRACE(std::to_string(pages) + " pages left");
    ScenarioDir dir;
    SmallDisk disk(dir.Work());
    if (!disk.Mounted()) GTEST_SKIP() << "a tmpfs needs root";
    std::filesystem::copy_file(std::string(TABIAN_BUILD_DIR) + "/LOGO.PIC", dir.PathOf("LOGO.PIC"));
    // A first start makes NAME.DAT, DUMMY.FIL and the empty pair while there is room.
    ASSERT_EQ(RunProgram(dir, Keys("Esc Esc Esc")).exitCode, 0);
    FillLeaving(dir.PathOf("FILLER"), pages);
    const std::string keys = std::string(AddItem) + "\"okp\" Enter " + Fields("=", ",!$") +
                             "wait:100 shot:" + dir.Shot("full.png") + " A " + Leave;
    const RunResult run = RunProgram(dir, Keys(keys));
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 0);
    EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 0);
    // The disk-error prompt was up: its grey key buttons stand at (230, 176)-(280, 200).
    Picture full;
    ASSERT_TRUE(LoadPng(dir.Shot("full.png"), full));
    EXPECT_EQ(full.At(240, 195), Ega(7));
    EXPECT_EQ(full.At(240, 225), Ega(7));
  }
}

// One run of adding and changing, stored whole: the files and the form at each step, in colour
// and in mono.
TEST(RecordsReference, AddingAndChanging) {
  const testing::ReferenceRun reference("add-and-change");
  for (const bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "mono" : "colour");
    ScenarioDir dir;
    const std::string m = mono ? "-mono" : "";
    auto shot = [&](const std::string& name) { return "shot:" + dir.Shot(name + m + ".png") + " "; };
    const std::string keys =
        std::string(AddItem) + shot("form-empty") + "\"okp\" Enter " + Fields("=", ",!$") +
        shot("form-added") + "Enter " + shot("form-change") + "Space \"dkp\" Enter " +
        "Enter Enter Enter Enter Enter Enter Enter Enter Enter " + "Ctrl-C " + StopAdding + Leave;
    const RunResult run = RunProgram(dir, Keys(keys, mono));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    if (!mono) {
      reference.ExpectFile("M3Y2540.DTA", dir.PathOf("M3Y2540.DTA"));
      reference.ExpectFile("M3Y2540.IDX", dir.PathOf("M3Y2540.IDX"));
    }
    for (const char* name : {"form-empty", "form-added", "form-change"})
      reference.ExpectFile(name + m + ".png", dir.Shot(name + m + ".png"));
  }
}

// One year switch, stored whole: the year screen with a listing, a refused stem asked again
// (the shot is taken once the error has gone), the new pair and its title on the menu.
TEST(RecordsReference, YearSwitch) {
  const testing::ReferenceRun reference("year-switch");
  for (const bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "mono" : "colour");
    ScenarioDir dir;
    const std::string m = mono ? "-mono" : "";
    for (const char* name : {"M3Y2541.DTA", "M3Y2539.DTA", "M6Y2545.DTA", "A.DTA"})
      dir.WriteFile(name, "");
    dir.WriteFile("M3Y2541.IDX", "");
    auto shot = [&](const std::string& name) { return "shot:" + dir.Shot(name + m + ".png") + " "; };
    const std::string keys = "Space Right Right Right Enter " + shot("year") + "\"M7Y2541\" " +
                             shot("year-typed") + "Enter " + shot("year-again") + "\"m1y2599\" Enter " +
                             shot("menu-new-year") + Leave;
    const RunResult run = RunProgram(dir, Keys(keys, mono));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(dir.SizeOf("M1Y2599.DTA"), 0);
    EXPECT_EQ(dir.SizeOf("M1Y2599.IDX"), 0);
    for (const char* name : {"year", "year-typed", "year-again", "menu-new-year"})
      reference.ExpectFile(name + m + ".png", dir.Shot(name + m + ".png"));
  }
}

// น้ำ and ค่ำ typed in both orders (the tone mark before SARA AM, as keyboards type them today,
// and after it) are stored alike, SARA AM first, and drawn as the stored order draws them.
TEST(RecordsReference, ThaiTypingOrder) {
  const testing::ReferenceRun reference("thai-typing-order");
  ScenarioDir dir;
  auto shot = [&](const std::string& name) { return "shot:" + dir.Shot(name + ".png") + " "; };
  const std::string keys = std::string(AddItem) + "\"ohe\" Enter " +
                           Fields("=", ",!$", "2530", "8je") + shot("today") + "Ctrl-C \"oeh\" Enter " +
                           Fields("", "", "2530", "8ej", "4418") + "Ctrl-C " + StopAdding +
                           Leave;
  const RunResult run = RunProgram(dir, Keys(keys));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  reference.ExpectFile("M3Y2540.DTA", dir.PathOf("M3Y2540.DTA"));
  reference.ExpectFile("M3Y2540.IDX", dir.PathOf("M3Y2540.IDX"));
  const std::string index = dir.ReadFile("M3Y2540.IDX");
  ASSERT_EQ(index.size(), 104u);
  const std::string names = Field({183, 207, 225}, 25) + Field({163, 207, 224}, 25);
  EXPECT_EQ(index.substr(0, 52), names);
  EXPECT_EQ(index.substr(52, 52), names);
  reference.ExpectFile("form-today.png", dir.Shot("today.png"));
}

// One record's fields typed from LastName on, each item a key script's text; "" is Enter alone.
std::string Items(const std::vector<std::string>& items) {
  std::string keys;
  for (const std::string& item : items) keys += item.empty() ? "Enter " : "\"" + item + "\" Enter ";
  return keys;
}

// Adds one record with these keys after the first name "okp" and returns the data file.
std::string AddedWith(const std::string& fieldKeys, ScenarioDir& dir) {
  const RunResult run =
      RunProgram(dir, Keys(std::string(AddItem) + "\"okp\" Enter " + fieldKeys + "Ctrl-C " +
                           StopAdding + Leave));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  return dir.ReadFile("M3Y2540.DTA");
}

// The stop of adding, in both input modes: each leaves both files empty and the program at the
// menu (the script would run out, and the run fail, on a form still asking).
TEST(FormScenario, AddingStopsWithTheStopKeyOfEitherInputModeAndWithEsc) {
  const struct {
    const char* what;
    const char* keys;
  } cases[] = {
      {"Esc on the empty first name", "Esc "},
      {"Esc in plain input", "\"`\" Esc "},
      {"Q in Thai input", "\"Q\" Enter "},
      {"0 in plain input", "\"`0\" Enter "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioDir dir;
    const RunResult run = RunProgram(dir, Keys(std::string(AddItem) + c.keys + Leave));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 0);
    EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 0);
  }
  // The key 0 in Thai input types CHO CHAN: a name, not the stop.
  ScenarioDir dir;
  const RunResult run = RunProgram(dir, Keys(std::string(AddItem) + "\"0\" Enter " +
                                             Fields("=", ",!$") + "Ctrl-C " + StopAdding + Leave));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.ReadFile("M3Y2540.IDX").substr(0, 2), std::string("\x01\xa6"));
}

// Marks typed in a slip order are stored in the order every stored text has; what cannot stand
// is refused (told in the strip, checked in the reference run below) and the name is stored
// without it.
TEST(FormScenario, MarksInASlipOrderAreStoredInTheRightOrder) {
  const struct {
    const char* what;
    const char* keys;  // the last name
    std::vector<int> stored;
  } cases[] = {
      {"มั่นคง typed ม ่ ั", ",jyo8'", {191, 221, 224, 183, 163, 165}},
      {"เที่ยง typed ท ่ ี", "gmjup'", {208, 181, 218, 224, 192, 165}},
      {"ทุ่ง typed ท ่ ุ", "mj6'", {181, 215, 224, 165}},
      {"สิทธิ์ typed ธ ์ ิ", "lbmTNb", {198, 217, 181, 182, 217, 228}},
      {"น้ำ typed น ้ ำ", "ohe", {183, 207, 225}},
      {"a second vowel refused", "dbuk", {161, 217, 206}},
      {"a tone mark on SARA AA refused", "dkj", {161, 206}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioDir dir;
    const std::string data = AddedWith(Fields("=", ",!$", "2530", c.keys), dir);
    ASSERT_EQ(data.size(), 174u);
    EXPECT_EQ(data.substr(26, 26), Field(c.stored, 25));
  }
}

// A full field refuses the letter that finds no room together with its marks: "รัตนาภรณ์" in
// the 18 cells of the first name, after 12 cells of KO KAI, keeps "รัตนาภร" whole, without the
// THANTHAKHAT that once landed on RO RUA.
TEST(FormScenario, AFullFieldRefusesALetterWithItsMarks) {
  ScenarioDir dir;
  const std::string keys = std::string(AddItem) + "\"" + std::string(12, 'd') + "iy9ok4iIN\" Enter " +
                           Fields("=", ",!$") + "Ctrl-C " + StopAdding + Leave;
  const RunResult run = RunProgram(dir, Keys(keys));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::vector<int> stored(12, 161);
  for (int code : {193, 221, 179, 183, 206, 190, 193}) stored.push_back(code);
  EXPECT_EQ(dir.ReadFile("M3Y2540.IDX").substr(0, 26), Field(stored, 25));
}

// The birth date: each refused value is cleared and asked again, and what follows is taken. The
// keys: g,Kkpo = เมษายน, d6 = the beginning of กุมภาพันธ์, ,uok = the beginning of มีนาคม.
TEST(FormScenario, TheBirthDateIsCheckedFieldByField) {
  const std::vector<int> april = {208, 191, 197, 206, 192, 183};
  const std::vector<int> february = {161, 215, 191, 190, 206, 188, 221, 183, 182, 228};
  const struct {
    const char* what;
    std::vector<std::string> dayMonthYear;  // items from BirthDay to BirthYear
    std::string day;
    std::vector<int> month;
    std::string year;
  } cases[] = {
      {"31 April, then March", {"31", "g,Kkpo", ",uok", "2530"}, "31", March, "2530"},
      {"29 February 2567", {"29", "d6", "2567"}, "29", february, "2567"},
      {"29 February 2568, then 2567", {"29", "d6", "2568", "2567"}, "29", february, "2567"},
      {"30 February, then 28", {"30", "d6", "", "28", "d6", "2530"}, "28", february, "2530"},
      {"day 0, then 1", {"0", "1", "g,Kkpo", "2530"}, "1", april, "2530"},
      {"day 32, then 31", {"32", "31", ",uok", "2530"}, "31", March, "2530"},
      {"day 3-, then 3", {"3-", "3", ",uok", "2530"}, "3", March, "2530"},
      {"year 2600, then 2599", {"12", ",uok", "2600", "2599"}, "12", March, "2599"},
      {"year 2399, then 2400", {"12", ",uok", "2399", "2400"}, "12", March, "2400"},
      {"มีนา completed", {"12", ",uok", "2530"}, "12", March, "2530"},
      {"ม names three months", {"12", ",", ",uok", "2530"}, "12", March, "2530"},
      {"not a month", {"12", "dk", "g,Kkpo", "2530"}, "12", april, "2530"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioDir dir;
    // "30 February, then 28": Enter alone at the emptied month is refused as empty; Up goes back
    // to the day, where 28 is typed, and the month is typed again.
    std::string dates = Items(c.dayMonthYear);
    if (std::string(c.what).starts_with("30 February"))
      dates = Items({"30", "d6"}) + "Up " + Items({"28", "d6", "2530"});
    const std::string keys = Items({"lkp", "=", "4417"}) + dates + Items({"okp", "'kp", ",!$"});
    const std::string data = AddedWith(keys, dir);
    ASSERT_EQ(data.size(), 174u);
    EXPECT_EQ(data.substr(70, 4), Field(Ascii(c.day), 3));
    EXPECT_EQ(data.substr(74, 13), Field(c.month, 12));
    EXPECT_EQ(data.substr(87, 6), Field(Ascii(c.year), 5));
  }
}

// Up and Shift-Tab go back a field: the value there is typed afresh, or kept with Enter.
TEST(FormScenario, UpAndShiftTabGoBackAField) {
  const struct {
    const char* what;
    std::string keys;
    std::string number;
    std::vector<int> last;
  } cases[] = {
      {"Up from the number to Sex, kept", Items({"lkp", "="}) + "Up Enter " + Items({"4417"}),
       "4417", Sai},
      {"Shift-Tab from the day to the number, changed",
       Items({"lkp", "=", "4417"}) + "Shift-Tab " + Items({"4418"}), "4418", Sai},
      {"Up three times, from the day to the last name",
       Items({"lkp", "=", "4417"}) + "Up Up Up \"dkp\" Enter Enter Enter ",
       "4417", Kai},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioDir dir;
    const std::string data =
        AddedWith(c.keys + Items({"12", ",uok", "2530", "okp", "'kp", ",!$"}), dir);
    ASSERT_EQ(data.size(), 174u);
    EXPECT_EQ(data.substr(26, 26), Field(c.last, 25));
    EXPECT_EQ(data.substr(52, 6), Field(Male, 5));
    EXPECT_EQ(data.substr(58, 12), Field(Ascii(c.number), 11));
  }
}

// A student number the year holds already is said once; typed again, or Enter on the emptied
// field, takes it; another number is taken at once.
TEST(FormScenario, AStudentNumberAlreadyInTheYearIsAskedAboutOnce) {
  const struct {
    const char* what;
    std::vector<std::string> number;  // the items typed at the number
    std::string stored;
  } cases[] = {
      {"confirmed with Enter", {"4417", ""}, "4417"},
      {"typed again", {"4417", "4417"}, "4417"},
      {"another number", {"4417", "4420"}, "4420"},
      {"a new number at once", {"4421"}, "4421"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioDir dir;
    AddedWith(Fields("=", ",!$"), dir);
    const std::string keys = Items({"lkp", "="}) + Items(c.number) +
                             Items({"12", ",uok", "2530", "okp", "'kp", ",!$"});
    const std::string data = AddedWith(keys, dir);
    ASSERT_EQ(data.size(), 348u);
    EXPECT_EQ(data.substr(174 + 58, 12), Field(Ascii(c.stored), 11));
  }
}

// A change at Sex expands the short forms as adding does; other entries are stored as typed.
TEST(FormScenario, SexExpandsInAChangeAsWhenAdding) {
  const std::vector<int> female = {199, 171, 217, 165};
  const struct {
    const char* typed;
    std::vector<int> stored;
  } cases[] = {{"P", female}, {"=", Male}, {"=k", {168, 206}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScenarioDir dir;
    const std::string change = std::string("Enter Enter Space \"") + c.typed +
                               "\" Enter Enter Enter Enter Enter Enter Enter Enter ";
    const std::string data = AddedWith(Fields("=", ",!$") + "Enter " + change, dir);
    ASSERT_EQ(data.size(), 174u);
    EXPECT_EQ(data.substr(52, 6), Field(c.stored, 5));
  }
}

// The strip telling, stored whole: a mark refused, a day its month lacks, a known student
// number, a copied Sex, and the first-name hint in plain input.
TEST(RecordsReference, TheFormTellsEveryRefusalInItsStrip) {
  const testing::ReferenceRun reference("form-tells");
  ScenarioDir dir;
  auto shot = [&](const std::string& name) { return "shot:" + dir.Shot(name + ".png") + " "; };
  const std::string keys =
      std::string(AddItem) + "\"`\" " + shot("hint-plain") + "\"`okp\" Enter " +
      Fields("=", ",!$") + "Ctrl-C " + "\"lkp\" Enter \"dkj\" " + shot("mark-refused") +
      "Enter Enter " + shot("sex-copied") + "\"4417\" Enter " + shot("number-known") +
      "Enter \"31\" Enter \"g,Kkpo\" Enter " + shot("day-missing") +
      Items({",uok", "2530", "okp", "'kp", ""}) + "Ctrl-C " + StopAdding + Leave;
  const RunResult run = RunProgram(dir, Keys(keys));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 348);
  for (const char* name : {"hint-plain", "mark-refused", "sex-copied", "number-known", "day-missing"})
    reference.ExpectFile(std::string(name) + ".png", dir.Shot(std::string(name) + ".png"));
}

}  // namespace
}  // namespace tabian::scenario
