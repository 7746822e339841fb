// The record form: its layout, showing a record, entering a new one and changing a shown one.
#include "form/record_form.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "records/globals.h"
#include "records/record_form_texts.h"
#include "records/register_files.h"
#include "screen/counting.h"
#include "screen/field_editor.h"
#include "screen/frames.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "screen/text.h"
#include "text/named_codes.h"

namespace tabian {

namespace {

constexpr std::array<FormField, FormFieldCount> Fields = {{
    {5, 36, 110, 62, 120, 45, 270, FieldMode::Text, 112, 25},        // FirstName
    {280, 36, 370, 62, 380, 45, 530, FieldMode::Text, 372, 25},      // LastName
    {540, 36, 580, 62, 590, 45, 614, FieldMode::Text, 582, 5},       // Sex
    {5, 64, 110, 90, 120, 73, 200, FieldMode::Numbers, 112, 11},     // NumberText
    {5, 92, 110, 118, 120, 101, 136, FieldMode::Numbers, 112, 3},    // BirthDay
    {280, 92, 370, 118, 380, 101, 444, FieldMode::Text, 372, 12},    // BirthMonth
    {540, 92, 580, 118, 590, 101, 622, FieldMode::Numbers, 582, 5},  // BirthYear
    {5, 120, 110, 146, 120, 129, 360, FieldMode::Text, 112, 35},     // LongText1
    {5, 148, 110, 174, 120, 157, 360, FieldMode::Text, 112, 35},     // LongText2
    {5, 176, 110, 202, 120, 185, 168, FieldMode::Text, 112, 8},      // ClassText
}};

constexpr int SexField = 3;
constexpr int ClassField = 10;

std::uint8_t CurrentInk() { return static_cast<std::uint8_t>(GetColor()); }

CountedString CutTo(CountedString text, int capacity) {
  text.Cut(capacity);
  return text;
}

// EditField at field k's place, once.
CountedString Typed(int k) {
  const FormField& f = FormFieldAt(k);
  CountedString text;
  EditField(f.mode, f.x, f.y, f.xLimit, text);
  return text;
}

// A required field is asked again at the same place until something is typed.
CountedString Required(int k) {
  CountedString text;
  do text = Typed(k);
  while (text.Empty());
  return text;
}

void MessageStrip(const CountedString& text) {
  SetInk(7);
  MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
}

}  // namespace

const FormField& FormFieldAt(int k) { return Fields[static_cast<std::size_t>(k - 1)]; }

const CountedString& FieldOf(const PersonRecord& record, int k) {
  switch (k) {
    case 1: return record.FirstName;
    case 2: return record.LastName;
    case 3: return record.Sex;
    case 4: return record.NumberText;
    case 5: return record.BirthDay;
    case 6: return record.BirthMonth;
    case 7: return record.BirthYear;
    case 8: return record.LongText1;
    case 9: return record.LongText2;
    default: return record.ClassText;
  }
}

CountedString& FieldOf(PersonRecord& record, int k) {
  return const_cast<CountedString&>(FieldOf(std::as_const(record), k));
}

void ClearForm() { FormFrame(0, 0, 639, 236); }

void FormHeading(const CountedString& title, int n) {
  const RecordFormTextCatalogue& texts = RecordFormTexts();
  FilledFrame(4, 2, 635, 34);
  InkBlack();
  PutText(15, 14, title);
  const CountedString heading = texts.HeadingLabel + TitleText;
  PutText(CentredTextX(heading), 14, heading);
  if (n >= 0)
    PutText(562, 14, texts.RecordNumberLabel + CountedString::Ascii(std::to_string(n + 1)));
  InkWhite();
}

void DrawFieldLabel(int k) {
  const std::uint8_t ink = CurrentInk();
  const FormField& f = FormFieldAt(k);
  const CountedString& label = RecordFormTexts().FieldLabels[static_cast<std::size_t>(k - 1)];
  MenuButton(ScreenCellCount(label), f.labelX1, f.labelY1, f.labelX2, f.labelY2, label);
  SetInk(ink);
}

void ShowRecord(const PersonRecord& record) {
  SetInk(14);
  for (int k = 1; k <= FormFieldCount; ++k) {
    DrawFieldLabel(k);
    PutText(FormFieldAt(k).x, FormFieldAt(k).y, FieldOf(record, k));
  }
}

CountedString AskFirstName(int n) {
  ClearForm();
  SetInk(7);
  FormHeading(RecordFormTexts().AddTitle, n);
  for (int k = 1; k <= FormFieldCount; ++k) DrawFieldLabel(k);
  MessageStrip(RecordFormTexts().FirstNamePrompt);
  SetInk(14);
  return Required(1);
}

void EnterRecord(PersonRecord& record, const CountedString& firstName) {
  const RecordFormTextCatalogue& texts = RecordFormTexts();
  const std::uint8_t ink = CurrentInk();
  const FormField& sexField = FormFieldAt(SexField);
  record.FirstName = CutTo(firstName, FormFieldAt(1).capacity);
  record.LastName = CutTo(Required(2), FormFieldAt(2).capacity);

  record.Sex = CutTo(Typed(SexField), sexField.capacity);
  if (record.Sex.Empty()) {
    record.Sex = CutTo(RememberedSex, sexField.capacity);
    PutText(sexField.x, sexField.y, record.Sex);
  }
  if (record.Sex == CountedString{Codes::ChoChang}) {
    record.Sex = texts.SexMale;
    PutText(sexField.x, sexField.y, record.Sex);
  }
  if (record.Sex == CountedString{Codes::YoYing}) {
    InkBlack();
    PutText(sexField.x, sexField.y, record.Sex);
    SetInk(ink);
    record.Sex = texts.SexFemale;
    PutText(sexField.x, sexField.y, record.Sex);
  }
  RememberedSex = record.Sex;

  for (int k = 4; k <= 9; ++k) FieldOf(record, k) = CutTo(Required(k), FormFieldAt(k).capacity);

  const FormField& classField = FormFieldAt(ClassField);
  record.ClassText = CutTo(Typed(ClassField), classField.capacity);
  if (record.ClassText.Empty()) {
    record.ClassText = CutTo(RememberedClassText, classField.capacity);
    PutText(classField.x, classField.y, record.ClassText);
  }
  RememberedClassText = record.ClassText;
}

void ShowChangeHeading(const CountedString& oldTitle) {
  SetInk(7);
  PutText(15, 14, oldTitle);
  InkBlack();
  PutText(15, 14, RecordFormTexts().ChangeTitle);
  MessageStrip(RecordFormTexts().ChangeInstruction);
  InkWhite();
}

void ChangeFields(PersonRecord& record, int n, IndexRecord& index) {
  for (int k = 1; k <= FormFieldCount; ++k) {
    const FormField& f = FormFieldAt(k);
    Cursor(f.markerX, f.y, true);
    do ReadKeyCodes();
    while (KeyAscii != KeyCode::Enter && KeyAscii != KeyCode::Space);
    InkBlack();
    Cursor(f.markerX, f.y, true);
    InkWhite();
    if (KeyAscii == KeyCode::Space) EditFormField(record, index, k, f.markerX, f.y);
  }
  WriteRecordPair(record, index, n);
}

void EditFormField(PersonRecord& record, IndexRecord& index, int k, int markerX, int y) {
  const FormField& f = FormFieldAt(k);
  const int v = markerX + 8;
  const CountedString old = FieldOf(record, k);
  InkBlack();
  PutText(v, y, old);
  InkWhite();
  CountedString entry;
  EditField(f.mode, v, y, f.xLimit, entry);
  if (entry.Empty()) {
    PutText(v, y, old);
  } else {
    FieldOf(record, k) = CutTo(entry, f.capacity);
  }
  if (k == 1) index.FirstName = CutTo(record.FirstName, 25);
  if (k == 2) index.LastName = CutTo(record.LastName, 25);
}

}  // namespace tabian
