// The record form: its layout, showing a record, entering a new one and changing a shown one.
#include "form/record_form.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "form/record_form_texts.h"
#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "records/globals.h"
#include "records/record_checks.h"
#include "records/records_texts.h"
#include "records/register_files.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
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

// What the strip says when no refusal is being told: the last prompt the form put there.
CountedString StripPrompt;

void MessageStrip(const CountedString& text) {
  StripPrompt = text;
  SetInk(7);
  MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
}

// Departure: the PC refused with a beep alone, and cleared a refused field without a word; the
// form says every refusal in its strip, in place of the prompt, until the field it is about is
// taken (on a machine without sound the beep said nothing at all).
class StripTeller : public FieldWatcher {
 public:
  void Refused(FieldRefusal refusal) override {
    Tell(RecordFormTexts().RefusalReasons[static_cast<std::size_t>(refusal)]);
  }

  void Tell(const CountedString& text) {
    const int ink = GetColor();
    SetInk(7);
    MessageBox(ScreenCellCount(text), 4, 204, 635, 234, text);
    SetColor(ink);
    told_ = true;
  }

  // The field's value is taken: the prompt comes back if a refusal stood in its place.
  void Taken() {
    if (!told_) return;
    const int ink = GetColor();
    MessageStrip(StripPrompt);
    SetColor(ink);
    told_ = false;
  }

 private:
  bool told_ = false;
};

CountedString Number(int value) { return CountedString::Ascii(std::to_string(value)); }

// Draws a text again in black at field k's place, removing it, and goes back to the ink.
void EraseAt(int x, int y, const CountedString& text) {
  const int ink = GetColor();
  InkBlack();
  PutText(x, y, text);
  SetColor(ink);
}

const CountedString& MonthName(int month) {
  return RecordTexts().MonthNames[static_cast<std::size_t>(month - 1)];
}

bool DayValue(const CountedString& day) {
  const int value = DigitsValue(day);
  return value >= 1 && value <= 31;
}

bool YearValue(const CountedString& year) {
  const int value = DigitsValue(year);
  return value >= BirthYearFirst && value <= BirthYearLast;
}

// The refusal of a day the month (and the year, when known) does not have, or empty.
CountedString DayMissing(const CountedString& day, int month, const CountedString& year) {
  const RecordFormTextCatalogue& t = RecordFormTexts();
  if (!DayValue(day) || month < 1) return {};
  const bool yearKnown = YearValue(year);
  // Before the year is typed, February has its 29th.
  const int days = yearKnown || month != 2 ? DaysInMonth(month, DigitsValue(year)) : 29;
  if (DigitsValue(day) <= days) return {};
  CountedString text;
  if (yearKnown && month == 2) text = t.YearPrefix + year + CountedString::Ascii(" ");
  return text + t.MonthPrefix + MonthName(month) + t.DaysInLabel + Number(days) + t.DaysUnit +
         t.NoDayLabel + day;
}

// The value field k takes from what was typed, the record's other fields as they stand (a field
// not entered yet is empty); nullopt when it is refused, said by the teller first. A month is
// completed from its beginning.
std::optional<CountedString> Judged(int k, const CountedString& typed, const PersonRecord& record,
                                    StripTeller& teller) {
  const RecordFormTextCatalogue& t = RecordFormTexts();
  switch (k) {
    case 5: {
      if (!DayValue(typed)) {
        teller.Tell(t.DayPrefix + typed + t.DayRefused);
        return std::nullopt;
      }
      const CountedString missing = DayMissing(typed, MonthOfName(record.BirthMonth), record.BirthYear);
      if (!missing.Empty()) {
        teller.Tell(missing);
        return std::nullopt;
      }
      return typed;
    }
    case 6: {
      const int month = MonthBegunBy(typed);
      if (month < 1) {
        teller.Tell(month < 0 ? t.MonthAmbiguous + typed + t.MonthMore
                              : t.MonthUnknown + typed + t.MonthHint);
        return std::nullopt;
      }
      const CountedString missing = DayMissing(record.BirthDay, month, record.BirthYear);
      if (!missing.Empty()) {
        teller.Tell(missing);
        return std::nullopt;
      }
      return MonthName(month);
    }
    case 7: {
      if (!YearValue(typed)) {
        teller.Tell(t.YearPrefix + typed + t.YearRefused + Number(BirthYearFirst) +
                    CountedString::Ascii("-") + Number(BirthYearLast));
        return std::nullopt;
      }
      const CountedString missing = DayMissing(record.BirthDay, MonthOfName(record.BirthMonth), typed);
      if (!missing.Empty()) {
        teller.Tell(missing);
        return std::nullopt;
      }
      return typed;
    }
    default:
      return typed;
  }
}

