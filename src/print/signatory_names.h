// The signatory names screen: the six names that certificates carry, typed anew and kept in
// NAME.DAT.
#pragma once

#include "text/counted_string.h"

namespace tabian {

// Draws the screen: the role labels, the names in use and an empty column for the new names.
void SignatoryNamesScreen();
// Asks for six new names (an empty entry keeps a name; "0" in the first field leaves with nothing
// changed) and saves them.
void EditSignatoryNames();

// The role label of signatory row k, 1 to 6.
CountedString SignatoryRoleLabel(int k);

}  // namespace tabian
