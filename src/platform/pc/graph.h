// The BGI operations under their Borland names, on the surface of the graphics mode in force.
// The program above the platform layer draws only through these (see surface.h for the exact
// semantics of pages, viewport, fills and images).
#pragma once

#include "platform/services/surface.h"

namespace tabian {

// BGI driver numbers.
constexpr int Detect = 0;
constexpr int EgaVgaDriver = 9;  // "VGA"
constexpr int HercMono = 7;
constexpr int VgaMed = 1;        // 640x350, 16 colours, two pages
constexpr int HercMonoHi = 0;    // 720x348, two pages

constexpr int SolidFill = 1;
constexpr int UserFill = 12;

// Reports the adapter: Hercules when the run was started with --mono, else VGA.
void DetectGraph(int& driver, int& mode);
// Registering a driver reads no file; the call exists so the start-up reads as it did.
int RegisterBGIdriver(int driver);
// Opens graphics with the driver and mode; the window (or headless page) is sized to match.
void InitGraph(int driver, int mode);
void CloseGraph();
bool GraphOpen();

// The surface of the graphics mode in force; only valid between InitGraph and CloseGraph.
Surface& Graph();

int GetMaxX();
int GetMaxY();
void SetActivePage(int page);
void SetVisualPage(int page);
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
void ClearViewPort();
void SetColor(int colour);
int GetColor();
void SetBkColor(int colour);
void SetFillStyle(int pattern, int colour);
void SetFillPattern(const FillPatternType& pattern, int colour);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
void FillPoly(const std::vector<PointType>& points);
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, ImageBlock& image);
void PutImage(int x, int y, const ImageBlock& image, PutMode mode);

}  // namespace tabian