// The one-code short forms of Sex become their full texts, drawn over the typed code.
CountedString ExpandedSex(const CountedString& typed, int ink) {
  const RecordFormTextCatalogue& texts = RecordFormTexts();
  const FormField& f = FormFieldAt(SexField);
  if (typed == CountedString{Codes::ChoChang}) {
    PutText(f.x, f.y, texts.SexMale);
    return texts.SexMale;
  }
  if (typed == CountedString{Codes::YoYing}) {
    InkBlack();
    PutText(f.x, f.y, typed);
    SetInk(static_cast<std::uint8_t>(ink));
    PutText(f.x, f.y, texts.SexFemale);
    return texts.SexFemale;
  }
  return typed;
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
  const CountedString& label = RecordTexts().FieldLabels[static_cast<std::size_t>(k - 1)];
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

namespace {

// The first field's teller: it also names the stop key of the input mode in force.
class FirstNameTeller : public StripTeller {
 public:
  void InputSwitched(bool thaiInput) override {
    const RecordFormTextCatalogue& texts = RecordFormTexts();
    const int ink = GetColor();
    MessageStrip(thaiInput ? texts.FirstNamePromptThai : texts.FirstNamePrompt);
    SetColor(ink);
  }
};

}  // namespace

CountedString AskFirstName(int n) {
  ClearForm();
  SetInk(7);
  FormHeading(RecordFormTexts().AddTitle, n);
  for (int k = 1; k <= FormFieldCount; ++k) DrawFieldLabel(k);
  // Departure: the prompt named the digit 0 alone, which the key 0 does not type in Thai input
  // (the key Q does), and nothing else left the field: the hint follows the input mode, and Esc
  // on the empty field stops as "0" does.
  MessageStrip(RecordFormTexts().FirstNamePromptThai);
  SetInk(14);
  FirstNameTeller teller;
  const FormField& f = FormFieldAt(1);
  for (;;) {
    CountedString text;
    if (EditField(f.mode, f.x, f.y, f.xLimit, text, {.escapeWhenEmpty = true, .watcher = &teller}) ==
        FieldEnd::Escape)
      return CountedString::Ascii("0");
    if (!text.Empty()) {
      teller.Taken();
      return text;
    }
    teller.Tell(RecordFormTexts().FieldRequired);
  }
}

void EnterRecord(PersonRecord& record, const CountedString& firstName, const EntryChecks& checks) {
  const RecordFormTextCatalogue& texts = RecordFormTexts();
  const std::uint8_t ink = CurrentInk();
  StripTeller teller;
  // Fields not entered yet are empty, so that the date checks see only what was typed.
  record = PersonRecord{};
  record.FirstName = CutTo(firstName, FormFieldAt(1).capacity);
  std::array<bool, FormFieldCount + 1> entered{};
  entered[1] = true;
  CountedString warnedNumber;
  int k = 2;
  while (k <= FormFieldCount) {
    const FormField& f = FormFieldAt(k);
    CountedString& field = FieldOf(record, k);
    // Departure: the PC went forward only; Up or Shift-Tab goes back a field, where the value
    // is typed afresh and an empty entry keeps it.
    if (entered[k]) EraseAt(f.x, f.y, field);
    CountedString typed;
    const FieldEnd end = EditField(f.mode, f.x, f.y, f.xLimit, typed, {.back = true, .watcher = &teller});
    if (end == FieldEnd::Back) {
      EraseAt(f.x, f.y, typed);
      if (entered[k]) PutText(f.x, f.y, field);
      // What the strip said was about this field.
      teller.Taken();
      if (k > 1) --k;
      continue;
    }
    const bool kept = typed.Empty() && entered[k];
    if (kept) {
      typed = field;
      PutText(f.x, f.y, typed);
    }
    const bool carried = k == SexField || k == ClassField;
    if (typed.Empty() && !carried) {
      teller.Tell(texts.FieldRequired);
      continue;
    }
    const std::optional<CountedString> value = Judged(k, typed, record, teller);
    if (!value) {
      EraseAt(f.x, f.y, typed);
      field.Clear();
      entered[k] = false;
      continue;
    }
    if (*value != typed) {
      // A month completed from its beginning replaces what was typed.
      EraseAt(f.x, f.y, typed);
      PutText(f.x, f.y, *value);
    }
    if (k == 4 && checks.numberHeldBy && *value != warnedNumber) {
      if (const std::optional<int> held = checks.numberHeldBy(*value)) {
        // Departure: a student number already in the year passed unnoticed; it is said once,
        // and the same number typed again (or Enter on the emptied field) takes it.
        warnedNumber = *value;
        field = CutTo(*value, f.capacity);
        entered[k] = true;
        teller.Tell(texts.NumberTaken + *value + texts.NumberTakenAt + Number(*held + 1) +
                    texts.NumberConfirm);
        continue;
      }
    }
    teller.Taken();
    CountedString taken = *value;
    if (k == SexField) {
      if (taken.Empty()) {
        taken = CutTo(RememberedSex, f.capacity);
        PutText(f.x, f.y, taken);
        // Departure: the copied value was drawn without a word; the strip says where it came
        // from while the next field is typed.
        if (!taken.Empty()) teller.Tell(texts.SexCopied + taken + texts.SexCopiedEnd);
      }
      taken = ExpandedSex(taken, ink);
    }
    if (k == ClassField && taken.Empty()) {
      taken = CutTo(RememberedClassText, f.capacity);
      PutText(f.x, f.y, taken);
    }
    field = CutTo(taken, f.capacity);
    entered[k] = true;
    ++k;
  }
  teller.Taken();
  RememberedSex = record.Sex;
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
  // The change is to the record read before: when another copy holds the folder, or may have
  // changed the year while the lock file was gone, it is not written, and the files stand
  // where the write would have left them.
  if (!FolderStillOurs(Lapse::Refuse)) {
    DataFile.Reset(PersonRecordSize);
    IndexFile.Reset(IndexRecordSize);
    DataFile.Seek(n);
    IndexFile.Seek(n);
    return;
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
  StripTeller teller;
  for (;;) {
    CountedString entry;
    EditField(f.mode, v, y, f.xLimit, entry, {.watcher = &teller});
    if (entry.Empty()) {
      PutText(v, y, old);
      break;
    }
    // Departure: a change took whatever was typed; a date is checked as when adding, and the
    // short forms of Sex expand here too (the PC stored the one code, shown and exported so).
    PersonRecord others = record;
    FieldOf(others, k).Clear();
    const std::optional<CountedString> value = Judged(k, entry, others, teller);
    if (!value) {
      EraseAt(v, y, entry);
      continue;
    }
    CountedString taken = *value;
    if (taken != entry) {
      EraseAt(v, y, entry);
      PutText(v, y, taken);
    }
    if (k == SexField) {
      if (taken == CountedString{Codes::ChoChang} || taken == CountedString{Codes::YoYing}) {
        EraseAt(v, y, taken);
        taken = taken == CountedString{Codes::ChoChang} ? RecordFormTexts().SexMale
                                                        : RecordFormTexts().SexFemale;
        PutText(v, y, taken);
      }
    }
    FieldOf(record, k) = CutTo(taken, f.capacity);
    break;
  }
  teller.Taken();
  if (k == 1) index.FirstName = CutTo(record.FirstName, 25);
  if (k == 2) index.LastName = CutTo(record.LastName, 25);
}

}  // namespace tabian
