// Must not compile above the platform layer: a C++ file stream.
#include <fstream>
void Use() { std::ifstream in("NAME.DAT"); }
