// The window's icon from the pixels make_icon drew at build time.
#include "platform/backends/window_icon.h"

namespace tabian {

namespace {
#include "window_icon.inc"
}  // namespace

void GiveWindowIcon(SDL_Window* window) {
  // SDL copies the pixels into the window's icon: the surface only lends them for the call.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(WindowIconPixels), WindowIconSize, WindowIconSize, 32,
      WindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace tabian
