// The window's icon from the pixels make_icon drew at build time.
#include "platform/backends/window_icon.h"

#include <string>

namespace tabian {

namespace {
#include "window_icon.inc"
}  // namespace

void GiveWindowIcon(SDL_Window* window) {
  // On Windows the window already has the icon of the program file, which SDL gives its window
  // class: the first icon group, each size drawn for itself. One 64-pixel picture in its place
  // would be shrunk for the title bar.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver != nullptr && std::string(driver) == "windows")
    return;
  // SDL copies the pixels into the window's icon: the surface only lends them for the call.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(WindowIconPixels), WindowIconSize, WindowIconSize, 32,
      WindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace tabian
