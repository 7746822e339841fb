// Showing the visual page in the window with sharp pixels at any window size.
#include "platform/backends/window_view.h"

#include <algorithm>
#include <cstring>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/backends/window_icon.h"
#include "platform/services/surface.h"

namespace tabian {

namespace {

// `a` in the share / 256, the rest `b`, channel by channel.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int share) {
  if (a == b) return a;
  const auto first = static_cast<std::uint32_t>(share);
  const std::uint32_t second = 256 - first;
  const std::uint32_t redBlue = ((a & 0xFF00FF) * first + (b & 0xFF00FF) * second) >> 8;
  const std::uint32_t green = ((a & 0x00FF00) * first + (b & 0x00FF00) * second) >> 8;
  return (redBlue & 0xFF00FF) | (green & 0x00FF00);
}

// Stores a row of shown pixels into the window's surface. The surface goes to the desktop and
// is not read here again: where the processor can, the stores go past the cache, which spares
// reading each line in before writing it (a new page at 1920x1080 writes 6 MB).
void StoreRow(std::uint32_t* row, const std::uint32_t* from, std::size_t count) {
#ifdef __SSE2__
  std::size_t c = 0;
  while (c < count && (reinterpret_cast<std::uintptr_t>(row + c) & 15) != 0) {
    row[c] = from[c];
    ++c;
  }
  for (; c + 4 <= count; c += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(row + c),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + c)));
  for (; c < count; ++c) row[c] = from[c];
#else
  std::memcpy(row, from, sizeof(std::uint32_t) * count);
#endif
}

// A whole shown row between two scaled page rows: Mix for each pixel, four at a time where the
// processor has SSE2 (every x86-64 has), with the same arithmetic.
void MixRow(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* row,
            std::size_t count, int share) {
  std::size_t c = 0;
#ifdef __SSE2__
  const __m128i first = _mm_set1_epi16(static_cast<short>(share));
  const __m128i second = _mm_set1_epi16(static_cast<short>(256 - share));
  const __m128i zero = _mm_setzero_si128();
  for (; c + 4 <= count; c += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + c));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + c));
    // Each channel widened to 16 bits: at most 255 * 256, so the sum cannot overflow.
    const __m128i low = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), first),
                      _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), second)),
        8);
    const __m128i high = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), first),
                      _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), second)),
        8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + c), _mm_packus_epi16(low, high));
  }
#endif
  for (; c < count; ++c) row[c] = Mix(upper[c], lower[c], share);
}

bool IsRgb888(const SDL_PixelFormat* format) {
  return format->BytesPerPixel == 4 && format->Rmask == 0xFF0000 && format->Gmask == 0x00FF00 &&
         format->Bmask == 0x0000FF;
}

}  // namespace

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

ViewRect FirstWindowSize(int desktopWidth, int desktopHeight) {
  // Room for a title bar and a panel, which the usable area does not always leave out.
  constexpr int Decoration = 64;
  // The largest 4:3 that fits, in steps of 4 x 3 so the shape is exact.
  const int step = std::max(0, std::min(desktopWidth / 4, (desktopHeight - Decoration) / 3));
  // A whole multiple of 640x480 doubles the page's columns exactly (no column mixed with the
  // next): taken when it is within a tenth of the largest.
  const int multiple = std::min(desktopWidth / 640, (desktopHeight - Decoration) / 480);
  if (multiple >= 1 && 160 * multiple * 10 >= step * 9)
    return ViewRect{0, 0, 640 * multiple, 480 * multiple};
  if (step < 160) return ViewRect{0, 0, 640, 480};
  return ViewRect{0, 0, 4 * step, 3 * step};
}

std::vector<AxisStep> ScaleAxis(int page, int shown) {
  std::vector<AxisStep> steps(static_cast<std::size_t>(std::max(shown, 0)));
  if (page <= 0 || shown <= 0) return steps;
  // In units of 1 / shown of a page pixel, shown pixel o covers [o * page, (o + 1) * page).
  for (int o = 0; o < shown; ++o) {
    const long long start = static_cast<long long>(o) * page;
    const long long end = start + page;
    const int first = static_cast<int>(start / shown);
    const long long boundary = static_cast<long long>(first + 1) * shown;
    AxisStep& step = steps[static_cast<std::size_t>(o)];
    step.first = first;
    // When shrinking, a shown pixel may reach past a second page pixel; the two nearest its
    // start share it, which is exact for the sizes a window takes.
    if (end > boundary && first + 1 < page)
      step.firstShare = static_cast<int>(((boundary - start) * 256 + (end - start) / 2) /
                                         (end - start));
  }
  return steps;
}

WindowView::~WindowView() { Close(); }

