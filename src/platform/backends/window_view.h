// The window that shows the visual page: 4:3, sharp pixels at any size, Alt+Enter full screen.
//
// The page is scaled on the processor into the window's own surface: each shown pixel takes the
// page pixel it lies on, and only a shown pixel that straddles two page pixels mixes them, in
// the shares it covers. Only the part of the page that changed is scaled and sent again, so the
// menu's clock ticking costs next to nothing, with or without a graphics card; a page row like
// the one above it is scaled once, and a shown row between two like page rows is a copy.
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
// The window's first size: the largest 4:3 that fits the desktop's usable area with room to
// spare for a title bar (a whole multiple of 640x480 when that is nearly as large), at least
// 640x480.
ViewRect FirstWindowSize(int desktopWidth, int desktopHeight);

// Where one shown pixel along an axis takes its colour from: `first` in the share
// `firstShare` / 256, the rest from `first` + 1.
struct AxisStep {
  int first = 0;
  int firstShare = 256;
  friend bool operator==(const AxisStep&, const AxisStep&) = default;
};
// The steps for `shown` pixels showing `page` pixels.
std::vector<AxisStep> ScaleAxis(int page, int shown);

class WindowView {
 public:
  WindowView() = default;
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  // Opens (or keeps) the window and shows the surface's visual page; false with SDL_GetError()
  // when the window cannot be made.
  bool Show(const Surface& surface);
  void Close();
  bool Open() const { return window_ != nullptr; }
  SDL_Window* Window() const { return window_; }
  std::uint32_t WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

  // Shows what changed on the visual page, and everything when the window needs it.
  void PresentIfChanged();
  // The window's size changed or it was uncovered: everything is drawn again at the next look.
  void NeedsRedraw() { layoutStale_ = true; }
  void ToggleFullScreen();
  void LeaveFullScreen();

 private:
  bool Layout();
  void ScaleRow(int pageRow);
  // Whether two rows of the page as last shown hold the same pixels.
  bool SamePageRows(int a, int b) const;
  void DrawRows(int firstShown, int lastShown, int firstColumn, int lastColumn);

  const Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  // The window's surface, or a stand-in of the right format when the window's is another.
  SDL_Surface* target_ = nullptr;
  SDL_Surface* converted_ = nullptr;
  ViewRect fit_;
  std::vector<AxisStep> columns_;
  // The columns' steps as the scaling loop reads them: the page column each shown column starts
  // on, and the shown columns that also take a share of the next one.
  struct StraddlingColumn {
    std::uint16_t shown;
    std::uint16_t share;
  };
  std::vector<std::uint16_t> columnFirst_;
  std::vector<StraddlingColumn> straddling_;
  // One page row's colours, for scaling it.
  std::vector<std::uint32_t> rowColours_;
  std::vector<AxisStep> rows_;
  // The page as last shown, its colours, and each page row scaled to the shown width.
  std::vector<std::uint8_t> shownPage_;
  std::vector<std::uint32_t> shownColours_;
  std::vector<std::uint32_t> scaledRows_;
  int pageWidth_ = 0;
  int pageHeight_ = 0;
  bool layoutStale_ = true;
  std::uint64_t shownVersion_ = 0;
  bool anyShown_ = false;
};

}  // namespace tabian
