// The big seven-segment clock of the main menu.
#pragma once

#include <string_view>

namespace tabian {

// Shows HH:MM:SS with its top-left at (x, y) until a key is waiting (the key stays). The colour
// current on entry erases old digits and is current again on return.
void ClockWait(int x, int y);
// One cell of 16 pixels per character; only '0'-'9' and ':' draw.
void DrawBigText(int x, int y, std::string_view text);
void DrawBigChar(char character, int x, int y);

}  // namespace tabian