bool WindowView::Show(const Surface& surface) {
  if (window_ == nullptr) {
    // X11 can take the scaled picture straight into shared memory, rectangle by rectangle; a
    // graphics-library texture would have the whole window redrawn for every tick of the clock.
    if (std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11")
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Rect desktop{0, 0, 1280, 1024};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) SDL_GetDisplayBounds(0, &desktop);
    const ViewRect size = FirstWindowSize(desktop.w, desktop.h);
    window_ = SDL_CreateWindow("tabian", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return false;
    SDL_SetWindowMinimumSize(window_, 320, 240);
    GiveWindowIcon(window_);
  }
  surface_ = &surface;
  pageWidth_ = surface.Width();
  pageHeight_ = surface.Height();
  shownPage_.assign(static_cast<std::size_t>(pageWidth_) * pageHeight_, 0);
  layoutStale_ = true;
  anyShown_ = false;
  PresentIfChanged();
  if (target_ == nullptr) {
    Close();
    return false;
  }
  return true;
}

void WindowView::Close() {
  if (converted_ != nullptr) SDL_FreeSurface(converted_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  converted_ = nullptr;
  target_ = nullptr;
  window_ = nullptr;
  surface_ = nullptr;
}

bool WindowView::Layout() {
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  target_ = nullptr;
  if (shown == nullptr) return false;
  if (converted_ != nullptr) SDL_FreeSurface(converted_);
  converted_ = nullptr;
  if (IsRgb888(shown->format)) {
    target_ = shown;
  } else {
    converted_ = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGB888);
    if (converted_ == nullptr) return false;
    target_ = converted_;
  }
  SDL_FillRect(target_, nullptr, 0);
  fit_ = FitFourByThree(target_->w, target_->h);
  columns_ = ScaleAxis(pageWidth_, fit_.width);
  columnFirst_.clear();
  straddling_.clear();
  for (std::size_t o = 0; o < columns_.size(); ++o) {
    const AxisStep& step = columns_[o];
    columnFirst_.push_back(static_cast<std::uint16_t>(step.first));
    if (step.firstShare != 256)
      straddling_.push_back(
          {static_cast<std::uint16_t>(o), static_cast<std::uint16_t>(step.firstShare)});
  }
  rowColours_.assign(static_cast<std::size_t>(pageWidth_), 0);
  rows_ = ScaleAxis(pageHeight_, fit_.height);
  scaledRows_.assign(static_cast<std::size_t>(pageHeight_) * fit_.width, 0);
  shownColours_.clear();
  return true;
}

void WindowView::ScaleRow(int pageRow) {
  // Every shown pixel first takes the page pixel it starts on; then the few that straddle two
  // page pixels mix in the second. Most pixels are thus one load and one store.
  const std::uint8_t* source = shownPage_.data() + static_cast<std::size_t>(pageRow) * pageWidth_;
  std::uint32_t* rgb = rowColours_.data();
  const std::uint32_t* colours = shownColours_.data();
  for (int x = 0; x < pageWidth_; ++x) rgb[x] = colours[source[x]];
  const int width = fit_.width;
  const std::uint16_t* firsts = columnFirst_.data();
  std::uint32_t* scaled = scaledRows_.data() + static_cast<std::size_t>(pageRow) * width;
  for (int o = 0; o < width; ++o) scaled[o] = rgb[firsts[o]];
  // Without Mix's test for two alike colours: on a row of text it is a coin toss the processor
  // guesses wrong half the time, which costs more than the mixing.
  for (const StraddlingColumn& column : straddling_) {
    const std::uint32_t first = scaled[column.shown];
    const std::uint32_t second = rgb[firsts[column.shown] + 1];
    const std::uint32_t share = column.share;
    const std::uint32_t redBlue =
        ((first & 0xFF00FF) * share + (second & 0xFF00FF) * (256 - share)) >> 8;
    const std::uint32_t green =
        ((first & 0x00FF00) * share + (second & 0x00FF00) * (256 - share)) >> 8;
    scaled[column.shown] = (redBlue & 0xFF00FF) | (green & 0x00FF00);
  }
}

bool WindowView::SamePageRows(int a, int b) const {
  const std::size_t width = static_cast<std::size_t>(pageWidth_);
  return std::memcmp(shownPage_.data() + static_cast<std::size_t>(a) * width,
                     shownPage_.data() + static_cast<std::size_t>(b) * width, width) == 0;
}

void WindowView::DrawRows(int firstShown, int lastShown, int firstColumn, int lastColumn) {
  const int width = fit_.width;
  const std::size_t count = static_cast<std::size_t>(lastColumn - firstColumn + 1);
  for (int r = firstShown; r <= lastShown; ++r) {
    const AxisStep step = rows_[static_cast<std::size_t>(r)];
    const std::uint32_t* upper =
        scaledRows_.data() + static_cast<std::size_t>(step.first) * width + firstColumn;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                 static_cast<std::ptrdiff_t>(fit_.y + r) *
                                                     target_->pitch) +
                fit_.x + firstColumn;
    if (step.firstShare == 256 || SamePageRows(step.first, step.first + 1)) {
      StoreRow(row, upper, count);
    } else {
      MixRow(upper, upper + width, row, count, step.firstShare);
    }
  }
}

