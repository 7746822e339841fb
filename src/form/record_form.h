// The record form: the one screen on which a PersonRecord is shown, entered and changed.
//
// It fills (0, 0)-(639, 236) of the page drawn on: a heading bar, ten labelled fields in six
// rows, and a message strip (4, 204)-(635, 234) for the calling operation's prompt. Every value is
// typed with EditField at the field's pen position and limit. Inks at the seams: FormHeading,
// ShowChangeHeading and EditFormField leave ink 15; ShowRecord and AskFirstName leave ink 14, so
// a new record is typed in ink 14 and a change in ink 15.
#pragma once

#include <functional>
#include <optional>

#include "records/records.h"
#include "screen/field_editor.h"
#include "text/counted_string.h"

namespace tabian {

// One field's place on the form, with the field numbers 1 to 10 of the record layout.
struct FormField {
  int labelX1, labelY1, labelX2, labelY2;
  int x, y;    // where the value is drawn and typed
  int xLimit;  // the editor's limit
  FieldMode mode;
  int markerX;  // where ChangeFields shows its block cursor, 8 pixels left of the value
  int capacity;  // what the record keeps of it
};

constexpr int FormFieldCount = 10;
const FormField& FormFieldAt(int k);
// Field k (1 to 10) of a record.
CountedString& FieldOf(PersonRecord& record, int k);
const CountedString& FieldOf(const PersonRecord& record, int k);

// Clears (0, 0)-(639, 236) to black and frames it in white.
void ClearForm();
// The heading bar in the current ink: title, the heading label with TitleText centred, and the
// record number n + 1 when n >= 0 (n is a RecordNumber). Leaves ink 15.
void FormHeading(const CountedString& title, int n);
// The label box of field k as MenuButton draws it for the current ink, which is kept.
void DrawFieldLabel(int k);
// Labels and values of all ten fields; values in ink 14, which is left set.
void ShowRecord(const PersonRecord& record);
// The empty form for adding record n (shown as n + 1) and the first name typed, never empty;
// "0" is the caller's to judge, and Esc on the empty field gives "0" as well. Leaves ink 14.
CountedString AskFirstName(int n);
// What the form asks of the year while a new record is entered: the RecordNumber of a record
// that already holds a student number, if any.
struct EntryChecks {
  std::function<std::optional<int>(const CountedString& numberText)> numberHeldBy;
};
// Fields 1 to 10 of a new record: the required ones asked until not empty, Sex and ClassText
// taken from the last record entered when left empty, the birth date checked, Up or Shift-Tab
// going back a field; every refusal is said in the message strip. Types in the ink the caller
// left.
void EnterRecord(PersonRecord& record, const CountedString& firstName,
                 const EntryChecks& checks = {});
// The heading's title becomes ChangeTitle over oldTitle; the strip shows the change instruction.
void ShowChangeHeading(const CountedString& oldTitle);
// Field by field: Space changes the marked field, Enter passes it. Then the record pair is
// written back at the operator's record number n (RecordNumber + 1), and both files are left
// open just behind it.
void ChangeFields(PersonRecord& record, int n, IndexRecord& index);
// Changes field k in place; an empty entry keeps the old value.
void EditFormField(PersonRecord& record, IndexRecord& index, int k, int markerX, int y);

}  // namespace tabian
