// Showing the visual page in the window with sharp pixels at any window size.
#include "platform/window_view.h"

#include <algorithm>
#include <array>

#include "platform/surface.h"

namespace tabian {

ViewRect FitFourByThree(int outputWidth, int outputHeight) {
  ViewRect fit;
  if (outputWidth <= 0 || outputHeight <= 0) return fit;
  if (static_cast<long long>(outputWidth) * 3 >= static_cast<long long>(outputHeight) * 4) {
    fit.height = outputHeight;
    fit.width = outputHeight * 4 / 3;
  } else {
    fit.width = outputWidth;
    fit.height = outputWidth * 3 / 4;
  }
  fit.x = (outputWidth - fit.width) / 2;
  fit.y = (outputHeight - fit.height) / 2;
  return fit;
}

int PreScaleFactor(int page, int shown, int limit) {
  if (page <= 0) return 1;
  // Rounding up means the smooth step always shrinks (by less than half): a blend then only
  // falls on the one shown pixel that straddles two page pixels, never across a whole pixel.
  int factor = (shown + page - 1) / page;
  if (limit > 0) factor = std::min(factor, limit / page);
  return std::max(factor, 1);
}

ViewRect FirstWindowSize(int desktopWidth, int desktopHeight) {
  // Room for a title bar and a panel, which the usable area does not always leave out.
  constexpr int Decoration = 64;
  const int multiple =
      std::max(1, std::min(desktopWidth / 640, (desktopHeight - Decoration) / 480));
  return ViewRect{0, 0, 640 * multiple, 480 * multiple};
}

WindowView::~WindowView() { Close(); }

bool WindowView::Show(const Surface& surface) {
  surface_ = &surface;
  if (window_ == nullptr) {
    SDL_Rect desktop{0, 0, 1280, 1024};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) SDL_GetDisplayBounds(0, &desktop);
    const ViewRect size = FirstWindowSize(desktop.w, desktop.h);
    window_ = SDL_CreateWindow("tabian", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) return false;
    SDL_SetWindowMinimumSize(window_, 320, 240);
    // No vertical sync: a present must not hold the program up for a frame, or the tune and
    // the delays would stretch.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
      Close();
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    targets_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
  }
  if (page_ == nullptr || pageWidth_ != surface.Width() || pageHeight_ != surface.Height()) {
    if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
    if (page_ != nullptr) SDL_DestroyTexture(page_);
    scaled_ = nullptr;
    scaledWidth_ = scaledHeight_ = 0;
    pageWidth_ = surface.Width();
    pageHeight_ = surface.Height();
    page_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              pageWidth_, pageHeight_);
    if (page_ == nullptr) return false;
    SDL_SetTextureScaleMode(page_, SDL_ScaleModeNearest);
  }
  pageStale_ = true;
  Present();
  return true;
}

void WindowView::Close() {
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (page_ != nullptr) SDL_DestroyTexture(page_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  scaled_ = page_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  surface_ = nullptr;
  pageWidth_ = pageHeight_ = scaledWidth_ = scaledHeight_ = 0;
}

void WindowView::PresentIfChanged() {
  if (window_ == nullptr || surface_ == nullptr) return;
  if (surface_->ShownVersion() != shownVersion_) pageStale_ = true;
  if (pageStale_ || redraw_) Present();
}

void WindowView::FillPageTexture() {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(page_, nullptr, &pixels, &pitch) != 0) return;
  std::array<std::uint32_t, 256> shown{};
  for (int value = 0; value < 256; ++value)
    shown[static_cast<std::size_t>(value)] = surface_->ShownRgb(static_cast<std::uint8_t>(value));
  const std::uint8_t* page = surface_->PageData(surface_->VisualPage());
  for (int y = 0; y < pageHeight_; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * pitch);
    const std::uint8_t* source = page + static_cast<std::ptrdiff_t>(y) * pageWidth_;
    for (int x = 0; x < pageWidth_; ++x) row[x] = shown[source[x]];
  }
  SDL_UnlockTexture(page_);
}

bool WindowView::MakeScaledTexture(const ViewRect& fit) {
  const int width = pageWidth_ * PreScaleFactor(pageWidth_, fit.width, maxTexture_);
  const int height = pageHeight_ * PreScaleFactor(pageHeight_, fit.height, maxTexture_);
  if (scaled_ != nullptr && width == scaledWidth_ && height == scaledHeight_) return true;
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width,
                              height);
  if (scaled_ == nullptr) {
    scaledWidth_ = scaledHeight_ = 0;
    return false;
  }
  SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  scaledWidth_ = width;
  scaledHeight_ = height;
  return true;
}

void WindowView::Present() {
  if (window_ == nullptr || surface_ == nullptr) return;
  if (pageStale_) {
    shownVersion_ = surface_->ShownVersion();
    FillPageTexture();
    pageStale_ = false;
  }
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const ViewRect fit = FitFourByThree(outputWidth, outputHeight);
  const SDL_Rect target{fit.x, fit.y, fit.width, fit.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The enlarged copy is made again on every present: a renderer may lose a target's contents
  // (a device reset, leaving full screen), and on a graphics card the copy costs next to nothing.
  if (targets_ && MakeScaledTexture(fit) && SDL_SetRenderTarget(renderer_, scaled_) == 0) {
    SDL_RenderCopy(renderer_, page_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, scaled_, nullptr, &target);
  } else {
    SDL_RenderCopy(renderer_, page_, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
  redraw_ = false;
}

void WindowView::ToggleFullScreen() {
  if (window_ == nullptr) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw_ = true;
}

void WindowView::LeaveFullScreen() {
  if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window_, 0);
    redraw_ = true;
  }
}

}  // namespace tabian
