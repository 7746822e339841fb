// Linux desktops unpack no zip to run a program from it, and a window is raised by the window
// manager, not by another program.
#include "platform/host/desktop.h"

namespace tabian {

bool InTemporaryFolder(const std::string&) { return false; }

bool BringWorkingCopyToFront(const std::string&) { return false; }

}  // namespace tabian
