// The help viewer; until it is built, the menu answers F1 with the not-ready box.
#include "help/help_viewer.h"

namespace tabian {

void ShowHelp() {}

}  // namespace tabian
