// Must not compile above the platform layer: the clock read past the platform.
#include <chrono>
void Use() { auto now = std::chrono::steady_clock::now(); (void)now; }
