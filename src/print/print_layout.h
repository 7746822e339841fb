// A printed page's layout, stated once: the steps of a certificate (or a page of the year's list)
// in the order the printer takes them (set-ups, blank lines, the set-up program, the heading
// mode, the text lines, the form feed), each text line with its role. The dot style sends the
// steps to the printer as they stand (PrintLine and raw sequences); the typeset style sets the
// same lines where the dot printer puts them (typeset_page.h).
#pragma once

#include <vector>

#include "text/counted_string.h"

namespace tabian {

// What a text line is on the page: the typeset style sets each role in its own way.
enum class LineRole {
  Body,        // labels and fields at their columns
  Heading,     // a centred double-size heading
  Centred,     // a line centred with fillers (the list's headings): set centred on the same middle
  Emphasised,  // the conduct line, between two codes 2
  FrameTop,    // the photo frame's first edge
  FrameSide,   // a side of the frame, nothing inside
  FrameBottom, // its last edge
};

// A named part of a line, from its column to the next part's (or the line's end): what the
// alignment test page outlines and names where the line prints.
struct LineZone {
  int column = 0;
  const char8_t* name = u8"";
};

struct PrintStep {
  enum class Kind {
    Setup,         // PrinterSetup(margin, spacing)
    EmptyLines,    // `count` line ends alone
    SetUpProgram,  // CRUT.COM with "31", and the Thai set where the program loads it
    HeadingsOn,    // double height and unidirectional printing on
    HeadingsOff,   // and off
    Line,          // `text` through PrintLine
    FormFeed,
  };
  Kind kind = Kind::Line;
  int margin = 0;
  int spacing = 0;
  int count = 0;
  CountedString text;
  LineRole role = LineRole::Body;
  std::vector<LineZone> zones;
};

using PrintLayout = std::vector<PrintStep>;

// The steps, each appended to a layout.
void AddSetup(PrintLayout& layout, int margin, int spacing);
void AddEmptyLines(PrintLayout& layout, int count);
void AddLine(PrintLayout& layout, const CountedString& text, LineRole role = LineRole::Body,
             std::vector<LineZone> zones = {});
// A step that is its kind alone (the set-up program, the heading mode, the form feed).
void AddStep(PrintLayout& layout, PrintStep::Kind kind);

// The dot style: the steps as the ESC/P stream on LPT1.
void PrintSteps(const PrintLayout& layout);

}  // namespace tabian
