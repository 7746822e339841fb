// The settings screens' texts fit the frames, columns and fields they are drawn in.
#include <gtest/gtest.h>

#include "print/print_texts.h"
#include "print/signatory_names.h"
#include "screen/counting.h"
#include "text/display_code.h"

namespace tabian::testing {
namespace {

TEST(PrintTexts, EachTextFitsWhereItIsDrawn) {
  const PrintTextCatalogue& t = PrintTexts();
  const struct {
    const char* role;
    const CountedString& text;
    int cells;
  } fits[] = {
      {"names title, frame 62-578", t.NamesTitle, 64},
      {"role head from x 78, box to 142", t.RoleHead, 8},
      {"names in use head from x 220, box to 360", t.NamesInUseHead, 17},
      {"new names head from x 442, box to 578", t.NewNamesHead, 17},
      {"names hint, frame 62-578", t.NamesHint, 64},
      {"names hint in Thai input", t.NamesHintThai, 64},
      {"date hint from x 75, frame to 300", t.DateHint, 28},
      {"day label button", t.DayLabel, 12},
      {"month label button", t.MonthLabel, 12},
      {"year label button", t.YearLabel, 12},
      {"confirm hint from x 68, frame to 300", t.ConfirmFieldHint, 29},
      {"day refused, in the hint's place", t.DayRefused, 29},
      {"day not in the month", t.DayNotInMonth, 29},
      {"month unknown", t.MonthUnknown, 29},
      {"month ambiguous", t.MonthAmbiguous, 29},
      {"year range with its years", t.YearRange + CountedString::Ascii("2534-2599"), 29},
      {"no 29 February", t.NoLeapDay, 29},
      {"signer title, frame 140-500", t.SignerTitle, 44},
      {"signer hint, box 140-500", t.SignerHint, 44},
      {"school title, bar 32-608", t.SchoolTitle, 70},
      {"school name label", t.SchoolNameLabel, 40},
      {"heading piece label", t.HeadingPieceLabel, 40},
      {"position label label", t.PositionLabelLabel, 40},
      {"in-use label before a text", t.InUseLabel, 10},
      {"school hint, frame 32-608", t.SchoolHint, 70},
  };
  for (const auto& f : fits) {
    EXPECT_GT(ScreenCellCount(f.text), 0) << f.role;
    EXPECT_LE(ScreenCellCount(f.text), f.cells) << f.role;
  }
  // Role labels from x 66 inside the column that ends at 142.
  for (int k = 1; k <= 6; ++k) EXPECT_LE(ScreenCellCount(SignatoryRoleLabel(k)), 9) << k;
  // The line under a certificate's photo frame is laid out for ten codes.
  EXPECT_EQ(t.PhotoSignatoryLabel.Length(), 10);
  // The present date with the widest day, month and year stays in its frame (x 75 to 300).
  const CountedString widest = t.PresentDateLabel + CountedString::Ascii("31 ") +
                               FromUtf8("พฤศจิกายน") + CountedString::Ascii(" ") + t.EraAbbreviation +
                               CountedString::Ascii("2599");
  EXPECT_LE(ScreenCellCount(widest), 28);
}

}  // namespace
}  // namespace tabian::testing
