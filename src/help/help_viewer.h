// The help viewer: the pages of HELP.VGA.
#pragma once

namespace tabian {

void ShowHelp();

}  // namespace tabian
