// How long the window takes to show a changed page: texture update, scaling and present.
//
// Run it on a desktop, under Xvfb (DISPLAY set), or with no display at all, when it falls back
// to SDL's offscreen video driver. The label says which renderer did the work.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/surface.h"
#include "platform/window_view.h"

namespace {

using tabian::Surface;
using tabian::WindowView;

class VideoSession {
 public:
  VideoSession() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr)
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ok_ = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  ~VideoSession() { SDL_Quit(); }
  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
};

std::string RendererName(WindowView& view) {
  SDL_RendererInfo info{};
  SDL_Renderer* renderer = SDL_GetRenderer(view.Window());
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return "?";
  return std::string(SDL_GetCurrentVideoDriver()) + "/" + info.name;
}

// Each iteration changes the visual page (a bar that moves, as a menu's highlight does) and
// shows it in a window of the given size.
void ShowChangedPage(benchmark::State& state, bool mono) {
  static VideoSession video;
  if (!video.Ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  Surface surface(mono);
  surface.SetFillStyle(tabian::FillKind::Solid, 1);
  surface.Bar(0, 0, surface.GetMaxX(), surface.GetMaxY());
  WindowView view;
  if (!view.Show(surface)) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_SetWindowSize(view.Window(), static_cast<int>(state.range(0)),
                    static_cast<int>(state.range(1)));
  SDL_PumpEvents();
  view.Present();
  int step = 0;
  for (auto _ : state) {
    const int y = (step++ % 30) * 10;
    surface.SetFillStyle(tabian::FillKind::Solid, 1 + step % 14);
    surface.Bar(100, y, 540, y + 40);
    view.PresentIfChanged();
  }
  state.SetLabel(RendererName(view));
  view.Close();
}

void BM_ShowChangedColourPage(benchmark::State& state) { ShowChangedPage(state, false); }
void BM_ShowChangedMonoPage(benchmark::State& state) { ShowChangedPage(state, true); }

BENCHMARK(BM_ShowChangedColourPage)
    ->Args({640, 480})
    ->Args({1280, 960})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowChangedMonoPage)->Args({1280, 960})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
