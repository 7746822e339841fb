// Must not compile above the platform layer: SDL.
#include <SDL.h>
