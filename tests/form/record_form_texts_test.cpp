// The record form's texts: the counts its layout depends on, and that each reads back as Thai.
#include <gtest/gtest.h>

#include "form/record_form.h"
#include "form/record_form_texts.h"
#include "records/records_texts.h"
#include "screen/counting.h"
#include "text/display_code.h"

namespace tabian {
namespace {

TEST(RecordFormTexts, LabelsFillTheirBoxesByTheCountsOfTheLayout) {
  const auto& labels = RecordTexts().FieldLabels;
  const int cells[10] = {2, 6, 3, 10, 6, 4, 4, 5, 7, 6};
  for (int k = 1; k <= 10; ++k) {
    const CountedString& label = labels[k - 1];
    EXPECT_EQ(ScreenCellCount(label), cells[k - 1]) << "label " << k;
    const FormField& f = FormFieldAt(k);
    EXPECT_LE(8 * ScreenCellCount(label), f.labelX2 - f.labelX1 - 4) << "label " << k;
  }
  // The two long texts are named after a person: their labels end with the first field's.
  for (int k : {8, 9}) {
    const std::string label = labels[k - 1].Bytes();
    const std::string first = labels[0].Bytes();
    EXPECT_EQ(label.substr(label.size() - first.size()), first) << "label " << k;
  }
  EXPECT_EQ(ToUtf8(labels[6]), "พ.ศ.");
}

TEST(RecordFormTexts, CountsAndShapesTheFormRelies) {
  const RecordFormTextCatalogue& t = RecordFormTexts();
  EXPECT_EQ(t.AddTitle.Length(), 15);
  EXPECT_EQ(t.ChangeTitle.Length(), 11);
  EXPECT_EQ(t.HeadingLabel.Bytes().substr(t.HeadingLabel.Length() - 3), " : ");
  EXPECT_EQ(t.RecordNumberLabel.Last(), ' ');
  EXPECT_EQ(t.FirstNamePrompt.Last(), '0');
  EXPECT_NE(t.ChangeInstruction.Bytes().find("Enter"), std::string::npos);
  EXPECT_EQ(t.SexMale.Length(), 3);
  EXPECT_EQ(t.SexMale[0], 168);
  EXPECT_EQ(t.SexFemale.Length(), 4);
  EXPECT_NE(t.SexFemale[0], 168);
  // The full Sex texts fit the three cells of the field.
  EXPECT_LE(ScreenCellCount(t.SexMale), 3);
  EXPECT_LE(ScreenCellCount(t.SexFemale), 3);
  // The strip's prompts stay inside (4, 204)-(635, 234); the title stays clear of the centred
  // heading and the record number (at x 562, up to five digits) clear of the frame.
  EXPECT_LE(ScreenCellCount(t.FirstNamePrompt), 76);
  EXPECT_LE(ScreenCellCount(t.ChangeInstruction), 76);
  EXPECT_LE(562 + 8 * (ScreenCellCount(t.RecordNumberLabel) + 5), 632);
  EXPECT_LE(15 + 8 * ScreenCellCount(t.AddTitle), 150);
  for (const CountedString* text : {&t.HeadingLabel, &t.RecordNumberLabel, &t.AddTitle,
                                    &t.ChangeTitle, &t.FirstNamePrompt, &t.ChangeInstruction,
                                    &t.SexMale, &t.SexFemale}) {
    EXPECT_EQ(FromUtf8(ToUtf8(*text)), *text) << ToUtf8(*text);
  }
}

}  // namespace
}  // namespace tabian
