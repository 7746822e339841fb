// Must not compile above the platform layer: ending the program other than through ProgramEnd.
#include <cstdlib>
void Use() { std::exit(3); }
