// What the desktop's box says, in Thai, when the program stops before its window opens. The
// English line of standard error follows it in the box, for whoever the clerk asks for help.
#pragma once

#include <string>

namespace tabian {

// The register folder cannot be named, made or entered; folder is empty when none was named.
std::string FolderProblemThai(const std::string& folder);
// The register folder's lock file cannot be used.
std::string LockProblemThai();
// The command line (the launcher's, or one typed) is not one the program takes.
std::string CommandLineProblemThai();
// No window could be opened.
std::string NoWindowThai();

}  // namespace tabian
