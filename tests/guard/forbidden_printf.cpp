// Must not compile above the platform layer: text printed to the C streams.
#include <cstdio>
int Use() { return std::printf("%d\n", 1); }
