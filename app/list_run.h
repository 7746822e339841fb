// tabian --print-list STEM: the year's list printed without the screens, through the printer the
// run is given (the virtual printer's PDF by default), and the outcome said in a line.
#pragma once

#include <string>

namespace tabian {

// The exit code: 0 printed, 1 no such year, 2 not a year stem.
int RunPrintList(const std::string& stem);

}  // namespace tabian
