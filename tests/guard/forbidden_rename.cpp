// Must not compile above the platform layer: a file renamed past the file layer.
#include <cstdio>
int Use() { return std::rename("M3Y2540.DTA", "TEMP.DTA"); }
