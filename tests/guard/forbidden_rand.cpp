// Must not compile above the platform layer: random numbers, which would make runs differ.
#include <cstdlib>
int Use() { std::srand(1); return std::rand(); }
