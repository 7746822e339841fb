// Must not compile above the platform layer: a file unlinked past the file layer.
#include <unistd.h>
int Use() { return ::unlink("TEMP.DTA"); }
