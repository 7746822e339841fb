// The program's icon, drawn from the logo's picture: the round emblem in the middle of the logo,
// in the yellow the opening screen draws it in, on the main menu's blue, in a square with rounded
// corners; smoothed, since a desktop shows it small. One drawing for every size and every file the
// icon goes into (the Linux desktop's PNGs, Windows' .ico, the window's own icon).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabian {

// size x size pixels, RGBA (not premultiplied), rows from the top. bits is the logo's picture,
// width x height, one byte a pixel, 1 for the picture colour.
std::vector<std::uint8_t> DrawIcon(const std::vector<std::uint8_t>& bits, int width, int height,
                                   int size);

// The same drawing as a scalable SVG picture, for desktops that ask for one at any size: the
// rounded square and, in the logo's own pixels, the emblem (each run of lit pixels on a row one
// rectangle of the path).
std::string IconSvg(const std::vector<std::uint8_t>& bits, int width, int height);

}  // namespace tabian
