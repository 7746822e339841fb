// Saving a surface's visual page as a PNG picture (the headless backend's screenshots, the
// window's, the showcase's).
#pragma once

#include <string>

namespace tabian {

class Surface;

// Saves the visual page of a surface as a PNG, each pixel scaled by `scale`.
bool SavePng(const Surface& surface, const std::string& path, int scale = 1);

}  // namespace tabian
