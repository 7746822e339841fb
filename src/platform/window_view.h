// The window that shows the visual page: 4:3, sharp pixels at any size, Alt+Enter full screen.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tabian {

class Surface;

struct ViewRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

// The largest 4:3 rectangle that fits the output, centred.
ViewRect FitFourByThree(int outputWidth, int outputHeight);
// The whole-number factor the page is first enlarged by (nearest neighbour) along one axis, so
// that the final smooth fit to `shown` pixels only ever shrinks a little and each page pixel
// keeps hard edges: at least 1, and no more than `limit` / `page` allows.
int PreScaleFactor(int page, int shown, int limit);
// The window's first size: 4:3 at the largest whole multiple of 640x480 that fits the desktop
// area with room to spare for a title bar, at least 640x480.
ViewRect FirstWindowSize(int desktopWidth, int desktopHeight);

class WindowView {
 public:
  WindowView() = default;
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  // Opens (or keeps) the window and sizes the page texture for the surface; false with
  // SDL_GetError() when the window or its renderer cannot be made.
  bool Show(const Surface& surface);
  void Close();
  bool Open() const { return window_ != nullptr; }
  SDL_Window* Window() const { return window_; }
  std::uint32_t WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

  // Redraws when the visual page may have changed or the window needs it (exposed, resized).
  void PresentIfChanged();
  // Shows the page now, whether or not it changed: texture update, scaling and present.
  void Present();
  void NeedsRedraw() { redraw_ = true; }
  void ToggleFullScreen();
  void LeaveFullScreen();

 private:
  void FillPageTexture();
  bool MakeScaledTexture(const ViewRect& fit);

  const Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* page_ = nullptr;
  SDL_Texture* scaled_ = nullptr;
  int pageWidth_ = 0;
  int pageHeight_ = 0;
  int scaledWidth_ = 0;
  int scaledHeight_ = 0;
  int maxTexture_ = 0;
  bool targets_ = false;
  bool redraw_ = true;
  bool pageStale_ = true;
  std::uint64_t shownVersion_ = 0;
};

}  // namespace tabian
