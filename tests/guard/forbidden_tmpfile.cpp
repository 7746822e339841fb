// Must not compile above the platform layer: a temporary file of the C library.
#include <cstdio>
void Use() { std::FILE* file = std::tmpfile(); (void)file; }
