// Must not compile above the platform layer: the working directory changed.
#include <unistd.h>
int Use() { return ::chdir(".."); }
