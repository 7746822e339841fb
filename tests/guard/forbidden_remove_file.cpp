// Must not compile above the platform layer: a file erased past the file layer.
#include <cstdio>
int Use() { return std::remove("TEMP.DTA"); }
