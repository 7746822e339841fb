// The screen rig with what start-up leaves for the shell's screens: the title, the headings and
// no credit box taken yet.
#pragma once

#include "records/globals.h"
#include "records/records_texts.h"
#include "shell/opening_screens.h"
#include "support/screen_rig.h"

namespace tabian::testing {

class ShellRig : public Rig {
 public:
  explicit ShellRig(const RigOptions& options = {}) : Rig(options) {
    const RecordTextCatalogue& texts = RecordTexts();
    WorkYear = CountedString::Ascii("2540");
    TitleText = texts.TitleLabel + WorkYear;
    HeadingText1 = texts.HeadingText1;
    HeadingText2 = texts.HeadingText2;
    CreditImage = ImageBlock{};
  }
};

}  // namespace tabian::testing
