// Must not compile above the platform layer: a file opened with the C library.
#include <cstdio>
void Use() { std::FILE* file = std::fopen("NAME.DAT", "rb"); (void)file; }
