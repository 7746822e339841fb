// The help viewer; until it is built, F1 is bound to the shell's not-ready box.
#include "help/help_viewer.h"

#include "shell/operations.h"

namespace tabian {

void ShowHelp() {}

}  // namespace tabian
