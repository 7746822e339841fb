// Showing the visual page in the window with sharp pixels at any window size.
#include "platform/window_view.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/surface.h"

namespace tabian {

namespace {

// `a` in the share / 256, the rest `b`, channel by channel.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int share) {
  // Purely a shortcut: the two shares add up to 256, so mixing equal colours would give the same
  // colour back.
  if (a == b) return a;
  const auto first = static_cast<std::uint32_t>(share);
  const std::uint32_t second = 256 - first;
  // Red and blue go through one multiplication. A channel sum is at most 255 * 256 = 65280, which
  // fits the 16 bits up to the next channel, so blue cannot carry into red. White over black at
  // share 128 gives 255 * 128 >> 8 = 127 a channel.
  const std::uint32_t redBlue = ((a & 0xFF00FF) * first + (b & 0xFF00FF) * second) >> 8;
  const std::uint32_t green = ((a & 0x00FF00) * first + (b & 0x00FF00) * second) >> 8;
  return (redBlue & 0xFF00FF) | (green & 0x00FF00);
}

// Tells whether colours in Mix's layout can be stored in the pixels as they are. The masks are
// compared, so what the fourth byte is used for does not matter.
bool IsRgb888(const SDL_PixelFormat* format) {
  return format->BytesPerPixel == 4 && format->Rmask == 0xFF0000 && format->Gmask == 0x00FF00 &&
         format->Bmask == 0x0000FF;
}

}  // namespace

ViewRect FitFourByThree(int outputWidth, int outputHeight) {
  ViewRect fit;
  if (outputWidth <= 0 || outputHeight <= 0) return fit;
  // Cross-multiplied to compare the shapes without rounding. 1920x1080 gives 5760 >= 4320, so the
  // height decides: 1440x1080 at x = 240. 1000x1000 gives 3000 < 4000, so the width decides:
  // 1000x750 at y = 125.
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
  // The tighter direction decides: 1920x1080 allows 3 across but (1080 - 64) / 480 = 2 down, so
  // 1280x960. The lower bound of 1 also covers a desktop smaller than the page.
  const int multiple =
      std::max(1, std::min(desktopWidth / 640, (desktopHeight - Decoration) / 480));
  return ViewRect{0, 0, 640 * multiple, 480 * multiple};
}

// For 2 page pixels on 3 shown ones, shown pixel 1 covers [2, 4) and the page boundary lies at 3,
// so its firstShare is (1 * 256 + 1) / 2 = 128. Shown pixels 0 and 2 each lie within one page
// pixel.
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

// An existing window is kept with its size and position; just the surface is exchanged. The
// surface's address is stored, so it must outlive its use here, until Close or another Show.
bool WindowView::Show(const Surface& surface) {
  if (window_ == nullptr) {
    // X11 can take the scaled picture straight into shared memory, rectangle by rectangle; a
    // graphics-library texture would have the whole window redrawn for every tick of the clock.
    if (std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "x11")
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // These values stand if neither call fills in the bounds; they lead to a 1280x960 window.
    SDL_Rect desktop{0, 0, 1280, 1024};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) SDL_GetDisplayBounds(0, &desktop);
    const ViewRect size = FirstWindowSize(desktop.w, desktop.h);
    window_ = SDL_CreateWindow("tabian", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return false;
    SDL_SetWindowMinimumSize(window_, 320, 240);
  }
  surface_ = &surface;
  pageWidth_ = surface.Width();
  pageHeight_ = surface.Height();
  // The zeros are not compared with the page: the stale layout makes the first drawing copy every
  // row.
  shownPage_.assign(static_cast<std::size_t>(pageWidth_) * pageHeight_, 0);
  layoutStale_ = true;
  anyShown_ = false;
  PresentIfChanged();
  // PresentIfChanged returns no result, but Layout leaves target_ null when it fails.
  if (target_ == nullptr) {
    Close();
    return false;
  }
  return true;
}

