// Placeholder so the program links until the font's showcase pages are drawn (the font helper
// replaces this file).
#include "screen/showcase.h"

namespace tabian {

void SaveFontShowcase(const std::string&) {}

}  // namespace tabian
