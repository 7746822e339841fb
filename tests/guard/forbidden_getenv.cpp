// Must not compile above the platform layer: the environment read directly.
#include <cstdlib>
const char* Use() { return std::getenv("LPT1"); }
