// Finding records: which records a search shows, in which order, and what the choices at a shown
// record do to the files: changing, removing, keeping, printing, stopping.
#include <gtest/gtest.h>

#include "form/record_form.h"
#include "form/record_form_texts.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "register/find_records.h"
#include "register/find_texts.h"
#include "screen/counting.h"
#include "screen/ink.h"
#include "support/screen_rig.h"

namespace tabian::testing {
namespace {

struct Name {
  const char* first;
  const char* last;
  const char* number = "7";
};

PersonRecord PersonNamed(const Name& name) {
  PersonRecord person;
  person.FirstName = CountedString::Ascii(name.first);
  person.LastName = CountedString::Ascii(name.last);
  person.NumberText = CountedString::Ascii(name.number);
  return person;
}

std::string DataOf(const std::vector<Name>& names) {
  std::string data;
  for (const Name& name : names) {
    const PersonRecordBytes bytes = EncodePersonRecord(PersonNamed(name));
    data.append(bytes.begin(), bytes.end());
  }
  return data;
}

std::string IndexOf(const std::vector<Name>& names) {
  std::string index;
  for (const Name& name : names) {
    const IndexRecordBytes bytes = EncodeIndexRecord(MakeIndexRecord(PersonNamed(name)));
    index.append(bytes.begin(), bytes.end());
  }
  return index;
}

const std::vector<Name> ThreeNames = {{"A", "B"}, {"C", "D", "12"}, {"A", "E"}};

class FindRecordsTest : public ::testing::Test {
 protected:
  // The year's pair holds `names`; the rig plays `keys`.
  void Start(const std::vector<Name>& names, const std::string& keys) {
    rig_ = std::make_unique<Rig>(RigOptions{keys});
    rig_->WriteFile("M3Y2540.DTA", DataOf(names));
    rig_->WriteFile("M3Y2540.IDX", IndexOf(names));
    DataFileName = CountedString::Ascii("M3Y2540.DTA");
    IndexFileName = CountedString::Ascii("M3Y2540.IDX");
    ASSERT_TRUE(PrepareYearFiles());
  }
  void TearDown() override {
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    rig_.reset();
  }

  // The name the form showed at key read `read`, or the notice that ended the run: "end"
  // (every match shown), "none" (nothing matched), "stopped".
  std::string ShownAt(std::size_t read) const {
    const Page& page = rig_->Reads().at(read);
    const FindTextCatalogue& t = FindTexts();
    for (const auto& [notice, said] : {std::pair{&t.EndNotice, "end"}, std::pair{&t.NotFoundNotice, "none"},
                                       std::pair{&t.StoppedNotice, "stopped"}}) {
      bool allLit = true;
      for (const auto& [x, y] : TextPixels(CentredTextX(*notice), 145, *notice))
        allLit = allLit && page.At(x, y) == (MonoMode ? 1 : 14);
      if (allLit) return said;
    }
    for (const char* first : {"A", "C", "X"})
      for (const char* last : {"B", "D", "E"}) {
        bool shown = true;
        for (const auto& [text, field] :
             {std::pair{first, 1}, std::pair{last, 2}}) {
          const FormField& f = FormFieldAt(field);
          for (const auto& [x, y] : TextPixels(f.x, f.y, CountedString::Ascii(text)))
            shown = shown && page.At(x, y) == 14;
        }
        if (shown) return std::string(first) + last;
      }
    return "?";
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < rig_->Reads().size(); ++i) shown.push_back(ShownAt(i));
    return shown;
  }

