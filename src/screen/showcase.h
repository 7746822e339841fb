// The showcase: every piece of screen furniture and the whole font drawn on the surface and saved
// as PNG files, so a reviewer can look without reading code (`tabian --showcase DIR`).
// Each function expects graphics to be open (colour or mono) and a backend installed.
#pragma once

#include <string>

namespace tabian {

// Writes font-*.png into directory (the glyph table, real Thai words with stacked marks).
void SaveFontShowcase(const std::string& directory);
// Writes furniture-*.png into directory (frames, panels, boxes, buttons, the printer prompt).
void SaveFurnitureShowcase(const std::string& directory);

}  // namespace tabian
