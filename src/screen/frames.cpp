// Frames and panels drawn through the BGI operations, and the low-level printer call.
#include "screen/frames.h"

#include <vector>

#include "platform/pc/clock.h"
#include "platform/pc/graph.h"
#include "platform/pc/printer.h"
#include "screen/counting.h"
#include "screen/ink.h"
#include "screen/rounding.h"
#include "screen/text.h"

namespace tabian {

namespace {

// The rectangles and corner diagonals of the title frame, in the current colour.
void DiagonalFrame(int x1, int y1, int x2, int y2) {
  Rectangle(x1, y1, x2, y2);
  Rectangle(x1 + 4, y1 + 4, x2 - 4, y2 - 4);
  Line(x1, y1, x1 + 4, y1 + 4);
  Line(x2 - 4, y1 + 4, x2, y1);
  Line(x2 - 4, y2 - 4, x2, y2);
  Line(x1 + 4, y2 - 4, x1, y2);
}

// The fill style set here stays in force after the call, so the last polygon a panel draws decides
// the style its caller is left with.
void FilledPolygon(std::uint8_t colour, const std::vector<PointType>& points) {
  SetFillStyle(SolidFill, colour);
  FillPoly(points);
}

void FilledRectangle(std::uint8_t colour, int x1, int y1, int x2, int y2) {
  FilledPolygon(colour, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

}  // namespace

void HLine(int x1, int x2, int y) { Line(x1, y, x2, y); }

void Box(int x1, int y1, int x2, int y2) { Rectangle(x1, y1, x2, y2); }

void DoubleFrame(int x1, int y1, int x2, int y2) {
  Rectangle(x1, y1, x2, y2);
  Rectangle(x1 + 3, y1 + 2, x2 - 3, y2 - 2);
}

void FilledFrame(int x1, int y1, int x2, int y2) {
  Rectangle(x1, y1, x2, y2);
  // The fill takes whatever drawing colour is current, so a caller chooses the bar's colour by
  // setting the ink first.
  SetFillStyle(SolidFill, GetColor());
  Bar(x1 + 3, y1 + 2, x2 - 3, y2 - 2);
}

void ClearedDoubleFrame(int x1, int y1, int x2, int y2) {
  SetFillStyle(SolidFill, 0);
  Bar(x1 - 2, y1 - 2, x2 + 2, y2 + 2);
  DoubleFrame(x1, y1, x2, y2);
  SetFillStyle(SolidFill, 1);
}

void TitleFrame(int n, int x1, int y1, int x2, int y2, const CountedString& text) {
  // SetColor puts back the exact number read here; SetInk would turn a non-zero colour into 15 in
  // MonoMode.
  const int saved = GetColor();
  SetColor(15);
  DiagonalFrame(x1, y1, x2, y2);
  // The indent rests on n, not on the text's length. With x1 = 100, x2 = 145 and n = 5 the spare
  // width is 45 - 40 = 5, rounded to 3, so the text starts at 103.
  PutText(x1 + HalfAwayFromZero(x2 - x1 - 8 * n), y1 + 3, text);
  SetColor(saved);
}

void BevelPanel(int x1, int y1, int x2, int y2, std::uint8_t face, std::uint8_t light,
                std::uint8_t shadow) {
  if (MonoMode) {
    SetColor(15);
    DiagonalFrame(x1, y1, x2, y2);
    return;
  }
  // FillPoly outlines each polygon in the drawing colour, so ink 0 gives the face and both bevel
  // strips a black edge.
  SetInk(0);
  FilledRectangle(face, x1, y1, x2, y2);
  // The six points trace an L, 2 pixels wide, along the top and left; the shadow's L mirrors it
  // along the bottom and right. Both meet on the diagonals at the top right and bottom left
  // corners, and both must follow the face, which would cover them.
  FilledPolygon(light, {{x1, y1},
                        {x2, y1},
                        {x2 - 2, y1 + 2},
                        {x1 + 2, y1 + 2},
                        {x1 + 2, y2 - 2},
                        {x1, y2}});
  FilledPolygon(shadow, {{x1, y2},
                         {x1 + 2, y2 - 2},
                         {x2 - 2, y2 - 2},
                         {x2 - 2, y1 + 2},
                         {x2, y1},
                         {x2, y2}});
}

void InsetPanel(int x1, int y1, int x2, int y2, std::uint8_t c1, std::uint8_t c2, std::uint8_t c3,
                std::uint8_t c4) {
  if (MonoMode) {
    ClearedDoubleFrame(x1, y1, x2, y2);
    struct Inset {
      int side;
      int topBottom;
    };
    // These outlines thicken the frame just drawn. Counted from the left edge, vertical lines end
    // up at 0, 1, 2, 3 and 8, 9, 10; from the top, horizontal ones at 0, 1, 2 and 5, 6.
    for (const Inset inset : {Inset{1, 1}, Inset{2, 2}, Inset{8, 5}, Inset{9, 5}, Inset{10, 6}})
      Rectangle(x1 + inset.side, y1 + inset.topBottom, x2 - inset.side, y2 - inset.topBottom);
    return;
  }
  SetInk(0);
  struct Layer {
    int side;
    int topBottom;
    std::uint8_t colour;
  };
  // Painted from the outside in, each layer covering the middle of the one before, so the order
  // matters. The offsets leave bands of 3, 4, 3 and 1 pixels at the sides and 2, 3, 2 and 1 at top
  // and bottom, with c4 filling the rest.
  for (const Layer layer : {Layer{0, 0, c1}, Layer{3, 2, c2}, Layer{7, 5, c1}, Layer{10, 7, c3},
                            Layer{11, 8, c4}})
    FilledRectangle(layer.colour, x1 + layer.side, y1 + layer.topBottom, x2 - layer.side,
                    y2 - layer.topBottom);
}

std::uint8_t PrinterCall(int function, int printer) {
  // The initialising pulse needs time to settle before and after, or the printer reports busy.
  if (function == 1) Delay(1000);
  // The BIOS numbers printers from 0, so LPT1, printer 1 here, is passed as 0.
  const std::uint8_t status = BiosPrinter(function, printer - 1);
  if (function == 1) Delay(2000);
  return status;
}

void TitledPanel(int x1, int y1, int x2, int y2, std::uint8_t c1, std::uint8_t c2,
                 const CountedString& title) {
  InsetPanel(x1, y1, x2, y2, c1, c2, 0, 1);
  // InsetPanel can leave colour 0, so the ink must be set again before FilledFrame fills with it.
  // In MonoMode 7 becomes 15, and the black title still stands out on the bar.
  SetInk(7);
  FilledFrame(x1 + 12, y1 + 8, x2 - 12, y1 + 39);
  InkBlack();
  PutText(CentredTextX(title), y1 + 20, title);
  InkWhite();
}

}  // namespace tabian
