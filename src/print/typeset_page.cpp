// The typeset style's geometry: where the dot printer puts each line and column, and the runs set
// there.
#include "print/typeset_page.h"

#include <algorithm>
#include <optional>

#include "platform/pc/printer.h"
#include "platform/printer/escp_printer.h"
#include "platform/printer/page_raster.h"
#include "platform/printer/printer_glyphs.h"
#include "print/print_settings.h"
#include "text/display_code.h"
#include "text/named_codes.h"

namespace tabian {

CertificateStyle PrintStyle = CertificateStyle::Dots;
bool ThaiDigits = false;
bool PrintStyleChosen = false;

namespace {

// The dot printer at 12 characters per inch, in its positions of 1/360 in.
constexpr double ColumnWidth = 30;
// Its line spacing is given in 1/180 in.
constexpr double PositionsPerSpacingUnit = 2;
// A base glyph of the dot printer's Thai set stands on this line of its 24-pin cell (1/180 in
// each), counted from the top of the row.
constexpr double BaselineInCell = 2 * 17;
// The middle of the cell, where the frame's + stands.
constexpr double MiddleOfCell = 2 * 11;
// The dot printer prints a line across 8 in.
constexpr double RightEdge = PrintableLeftDots + PrintableWidthDots;
// A rule as heavy as one of the printer's dots.
constexpr double RuleWeight = 2.5;
// The columns the centred heading's line spans, as the dot style's fillers centre it.
constexpr int HeadingCentreColumn = 38;

// A code the dot printer gives a column of the base row.
bool TakesColumn(std::uint8_t code) {
  return code >= 32 && code <= 214 && code != 92 && code != 96 && code != 205;
}
bool IsBlank(std::uint8_t code) { return code == ' ' || code == Codes::NoBreakSpace; }

struct Run {
  int column = 0;
  CountedString codes;
};

// The line's stretches of text between gaps of two or more blanks, each with the column its first
// letter stands at. Mode codes take no column and are no text.
std::vector<Run> RunsOf(const CountedString& line, int* endColumn = nullptr) {
  std::vector<Run> runs;
  int column = 0;
  int blanks = 0;
  bool wide = false;  // code 5 switches double width on and off: two columns a code
  for (int i = 0; i < line.Length(); ++i) {
    const std::uint8_t code = line[i];
    if (code == 5) wide = !wide;
    const int step = wide ? 2 : 1;
    if (IsBlank(code)) {
      ++blanks;
      column += step;
      continue;
    }
    if (TakesColumn(code)) {
      if (runs.empty() || blanks >= 2) runs.push_back({column, {}});
      else if (blanks == 1) runs.back().codes.Append(' ');
      blanks = 0;
      runs.back().codes.Append(code);
      column += step;
      if (endColumn) *endColumn = column;
    } else if (code >= 215 && !runs.empty()) {
      runs.back().codes.Append(code);  // a mark, on the letter before it
    }
  }
  return runs;
}

// Where the dot printer's first dot of a code stands from the code's place: its glyph's first
// column that fires a pin, less the pin's round dot reaching back from its column.
double DotInkLeft(std::uint8_t code) {
  const bool extra = code >= 128 && code <= 151;  // printed from table 1
  const auto columns = PrinterGlyph(GlyphDesign::TwelvePitch, extra ? 1 : 0, code);
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i] != 0) return static_cast<double>(i) - PinDotDiameter / 2 / PaperDotsPerPosition;
  return 0;
}


std::string WithThaiDigits(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c >= '0' && c <= '9') AppendUtf8(U'\u0E50' + (c - '0'), out);
    else out.push_back(c);
  }
  return out;
}

}  // namespace

std::vector<PlacedLine> PlaceLines(const PrintLayout& layout) {
  std::vector<PlacedLine> lines;
  int page = 0;
  double y = TopOfFormDots;
  int margin = 10;
  double spacing = PositionsPerSpacingUnit * 19;
  bool doubleHeight = false;
  for (const PrintStep& step : layout) {
    switch (step.kind) {
      case PrintStep::Kind::Setup:
        margin = step.margin;
        spacing = PositionsPerSpacingUnit * step.spacing;
        break;
      case PrintStep::Kind::EmptyLines:
        y += step.count * spacing;
        break;
      case PrintStep::Kind::HeadingsOn:
        doubleHeight = true;
        break;
      case PrintStep::Kind::HeadingsOff:
        doubleHeight = false;
        break;
      case PrintStep::Kind::SetUpProgram:
        break;
      case PrintStep::Kind::FormFeed:
        ++page;
        y = TopOfFormDots;
        break;
      case PrintStep::Kind::Line: {
        // Three rows: the marks above, the base glyphs, the marks below.
        PlacedLine line;
        line.step = &step;
        line.page = page;
        line.letters = y + spacing;
        line.left = PrintableLeftDots + ColumnWidth * margin;
        line.column = ColumnWidth;
        line.doubleHeight = doubleHeight;
        const std::vector<Run> runs = RunsOf(step.text, &line.lastColumn);
        if (!runs.empty()) line.firstColumn = runs.front().column;
        lines.push_back(line);
        y += 3 * spacing;
        break;
      }
    }
  }
  return lines;
}

