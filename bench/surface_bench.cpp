// How long the surface takes to draw a full screen of furniture, and to convert the visual page
// for showing. Budgets: under 0.5 ms a screen, and 2 ms for showing a changed page.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/services/surface.h"

namespace {

using tabian::FillKind;
using tabian::PointType;
using tabian::Surface;

// A panel as the screens draw it: a face and two 2-pixel bevels, light top-left, dark
// bottom-right.
void DrawPanel(Surface& surface, int x1, int y1, int x2, int y2) {
  surface.SetColor(8);
  surface.SetFillStyle(FillKind::Solid, 7);
  surface.FillPoly({{x1 + 2, y1 + 2}, {x2 - 2, y1 + 2}, {x2 - 2, y2 - 2}, {x1 + 2, y2 - 2}});
  surface.SetColor(15);
  surface.SetFillStyle(FillKind::Solid, 15);
  surface.FillPoly({{x1, y1}, {x2, y1}, {x2 - 2, y1 + 2}, {x1 + 2, y1 + 2}, {x1 + 2, y2 - 2},
                    {x1, y2}});
  surface.SetColor(8);
  surface.SetFillStyle(FillKind::Solid, 8);
  surface.FillPoly({{x2, y1}, {x2, y2}, {x1, y2}, {x1 + 2, y2 - 2}, {x2 - 2, y2 - 2},
                    {x2 - 2, y1 + 2}});
}

// One full screen: the page cleared, 20 frames, 30 panels (a menu's buttons and a dialog's
// fields), and 2,000 glyph pixels (about 250 cells of text).
void DrawFullScreen(Surface& surface) {
  surface.SetActivePage(1 - surface.VisualPage());
  surface.ClearViewPort();
  surface.SetColor(14);
  for (int i = 0; i < 20; ++i) surface.Rectangle(4 + i * 3, 4 + i * 3, 635 - i * 3, 345 - i * 3);
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 5; ++column) {
      const int x = 70 + column * 102;
      const int y = 70 + row * 42;
      DrawPanel(surface, x, y, x + 94, y + 34);
    }
  std::uint32_t seed = 12345;
  for (int i = 0; i < 2000; ++i) {
    seed = seed * 1103515245u + 12345u;
    surface.PutPixel(static_cast<int>((seed >> 8) % 640), static_cast<int>((seed >> 20) % 350),
                     static_cast<int>(seed & 15));
  }
  surface.SetVisualPage(surface.ActivePage());
}

void FullScreen(benchmark::State& state) {
  const bool mono = state.range(0) != 0;
  Surface surface(mono);
  if (mono) surface.SetViewPort(40, 0, surface.GetMaxX(), surface.GetMaxY(), true);
  for (auto _ : state) {
    DrawFullScreen(surface);
    benchmark::DoNotOptimize(surface.PageData(surface.VisualPage()));
    benchmark::ClobberMemory();
  }
  state.SetLabel(mono ? "mono" : "colour");
}
BENCHMARK(FullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void RenderVisual(benchmark::State& state) {
  const bool mono = state.range(0) != 0;
  Surface surface(mono);
  DrawFullScreen(surface);
  surface.SetBkColor(1);
  std::vector<std::uint32_t> rgb;
  for (auto _ : state) {
    surface.RenderVisual(rgb);
    benchmark::DoNotOptimize(rgb.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(mono ? "mono" : "colour");
}
BENCHMARK(RenderVisual)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
