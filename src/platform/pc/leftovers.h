// What a run cut off (killed, a power cut) leaves of its own making, cleared by the next copy
// that holds the folder alone: the removal's TEMP.NME and TEMP.DTA, and the virtual printer's
// unfinished printouts in PRINTOUT (STAMP-XXXXXX.partial, personal data on their way into a PDF).
// Only names of those forms are removed, never a file the program does not make, and never
// through a link.
#pragma once

#include <string>
#include <vector>

namespace tabian {

// At start, once this copy holds the folder's lock exclusively (nothing when it does not); the
// names removed.
std::vector<std::string> ClearLeftovers();

// True when name is a temporary the program made beside `target` (".TARGET.XXXXXX", the hidden
// file a whole file is written into before it is renamed over the target's name).
bool IsTemporaryBeside(const std::string& name, const std::string& target);
// Removes such temporaries beside path that an earlier run cut off left; the names removed.
std::vector<std::string> ClearTemporariesBeside(const std::string& path);

}  // namespace tabian
