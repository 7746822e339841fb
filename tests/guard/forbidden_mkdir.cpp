// Must not compile above the platform layer: a directory made past the file layer.
#include <sys/stat.h>
int Use() { return ::mkdir("PRINTOUT", 0755); }
