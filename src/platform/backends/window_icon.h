// The window's own icon (its title bar, the task bar, the window switcher): the program's icon,
// drawn at build time from the logo's picture, the same drawing as the desktop's and Windows' icons.
#pragma once

#include <SDL.h>

namespace tabian {

// Gives window the icon. A desktop that shows none is no failure.
void GiveWindowIcon(SDL_Window* window);

}  // namespace tabian
