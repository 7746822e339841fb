// The signatory names screen and its six entry fields.
#include "print/signatory_names.h"

#include "platform/pc/graph.h"
#include "print/print_texts.h"
#include "records/globals.h"
#include "records/records_texts.h"
#include "records/register_files.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "screen/field_editor.h"
#include "screen/frames.h"
#include "screen/help_topic.h"
#include "screen/ink.h"
#include "screen/text.h"

namespace tabian {

namespace {

// Shows the six signatory names and lets the operator retype them row by row. EditSignatoryNames
// has SignatoryNamesScreen draw the table, then runs one entry field per row and puts the results
// into the shared SignatoryNames, which is saved once after the last row. Drawing and entry both
// place their rows with RowY, so they stay aligned.
constexpr int NameRows = 6;
constexpr int NewNameX = 372;
constexpr int NewNameLimit = 564;  // 24 cells

// Rows are 28 pixels apart: row 1 is at y 123 and row 6 at 263, inside the column boxes that run
// from 112 to 283.
int RowY(int k) { return 123 + 28 * (k - 1); }

void NamesHint(const CountedString& hint) {
  SetInk(7);
  FilledFrame(62, 285, 578, 314);
  InkBlack();
  PutText(CentredTextX(hint), 293, hint);
}

// The hint names the key that types the "0" that leaves, in the input mode in force.
class NamesHintTeller : public FieldWatcher {
 public:
  void InputSwitched(bool thaiInput) override {
    const int ink = GetColor();
    NamesHint(thaiInput ? PrintTexts().NamesHintThai : PrintTexts().NamesHint);
    SetColor(ink);
  }
};

}  // namespace

CountedString SignatoryRoleLabel(int k) {
  // The first signatory is the one PositionLineText names, the sixth the one under the photo.
  if (k == 1) return SchoolPositionLabel;
  if (k == NameRows) return PrintTexts().PhotoSignatoryLabel;
  CountedString label = PrintTexts().DeputyLabel;
  label.Append(static_cast<std::uint8_t>('0' + k - 1));
  return label;
}

void SignatoryNamesScreen() {
  const PrintTextCatalogue& texts = PrintTexts();
  TitledPanel(50, 42, 590, 323, 2, 10, texts.NamesTitle);

  SetInk(7);
  Box(62, 83, 142, 110);
  SetInk(13);
  PutText(78, 90, texts.RoleHead);
  SetInk(7);
  Box(144, 83, 360, 110);
  SetInk(13);
  PutText(220, 90, texts.NamesInUseHead);
  SetInk(7);
  Box(362, 83, 578, 110);
  SetInk(13);
  PutText(442, 90, texts.NewNamesHead);

  SetInk(7);
  Box(62, 112, 142, 283);
  Box(144, 112, 360, 283);
  Box(362, 112, 578, 283);

  for (int k = 1; k <= NameRows; ++k) {
    SetInk(11);
    PutText(66, RowY(k), SignatoryRoleLabel(k));
    SetInk(14);
    PutText(150, RowY(k), SignatoryNames[k - 1]);
  }

  // Departure: the hint named the digit 0 alone, which the key 0 does not type in Thai input
  // (the first field starts in it); it names the key Q there, and Esc leaves as "0" does.
  NamesHint(texts.NamesHintThai);
  InkWhite();
}

void EditSignatoryNames() {
  const HelpTopicScope help(HelpTopic::SignatoryNames);
  SignatoryNamesScreen();
  InkWhite();
  const CountedString stop = CountedString::Ascii("0");
  NamesHintTeller teller;
  for (int k = 1; k <= NameRows; ++k) {
    CountedString entry;
    const FieldOptions first{.escapeWhenEmpty = true, .watcher = &teller};
    if (EditField(FieldMode::Text, NewNameX, RowY(k), NewNameLimit, entry,
                  k == 1 ? first : FieldOptions{}) == FieldEnd::Escape)
      return;
    if (k == 1 && entry == stop) return;
    if (entry.Empty())
      PutText(NewNameX, RowY(k), SignatoryNames[k - 1]);
    else
      SignatoryNames[k - 1] = entry;
  }
  // The whole file is replaced: a lock taken again after a lapse is enough.
  if (!FolderStillOurs(Lapse::Reread)) return;
  SaveSignatoryNames();
}

}  // namespace tabian