  std::unique_ptr<Rig> rig_;
};

using Shows = std::vector<std::string>;

TEST_F(FindRecordsTest, TheMatchesAreShownOneByOneAndEnterWalksThemOnly) {
  struct Case {
    const char* search;
    const char* keys;
    Shows shown;
  } cases[] = {
      {"A", "Enter Enter Enter", {"AB", "AE", "end"}},
      // The full name: first name, one space, last name, any part of it.
      {"A E", "Enter Enter", {"AE", "end"}},
      {" ", "Enter Enter Enter Enter", {"AB", "CD", "AE", "end"}},
      {"C", "Enter Enter", {"CD", "end"}},
      {"D", "Enter Enter", {"CD", "end"}},
      // "#" and a record's number; digits a student number.
      {"#2", "Enter Enter", {"CD", "end"}},
      {"#3", "Enter Enter", {"AE", "end"}},
      {"#4", "Enter", {"none"}},
      {"7", "Enter Enter Enter", {"AB", "AE", "end"}},
      {"12", "Enter Enter", {"CD", "end"}},
      {"1", "Enter", {"none"}},
      // Nothing matches: its own notice. Codes compare exactly: no case folding.
      {"Z", "Enter", {"none"}},
      {"a", "Enter", {"none"}},
      {"AB", "Enter", {"none"}},
      // "0" at a shown record stops, with a notice of its own.
      {"A", "0 Enter", {"AB", "stopped"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    Start(ThreeNames, c.keys);
    SearchAndBrowse(CountedString::Ascii(c.search));
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(rig_->ReadFile("M3Y2540.DTA"), DataOf(ThreeNames));
    TearDown();
  }
}

TEST_F(FindRecordsTest, TheHeadingCountsTheMatches) {
  Start(ThreeNames, "Enter Enter Enter");
  SearchAndBrowse(CountedString::Ascii("A"));
  const auto& reads = rig_->Reads();
  ASSERT_EQ(reads.size(), 3u);
  ExpectText(reads[0], 552 - 40, 14, CountedString::Ascii("1 / 2"), 0, "first");
  ExpectText(reads[1], 552 - 40, 14, CountedString::Ascii("2 / 2"), 0, "second");
  // The record's own number stays where it was.
  ExpectText(reads[1], 562, 14, RecordFormTexts().RecordNumberLabel + CountedString::Ascii("3"), 0,
             "number");
}

TEST_F(FindRecordsTest, RemovingGoesOnWithTheNextMatchAndSaysWhichRecordWent) {
  struct Case {
    const char* keys;
    Shows shown;
    std::vector<Name> left;
  } cases[] = {
      // Ctrl-Q, the question over the record, Ctrl-C: (A, E), one number lower, comes next.
      {"Ctrl-Q Ctrl-C Enter Enter", {"AB", "AB", "AE", "end"}, {{"C", "D", "12"}, {"A", "E"}}},
      // Other keys are ignored at the question; Esc keeps the record.
      {"Ctrl-Q X Enter Esc Enter Enter", {"AB", "AB", "AB", "AB", "AE", "end"}, ThreeNames},
      // The last match: the run goes to its end notice.
      {"Enter Ctrl-Q Ctrl-C Enter", {"AB", "AE", "AE", "end"}, {{"A", "B"}, {"C", "D", "12"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Start(ThreeNames, c.keys);
    SearchAndBrowse(CountedString::Ascii("A"));
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(rig_->ReadFile("M3Y2540.DTA"), DataOf(c.left));
    EXPECT_EQ(rig_->ReadFile("M3Y2540.IDX"), IndexOf(c.left));
    EXPECT_FALSE(std::filesystem::exists(rig_->PathOf("TEMP.NME")));
    EXPECT_FALSE(std::filesystem::exists(rig_->PathOf("TEMP.DTA")));
    TearDown();
  }
}

TEST_F(FindRecordsTest, RemovingTheOnlyRecordLeavesTwoEmptyFiles) {
  Start({{"A", "B"}}, "Ctrl-Q Ctrl-C Enter");
  SearchAndBrowse(CountedString::Ascii("A"));
  EXPECT_EQ(Shown(), (Shows{"AB", "AB", "end"}));
  EXPECT_EQ(rig_->ReadFile("M3Y2540.DTA"), "");
  EXPECT_EQ(rig_->ReadFile("M3Y2540.IDX"), "");
}

TEST_F(FindRecordsTest, AChangeIsWrittenBackAndCtrlCGoesOnWithoutShowingItAgain) {
  // "1", Space at field 1 and "X" typed there in plain input, Enter past the other nine fields;
  // Ctrl-C at the next-step prompt goes on with (C, D).
  Start(ThreeNames, "1 Space \"`X\" Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter "
                    "Ctrl-C Enter Enter");
  SearchAndBrowse(CountedString::Ascii("A"));
  const Shows shown = Shown();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front(), "AB");
  EXPECT_EQ((Shows{shown.end() - 2, shown.end()}), (Shows{"AE", "end"}));
  const std::vector<Name> changed = {{"X", "B"}, {"C", "D", "12"}, {"A", "E"}};
  EXPECT_EQ(rig_->ReadFile("M3Y2540.DTA"), DataOf(changed));
  EXPECT_EQ(rig_->ReadFile("M3Y2540.IDX"), IndexOf(changed));
}

TEST_F(FindRecordsTest, CtrlPTwiceOpensTheCertificateDialogTwiceAndAZeroThereDoesNotStop) {
  // Esc leaves the dialog; Ctrl-P at the print-again prompt asks again; "0" there only goes on.
  Start(ThreeNames, "Ctrl-P Esc Ctrl-P Esc 0 Enter Enter");
  SearchAndBrowse(CountedString::Ascii("A"));
  const auto& reads = rig_->Reads();
  ASSERT_EQ(reads.size(), 7u);
  // The dialog's brown field at the two reads after each Ctrl-P, the print-again prompt between.
  EXPECT_EQ(reads[1].At(165, 292), 6);
  EXPECT_EQ(reads[3].At(165, 292), 6);
  EXPECT_EQ((Shows{ShownAt(5), ShownAt(6)}), (Shows{"AE", "end"}));
}

TEST_F(FindRecordsTest, AnEmptyYearShowsItsNoticeWithoutAskingAndZeroLeavesAtOnce) {
  // The empty year: the notice waits for Enter, and no name is asked.
  Start({}, "Enter");
  FindRecords();
  ASSERT_EQ(rig_->Reads().size(), 1u);
  EXPECT_EQ(rig_->Reads()[0].At(200, 130), 2);  // the notice's green field
  TearDown();

  // "0" (Shift+Q in Thai input) as the search text: back to the caller, nothing shown after.
  Start(ThreeNames, "\"Q\" Enter");
  FindRecords();
  EXPECT_EQ(rig_->Reads().size(), 2u);
  EXPECT_EQ(rig_->ReadFile("M3Y2540.DTA"), DataOf(ThreeNames));
  TearDown();

  // Esc on the empty search text leaves as "0" does.
  Start(ThreeNames, "Esc");
  FindRecords();
  EXPECT_EQ(rig_->Reads().size(), 1u);
  TearDown();

  // An empty entry is asked again; a name is searched, and the search asked again after it.
  Start(ThreeNames, "Enter \"`C\" Enter Enter Enter \"Q\" Enter");
  FindRecords();
  const Shows shown = Shown();
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ((Shows{shown[4], shown[5]}), (Shows{"CD", "end"}));
}

TEST(FindTexts, CountsTheLayoutsCentreBy) {
  const FindTextCatalogue& t = FindTexts();
  const struct {
    const char* role;
    const CountedString& text;
    int cells;
  } cases[] = {
      {"search label", t.SearchLabel, 9},    {"search prompt", t.SearchPrompt, 62},
      {"key help", t.KeyHelp, 76},           {"print again", t.PrintAgainPrompt, 52},
      {"question", t.RemoveQuestion, 24},    {"working line 1", t.WorkingLine1, 23},
      {"working line 2", t.WorkingLine2, 10},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenCellCount(c.text), c.cells) << c.role;
  EXPECT_EQ(t.FindTitle.Length(), 11);
  for (const char* key : {"Enter", "0", "1", "Ctrl-Q", "Ctrl-P"})
    EXPECT_NE(t.KeyHelp.Bytes().find(key), std::string::npos) << key;
  EXPECT_NE(t.SearchPrompt.Bytes().find('0'), std::string::npos);
  EXPECT_NE(t.PrintAgainPrompt.Bytes().find("Ctrl-P"), std::string::npos);
  for (const CountedString* label : {&t.EndEnterLabel, &t.RemoveLabel, &t.KeepLabel})
    EXPECT_EQ((*label)[0], '-');
  // The texts beside the buttons end inside their panels.
  EXPECT_LE(303 + 8 * ScreenCellCount(t.EndEnterLabel), 445);
  EXPECT_LE(318 + 8 * ScreenCellCount(t.RemoveLabel), 466);
  EXPECT_LE(ScreenCellCount(t.RemoveFailed), 76);
}

}  // namespace
}  // namespace tabian::testing