std::vector<SetPage> TypesetPages(const PrintLayout& layout, bool thaiDigits) {
  std::vector<SetPage> pages;
  std::optional<SetFrame> frame;
  for (const PlacedLine& line : PlaceLines(layout)) {
    while (static_cast<int>(pages.size()) <= line.page) pages.emplace_back();
    SetPage& page = pages[static_cast<std::size_t>(line.page)];
    const PrintStep& step = *line.step;
    const double rowTop = line.letters;
    const double left = line.left;
    const double cellScale = line.doubleHeight ? 2 : 1;
    std::vector<Run> runs = RunsOf(step.text);
    if (step.role == LineRole::FrameTop || step.role == LineRole::FrameBottom) {
      if (runs.empty()) continue;
      const double middle = rowTop + cellScale * MiddleOfCell;
      if (step.role == LineRole::FrameTop) {
        // The frame runs from the middle of its first + to the middle of its last.
        frame = SetFrame{left + ColumnWidth * (line.firstColumn + 0.5), middle,
                         left + ColumnWidth * (line.lastColumn - 0.5), 0, RuleWeight};
      } else if (frame) {
        frame->bottom = middle;
        page.frames.push_back(*frame);
        frame.reset();
      }
      continue;
    }
    if (step.role == LineRole::FrameSide) continue;
    // A centred line is one text, centred whole, whatever blanks it holds.
    if ((step.role == LineRole::Heading || step.role == LineRole::Centred) && runs.size() > 1) {
      for (std::size_t r = 1; r < runs.size(); ++r) {
        runs.front().codes.Append(' ');
        runs.front().codes += runs[r].codes;
      }
      runs.resize(1);
    }
    for (std::size_t r = 0; r < runs.size(); ++r) {
      SetRun set;
      set.text = ToUtf8(runs[r].codes);
      if (thaiDigits) set.text = WithThaiDigits(set.text);
      set.baseline = rowTop + cellScale * BaselineInCell;
      set.emphasised = step.role == LineRole::Emphasised;
      if (step.role == LineRole::Heading) {
        set.size = TypesetHeadingSize;
        set.centred = true;
        set.x = left + ColumnWidth * HeadingCentreColumn;
        set.room = 2 * (RightEdge - set.x);
      } else if (step.role == LineRole::Centred) {
        // On the middle of the columns the dot style's text spans.
        set.size = TypesetBodySize;
        set.centred = true;
        set.x = left + ColumnWidth * (line.firstColumn + line.lastColumn) / 2.0;
        set.room = 2 * std::min(set.x - PrintableLeftDots, RightEdge - set.x);
      } else {
        set.size = TypesetBodySize;
        set.x = left + ColumnWidth * runs[r].column + DotInkLeft(runs[r].codes[0]);
        // Up to half a column before the next run, or to the line's end.
        const double end = r + 1 < runs.size() ? left + ColumnWidth * (runs[r + 1].column - 0.5)
                                               : RightEdge;
        set.room = end - set.x;
      }
      page.runs.push_back(set);
    }
  }
  return pages;
}

SetPage TypesetPage(const PrintLayout& layout, bool thaiDigits) {
  std::vector<SetPage> pages = TypesetPages(layout, thaiDigits);
  return pages.empty() ? SetPage{} : std::move(pages.front());
}

bool PrintTypeset(const PrintLayout& layout) {
  const std::vector<SetPage> pages = TypesetPages(layout, ThaiDigits);
  // The first page tells whether the printer sets pages at all; once it has, the rest follow.
  for (std::size_t p = 0; p < pages.size(); ++p)
    if (!PrinterSetPage(pages[p]) && p == 0) return false;
  return true;
}

}  // namespace tabian
