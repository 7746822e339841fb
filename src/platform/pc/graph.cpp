// The BGI free functions on the surface of the graphics mode in force.
#include "platform/pc/graph.h"

#include <memory>
#include <stdexcept>

#include "platform/services/services.h"

namespace tabian {

namespace {
// Owns the surface; null means that graphics is closed.
std::unique_ptr<Surface> current;
}  // namespace

void DetectGraph(int& driver, int& mode) {
  const bool hercules = Platform().display->Hercules();
  driver = hercules ? HercMono : EgaVgaDriver;
  mode = hercules ? HercMonoHi : VgaMed;
}

int RegisterBGIdriver(int driver) { return driver; }

// The mode is ignored: the driver alone decides the surface, and any driver other than HercMono
// gets the non-Hercules one.
void InitGraph(int driver, int /*mode*/) {
  // Opening twice closes first, so the display is told that the old surface is going before a new
  // one replaces it.
  if (current) CloseGraph();
  current = std::make_unique<Surface>(driver == HercMono);
  Platform().display->GraphicsOpened(*current);
}

void CloseGraph() {
  if (!current) return;
  // The display was handed a reference to this surface in InitGraph, so it is told of the closing
  // while the surface still exists.
  Platform().display->GraphicsClosed();
  current.reset();
}

bool GraphOpen() { return current != nullptr; }

// The drawing functions below all pass through here, so calling one with graphics closed throws
// std::logic_error. The reference ends with CloseGraph or the next InitGraph and should not be
// kept across either.
Surface& Graph() {
  if (!current) throw std::logic_error("graphics is not open");
  return *current;
}

int GetMaxX() { return Graph().GetMaxX(); }
int GetMaxY() { return Graph().GetMaxY(); }
void SetActivePage(int page) { Graph().SetActivePage(page); }
void SetVisualPage(int page) { Graph().SetVisualPage(page); }
void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  Graph().SetViewPort(x1, y1, x2, y2, clip);
}
void ClearViewPort() { Graph().ClearViewPort(); }
void SetColor(int colour) { Graph().SetColor(colour); }
int GetColor() { return Graph().GetColor(); }
void SetBkColor(int colour) { Graph().SetBkColor(colour); }

void SetFillStyle(int pattern, int colour) {
  // Only the empty and the solid style are used; the empty one fills with the background.
  if (pattern == 0) {
    // The caller's colour is dropped here: SetFillStyle(0, 14) fills solid with colour 0, while
    // SetFillStyle(1, 14) fills solid with 14.
    Graph().SetFillStyle(FillKind::Solid, 0);
  } else {
    Graph().SetFillStyle(FillKind::Solid, colour);
  }
}

void SetFillPattern(const FillPatternType& pattern, int colour) {
  Graph().SetFillPattern(pattern, colour);
}
void PutPixel(int x, int y, int colour) { Graph().PutPixel(x, y, colour); }
int GetPixel(int x, int y) { return Graph().GetPixel(x, y); }
void Line(int x1, int y1, int x2, int y2) { Graph().Line(x1, y1, x2, y2); }
void Rectangle(int x1, int y1, int x2, int y2) { Graph().Rectangle(x1, y1, x2, y2); }
void Bar(int x1, int y1, int x2, int y2) { Graph().Bar(x1, y1, x2, y2); }
void FillPoly(const std::vector<PointType>& points) { Graph().FillPoly(points); }
unsigned ImageSize(int x1, int y1, int x2, int y2) { return Graph().ImageSize(x1, y1, x2, y2); }
void GetImage(int x1, int y1, int x2, int y2, ImageBlock& image) {
  Graph().GetImage(x1, y1, x2, y2, image);
}
void PutImage(int x, int y, const ImageBlock& image, PutMode mode) {
  Graph().PutImage(x, y, image, mode);
}

}  // namespace tabian
