// The year files screen: the list of years, the stem typed and checked, the year switched.
#include "register/year_files.h"

#include <algorithm>

#include "form/record_form.h"
#include "platform/pc/clock.h"
#include "platform/pc/dosdir.h"
#include "platform/pc/graph.h"
#include "platform/pc/keyboard.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "records/year_stem.h"
#include "register/register_texts.h"
#include "register/remembered_year.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "screen/field_editor.h"
#include "screen/frames.h"
#include "screen/help_topic.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "screen/text.h"

namespace tabian {

std::vector<YearFileEntry> YearFileList;

namespace {

constexpr int StemX = 130;
constexpr int StemY = 115;
constexpr int StemLimit = 186;
constexpr int StemErrorX = 220;
// Read-only, directory and archive: hidden, system and volume-label entries are not found.
constexpr std::uint8_t ListedAttributes = FileAttr::ReadOnly | FileAttr::Directory | FileAttr::Archive;

void DrawYearScreen() {
  const RegisterTextCatalogue& texts = RegisterTexts();
  SetBkColor(1);
  SetInk(15);
  ClearViewPort();
  DoubleFrame(0, 0, 639, 347);
  SetInk(14);
  FormHeading(texts.YearTitle, -1);
  SetInk(11);
  PutText(10, 55,
          texts.YearExplanation + WorkYear + texts.YearOr + CountedString::Ascii("m3y") + WorkYear);
  PutText(10, 80, texts.YearRulePart1 + WorkYear + texts.YearRulePart2 + texts.YearRulePart3);
  SetInk(11);
  FilledFrame(5, 105, 120, 135);
  InkBlack();
  PutText(28, 115, texts.StemLabel);
  InkWhite();
  SetInk(7);
  if (MonoMode) {
    DoubleFrame(4, 140, 635, 173);
  } else {
    FilledFrame(4, 138, 635, 345);
    InkBlack();
    Box(6, 140, 633, 170);
  }
  PutText(CentredX(29), 152, texts.YearListHeading);
  ListYearFiles(".DTA");
  SetInk(11);
  SetVisualPage(VisualPage);
}

// Asks until the entry is "0" or a stem of seven characters or more; one character other than
// "0", or nothing, is asked again at once.
CountedString AskStem() {
  CountedString text;
  do {
    // Departure: Esc was refused; on the empty stem it leaves as "0" does.
    if (EditField(FieldMode::LettersAndDigits, StemX, StemY, StemLimit, text,
                  {.escapeWhenEmpty = true}) == FieldEnd::Escape)
      return CountedString::Ascii("0");
  } while (text.Empty() || (text.Length() == 1 && text[0] != '0'));
  return text;
}

void RefuseStem(const CountedString& typed) {
  const CountedString& error = RegisterTexts().StemError;
  for (int i = 0; i < 3; ++i) Beep();
  SetInk(14);
  PutText(StemErrorX, StemY, error);
  Delay(2500);
  InkBlack();
  PutText(StemX, StemY, typed);
  PutText(StemErrorX, StemY, error);
  SetInk(11);
}

// Makes the stem's pair current, opening, mending or creating it as start-up does; false, with
// the former year still current, when that fails.
bool SwitchTo(const CountedString& stem) {
  const CountedString formerData = DataFileName;
  const CountedString formerIndex = IndexFileName;
  DataFileName = stem + CountedString::Ascii(".DTA");
  IndexFileName = stem + CountedString::Ascii(".IDX");
  // Departure: a pair with one file missing is mended from the data file, never emptied, and a
  // failed creation leaves the former year current (the pair check of start-up).
  if (PrepareYearFiles(IoMode::Reporting)) return true;
  DataFileName = formerData;
  IndexFileName = formerIndex;
  DataFile.Assign(FileNameOf(DataFileName));
  IndexFile.Assign(FileNameOf(IndexFileName));
  return false;
}

}  // namespace

bool CheckYearStem(const CountedString& stem) { return IsYearStem(stem.Bytes()); }

std::string ListedName(const std::string& name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos || dot == 0) return name.substr(0, 8);
  return name.substr(0, std::min<std::size_t>(dot, 8));
}

void ListYearFiles(const std::string& extension) {
  // Departure: the PC searched an absolute DOS path (C:\REG\*.DTA, cut to 79 characters);
  // the platform's directory search knows only the current directory, so the pattern is "*" and
  // the extension, whatever the length of the directory's path.
  // Appended rather than joined with +: GCC 12 at -O3 warns falsely about the joined form.
  std::string pattern = "*";
  pattern.append(extension, 0, 4);
  YearFileList.clear();
  SearchRec rec;
  int found = FindFirst(pattern, ListedAttributes, rec);
  while (found == 0 && static_cast<int>(YearFileList.size()) < MaxYearFilesListed) {
    YearFileList.push_back({rec.attr, rec.size, rec.name});
    found = FindNext(rec);
  }
  std::sort(YearFileList.begin(), YearFileList.end(),
            [](const YearFileEntry& a, const YearFileEntry& b) { return a.name < b.name; });
  int x = -106;
  int y = 177;
  for (const YearFileEntry& entry : YearFileList) {
    x += 126;
    if (x > 540) {
      x = 20;
      y += 15;
    }
    PutText(x, y, CountedString::Ascii(ListedName(entry.name)));
  }
}

CountedString YearTitleOf(const CountedString& stem) {
  const RegisterTextCatalogue& texts = RegisterTexts();
  return texts.TitlePrefix + CountedString{stem[1]} + texts.TitleMiddle +
         CountedString::Ascii(stem.Bytes().substr(3, 4));
}

void ChooseYear() {
  const HelpTopicScope help(HelpTopic::YearFiles);
  if (!DiskReadyProbe()) return;
  FlipPage(VisualPage);
  SetActivePage(VisualPage);
  DrawYearScreen();
  for (;;) {
    const CountedString typed = AskStem();
    if (typed == CountedString::Ascii("0")) return;
    CountedString stem = typed;
    UpperAscii(stem);
    if (!CheckYearStem(stem)) {
      RefuseStem(typed);
      continue;
    }
    if (SwitchTo(stem)) {
      TitleText = YearTitleOf(stem);
      // Departure: the PC started on M3Y2540 every time; the year chosen here is opened at the
      // next start. A disk that cannot keep it (full) is said: this run has the year, the next
      // start will not.
      if (!RememberYear(stem)) {
        const CountedString& text = RegisterTexts().YearNotRemembered;
        Beep();
        SetInk(14);
        MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
        ReadChar();
      }
      return;
    }
    // The screen is drawn again on the page shown, and the stem asked again.
    DrawYearScreen();
  }
}

}  // namespace tabian
