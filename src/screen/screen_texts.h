// The screen subsystem's own texts, each named by its role, in the DisplayCode.
#pragma once

#include "screen/counted_string.h"

namespace tabian {

struct ScreenTextCatalogue {
  // The printer-ready prompt: 90 codes each, naming the keys Enter and Esc; 72 and 73 cells.
  CountedString PrinterNotReady;
  CountedString PrinterPaperOut;
};

// Built once, on first use.
const ScreenTextCatalogue& ScreenTexts();

}  // namespace tabian