// The window's own surface goes with the window, so converted_ alone is freed separately. Clearing
// the pointers makes a second call harmless, as when the destructor follows.
void WindowView::Close() {
  if (converted_ != nullptr) SDL_FreeSurface(converted_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  converted_ = nullptr;
  target_ = nullptr;
  window_ = nullptr;
  surface_ = nullptr;
}

bool WindowView::Layout() {
  // Asked for again at each layout, because SDL invalidates a window's surface when its size
  // changes.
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
  // Blackens the bars around the picture too, which DrawRows does not touch.
  SDL_FillRect(target_, nullptr, 0);
  fit_ = FitFourByThree(target_->w, target_->h);
  columns_ = ScaleAxis(pageWidth_, fit_.width);
  rows_ = ScaleAxis(pageHeight_, fit_.height);
  scaledRows_.assign(static_cast<std::size_t>(pageHeight_) * fit_.width, 0);
  // An empty table differs from any 256 colours, so the caller repaints everything.
  shownColours_.clear();
  return true;
}

// Stretches one page row sideways into scaledRows_; DrawRows does the vertical part. A page row
// shown on several window rows is thus mixed sideways just once. The row in shownPage_ and the
// colours must be up to date first.
void WindowView::ScaleRow(int pageRow) {
  // Locals, so that the stores into the row need not make the compiler read them again.
  const int width = fit_.width;
  const AxisStep* steps = columns_.data();
  const std::uint32_t* colours = shownColours_.data();
  const std::uint8_t* source = shownPage_.data() + static_cast<std::size_t>(pageRow) * pageWidth_;
  std::uint32_t* scaled = scaledRows_.data() + static_cast<std::size_t>(pageRow) * width;
  for (int o = 0; o < width; ++o) {
    const AxisStep step = steps[o];
    // The page holds colour numbers, so they are looked up before mixing.
    const std::uint32_t first = colours[source[step.first]];
    scaled[o] = step.firstShare == 256
                    ? first
                    : Mix(first, colours[source[step.first + 1]], step.firstShare);
  }
}

// Both ends of both ranges are inclusive and count from the picture's corner, not the window's.
void WindowView::DrawRows(int firstShown, int lastShown, int firstColumn, int lastColumn) {
  const int width = fit_.width;
  const std::size_t count = static_cast<std::size_t>(lastColumn - firstColumn + 1);
  for (int r = firstShown; r <= lastShown; ++r) {
    const AxisStep step = rows_[static_cast<std::size_t>(r)];
    const std::uint32_t* upper =
        scaledRows_.data() + static_cast<std::size_t>(step.first) * width + firstColumn;
    // The pitch is in bytes and may exceed the visible width, so the row is found by bytes before
    // the cast.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                                 static_cast<std::ptrdiff_t>(fit_.y + r) *
                                                     target_->pitch) +
                fit_.x + firstColumn;
    if (step.firstShare == 256) {
      std::memcpy(row, upper, sizeof(std::uint32_t) * count);
    } else {
      const std::uint32_t* lower = upper + width;
      for (std::size_t c = 0; c < count; ++c) row[c] = Mix(upper[c], lower[c], step.firstShare);
    }
  }
}

// Narrows the work step by step: version, layout, colours, page rows and columns, then bands of
// window rows. Whatever is unchanged against shownPage_ is neither scaled nor sent to the window.
void WindowView::PresentIfChanged() {
  if (window_ == nullptr || surface_ == nullptr) return;
  if (!layoutStale_ && anyShown_ && surface_->ShownVersion() == shownVersion_) return;
  bool everything = layoutStale_;
  if (layoutStale_) {
    // layoutStale_ stays set on failure, so the next call tries again.
    if (!Layout()) return;
    layoutStale_ = false;
  }
  shownVersion_ = surface_->ShownVersion();
  std::vector<std::uint32_t> colours(256);
  for (int value = 0; value < 256; ++value)
    colours[static_cast<std::size_t>(value)] = surface_->ShownRgb(static_cast<std::uint8_t>(value));
  // A palette change alters the picture without touching a page byte, so comparing rows would miss
  // it.
  if (colours != shownColours_) {
    shownColours_ = std::move(colours);
    everything = true;
  }
  // A very narrow or flat window can round a side down to 0.
  if (fit_.width <= 0 || fit_.height <= 0) return;

  // Which page rows changed, and between which columns.
  const std::uint8_t* page = surface_->PageData(surface_->VisualPage());
  std::vector<bool> changedRows(static_cast<std::size_t>(pageHeight_), everything);
  // Without a full repaint the range starts out empty, with rightmost at -1 as the sign that no
  // row differed.
  int leftmost = everything ? 0 : pageWidth_;
  int rightmost = everything ? pageWidth_ - 1 : -1;
  for (int y = 0; y < pageHeight_; ++y) {
    const std::size_t offset = static_cast<std::size_t>(y) * pageWidth_;
    const std::uint8_t* now = page + offset;
    std::uint8_t* before = shownPage_.data() + offset;
    if (!everything) {
      // This test also bounds the two searches below: they have no limit of their own and rely on
      // a differing byte.
      if (std::memcmp(now, before, static_cast<std::size_t>(pageWidth_)) == 0) continue;
      int left = 0;
      while (now[left] == before[left]) ++left;
      int right = pageWidth_ - 1;
      while (now[right] == before[right]) --right;
      leftmost = std::min(leftmost, left);
      rightmost = std::max(rightmost, right);
      changedRows[static_cast<std::size_t>(y)] = true;
    }
    // Must come before ScaleRow, which reads this copy rather than the page.
    std::memcpy(before, now, static_cast<std::size_t>(pageWidth_));
    ScaleRow(y);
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
    // A mixed pixel also depends on the next page column, so a change there alone must redraw it.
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
  // Runs one step past the last row, where changed stays false, to close a band that reaches the
  // bottom.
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
  if (locked) SDL_UnlockSurface(target_);

  if (converted_ != nullptr) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (shown == nullptr) return;
    if (everything) {
      SDL_BlitSurface(converted_, nullptr, shown, nullptr);
    } else {
      for (SDL_Rect band : bands) {
        // SDL_BlitSurface writes the clipped rectangle back into its destination argument; the
        // copy keeps the band intact for the update below.
        SDL_Rect to = band;
        SDL_BlitSurface(converted_, &band, shown, &to);
      }
    }
  }
  if (everything)
    SDL_UpdateWindowSurface(window_);
  else
    SDL_UpdateWindowSurfaceRects(window_, bands.data(), static_cast<int>(bands.size()));
  anyShown_ = true;
}

void WindowView::ToggleFullScreen() {
  if (window_ == nullptr) return;
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test recognises the mode set below.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The new size needs new tables and a new window surface; the next PresentIfChanged makes them.
  layoutStale_ = true;
}

void WindowView::LeaveFullScreen() {
  if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window_, 0);
    layoutStale_ = true;
  }
}

}  // namespace tabian
