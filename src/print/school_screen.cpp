// The school screen and its three entry fields.
#include "print/school_screen.h"

#include <array>

#include "print/print_texts.h"
#include "records/school_file.h"
#include "screen/counting.h"
#include "screen/field_editor.h"
#include "screen/frames.h"
#include "screen/help_topic.h"
#include "screen/ink.h"
#include "screen/text.h"

namespace tabian {

namespace {

constexpr int Fields = 3;
constexpr int LeftX = 36;
constexpr int EntryX = 40;
// 70 cells: a name of 80 codes has marks among them, which take no cell.
constexpr int EntryLimit = 600;

int LabelY(int k) { return 92 + 64 * (k - 1); }
int InUseY(int k) { return LabelY(k) + 17; }
int EntryY(int k) { return LabelY(k) + 38; }

std::array<CountedString*, Fields> FieldsOf(SchoolTexts& texts) {
  return {&texts.SchoolName, &texts.HeadingPiece, &texts.PositionLabel};
}

// The second piece follows the school's name on the heading line: a space parts them, whether
// the clerk typed one or not.
CountedString AsHeadingPiece(const CountedString& typed) {
  if (typed.Empty() || typed[0] == ' ') return typed;
  return CountedString::Ascii(" ") + typed;
}

// Spaces alone are no name: a Space pressed once too often (past the opening screen, into the
// first run's school screen) would leave every certificate without the school's name or the
// signatory's role. The second piece may be cleared so, on purpose: a school without one.
bool OnlySpaces(const CountedString& entry) {
  for (int i = 0; i < entry.Length(); ++i)
    if (entry[i] != ' ') return false;
  return true;
}

}  // namespace

void SchoolScreen() {
  const PrintTextCatalogue& texts = PrintTexts();
  const std::array<const CountedString*, Fields> labels = {
      &texts.SchoolNameLabel, &texts.HeadingPieceLabel, &texts.PositionLabelLabel};
  SchoolTexts inUse = CurrentSchoolTexts();
  const std::array<CountedString*, Fields> values = FieldsOf(inUse);
  TitledPanel(20, 42, 620, 323, 3, 11, texts.SchoolTitle);
  for (int k = 1; k <= Fields; ++k) {
    SetInk(13);
    PutText(LeftX, LabelY(k), *labels[static_cast<std::size_t>(k - 1)]);
    SetInk(11);
    PutText(LeftX, InUseY(k), texts.InUseLabel);
    SetInk(14);
    PutText(LeftX + 8 * ScreenCellCount(texts.InUseLabel), InUseY(k),
            *values[static_cast<std::size_t>(k - 1)]);
    SetInk(7);
    Box(LeftX - 4, EntryY(k) - 6, 608, EntryY(k) + 15);
  }
  SetInk(7);
  FilledFrame(32, 287, 608, 315);
  InkBlack();
  PutText(CentredTextX(texts.SchoolHint), 296, texts.SchoolHint);
  InkWhite();
}

SchoolScreenEnd EditSchoolTexts(bool alwaysSave) {
  const HelpTopicScope help(HelpTopic::SchoolSettings);
  SchoolScreen();
  SchoolTexts texts = CurrentSchoolTexts();
  const std::array<CountedString*, Fields> values = FieldsOf(texts);
  bool typed = false;
  SchoolScreenEnd end = SchoolScreenEnd::Through;
  for (int k = 1; k <= Fields && end == SchoolScreenEnd::Through; ++k) {
    CountedString& value = *values[static_cast<std::size_t>(k - 1)];
    CountedString entry;
    InkWhite();
    FieldOptions options;
    options.escapeWhenEmpty = true;
    if (EditField(FieldMode::Text, EntryX, EntryY(k), EntryLimit, entry, options) ==
        FieldEnd::Escape)
      end = SchoolScreenEnd::Left;
    if (entry.Empty() || (k != 2 && OnlySpaces(entry))) {
      if (end == SchoolScreenEnd::Through) PutText(EntryX, EntryY(k), value);
      continue;
    }
    value = k == 2 ? AsHeadingPiece(entry) : entry;
    // What the file keeps is what the screens and the certificates use from now on.
    value.Cut(SchoolTextCapacity);
    typed = true;
  }
  if (!typed && end == SchoolScreenEnd::Left && !alwaysSave) return end;
  UseSchoolTexts(texts);
  SaveSchoolTexts();
  return end;
}

}  // namespace tabian
