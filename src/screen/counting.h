// The counting and centring rules that lay texts out.
#pragma once

#include "text/counted_string.h"

namespace tabian {

// Codes of the text (its first TextCapacity) in 32-126 or 160-214.
int SpacingCount(const CountedString& text);
// Codes of the text in 32-91, 93-95, 97-126 or 160-214.
int ScreenCellCount(const CountedString& text);
// The x at which n cells are centred on a 640-pixel line: 320 - 4n.
int CentredX(int cells);
int CentredTextX(const CountedString& text);

}  // namespace tabian
