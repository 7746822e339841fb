// The dot style of a certificate's layout: each step as the printer's bytes.
#include "print/print_layout.h"

#include "platform/pc/printer.h"
#include "platform/pc/runner.h"
#include "platform/printer/printer_font.h"
#include "print/print_line.h"
#include "print/printer_file.h"

namespace tabian {

void AddSetup(PrintLayout& layout, int margin, int spacing) {
  PrintStep step;
  step.kind = PrintStep::Kind::Setup;
  step.margin = margin;
  step.spacing = spacing;
  layout.push_back(step);
}

void AddEmptyLines(PrintLayout& layout, int count) {
  PrintStep step;
  step.kind = PrintStep::Kind::EmptyLines;
  step.count = count;
  layout.push_back(step);
}

void AddLine(PrintLayout& layout, const CountedString& text, LineRole role,
             std::vector<LineZone> zones) {
  PrintStep step;
  step.text = text;
  step.role = role;
  step.zones = std::move(zones);
  layout.push_back(step);
}

void AddStep(PrintLayout& layout, PrintStep::Kind kind) {
  PrintStep step;
  step.kind = kind;
  layout.push_back(step);
}

void PrintSteps(const PrintLayout& layout) {
  // A printer with a Thai set of its own gets the headings as the PC sent them.
  const bool ownSet = PrinterHoldsProgramThaiSet();
  int spacing = 0;
  bool doubleHeight = false;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const PrintStep& step = layout[i];
    switch (step.kind) {
      case PrintStep::Kind::Setup:
        PrinterSetup(static_cast<std::uint8_t>(step.margin), static_cast<std::uint8_t>(step.spacing));
        spacing = step.spacing;
        break;
      case PrintStep::Kind::EmptyLines:
        // Departure: the empty lines at the top of a certificate were only that on the PC. A real
        // printer's paper is fed further (or less) by the printer offset (printer_file.h); with
        // none they are the empty lines still.
        if (i == 1 && layout[0].kind == PrintStep::Kind::Setup)
          PrinterSend(EmptyLinesWithOffset(step.count, spacing));
        else
          PrintEmptyLines(step.count);
        break;
      case PrintStep::Kind::SetUpProgram:
        RunProgram("CRUT.COM", "31");
        // Where the set-up program loaded the Thai set, the program loads its own into a printer
        // that needs it (printer_font.h).
        if (PrinterLoadsThaiSet()) PrinterSend(ThaiSetDownload(GlyphDesign::TwelvePitch));
        break;
      case PrintStep::Kind::HeadingsOn:
        // Departure: the PC printed the double-size headings with the body's single pass, so
        // their strokes, one dot wide at twice the size, printed as chains of dots lighter than
        // the text under them. A heading printed as characters (one too long for double width)
        // is printed emphasised and double-struck (ESC E, ESC G), as heavy as the body; the
        // others are pictures of glyphs drawn for their size (double_size_line.cpp).
        PrinterSend("\x1bw1");
        doubleHeight = true;
        PrintUnidirectional(true);
        if (ownSet) PrinterSend("\x1b" "E\x1b" "G");
        break;
      case PrintStep::Kind::HeadingsOff:
        PrinterSend(ownSet ? "\x1b" "F\x1b" "H\x1bw0" : "\x1bw0");
        doubleHeight = false;
        PrintUnidirectional(false);
        break;
      case PrintStep::Kind::Line:
        // A double-size heading as a picture of glyphs drawn for that size, where it can be
        // (double_size_line.cpp); a line it cannot be, as characters.
        if (doubleHeight && step.role == LineRole::Heading && PrintDoubleSizeLine(step.text, spacing))
          break;
        PrintLine(step.text);
        break;
      case PrintStep::Kind::FormFeed:
        PrintFormFeed();
        // Departure: the PC left its set-up program's table selected. A printer the program
        // loaded its Thai set into is given its ROM table back at the layout's end, so the next
        // program's graphics print as graphics, not as Thai (between the pages of one layout,
        // the list's, the Thai set stays in use).
        if (PrinterLoadsThaiSet() && i + 1 == layout.size())
          PrinterSend(std::string_view("\x1bt\x00", 3));
        break;
    }
  }
}

}  // namespace tabian
