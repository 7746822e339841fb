// What the desktop tells about the copy of the program that starts: whether it was started from
// inside a zip the desktop unpacked for the moment, and the window of a copy already at work.
#pragma once

#include <string>

namespace tabian {

// Whether folder lies in the system's folder for temporary files, where a desktop unpacks a
// program started from inside a zip (Windows' Explorer: %TEMP%\Temp1_NAME.zip\...) and from
// where it clears it away again. Linux desktops start nothing from inside a zip: false there.
bool InTemporaryFolder(const std::string& folder);

// Brings the window of the copy working in folder to the front (restored when minimised); true
// when there was one. Where the system gives no such call (Linux), false: the second copy's
// notice says what to do.
bool BringWorkingCopyToFront(const std::string& folder);

}  // namespace tabian