void WindowView::PresentIfChanged() {
  if (window_ == nullptr || surface_ == nullptr) return;
  if (!layoutStale_ && anyShown_ && surface_->ShownVersion() == shownVersion_) return;
  // A new layout draws the bars around the picture too; anything else only the picture.
  const bool wholeWindow = layoutStale_;
  bool everything = layoutStale_;
  if (layoutStale_) {
    if (!Layout()) return;
    layoutStale_ = false;
  }
  shownVersion_ = surface_->ShownVersion();
  std::vector<std::uint32_t> colours(256);
  for (int value = 0; value < 256; ++value)
    colours[static_cast<std::size_t>(value)] = surface_->ShownRgb(static_cast<std::uint8_t>(value));
  if (colours != shownColours_) {
    shownColours_ = std::move(colours);
    everything = true;
  }
  if (fit_.width <= 0 || fit_.height <= 0) return;

  // Which page rows changed, and between which columns.
  const std::uint8_t* page = surface_->PageData(surface_->VisualPage());
  std::vector<bool> changedRows(static_cast<std::size_t>(pageHeight_), everything);
  int leftmost = everything ? 0 : pageWidth_;
  int rightmost = everything ? pageWidth_ - 1 : -1;
  for (int y = 0; y < pageHeight_; ++y) {
    const std::size_t offset = static_cast<std::size_t>(y) * pageWidth_;
    const std::uint8_t* now = page + offset;
    std::uint8_t* before = shownPage_.data() + offset;
    if (!everything) {
      if (std::memcmp(now, before, static_cast<std::size_t>(pageWidth_)) == 0) continue;
      int left = 0;
      while (now[left] == before[left]) ++left;
      int right = pageWidth_ - 1;
      while (now[right] == before[right]) --right;
      leftmost = std::min(leftmost, left);
      rightmost = std::max(rightmost, right);
      changedRows[static_cast<std::size_t>(y)] = true;
    }
    std::memcpy(before, now, static_cast<std::size_t>(pageWidth_));
    // Screens are mostly areas of one colour: a row like the one above is scaled alike.
    if (y > 0 && SamePageRows(y - 1, y)) {
      const std::size_t width = static_cast<std::size_t>(fit_.width);
      std::memcpy(scaledRows_.data() + static_cast<std::size_t>(y) * width,
                  scaledRows_.data() + static_cast<std::size_t>(y - 1) * width,
                  sizeof(std::uint32_t) * width);
    } else {
      ScaleRow(y);
    }
  }
  if (rightmost < 0) {
    anyShown_ = true;
    return;
  }

  // The shown columns that take any colour from the changed page columns.
  int firstColumn = fit_.width;
  int lastColumn = -1;
  for (int o = 0; o < fit_.width; ++o) {
    const AxisStep& step = columns_[static_cast<std::size_t>(o)];
    const int reach = step.firstShare == 256 ? step.first : step.first + 1;
    if (reach >= leftmost && step.first <= rightmost) {
      firstColumn = std::min(firstColumn, o);
      lastColumn = o;
    }
  }

  const bool locked = SDL_MUSTLOCK(target_);
  if (locked) SDL_LockSurface(target_);
  std::vector<SDL_Rect> bands;
  int bandStart = -1;
  for (int r = 0; r <= fit_.height; ++r) {
    bool changed = false;
    if (r < fit_.height) {
      const AxisStep& step = rows_[static_cast<std::size_t>(r)];
      changed = changedRows[static_cast<std::size_t>(step.first)] ||
                (step.firstShare != 256 && changedRows[static_cast<std::size_t>(step.first + 1)]);
    }
    if (changed && bandStart < 0) bandStart = r;
    if (!changed && bandStart >= 0) {
      DrawRows(bandStart, r - 1, firstColumn, lastColumn);
      bands.push_back(SDL_Rect{fit_.x + firstColumn, fit_.y + bandStart,
                               lastColumn - firstColumn + 1, r - bandStart});
      bandStart = -1;
    }
  }
#ifdef __SSE2__
  // The stores past the cache are complete before the desktop is told to read them.
  _mm_sfence();
#endif
  if (locked) SDL_UnlockSurface(target_);

  if (converted_ != nullptr) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (shown == nullptr) return;
    if (wholeWindow) {
      SDL_BlitSurface(converted_, nullptr, shown, nullptr);
    } else {
      for (SDL_Rect band : bands) {
        SDL_Rect to = band;
        SDL_BlitSurface(converted_, &band, shown, &to);
      }
    }
  }
  if (wholeWindow)
    SDL_UpdateWindowSurface(window_);
  else
    SDL_UpdateWindowSurfaceRects(window_, bands.data(), static_cast<int>(bands.size()));
  anyShown_ = true;
}

void WindowView::ToggleFullScreen() {
  if (window_ == nullptr) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  layoutStale_ = true;
}

void WindowView::LeaveFullScreen() {
  if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window_, 0);
    layoutStale_ = true;
  }
}

}  // namespace tabian
