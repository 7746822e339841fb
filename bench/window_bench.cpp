// How long the window takes to show a changed page: finding the change, scaling it and sending it.
//
// Run it on a desktop, under Xvfb (DISPLAY set), or with no display at all, when it falls back
// to SDL's offscreen video driver. The label names the video driver.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/services/surface.h"
#include "platform/backends/window_audio.h"
#include "platform/backends/window_view.h"

namespace {

using tabian::SquareWave;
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

enum class Change { MovedBar, WholePage, TextPage, NoisyPage };

// A page of text as the form screens have it: 24 lines of 80 cells, each cell a random glyph of
// 8 x 9 pixels in white on blue with the line's spacing in between.
void DrawTextPage(Surface& surface, std::uint32_t& seed) {
  surface.SetFillStyle(tabian::FillKind::Solid, 1);
  surface.Bar(0, 0, surface.GetMaxX(), surface.GetMaxY());
  for (int line = 0; line < 24; ++line)
    for (int cell = 0; cell < 80; ++cell)
      for (int y = 0; y < 9; ++y) {
        seed = seed * 1103515245u + 12345u;
        for (int x = 0; x < 8; ++x)
          if ((seed >> (8 + x)) & 1) surface.PutPixel(cell * 8 + x, 4 + line * 14 + y, 15);
      }
}

// Each iteration changes the visual page and shows it in a window of the given size: a bar that
// moves, as a menu's highlight does; the whole page in one colour, as a new screen does; a new
// page of text; or the whole page in pixels of random colours, where no row or pixel repeats its
// neighbour (worse than any screen of the program).
void ShowChangedPage(benchmark::State& state, bool mono, Change change) {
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
  // The new size counts once the desktop has confirmed it.
  for (int wait = 0; wait < 50; ++wait) {
    SDL_PumpEvents();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(view.Window(), &width, &height);
    if (width == state.range(0) && height == state.range(1)) break;
    SDL_Delay(10);
  }
  view.NeedsRedraw();
  view.PresentIfChanged();
  int step = 0;
  std::uint32_t seed = 12345;
  for (auto _ : state) {
    const int y = (step++ % 30) * 10;
    if (change == Change::TextPage) {
      state.PauseTiming();
      DrawTextPage(surface, seed);
      state.ResumeTiming();
      view.PresentIfChanged();
      continue;
    }
    if (change == Change::NoisyPage) {
      state.PauseTiming();
      for (int py = 0; py <= surface.GetMaxY(); ++py)
        for (int px = 0; px <= surface.GetMaxX(); ++px) {
          seed = seed * 1103515245u + 12345u;
          surface.PutPixel(px, py, static_cast<int>(seed >> 16) & 15);
        }
      state.ResumeTiming();
      view.PresentIfChanged();
      continue;
    }
    // Every other step in black, so that in mono too the page changes each time.
    surface.SetFillStyle(tabian::FillKind::Solid, step % 2 == 0 ? 0 : 1 + step % 14);
    if (change == Change::WholePage)
      surface.Bar(0, 0, surface.GetMaxX(), surface.GetMaxY());
    else
      surface.Bar(100, y, 540, y + 40);
    view.PresentIfChanged();
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(view.Window(), &width, &height);
  state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + " " + std::to_string(width) + "x" +
                 std::to_string(height));
  view.Close();
}

void BM_ShowMovedBar(benchmark::State& state) { ShowChangedPage(state, false, Change::MovedBar); }
void BM_ShowNewColourPage(benchmark::State& state) {
  ShowChangedPage(state, false, Change::WholePage);
}
void BM_ShowNewMonoPage(benchmark::State& state) { ShowChangedPage(state, true, Change::WholePage); }
void BM_ShowNewTextPage(benchmark::State& state) { ShowChangedPage(state, false, Change::TextPage); }
void BM_ShowNewNoisyPage(benchmark::State& state) {
  ShowChangedPage(state, false, Change::NoisyPage);
}

// How long a sound waits for the card when the card was let go after a silence: the first tone
// opens it again before it starts. SDL_AUDIODRIVER picks the driver; the label names it.
void BM_ReopenSoundCard(benchmark::State& state) {
  SquareWave wave(std::chrono::milliseconds(0));
  if (!wave.Open()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    wave.SetFrequency(0);
    wave.ReleaseWhenSilent();
    state.ResumeTiming();
    wave.SetFrequency(440);
  }
  if (!wave.Opened()) state.SkipWithError("the card could not be opened again");
  state.SetLabel(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none");
  wave.SetFrequency(0);
}

BENCHMARK(BM_ReopenSoundCard)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowMovedBar)->Args({1280, 960})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowNewColourPage)
    ->Args({640, 480})
    ->Args({1280, 960})
    ->Args({1920, 1080})
    ->Args({1440, 1080})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowNewMonoPage)->Args({1280, 960})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowNewTextPage)->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowNewNoisyPage)->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
