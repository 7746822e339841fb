// tabian --backup [FOLDER] and tabian --restore ZIP: the register folder into one zip, and a zip
// put back, without a screen. Each returns the exit code.
#pragma once

#include <string>

namespace tabian {

// Without a folder, into BACKUP in the register folder.
int RunBackup(const std::string& folder);
int RunRestore(const std::string& zip);

}  // namespace tabian
