// The first run's three steps.
#include "shell/first_run.h"

#include <algorithm>

#include "platform/pc/clock.h"
#include "platform/pc/dosdir.h"
#include "platform/pc/graph.h"
#include "print/school_screen.h"
#include "print/signatory_names.h"
#include "records/globals.h"
#include "records/register_files.h"
#include "register/remembered_year.h"
#include "register/year_files.h"
#include "screen/counting.h"
#include "screen/field_editor.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "screen/text.h"
#include "shell/opening_screens.h"
#include "shell/shell_texts.h"

namespace tabian {

namespace {

constexpr int YearX = 300;
constexpr int YearY = 200;

bool AnyFileLike(const std::string& pattern) {
  SearchRec found;
  return FindFirst(pattern, FileAttr::ReadOnly | FileAttr::Archive, found) == 0;
}

// A fresh screen under the step's bar, drawn out of sight and then shown.
void StepBackdrop(const CountedString& step) {
  FlipPage(VisualPage);
  SetActivePage(VisualPage);
  ClearViewPort();
  SetBkColor(1);
  SetInk(7);
  DoubleFrame(0, 0, 639, 35);
  FilledFrame(4, 2, 635, 33);
  InkBlack();
  PutText(CentredTextX(step), 14, step);
  InkWhite();
  SetVisualPage(VisualPage);
}

bool WholeYear(const CountedString& text, int& year) {
  if (text.Length() != 4) return false;
  year = 0;
  for (int i = 0; i < 4; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    year = year * 10 + (text[i] - '0');
  }
  return year >= 2534 && year <= 2599;
}

CountedString Decimal(int value) { return CountedString::Ascii(std::to_string(value)); }

// The working year, proposed as this year of the Buddhist era (within the years a stem may
// name); the clerk may type another. Nothing but the year's pair is made here.
bool AskWorkingYear() {
  const ShellTextCatalogue& texts = ShellTexts();
  const int proposed = std::clamp(GetDate().year + 543, 2534, 2599);
  const CountedString proposedStem = CountedString::Ascii("M3Y") + Decimal(proposed);
  TitledPanel(100, 60, 540, 290, 6, 14, texts.YearStepTitle);
  SetInk(14);
  const CountedString line1 = texts.YearStepLine1 + Decimal(proposed) +
                              CountedString::Ascii(" (") + proposedStem + CountedString::Ascii(")");
  PutText(CentredTextX(line1), 110, line1);
  SetInk(15);
  PutText(CentredTextX(texts.YearStepLine2), 135, texts.YearStepLine2);
  PutText(CentredTextX(texts.YearStepLine3), 160, texts.YearStepLine3);
  SetInk(7);
  FilledFrame(YearX - 84, YearY - 10, YearX - 8, YearY + 18);
  InkBlack();
  PutText(YearX - 76, YearY, texts.YearStepLabel);
  SetInk(7);
  Box(YearX - 4, YearY - 10, YearX + 44, YearY + 18);
  SetInk(7);
  MessageBox(ScreenCellCount(texts.YearStepHint), 112, 245, 528, 275, texts.YearStepHint);

  int year = proposed;
  for (;;) {
    SetInk(14);
    CountedString entry;
    FieldOptions options;
    options.escapeWhenEmpty = true;
    if (EditField(FieldMode::Numbers, YearX, YearY, YearX + 32, entry, options) ==
        FieldEnd::Escape)
      return false;
    if (entry.Empty() || WholeYear(entry, year)) break;
    Beep();
    InkBlack();
    PutText(YearX, YearY, entry);
  }
  const CountedString stem = CountedString::Ascii("M3Y") + Decimal(year);
  DataFileName = stem + CountedString::Ascii(".DTA");
  IndexFileName = stem + CountedString::Ascii(".IDX");
  // A pair that cannot be made leaves the start as it always is; start-up then stops on its own
  // year's pair if that cannot be made either, as it always did.
  if (!PrepareYearFiles(IoMode::Reporting)) return false;
  TitleText = YearTitleOf(stem);
  RememberYear(stem);
  return true;
}

}  // namespace

bool IsNewOffice() {
  return !FileExists("NAME.DAT") && !FileExists("SCHOOL.DAT") && !AnyFileLike("M?Y????.DTA") &&
         !AnyFileLike("M?Y????.IDX");
}

bool RunFirstRun() {
  const ShellTextCatalogue& texts = ShellTexts();
  StepBackdrop(texts.FirstRunSteps[0]);
  // The school's texts are written even when the step is left at once: the office is set up.
  EditSchoolTexts(true);
  RenewCreditImage();
  StepBackdrop(texts.FirstRunSteps[1]);
  EditSignatoryNames();
  StepBackdrop(texts.FirstRunSteps[2]);
  return AskWorkingYear();
}

}  // namespace tabian
